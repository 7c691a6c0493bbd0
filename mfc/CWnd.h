#pragma once
// A window object over a Win32 window handle.
#include <windows.h>

#include "mfc/CCmdTarget.h"
#include "mfc/CString.h"

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys a window that still exists.
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL Attach(HWND window);
    HWND Detach();
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    virtual BOOL DestroyWindow();
    void SetWindowText(const char* text) { ::SetWindowTextA(m_hWnd, text); }
    void GetWindowText(CString& text) const;
    HWND GetDlgItemHandle(int id) const { return ::GetDlgItem(m_hWnd, id); }

    HWND m_hWnd = nullptr;
};
