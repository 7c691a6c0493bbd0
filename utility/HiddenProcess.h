#pragma once
// Starting and ending other programs without a window.

bool StartHiddenProcess(char* commandLine);
// Returns only after the started program has ended; its exit code is not read.
bool RunHiddenProcessAndWait(char* commandLine);
// Ends every process whose executable name matches (any case), the caller too.
// The result is the platform's BOOL of closing the process snapshot.
int TerminateProcessesByName(const char* exeName);
