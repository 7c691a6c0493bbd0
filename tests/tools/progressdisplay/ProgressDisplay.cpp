/*
 * Implements the test progress display. RunProgressDisplay binds a loopback socket to a port the
 * system chooses, publishes the port through the info file and may delay the listen. Serve then
 * accepts one client, sends the onConnect reply, and copies every received byte to the record.
 * Meanwhile FieldWatch looks for ACKMODE ON, which triggers the second reply. ExpandReplyText
 * parses each reply into send, pause and flood steps that PlayReply carries out. Winsock is
 * started and cleaned up around the whole run.
 */
#include "ProgressDisplay.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdio>

namespace {

const int kPauseMs = 300;

// Owns one socket and closes it on Reset or on destruction, so each early return in Serve and
// RunProgressDisplay releases it.
class SocketGuard {
public:
    explicit SocketGuard(SOCKET s = INVALID_SOCKET) : socket_(s) {}
    ~SocketGuard() { Close(); }
    SocketGuard(const SocketGuard&) = delete;
    SocketGuard& operator=(const SocketGuard&) = delete;
    void Reset(SOCKET s) { Close(); socket_ = s; }
    void Close()
    {
        if (socket_ != INVALID_SOCKET) closesocket(socket_);
        socket_ = INVALID_SOCKET;
    }
    SOCKET Get() const { return socket_; }

private:
    SOCKET socket_;
};

// Readable within ms (the peer sent bytes or closed).
bool WaitReadable(SOCKET s, int ms)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    // Splits ms into seconds and microseconds; for example, 1250 gives {1, 250000}. Winsock
    // ignores the first argument of select.
    timeval wait{ms / 1000, (ms % 1000) * 1000};
    return select(0, &set, nullptr, nullptr, &wait) > 0;
}

// The info file appears whole: it is written under another name and renamed.
bool WriteInfoFile(const DisplayScript& script, int port)
{
    std::string text = script.infoText;
    const std::string mark = "{PORT}";
    // The next search starts where the port digits now stand. Digits cannot form the mark, so each
    // {PORT} is replaced exactly once.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), std::to_string(port));
    std::string temporary = script.infoFile + ".part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    written = std::fclose(f) == 0 && written;
    // The rename replaces any older info file, so a reader polling for the name sees either
    // nothing or the complete text.
    return written && MoveFileExA(temporary.c_str(), script.infoFile.c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool SendAll(SOCKET s, const char* data, size_t size)
{
    while (size > 0) {
        // Sends at most 1 MiB per call so the length fits send's int parameter. Since send may
        // take less, the loop continues from the bytes it actually took.
        int chunk = size > (1u << 20) ? (1 << 20) : static_cast<int>(size);
        int sent = send(s, data, chunk, 0);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool PlayReply(SOCKET s, const std::string& text, long long floodBytes)
{
    for (const ReplyStep& step : ExpandReplyText(text)) {
        if (step.kind == ReplyStep::kPause) {
            Sleep(kPauseMs);
        } else if (step.kind == ReplyStep::kSend) {
            if (!SendAll(s, step.bytes.data(), step.bytes.size())) return false;
        } else {
            std::string block(1 << 20, 'x');
            // Sends floodBytes in 1 MiB blocks, with a shorter last block; for example, 2.5 MiB
            // goes out as 1, 1 and 0.5 MiB. A size of zero or less sends nothing.
            for (long long left = floodBytes; left > 0; left -= static_cast<long long>(block.size())) {
                size_t size = left < static_cast<long long>(block.size()) ? static_cast<size_t>(left) : block.size();
                if (!SendAll(s, block.data(), size)) return false;
            }
        }
    }
    return true;
}

// Follows the client's fields; every message of the protocol is a keyword
// and one argument, so fields pair up from the first.
class FieldWatch {
public:
    // True when the bytes complete the message ACKMODE ON.
    bool Take(const char* data, int size)
    {
        bool ackModeOn = false;
        for (int i = 0; i < size; ++i) {
            if (data[i] != '\n') {
                field_ += data[i];
                continue;
            }
            // A line feed closes a field. The first field of a pair becomes the keyword, the
            // second is checked as its argument, and then the pair starts over. field_ and
            // keyword_ persist between calls, so a message may arrive split across several reads.
            if (keyword_.empty() && !haveKeyword_) {
                keyword_ = field_;
                haveKeyword_ = true;
            } else {
                if (keyword_ == "ACKMODE" && field_ == "ON") ackModeOn = true;
                keyword_.clear();
                haveKeyword_ = false;
            }
            field_.clear();
        }
        return ackModeOn;
    }

private:
    std::string field_;
    std::string keyword_;
    bool haveKeyword_ = false;
};

int Serve(const DisplayScript& script, SOCKET listener, std::FILE* record)
{
    DWORD start = GetTickCount();
    // Returns the remaining time in ms, clamped at 0.
    auto left = [&]() {
        DWORD used = GetTickCount() - start;
        return used >= static_cast<DWORD>(script.timeLimitMs) ? 0 : script.timeLimitMs - static_cast<int>(used);
    };

    SocketGuard client;
    while (client.Get() == INVALID_SOCKET) {
        if (left() == 0) return kDisplayTimedOut;
        // Polling the listener in 50 ms slices lets the time limit end the wait for a client that
        // never connects.
        if (WaitReadable(listener, 50)) client.Reset(accept(listener, nullptr, nullptr));
    }
    if (!PlayReply(client.Get(), script.onConnect, script.floodBytes)) return kDisplayClientClosed;

    FieldWatch watch;
    char buffer[65536];
    for (;;) {
        if (left() == 0) return kDisplayTimedOut;
        if (!WaitReadable(client.Get(), 50)) continue;
        int got = recv(client.Get(), buffer, sizeof buffer, 0);
        if (got <= 0) return kDisplayClientClosed;
        // The bytes are flushed to the record before any reply, so the record stays complete even
        // if the display is ended afterwards.
        std::fwrite(buffer, 1, static_cast<size_t>(got), record);
        std::fflush(record);
        if (watch.Take(buffer, got)) {
            bool open = PlayReply(client.Get(), script.onAckModeOn, script.floodBytes);
            if (!open) return kDisplayClientClosed;
            if (script.closeAfterAckModeOn) return kDisplayClosedFirst;
        }
    }
}

}  // namespace

std::vector<ReplyStep> ExpandReplyText(const std::string& text)
{
    std::vector<ReplyStep> steps;
    auto bytes = [&]() -> std::string& {
        // Consecutive bytes join one send step, while a pause or a flood starts a new step; for
        // example, "A\pB" gives send A, pause, send B.
        if (steps.empty() || steps.back().kind != ReplyStep::kSend) steps.push_back({ReplyStep::kSend, {}});
        return steps.back().bytes;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end of the text is kept as a plain byte.
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes() += text[i];
            continue;
        }
        char c = text[++i];
        if (c == 'n') bytes() += '\n';
        else if (c == 'r') bytes() += '\r';
        else if (c == 'p') steps.push_back({ReplyStep::kPause, {}});
        else if (c == 'F') steps.push_back({ReplyStep::kFlood, {}});
        else bytes() += c;
    }
    return steps;
}

int RunProgressDisplay(const DisplayScript& script)
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return kDisplaySetupFailed;
    int result = kDisplaySetupFailed;
    {
        SocketGuard listener(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        int size = sizeof address;
        std::FILE* record = std::fopen(script.recordFile.c_str(), "wb");
        if (listener.Get() != INVALID_SOCKET && record &&
            bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            WriteInfoFile(script, ntohs(address.sin_port))) {
            // Bound but not listening: a connect now is refused, as with no display.
            if (script.listenDelayMs > 0) Sleep(static_cast<DWORD>(script.listenDelayMs));
            if (listen(listener.Get(), 1) == 0) result = Serve(script, listener.Get(), record);
        }
        if (record) std::fclose(record);
    }
    WSACleanup();
    return result;
}
