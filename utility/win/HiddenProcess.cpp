#include "utility/HiddenProcess.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

namespace {

// The child inherits our inheritable handles, environment and current directory;
// the platform finds the program from the first token of the command line.
BOOL CreateHidden(char* commandLine, PROCESS_INFORMATION* process)
{
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    return CreateProcessA(nullptr, commandLine, nullptr, nullptr, TRUE,
                          CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, process);
}

}  // namespace

bool StartHiddenProcess(char* commandLine)
{
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    BOOL created = CreateHidden(commandLine, &process);
    if (created) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return created != FALSE;
}

bool RunHiddenProcessAndWait(char* commandLine)
{
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    if (!CreateHidden(commandLine, &process)) return false;
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    return true;
}

int TerminateProcessesByName(const char* exeName)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPALL, 0);
    PROCESSENTRY32 entry;
    std::memset(&entry, 0, sizeof entry);
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (_stricmp(entry.szExeFile, exeName) != 0) continue;
        HANDLE victim = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID);
        if (victim) {
            TerminateProcess(victim, 9);
            CloseHandle(victim);
        }
    }
    return CloseHandle(snapshot);
}
