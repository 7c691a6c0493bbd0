#pragma once
// The system's open and save dialogs over an OPENFILENAMEA that callers may adjust.
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "mfc/CCommonDialog.h"

class CFileDialog : public CCommonDialog {
public:
    // filter: pairs of description and pattern, each followed by '|'.
    // structSize 0 takes the structure's own size; newStyle asks for the
    // Explorer-style dialog.
    CFileDialog(BOOL openFileDialog, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr, DWORD structSize = 0, BOOL newStyle = TRUE);

    INT_PTR DoModal() override;
    // The chosen path, as the dialog left it in the file buffer.
    CString GetPathName() const { return CString(m_ofn.lpstrFile); }

    OPENFILENAMEA m_ofn;
    BOOL m_bOpenFileDialog;

private:
    char fileName_[MAX_PATH];
    std::string filter_;  // the filter with each '|' turned into a NUL
    std::string defaultExtension_;
};
