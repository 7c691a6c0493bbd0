/*
 * Drives progressdisplay.exe from a test. Start launches the display in the given folder with its
 * info path, record path and options, then polls until the info file appears. Finish waits for the
 * display or ends it. Record reads the bytes the display captured, and RecordedMessages splits
 * them into keyword and argument pairs. winsock2.h is included first so that windows.h does not
 * bring in the older socket header.
 */
#include <winsock2.h>

#include "ProgressDisplayRun.h"

#include "TestPaths.h"

ProgressDisplayRun::~ProgressDisplayRun()
{
    if (process_) Finish(5000);
}

bool ProgressDisplayRun::Start(const std::string& dir, const std::vector<std::string>& options,
                               const std::string& infoTemplate)
{
    dir_ = dir;
    // Removing an old info file keeps the poll below from succeeding at once on a file left over
    // from an earlier run.
    DeleteFileA(InfoPath().c_str());
    std::string command = "\"" + BinaryPath("progressdisplay.exe") + "\" \"" + InfoPath() + "\" \"" + dir_ +
                          "\\record.bin\"";
    if (!infoTemplate.empty()) {
        WriteWholeFile(dir_ + "\\info.in", infoTemplate);
        command += " \"-infotemplate:" + dir_ + "\\info.in\"";
    }
    for (const std::string& option : options) command += " \"" + option + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, dir_.c_str(), &startup, &info))
        return false;
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    // 200 rounds of at most 50 ms each bound the wait near 10 s. A display that exits before
    // writing the file counts as a failure.
    for (int i = 0; i < 200; ++i) {
        if (GetFileAttributesA(InfoPath().c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        if (WaitForSingleObject(process_, 50) == WAIT_OBJECT_0) return false;
    }
    return false;
}

int ProgressDisplayRun::Finish(unsigned long timeoutMs)
{
    if (!process_) return -1;
    int result = -1;
    if (WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process_, &code);
        result = static_cast<int>(code);
    } else {
        TerminateProcess(process_, 9);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
    process_ = nullptr;
    return result;
}

std::string ProgressDisplayRun::Record() const
{
    return ReadWholeFile(dir_ + "\\record.bin");
}

std::vector<std::pair<std::string, std::string>> RecordedMessages(const std::string& record)
{
    std::vector<std::string> fields;
    size_t start = 0;
    // Only fields ended by a line feed count, and bytes after the last one are dropped; for
    // example, "A\n1\nB\n" gives (A, 1) and (B, <missing>).
    for (size_t end; (end = record.find('\n', start)) != std::string::npos; start = end + 1)
        fields.push_back(record.substr(start, end - start));
    std::vector<std::pair<std::string, std::string>> messages;
    for (size_t i = 0; i < fields.size(); i += 2)
        messages.emplace_back(fields[i], i + 1 < fields.size() ? fields[i + 1] : "<missing>");
    return messages;
}

int UnusedLoopbackPort()
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return -1;
    int port = -1;
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (s != INVALID_SOCKET && bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (s != INVALID_SOCKET) closesocket(s);
    WSACleanup();
    return port;
}
