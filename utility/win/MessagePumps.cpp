/*
 * Handles every message already queued for this thread, then returns without waiting for more.
 */
#include <windows.h>

#include "utility/MessagePumps.h"

void ProcessPendingMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}
