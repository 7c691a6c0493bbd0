#pragma once
// Pumps that take a window or an accelerator table, so they stay out of the
// portable utility/MessagePumps.h. None of them waits for a message.
#include <windows.h>

// Delivers the window's queued messages straight to their window procedures
// with SendMessageA: no translation and no dispatch. A null window takes every
// message of the thread; those without a window are lost.
void ProcessPendingWindowMessages(HWND window);
// The same, only for messages from first to last. Returns 0.
int ProcessPendingWindowMessagesInRange(HWND window, UINT first, UINT last);
// The ordinary pump, but each message is offered to the accelerator table of
// the window first. Returns 0.
int ProcessPendingMessagesWithAccelerators(HWND window, HACCEL accelerators);
