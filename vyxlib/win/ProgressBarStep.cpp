#include "vyxlib/ProgressBarStep.h"

#include <windows.h>

#include "mfc/CProgressCtrl.h"

void MoveProgressBar(CProgressCtrl* bar, int percent)
{
    HWND window = bar->GetSafeHwnd();
    if (!window || !IsWindow(window)) return;
    // The caller neither sets the range nor pumps: the bar and the painting
    // of its window are ours to keep going.
    bar->SetRange32(0, 100);
    bar->SetPos(percent);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
