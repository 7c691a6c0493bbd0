#pragma once
// Drains what is already queued for the calling thread, without waiting.
// Window-specific pumps are in utility/win/WindowPumps.h.
void ProcessPendingMessages();
