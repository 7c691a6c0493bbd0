#pragma once
// Base of the system's common dialogs, which bring their own templates.
#include "mfc/CDialog.h"

class CCommonDialog : public CDialog {
public:
    explicit CCommonDialog(CWnd* parent) : CDialog(0, parent) {}
};
