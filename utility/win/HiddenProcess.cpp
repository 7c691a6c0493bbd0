#include "utility/HiddenProcess.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>
#include <string>

namespace {

// The child inherits our inheritable handles, environment and current directory;
// the platform finds the program from the first token of the command line.
// With a program path the system takes that file and searches for nothing.
BOOL CreateHidden(char* commandLine, PROCESS_INFORMATION* process, const char* program = nullptr)
{
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    return CreateProcessA(program, commandLine, nullptr, nullptr, TRUE,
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

bool RunHiddenProgram(const char* program, char* commandLine, unsigned long* exitCode)
{
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    if (!CreateHidden(commandLine, &process, program)) return false;
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (!GetExitCodeProcess(process.hProcess, &code)) code = static_cast<DWORD>(-1);
    CloseHandle(process.hProcess);
    if (exitCode) *exitCode = code;
    return true;
}

std::string SystemErrorText(unsigned long error, const char* insert)
{
    char text[512] = "";
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                  MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' || text[length - 1] == ' ')) --length;
    std::string result(text, length);
    for (size_t at = result.find("%1"); at != std::string::npos; at = result.find("%1", at + std::strlen(insert)))
        result.replace(at, 2, insert);
    return result;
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
