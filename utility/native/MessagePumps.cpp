#include "utility/MessagePumps.h"

// The native build has no message queue.
void ProcessPendingMessages() {}
