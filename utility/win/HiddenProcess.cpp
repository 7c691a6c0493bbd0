#include "utility/HiddenProcess.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>
#include <string>

namespace {

// The child inherits our inheritable handles, environment and current directory;
// the platform finds the program from the first token of the command line.
// With a program path the system takes that file and searches for nothing.
// With output, the child's standard output and error go to that handle.
BOOL CreateHidden(char* commandLine, PROCESS_INFORMATION* process, const char* program = nullptr,
                  HANDLE output = nullptr)
{
    STARTUPINFOA startup;
    std::memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    if (output) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = output;
        startup.hStdError = output;
    }
    return CreateProcessA(program, commandLine, nullptr, nullptr, TRUE,
                          CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, process);
}

// Appends what the pipe holds now, keeping the last kKeptOutput characters;
// never waits for more.
constexpr size_t kKeptOutput = 4096;
void DrainPipe(HANDLE pipe, std::string& text)
{
    DWORD available = 0;
    while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, sizeof buffer < available ? sizeof buffer : available, &got, nullptr) || got == 0)
            return;
        text.append(buffer, got);
        if (text.size() > kKeptOutput) text.erase(0, text.size() - kKeptOutput);
    }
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

bool RunHiddenProgram(const char* program, char* commandLine, unsigned long* exitCode, std::string* output)
{
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    PROCESS_INFORMATION process;
    std::memset(&process, 0, sizeof process);
    const BOOL created = CreateHidden(commandLine, &process, program, writeEnd);
    const DWORD error = GetLastError();
    CloseHandle(writeEnd);
    if (!created) {
        CloseHandle(readEnd);
        SetLastError(error);
        return false;
    }
    CloseHandle(process.hThread);
    // The output is taken while the program runs, so that a full pipe never
    // stops it, and without waiting on the pipe itself, which a program it
    // started in turn could keep open.
    std::string text;
    while (WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) DrainPipe(readEnd, text);
    DrainPipe(readEnd, text);
    CloseHandle(readEnd);
    DWORD code = 0;
    if (!GetExitCodeProcess(process.hProcess, &code)) code = static_cast<DWORD>(-1);
    CloseHandle(process.hProcess);
    if (exitCode) *exitCode = code;
    if (output) *output = text;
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
