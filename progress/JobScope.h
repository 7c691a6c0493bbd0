#pragma once
// The client of the progress-display program.
int InitJobScope(const char* tcpInfoPath);
int EndJobScopeReporting();
