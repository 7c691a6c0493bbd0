/*
 * Moves data between a dialog and its members. DDX_Control binds a child window once. DDX_Text
 * copies a child's text into a CString when saving and the other way when loading.
 */
#include "mfc/CDataExchange.h"

#include <vector>

#include "mfc/CString.h"
#include "mfc/CWnd.h"

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    // An already bound control is left alone, so repeated UpdateData calls do not fail in Attach.
    if (control.m_hWnd) return;
    control.Attach(GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id));
}

void DDX_Text(CDataExchange* exchange, int id, CString& value)
{
    HWND item = GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id);
    // An id with no child is skipped in both directions.
    if (!item) return;
    if (exchange->m_bSaveAndValidate) {
        int length = GetWindowTextLengthA(item);
        std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
        int got = GetWindowTextA(item, buffer.data(), length + 1);
        value = CString(buffer.data(), got);
    } else {
        SetWindowTextA(item, value.GetString());
    }
}
