/*
 * Runs a command line with its standard output and error captured through two pipes, waiting at
 * most timeoutMs. A process that overruns is ended with code 99. Two threads drain the pipes while
 * the caller waits, so a child that fills a pipe buffer cannot stall the run. The ProcessResult
 * records whether the process started, whether it finished in time, its exit code and both texts.
 */
#include "support/ProcessRun.h"

#include <windows.h>

#include <thread>
#include <vector>

namespace {

// Appends chunks until ReadFile fails or returns zero bytes, which happens once every write end is
// closed.
void Drain(HANDLE pipe, std::string* text)
{
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) text->append(buffer, got);
}

}  // namespace

ProcessResult RunProcess(const std::string& commandLine, const std::string& currentDir, unsigned long timeoutMs)
{
    ProcessResult result;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0)) return result;
    if (!CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        CloseHandle(outRead);
        CloseHandle(outWrite);
        return result;
    }
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process = {};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    result.started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                                    currentDir.empty() ? nullptr : currentDir.c_str(), &startup, &process) != FALSE;
    // The parent's copies of the write ends are closed so that, once the child exits, the readers
    // reach the end of the pipe and the joins below return.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (result.started) {
        std::thread outReader(Drain, outRead, &result.out);
        std::thread errReader(Drain, errRead, &result.err);
        result.finished = WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0;
        if (!result.finished) TerminateProcess(process.hProcess, 99);
        outReader.join();
        errReader.join();
        GetExitCodeProcess(process.hProcess, &result.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(outRead);
    CloseHandle(errRead);
    return result;
}
