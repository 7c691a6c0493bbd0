/*
 * Wraps the system open and save file dialogs. The constructor fills one OPENFILENAMEA whose
 * pointers lead into the object's own buffers and strings. DoModal then reads the owner's handle
 * at call time and shows whichever dialog was chosen. The trailing BOOL constructor argument is
 * ignored.
 */
#include "mfc/CFileDialog.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent, DWORD size, BOOL)
    : CCommonDialog(parent), m_bOpenFileDialog(openFileDialog), m_pOwner(parent)
{
    std::memset(&m_ofn, 0, sizeof m_ofn);
    m_szFileName[0] = '\0';
    m_szFileTitle[0] = '\0';
    // A size of 0 selects the full structure size.
    m_ofn.lStructSize = size ? size : sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.hInstance = GetModuleHandleA(nullptr);
    if (defaultExtension) {
        m_strDefExt = defaultExtension;
        // The pointer stays valid because m_strDefExt is a member that is not changed again.
        m_ofn.lpstrDefExt = m_strDefExt.c_str();
    }
    if (fileName) {
        // A longer name is cut to MAX_PATH - 1 characters and always ends in a NUL.
        std::strncpy(m_szFileName, fileName, MAX_PATH - 1);
        m_szFileName[MAX_PATH - 1] = '\0';
    }
    if (filter) {
        m_strFilter = filter;
        // Every bar becomes a NUL, so "Text|*.txt|" becomes "Text\0*.txt\0" before the two closing
        // NULs.
        for (char& c : m_strFilter)
            if (c == '|') c = '\0';
        // The system reads up to two NULs in a row.
        m_strFilter.push_back('\0');
        m_strFilter.push_back('\0');
        m_ofn.lpstrFilter = m_strFilter.c_str();
    }
}

INT_PTR CFileDialog::DoModal()
{
    // The owner handle is read here rather than in the constructor, so a parent created after
    // construction still owns the dialog.
    m_ofn.hwndOwner = m_pOwner ? m_pOwner->m_hWnd : nullptr;
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    // A cancelled dialog and a failed one both give IDCANCEL.
    return chosen ? IDOK : IDCANCEL;
}
