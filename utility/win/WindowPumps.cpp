/*
 * Empties the thread's queue without waiting, either sending each message straight to its window
 * or passing it through accelerators and dispatch.
 */
#include "utility/win/WindowPumps.h"

void ProcessPendingWindowMessages(HWND window)
{
    // A range of 0 to 0 lets PeekMessageA take messages of every number.
    ProcessPendingWindowMessagesInRange(window, 0, 0);
}

int ProcessPendingWindowMessagesInRange(HWND window, UINT first, UINT last)
{
    MSG msg;
    while (PeekMessageA(&msg, window, first, last, PM_REMOVE))
        SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return 0;
}

int ProcessPendingMessagesWithAccelerators(HWND window, HACCEL accelerators)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message the table turned into a command is already handled, so it is neither
        // translated nor dispatched.
        if (TranslateAcceleratorA(window, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
