/*
 * A background thread polls every 20 ms for visible dialog-class windows of this process. It
 * records each one's caption and longest Static text once, then posts an OK click to it. Seen
 * copies the records under the same mutex the thread writes with.
 */
#include "MessageBoxWatcher.h"

// thread_ is declared last, so every other member is built before Watch starts.
MessageBoxWatcher::MessageBoxWatcher() : thread_([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher()
{
    stop_ = true;
    // Watch checks stop_ once per pass, so the join waits for at most about one 20 ms poll.
    thread_.join();
}

std::vector<AnsweredBox> MessageBoxWatcher::Seen()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

void MessageBoxWatcher::Watch()
{
    while (!stop_) {
        EnumWindows(OnWindow, reinterpret_cast<LPARAM>(this));
        Sleep(20);
    }
}

BOOL CALLBACK MessageBoxWatcher::OnChild(HWND child, LPARAM text)
{
    char className[64] = "";
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0) return TRUE;
    char buffer[2048] = "";
    GetWindowTextA(child, buffer, sizeof buffer);
    auto* result = reinterpret_cast<std::string*>(text);
    // Keeping the longest Static text stops a shorter or empty static from replacing the message.
    if (result->size() < std::string(buffer).size()) *result = buffer;
    return TRUE;
}

BOOL CALLBACK MessageBoxWatcher::OnWindow(HWND window, LPARAM self)
{
    auto* watcher = reinterpret_cast<MessageBoxWatcher*>(self);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (process != GetCurrentProcessId() || lstrcmpA(className, "#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    {
        std::lock_guard<std::mutex> lock(watcher->mutex_);
        // Checking and adding under one lock records a box only once, even if it stays up across
        // several polls.
        for (HWND done : watcher->pressed_)
            if (done == window) return TRUE;
        watcher->pressed_.push_back(window);
    }
    AnsweredBox box;
    char caption[512] = "";
    GetWindowTextA(window, caption, sizeof caption);
    box.caption = caption;
    EnumChildWindows(window, OnChild, reinterpret_cast<LPARAM>(&box.text));
    {
        std::lock_guard<std::mutex> lock(watcher->mutex_);
        watcher->seen_.push_back(box);
    }
    // The click is posted, so this thread never waits on the box's own message loop.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return TRUE;
}
