#pragma once
// Runs the test progress display (progressdisplay.exe) beside a test, and
// reads back what the client sent it.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

class ProgressDisplayRun {
public:
    ProgressDisplayRun() = default;
    ~ProgressDisplayRun();
    ProgressDisplayRun(const ProgressDisplayRun&) = delete;
    ProgressDisplayRun& operator=(const ProgressDisplayRun&) = delete;

    // Starts the display in dir with the info file info.txt and the record
    // record.bin there, and waits until the info file exists (at most 10 s).
    // A template other than the display's own ("PORT {PORT}") is passed in
    // the file info.in.
    bool Start(const std::string& dir, const std::vector<std::string>& options,
               const std::string& infoTemplate = "");
    // Waits for the display to end; ends it after timeoutMs. Its exit code,
    // or -1 when it had to be ended.
    int Finish(unsigned long timeoutMs = 20000);

    std::string InfoPath() const { return dir_ + "\\info.txt"; }
    std::string Record() const;

private:
    std::string dir_;
    HANDLE process_ = nullptr;
};

// Client messages of a record: keyword and argument, in order. A last
// message without its argument comes back with the argument "<missing>".
std::vector<std::pair<std::string, std::string>> RecordedMessages(const std::string& record);

// A loopback port where nobody listens: bound once, then released.
int UnusedLoopbackPort();
