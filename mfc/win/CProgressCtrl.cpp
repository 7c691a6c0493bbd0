/*
 * Each method sends one progress-bar message to m_hWnd and returns whatever the control answers,
 * cast to int.
 */
#include "mfc/CProgressCtrl.h"

#include <commctrl.h>

// PBM_SETRANGE packs both limits into 16 bits each; wider limits go through SetRange32.
void CProgressCtrl::SetRange(short lower, short upper) { SendMessageA(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }

void CProgressCtrl::SetRange32(int lower, int upper) { SendMessageA(m_hWnd, PBM_SETRANGE32, lower, upper); }

int CProgressCtrl::SetPos(int position) { return static_cast<int>(SendMessageA(m_hWnd, PBM_SETPOS, position, 0)); }

int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessageA(m_hWnd, PBM_GETPOS, 0, 0)); }

int CProgressCtrl::SetStep(int step) { return static_cast<int>(SendMessageA(m_hWnd, PBM_SETSTEP, step, 0)); }

int CProgressCtrl::StepIt() { return static_cast<int>(SendMessageA(m_hWnd, PBM_STEPIT, 0, 0)); }
