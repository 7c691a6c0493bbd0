#include "progress/JobScope.h"

// Not built yet: remote progress reporting fails to start.
int InitJobScope(const char*) { return -1; }
int EndJobScopeReporting() { return 0; }
