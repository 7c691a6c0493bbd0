#pragma once
// Loopback fixtures for the kuvNet tests: an endpoint under test connected
// with kuvNetConnectToServer to a listener on 127.0.0.1, and the accepted
// socket as the test's own raw peer. Every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"

inline void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// A command message as it is handed out: its text and the terminating zero.
// About 200 KB of the given fields, each ended by a line feed, mixed with
// runs of random bytes; the same seed gives the same stream.
inline std::string HostileStream(unsigned seed, const std::vector<std::string>& fragments)
{
    std::mt19937 random(seed);
    std::string stream;
    while (stream.size() < 200000) {
        if (random() % 3 == 0) {
            for (int i = 0; i < 64; ++i) stream += static_cast<char>(random() & 0xFF);
        } else {
            stream += fragments[random() % fragments.size()];
            stream += '\n';
        }
    }
    return stream;
}

inline std::string Cmd(const std::string& text) { return text + std::string(1, '\0'); }

// Owns one endpoint record and releases what it holds at the end.
class Endpoint {
public:
    Endpoint() { kuvNetInit(ep_.get()); }
    ~Endpoint()
    {
        if (ep_->socket >= 0)
            kuvNetClose(ep_.get());
        else
            kuvNetReset(ep_.get());
    }
    kuvNetEndpoint* get() { return ep_.get(); }
    kuvNetEndpoint* operator->() { return ep_.get(); }

private:
    std::unique_ptr<kuvNetEndpoint> ep_ = std::make_unique<kuvNetEndpoint>();
};

// A listening socket on 127.0.0.1 at a port that the system chose.
class Listener {
public:
    Listener()
    {
        char address[16] = "";
        socket_ = kuvNetStartServer(server_.get(), address, &port_, 1);
    }
    ~Listener() { Close(); }
    void Close()
    {
        if (socket_ >= 0) SockClose(socket_);
        socket_ = -1;
    }
    int port() const { return port_; }
    int socket() const { return socket_; }
    int Accept() { return kuvNetAccept(socket_, 2); }

private:
    Endpoint server_;
    int socket_ = -1;
    int port_ = 0;
};

// The endpoint under test, connected to a raw socket of the test's own.
class Link {
public:
    Link()
    {
        if (listener_.socket() < 0) return;
        int s = kuvNetConnectToServer(ep_.get(), "127.0.0.1", listener_.port(), 1);
        if (s < 0) return;
        raw_ = listener_.Accept();
        if (raw_ > 0) SockSetNonBlocking(raw_);  // the test never blocks on its own side
    }
    ~Link() { CloseRaw(); }

    bool ok() const { return raw_ > 0; }
    kuvNetEndpoint* ep() { return ep_.get(); }
    int raw() const { return raw_; }
    void CloseRaw()
    {
        if (raw_ > 0) SockClose(raw_);
        raw_ = -1;
    }

    // Sends all bytes from the raw side; false when that takes over 5 s.
    bool RawSend(const std::string& bytes)
    {
        size_t done = 0;
        for (int tries = 0; done < bytes.size() && tries < 5000; ++tries) {
            if (SockSelect(raw_, 1, 0) > 0) {
                int n = SockSend(raw_, bytes.data() + done, static_cast<int>(bytes.size() - done));
                if (n > 0) {
                    done += static_cast<size_t>(n);
                    continue;
                }
            }
            Pause(1);
        }
        return done == bytes.size();
    }

    // What the raw side can read within about the given time.
    std::string RawRead(int milliseconds, size_t want = static_cast<size_t>(-1))
    {
        std::string got;
        std::vector<char> chunk(1 << 20);
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (got.size() < want && std::chrono::steady_clock::now() < end) {
            if (SockSelect(raw_, 0, 0) > 0) {
                int n = SockRecv(raw_, chunk.data(), static_cast<int>(chunk.size()));
                if (n <= 0) break;
                got.append(chunk.data(), static_cast<size_t>(n));
            } else {
                Pause(1);
            }
        }
        return got;
    }

    // Receives until `want` messages came or about `tries` ms passed; a
    // result below 0 ends the collection and is left in lastResult.
    std::vector<std::string> Collect(size_t want, int tries = 3000)
    {
        std::vector<std::string> messages;
        for (; messages.size() < want && tries > 0; --tries) {
            if (!ReceiveOnce(&messages)) Pause(1);
            if (lastResult < 0) break;
        }
        return messages;
    }

    // One receive call; a message is appended. False when none came.
    bool ReceiveOnce(std::vector<std::string>* messages)
    {
        char* message = nullptr;
        lastResult = kuvNetReceive(ep_.get(), &message);
        if (lastResult <= 0) {
            EXPECT_EQ(message, nullptr);
            return false;
        }
        EXPECT_GE(lastResult, 2);
        EXPECT_NE(message, nullptr);
        if (!message) return false;
        // The message lies in the receive buffer, within its size.
        const char* start = ep_->recvBuf.get();
        EXPECT_TRUE(message >= start && message + lastResult <= start + ep_->recvBufSize);
        messages->emplace_back(message, static_cast<size_t>(lastResult));
        return true;
    }

    int lastResult = 0;

private:
    Listener listener_;
    Endpoint ep_;
    int raw_ = -1;
};
