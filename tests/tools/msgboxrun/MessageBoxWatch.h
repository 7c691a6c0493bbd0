#pragma once
// Starts a program and answers its message boxes as a person would: each box
// of that process (a dialog with the static text of id 0xFFFF) is recorded
// with its caption and text, then its button is clicked.
#include <string>
#include <vector>

struct SeenMessageBox {
    std::string caption;
    std::string text;
};

struct WatchedRun {
    bool started = false;
    bool timedOut = false;      // the program was still running at the deadline and was ended
    unsigned long exitCode = 0;
    std::vector<SeenMessageBox> boxes;
};

// commandLine is passed to CreateProcessA as it stands; startDir may be empty.
WatchedRun RunAnsweringMessageBoxes(const std::string& commandLine, const std::string& startDir,
                                    unsigned long timeoutMs = 60000);
// The same with a command line in UTF-16, as a shell passes names that the
// ANSI code page cannot hold.
WatchedRun RunAnsweringMessageBoxes(const std::wstring& commandLine, const std::wstring& startDir,
                                    unsigned long timeoutMs = 60000);
