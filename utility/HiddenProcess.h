#pragma once
// Starting other programs without a window.
bool StartHiddenProcess(char* commandLine);
bool RunHiddenProcessAndWait(char* commandLine);
