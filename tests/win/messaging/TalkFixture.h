#pragma once
// Pumping as the programs pump, and raw loopback peers for the TlkLstn and
// TlkTalk tests. Every loop is bounded in time.
#include <winsock.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "messaging/win/TlkTalk.h"
#include "unit/messaging/Loopback.h"

// Dispatches the thread's messages (and so its timers) for about ms.
inline void Pump(int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while (std::chrono::steady_clock::now() < end);
}

// Pumps until the test holds or about ms passed; returns the test's value.
inline bool PumpUntil(const std::function<bool()>& done, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        Pump(1);
    }
    return true;
}

inline double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Pairs of connected loopback sockets: `mine` for the object under test,
// `peer` for the test's own raw peer.
class SocketPairs {
public:
    SocketPairs() = default;
    ~SocketPairs()
    {
        for (int s : far_)
            if (s >= 0) SockClose(s);
        for (int s : spareNear_) SockClose(s);
    }
    // A new pair; returns the mine socket, or -1.
    int Add()
    {
        int peer = SockCreate(1);
        if (peer < 0 || SockConnect(peer, "127.0.0.1", listener_.port()) != 0) return -1;
        int mine = listener_.Accept();
        if (mine <= 0) return -1;
        SockSetNonBlocking(peer);
        far_.push_back(peer);
        return mine;
    }
    // A mine socket that no object takes over is closed by the fixture.
    void KeepNear(int mine) { spareNear_.push_back(mine); }
    int peer(size_t i) const { return far_[i]; }
    bool Send(size_t i, const std::string& bytes)
    {
        return SockSend(far_[i], bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    }
    void CloseFar(size_t i, bool reset)
    {
        if (reset) {
            linger hard = {1, 0};
            setsockopt(static_cast<SOCKET>(far_[i]), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&hard),
                       sizeof hard);
        }
        SockClose(far_[i]);
        far_[i] = -1;
    }
    // What the raw peer i can read within about ms.
    std::string Read(size_t i, size_t want, int ms)
    {
        std::string got;
        char chunk[4096];
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (got.size() < want && std::chrono::steady_clock::now() < end) {
            if (SockSelect(far_[i], 0, 0) > 0) {
                int n = SockRecv(far_[i], chunk, sizeof chunk);
                if (n <= 0) break;
                got.append(chunk, static_cast<size_t>(n));
            } else {
                Sleep(1);
            }
        }
        return got;
    }

private:
    Listener listener_;
    std::vector<int> far_;
    std::vector<int> spareNear_;
};

// A talker that records what reaches its virtual handlers.
class RecordingTalk : public TlkTalk {
public:
    explicit RecordingTalk(bool fileMode = false, const char* fileName = "")
        : TlkTalk(fileMode, fileName, nullptr, nullptr, nullptr, false)
    {
    }
    void OnMessage(std::string& text) override
    {
        messages.push_back(text);
        if (handler) handler(*this, text);
    }
    void OnDisconnect() override { ++disconnects; }
    void OnPoll() override { polls.push_back(std::chrono::steady_clock::now()); }

    std::vector<std::string> messages;
    std::function<void(RecordingTalk&, const std::string&)> handler;
    int disconnects = 0;
    std::vector<std::chrono::steady_clock::time_point> polls;
};

inline char** ProgressKeywords()
{
    static const char* keywords[] = {"ACK", "CANCEL", "PERCENT", "PHASE", "OPERATION", nullptr};
    return const_cast<char**>(keywords);
}
inline int* ProgressCounts()
{
    static int counts[] = {0, 0, 1, 1, 1};
    return counts;
}

// Registers the keywords on the template, as ConnectToServer would.
inline void RegisterOn(TlkLstn& object)
{
    kuvNetSetKeywords(&object.templateEndpoint, ProgressKeywords(), ProgressCounts());
}
