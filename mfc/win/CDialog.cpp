/*
 * Creates a modeless dialog from a template resource and ties the window back to its object.
 * Create passes the object pointer as the creation parameter, and DialogProc stores it in
 * DWLP_USER at WM_INITDIALOG so that later messages can find the object. WM_NCDESTROY clears
 * m_hWnd wherever the window is destroyed, so the destructor only destroys a window that is still
 * alive. UpdateData needs a created window and runs DoDataExchange in the chosen direction.
 */
#include "mfc/CDialog.h"

#include <commctrl.h>

#include "mfc/CWinApp.h"

const CMessageMap CDialog::messageMap = {&CCmdTarget::messageMap, 0};

CDialog::CDialog(UINT templateId, CWnd* parent) : templateId_(templateId), parent_(parent) {}

CDialog::~CDialog()
{
    // A window already destroyed elsewhere has cleared m_hWnd through WM_NCDESTROY, so only a live
    // window is destroyed here.
    if (m_hWnd && IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    // The template's controls need their classes registered, which nothing
    // else in a console program does.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    templateId_ = templateId;
    parent_ = parent;
    HINSTANCE instance = AfxGetInstanceHandle();
    // Before AfxWinInit has stored an instance, the template is looked up in the executable's own
    // module.
    if (!instance) instance = GetModuleHandleA(nullptr);
    // The object pointer rides in lParam and reaches DialogProc with WM_INITDIALOG, before this
    // call returns.
    HWND window = CreateDialogParamA(instance, MAKEINTRESOURCEA(templateId), parent ? parent->m_hWnd : nullptr,
                                     DialogProc, reinterpret_cast<LPARAM>(this));
    if (!window) return FALSE;
    m_hWnd = window;
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    // Without a window there are no controls to exchange with, so nothing runs.
    if (!m_hWnd) return FALSE;
    CDataExchange exchange = {this, saveAndValidate};
    DoDataExchange(&exchange);
    return TRUE;
}

// The base exchanges nothing.
void CDialog::DoDataExchange(CDataExchange*) {}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        CDialog* self = reinterpret_cast<CDialog*>(lParam);
        // The stored pointer is what WM_NCDESTROY reads back, since that message carries no
        // creation parameter.
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        if (self) self->m_hWnd = window;
        return TRUE;
    }
    if (message == WM_NCDESTROY) {
        CDialog* self = reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, DWLP_USER));
        // The handle comparison keeps an object that was given a newer window from being cleared
        // by an older one.
        if (self && self->m_hWnd == window) self->m_hWnd = nullptr;
        return FALSE;
    }
    // A modeless window has no dialog loop to end: Escape and the close box leave it be.
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) return TRUE;
    // Returning TRUE marks the close request as handled, so the window stays up.
    if (message == WM_CLOSE) return TRUE;
    return FALSE;
}
