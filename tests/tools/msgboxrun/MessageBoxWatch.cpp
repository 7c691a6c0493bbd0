/*
 * Launches a program and, every 50 ms, looks for its visible standard dialogs that carry the
 * message-box text control. Each one's caption and text are recorded, and a click is posted to its
 * first visible button, or IDOK to the box when it has none. The polling goes on until the process
 * exits, or until the timeout passes and the process is ended with code 9. Both overloads hand the
 * new process to Watch, which closes its handles.
 */
#include "MessageBoxWatch.h"

#include <windows.h>

#include <set>

namespace {

const int kMessageTextId = 0xFFFF;

struct Search {
    DWORD processId;
    std::vector<HWND> boxes;
};

BOOL CALLBACK CollectBoxes(HWND window, LPARAM param)
{
    Search* search = reinterpret_cast<Search*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != search->processId || !IsWindowVisible(window)) return TRUE;
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    // #32770 is the window class of standard dialogs. Requiring the text control as well keeps the
    // process's other dialogs out.
    if (lstrcmpA(className, "#32770") == 0 && GetDlgItem(window, kMessageTextId))
        search->boxes.push_back(window);
    return TRUE;
}

BOOL CALLBACK FindButton(HWND child, LPARAM param)
{
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Button") == 0 && IsWindowVisible(child)) {
        *reinterpret_cast<HWND*>(param) = child;
        return FALSE;
    }
    return TRUE;
}

// Sizes the buffer from the reported length plus the terminator, then trims it to what
// GetWindowTextA actually copied. A text that shrank in the meantime, or a failed read, therefore
// leaves no stray nulls.
std::string WindowText(HWND window)
{
    int length = GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int got = GetWindowTextA(window, &text[0], length + 1);
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return text;
}

}  // namespace

namespace {

// Answers the boxes of a started process until it ends or the time is up.
WatchedRun Watch(const PROCESS_INFORMATION& process, unsigned long timeoutMs)
{
    WatchedRun run;
    run.started = true;
    CloseHandle(process.hThread);

    // A box stays visible until its posted click is handled, so without this set the same box
    // would be recorded and clicked again in later rounds.
    std::set<HWND> answered;
    DWORD start = GetTickCount();
    for (;;) {
        // The wait result is taken before the scan, so a box shown just before the process exits
        // is still recorded in the last round.
        DWORD wait = WaitForSingleObject(process.hProcess, 50);
        Search search{process.dwProcessId, {}};
        EnumWindows(CollectBoxes, reinterpret_cast<LPARAM>(&search));
        for (HWND box : search.boxes) {
            if (answered.count(box)) continue;
            answered.insert(box);
            run.boxes.push_back({WindowText(box), WindowText(GetDlgItem(box, kMessageTextId))});
            HWND button = nullptr;
            EnumChildWindows(box, FindButton, reinterpret_cast<LPARAM>(&button));
            if (button) PostMessageA(button, BM_CLICK, 0, 0);
            else PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
        if (wait == WAIT_OBJECT_0) break;
        // Unsigned subtraction keeps the elapsed time correct across a wrap of the tick counter.
        if (GetTickCount() - start > timeoutMs) {
            run.timedOut = true;
            TerminateProcess(process.hProcess, 9);
            WaitForSingleObject(process.hProcess, 5000);
            break;
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    run.exitCode = code;
    CloseHandle(process.hProcess);
    return run;
}

}  // namespace

WatchedRun RunAnsweringMessageBoxes(const std::string& commandLine, const std::string& startDir,
                                    unsigned long timeoutMs)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string writable = commandLine;
    if (!CreateProcessA(nullptr, &writable[0], nullptr, nullptr, FALSE, 0, nullptr,
                        startDir.empty() ? nullptr : startDir.c_str(), &startup, &process))
        return WatchedRun();
    return Watch(process, timeoutMs);
}

WatchedRun RunAnsweringMessageBoxes(const std::wstring& commandLine, const std::wstring& startDir,
                                    unsigned long timeoutMs)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::wstring writable = commandLine;
    if (!CreateProcessW(nullptr, &writable[0], nullptr, nullptr, FALSE, 0, nullptr,
                        startDir.empty() ? nullptr : startDir.c_str(), &startup, &process))
        return WatchedRun();
    return Watch(process, timeoutMs);
}
