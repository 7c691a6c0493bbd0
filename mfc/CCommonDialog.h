#pragma once
// Base of the system's common dialogs, which run modally through their own call.
#include "mfc/CDialog.h"

class CCommonDialog : public CDialog {
public:
    explicit CCommonDialog(CWnd* parent) : CDialog(0, parent) {}
    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal() = 0;
};
