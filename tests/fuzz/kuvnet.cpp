// Any byte stream from a peer, cut into sends of any size: the framing must
// hand out messages that lie inside the receive buffer and end with the
// stream, never crash, leak or read outside its buffers. The peer is the
// other end of a local socket pair, so no network is involved.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

#include "FuzzInput.h"
#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"
#include "tests/support/ProgressKeywords.h"

namespace {
// One endpoint serves every run: its two buffers of kuvNetBufferStep bytes
// are made once, since mapping them afresh per run costs far more than the
// run itself. Each run starts it as a new connection would, with a receive
// buffer as zeroed as a fresh one.
kuvNetEndpoint* SharedEndpoint()
{
    static std::unique_ptr<kuvNetEndpoint> ep = [] {
        auto made = std::make_unique<kuvNetEndpoint>();
        kuvNetInit(made.get());
        if (!kuvNetAllocBuffers(made.get())) std::abort();
        RegisterProgressKeywords(made.get());
        return made;
    }();
    return ep.get();
}

void StartConnection(kuvNetEndpoint* ep, int socket, bool replies)
{
    ep->socket = socket;
    ep->leftoverLen = 0;
    ep->leftoverOff = 0;
    ep->sendPending = 0;
    ep->totalReceived = 0;
    ep->errorRepliesOn = 0;
    if (replies) kuvNetSetErrorTag(ep, "ERR");
}

// No run received more than its input's bytes, so zeroing that many (and the
// terminating zero a message may get) restores the buffer.
void EndConnection(kuvNetEndpoint* ep, size_t length)
{
    kuvNetCloseOwnSocket(ep);
    const size_t used = length + 1 < static_cast<size_t>(ep->recvBufSize) ? length + 1 : ep->recvBufSize;
    std::memset(ep->recvBuf.get(), 0, used);
}

// Reads and drops what the endpoint sent back (its error replies).
void Drain(int peer)
{
    char sink[4096];
    while (SockSelect(peer, 0, 0) > 0 && SockRecv(peer, sink, sizeof sink) > 0) {
    }
}

// Receives until a call hands out nothing; false when the stream ended.
// Every call must take at least a message's bytes, so the calls are bounded.
bool ReceiveAll(kuvNetEndpoint* ep, size_t bound)
{
    for (size_t calls = 0; calls <= bound; ++calls) {
        char* message = nullptr;
        const int result = kuvNetReceive(ep, &message);
        if (result < 0) return false;
        if (result == 0) {
            if (message) std::abort();
            return true;
        }
        const char* start = ep->recvBuf.get();
        if (!message || message < start || message + result > start + ep->recvBufSize) std::abort();
    }
    std::abort();  // more messages than the stream has bytes
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the size of the peer's sends and whether
    // unregistered keywords are answered.
    static const size_t kPieces[] = {1, 2, 3, 5, 8, 64, 1000, 1 << 20};
    const uint8_t choice = size > 0 ? data[0] : 0;
    const size_t skip = size > 0 ? 1 : 0;
    const uint8_t* stream = data + skip;
    const size_t length = size - skip;
    const size_t piece = kPieces[choice & 7];

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return 0;
    const int peer = pair[1];
    SockSetNonBlocking(peer);
    // A failed readiness wait counts as ready and is followed by a receive;
    // libFuzzer's timer signal can fail a wait, and a blocking receive would
    // then sleep until the next signal. A non-blocking socket reports that as
    // a retry instead.
    SockSetNonBlocking(pair[0]);

    kuvNetEndpoint* ep = SharedEndpoint();
    StartConnection(ep, pair[0], (choice & 8) != 0);

    bool open = true;
    for (size_t at = 0; open && at < length; at += piece) {
        const size_t n = length - at < piece ? length - at : piece;
        for (size_t sent = 0; sent < n;) {
            const int got = SockSend(peer, reinterpret_cast<const char*>(stream + at + sent), static_cast<int>(n - sent));
            if (got <= 0) {
                // The socket is full: let the endpoint take what it has.
                if (!ReceiveAll(ep, length + 1)) break;
                Drain(peer);
                continue;
            }
            sent += static_cast<size_t>(got);
        }
        open = ReceiveAll(ep, length + 1);
        Drain(peer);
    }
    // The peer stops sending: what is left must come out and the end of the
    // stream be reported. A call may give nothing when it drops a message
    // that cannot fit, but every such call drops bytes, so the calls are bounded.
    shutdown(peer, SHUT_WR);
    for (size_t calls = 0; open; ++calls) {
        if (calls > length + 1) std::abort();  // a closed peer that is never reported
        open = ReceiveAll(ep, length + 1);
    }
    EndConnection(ep, length);
    SockClose(peer);
    return 0;
}
