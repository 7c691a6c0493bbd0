#pragma once
// The direction and the dialog of one data exchange.
#include <windows.h>

class CWnd;

struct CDataExchange {
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
};

// Binds the control with this id to the window object on the first exchange.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
// Moves the text of the control with this id to or from value.
void DDX_Text(CDataExchange* exchange, int id, class CString& value);
