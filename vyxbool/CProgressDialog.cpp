#include "vyxbool/CProgressDialog.h"

// No handlers of its own; everything else goes to the dialog's map.
const CMessageMap CProgressDialog::messageMap = {&CDialog::messageMap, 0};

CProgressDialog::CProgressDialog(CWnd* parent) : CDialog(IDD, parent) {}

CProgressDialog::~CProgressDialog() = default;

void CProgressDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
    DDX_Text(exchange, IDC_MESSAGE, m_message);
}
