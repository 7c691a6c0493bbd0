#pragma once
// A dialog window made from a resource template of the program.
#include "mfc/CDataExchange.h"
#include "mfc/CWnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Makes the modeless window from the template; the window keeps the
    // template's visibility. Registers the common controls first.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create() { return Create(templateId_, parent_); }
    // TRUE: controls to members; FALSE: members to controls.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    const CMessageMap* GetMessageMap() const override { return &messageMap; }
    static const CMessageMap messageMap;

protected:
    virtual void DoDataExchange(CDataExchange* exchange);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId_;
    CWnd* parent_;
};
