#pragma once
// VyxBool's progress window: a message line over a bar that the Vyx library moves.
#include "mfc/CDialog.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CString.h"

class CProgressDialog : public CDialog {
public:
    enum { IDD = 101, IDC_MESSAGE = 1000, IDC_PROGRESS = 1001 };

    explicit CProgressDialog(CWnd* parent = nullptr);
    ~CProgressDialog() override;

    const CMessageMap* GetMessageMap() const override { return &messageMap; }
    static const CMessageMap messageMap;

    CProgressCtrl m_progress;
    CString m_message;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};
