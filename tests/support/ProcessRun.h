#pragma once
// Runs a program of the Windows tree and collects what it prints.
#include <string>

struct ProcessResult {
    bool started = false;
    bool finished = false;  // false: killed at the time limit
    unsigned long exitCode = 0;
    std::string out;
    std::string err;
};

// commandLine as CreateProcess takes it; currentDir empty for ours.
ProcessResult RunProcess(const std::string& commandLine, const std::string& currentDir = "",
                         unsigned long timeoutMs = 60000);

// Quotes a path for a command line.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
