#include <cstdio>

#include "utility/BoundedText.h"
#include "utility/win/WindowHelpers.h"
#include "utility/win/WindowPumps.h"

namespace {

// The command line of the last launch.
char g_commandLine[32768];

// Shows the system's text for the error under the program's name and
// returns result.
int ReportLaunchError(const char* exePath, int* exitCode, DWORD error, int result)
{
    if (exitCode) *exitCode = static_cast<int>(error);
    char text[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                   MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
    MessageBoxA(nullptr, text, exePath, MB_ICONERROR);
    return result;
}

// The short form of the program path, quoted so that a path the system gives
// no short form for still reaches the program whole, then the arguments.
void BuildCommandLine(const char* exePath, const char* args)
{
    char program[MAX_PATH];
    CopyText(program, sizeof program, exePath);
    char shortPath[MAX_PATH];
    const DWORD length = GetShortPathNameA(program, shortPath, sizeof shortPath);
    if (length > 0 && length < sizeof shortPath) CopyText(program, sizeof program, shortPath);
    std::snprintf(g_commandLine, sizeof g_commandLine, "\"%s\" %s", program, args ? args : "");
}

// Whether the process has really ended: an exit code of STILL_ACTIVE may
// also be the code a program chose.
bool HasEnded(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

}  // namespace

int LaunchProgram(HWND pumpWindow, const char* exePath, const char* workingDir, const char* args, int* exitCode,
                  int wait, int* processId)
{
    BuildCommandLine(exePath, args);
    const bool win32s = GetWindowsPlatform() == 1;
    const DWORD flags = (wait && !win32s) ? CREATE_SUSPENDED : 0;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created = {};
    if (!CreateProcessA(nullptr, g_commandLine, nullptr, nullptr, FALSE, flags, nullptr, workingDir, &startup,
                        &created))
        return ReportLaunchError(exePath, exitCode, GetLastError(), -1);

    if (processId) *processId = static_cast<int>(created.dwProcessId);
    int result = 1;
    HANDLE opened = nullptr;
    if (wait && !win32s) {
        opened = OpenProcess(PROCESS_QUERY_INFORMATION, TRUE, created.dwProcessId);
        if (!opened) {
            const DWORD openError = GetLastError();
            const bool ended = HasEnded(created.hProcess);
            DWORD code = STILL_ACTIVE;
            GetExitCodeProcess(created.hProcess, &code);
            if (code != STILL_ACTIVE || ended) {
                if (exitCode) *exitCode = static_cast<int>(code);
                wait = 0;
            } else {
                result = ReportLaunchError(exePath, exitCode, openError, -2);
            }
        } else if (ResumeThread(created.hThread) == static_cast<DWORD>(-1)) {
            result = ReportLaunchError(exePath, exitCode, GetLastError(), -2);
        }
        // A program that will never be resumed is ended rather than left behind.
        if (result == -2) TerminateProcess(created.hProcess, 1);
    }

    HANDLE watched = opened ? opened : created.hProcess;
    while (wait && result == 1) {
        // Asked before the code is read, so that the code read is final.
        const bool ended = HasEnded(created.hProcess);
        DWORD code = 0;
        if (!GetExitCodeProcess(watched, &code)) {
            result = ReportLaunchError(exePath, exitCode, GetLastError(), -3);
            break;
        }
        if (pumpWindow) ProcessPendingWindowMessages(pumpWindow);
        if (code != STILL_ACTIVE || ended) {
            if (exitCode) *exitCode = static_cast<int>(code);
            break;
        }
        Sleep(5);
    }
    if (opened) CloseHandle(opened);
    CloseHandle(created.hThread);
    CloseHandle(created.hProcess);
    return result;
}
