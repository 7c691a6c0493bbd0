/*
 * Holds one window handle and destroys the window with the object unless Detach has handed the
 * handle back first.
 */
#include "mfc/CWnd.h"

#include <vector>

CWnd::~CWnd()
{
    if (m_hWnd && IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

BOOL CWnd::Attach(HWND window)
{
    // Attach refuses a null handle and refuses to replace a handle it already holds.
    if (!window || m_hWnd) return FALSE;
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd) return FALSE;
    BOOL destroyed = ::DestroyWindow(m_hWnd);
    // The handle is dropped even when destruction fails.
    m_hWnd = nullptr;
    return destroyed;
}

void CWnd::GetWindowText(CString& text) const
{
    int length = GetWindowTextLengthA(m_hWnd);
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    int got = ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
    // The string is built from the count actually copied, which can be less than the reported
    // length.
    text = CString(buffer.data(), got);
}
