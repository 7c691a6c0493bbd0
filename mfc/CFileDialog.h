#pragma once
// The system's Open and Save As dialogs behind the MFC interface.
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "mfc/CCommonDialog.h"

class CFileDialog : public CCommonDialog {
public:
    // filter: pairs of description and pattern, each ended by '|', the whole
    // ended by "||". size 0 takes the structure's full size.
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

    // Runs the dialog; IDOK when the user chose a file, else IDCANCEL.
    virtual INT_PTR DoModal();
    CString GetPathName() const { return CString(m_ofn.lpstrFile); }

    OPENFILENAMEA m_ofn;

protected:
    BOOL m_bOpenFileDialog;
    CWnd* m_pOwner;
    // The filter with its separators turned into NULs, as the system reads it.
    std::string m_strFilter;
    std::string m_strDefExt;
    char m_szFileName[MAX_PATH];
    char m_szFileTitle[64];
};
