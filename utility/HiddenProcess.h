#pragma once
// Starting and ending other programs without a window.
#include <string>

bool StartHiddenProcess(char* commandLine);
// Returns only after the started program has ended; its exit code is not read.
bool RunHiddenProcessAndWait(char* commandLine);
// Ends every process whose executable name matches (any case), the caller too.
// The result is the platform's BOOL of closing the process snapshot.
int TerminateProcessesByName(const char* exeName);

// The full path of the program file name: in folder when it is there,
// otherwise in the first folder of the PATH that holds it. Only absolute
// PATH entries count, so the current directory is never searched. Empty when
// it is nowhere.
std::string FindProgram(const char* folder, const char* name);
// Starts program (a full path) with commandLine, whose first token should
// name it, without a window, and waits for it to end. false, with the
// platform's last error set, when it cannot be started; otherwise exitCode
// receives its exit code and output the end of what it wrote to its
// standard output and error.
bool RunHiddenProgram(const char* program, char* commandLine, unsigned long* exitCode, std::string* output);
// The system's text for an error code, without the line end; insert takes
// the place of the "%1" that some texts hold.
std::string SystemErrorText(unsigned long error, const char* insert);
