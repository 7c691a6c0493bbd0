#include "mfc/CFileDialog.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExtension, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent, DWORD structSize, BOOL newStyle)
    : CCommonDialog(parent), m_bOpenFileDialog(openFileDialog)
{
    std::memset(&m_ofn, 0, sizeof m_ofn);
    std::memset(fileName_, 0, sizeof fileName_);
    m_ofn.lStructSize = structSize ? structSize : sizeof m_ofn;
    m_ofn.Flags = flags | (newStyle ? OFN_EXPLORER : 0);
    m_ofn.hInstance = GetModuleHandleA(nullptr);
    if (fileName) std::strncpy(fileName_, fileName, sizeof fileName_ - 1);
    m_ofn.lpstrFile = fileName_;
    m_ofn.nMaxFile = sizeof fileName_;
    if (defaultExtension) {
        defaultExtension_ = defaultExtension;
        m_ofn.lpstrDefExt = defaultExtension_.c_str();
    }
    if (filter) {
        // The system wants NUL-separated pairs ending in two NULs.
        filter_ = filter;
        for (char& c : filter_)
            if (c == '|') c = '\0';
        filter_.push_back('\0');
        m_ofn.lpstrFilter = filter_.c_str();
    }
}

INT_PTR CFileDialog::DoModal()
{
    CWnd* parent = ParentObject();
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}
