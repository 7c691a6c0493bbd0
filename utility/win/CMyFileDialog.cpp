#include "utility/win/CMyFileDialog.h"

#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"
#include "utility/win/WindowHelpers.h"

namespace {

// The hooks of the one chained dialog that can run at a time.
LPOFNHOOKPROC g_callerHook = nullptr;
LPOFNHOOKPROC g_earlierHook = nullptr;

// NT before version 4 takes a multiple selection in short names only.
bool NeedsShortNames(DWORD flags) { return GetWindowsPlatform() == 3 && (flags & OFN_ALLOWMULTISELECT); }

}  // namespace

CMyFileDialog::CMyFileDialog(BOOL open, const char* defaultExtension, const char* name, DWORD flags,
                             const char* filter, CWnd* parent)
    : CFileDialog(open, defaultExtension, name, flags, filter, parent, 0, TRUE)
{
    initialFolder[0] = '\0';
    fileName[0] = '\0';
    const bool shortNames = NeedsShortNames(flags);
    if (name) {
        if (shortNames) {
            if (GetShortPathNameA(name, initialFolder, sizeof initialFolder) >= sizeof initialFolder)
                initialFolder[0] = '\0';
            SplitPath(initialFolder, initialFolder, fileName);
        } else {
            SplitPath(name, initialFolder, fileName);
        }
    } else if (shortNames) {
        char current[260] = "";
        GetCurrentDirectoryA(sizeof current, current);
        if (GetShortPathNameA(current, initialFolder, sizeof initialFolder) >= sizeof initialFolder)
            initialFolder[0] = '\0';
    }
    m_ofn.lpstrFile = fileName;
    m_ofn.nMaxFile = sizeof fileName;
    m_ofn.lpstrInitialDir = initialFolder;
    if (GetWindowsPlatform() != 3) {
        // The base class has turned the filter's '|' separators into the
        // NULs the system reads; the caller's text itself would be read past
        // its end.
        m_ofn.lpstrFilter = filter ? m_strFilter.c_str() : nullptr;
        m_ofn.nFilterIndex = 1;
    }
}

INT_PTR CMyFileDialog::RunModal(LPOFNHOOKPROC hook, const char* title, int ignored)
{
    if ((m_ofn.Flags & OFN_ENABLEHOOK) && m_ofn.lpfnHook) {
        g_callerHook = hook;
        g_earlierHook = m_ofn.lpfnHook;
        m_ofn.lpfnHook = ChainedOfnHook;
    } else {
        m_ofn.lpfnHook = hook;
        m_ofn.Flags |= OFN_ENABLEHOOK;
    }
    return ShowModal(title, ignored);
}

INT_PTR CMyFileDialog::ShowModal(const char* title, int)
{
    const int platform = GetWindowsPlatform();
    if (title) m_ofn.lpstrTitle = title;
    const INT_PTR result = DoModal();
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && (platform == 1 || platform == 3)) {
        // Those platforms give a multiple selection blank-separated; callers
        // take a list of NUL-ended names.
        char* end = fileName + std::strlen(fileName);
        for (char* p = fileName; p < end; ++p)
            if (*p == ' ') *p = '\0';
        if (end + 1 < fileName + sizeof fileName) end[1] = '\0';
    }
    return result;
}

UINT_PTR CALLBACK ChainedOfnHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_callerHook && g_callerHook(window, message, wParam, lParam)) return 1;
    return g_earlierHook ? g_earlierHook(window, message, wParam, lParam) : 0;
}
