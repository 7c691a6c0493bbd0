#include "utility/HiddenProcess.h"

// Not built yet: nothing is started.
bool StartHiddenProcess(char*) { return false; }
bool RunHiddenProcessAndWait(char*) { return false; }
