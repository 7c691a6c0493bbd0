#pragma once
// Presses OK on every message box this process shows while the watcher lives,
// and records each box's caption and text, so library code that tells the
// user something can be tested without a hand on the keyboard.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AnsweredBox {
    std::string caption;
    std::string text;
};

class MessageBoxWatcher {
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    std::vector<AnsweredBox> Seen();

private:
    void Watch();
    static BOOL CALLBACK OnWindow(HWND window, LPARAM self);
    static BOOL CALLBACK OnChild(HWND child, LPARAM text);

    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<AnsweredBox> seen_;
    std::vector<HWND> pressed_;
    std::thread thread_;
};
