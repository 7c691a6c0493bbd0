// Sends that never wait for the socket: what cannot go now stays pending at
// the front of the send buffer and goes first at the next send or receive.
#include <climits>
#include <cstdint>
#include <cstring>

#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"

namespace {
// Makes room for length more bytes behind the pending ones; false when the
// buffer cannot grow (or would outgrow an int).
bool MakeRoom(kuvNetEndpoint* ep, int64_t length)
{
    if (length <= static_cast<int64_t>(ep->sendBufSize) - ep->sendPending) return true;
    int64_t size = ep->sendBufSize + length;
    if (size > INT_MAX) return false;
    char* grown = static_cast<char*>(std::realloc(ep->sendBuf.get(), static_cast<size_t>(size)));
    if (!grown) return false;
    (void)ep->sendBuf.release();
    ep->sendBuf.reset(grown);
    ep->sendBufSize = static_cast<int>(size);
    return true;
}
}  // namespace

int kuvNetSend(kuvNetEndpoint* ep, int socket, const char* text, int length)
{
    if (!text) {
        kuvNetWriteLog(ep, "\nkuvNetSend : Object passed to send seems to  be NULL  ", 0);
        return -1;
    }
    if (!ep->sendBuf) return -1;  // an endpoint without buffers sends nothing
    const int64_t wanted = length > 0 ? length : static_cast<int64_t>(std::strlen(text));
    if (MakeRoom(ep, wanted)) {
        length = static_cast<int>(wanted);
    } else {
        if (ep->sendPending == 0) return -2;
        length = 0;  // the new text is dropped; the pending bytes still go
    }
    if (length > 0) std::memmove(ep->sendBuf.get() + ep->sendPending, text, static_cast<size_t>(length));

    const int total = ep->sendPending + length;
    int sent = 0;
    bool logged = false;
    while (kuvNetWaitSocket(ep, socket, 0, 2) > 0) {
        int n = SockSend(socket, ep->sendBuf.get() + sent, total - sent);
        if (n < 0) {
            if (kuvNetSocketError(ep, "send", kuvNetGetLastError()) == 1) continue;
            break;
        }
        sent += n;
        if (n > 0) {
            if (!logged) {
                char prefix[1024];
                std::snprintf(prefix, sizeof prefix, "\n%s --> ", ep->peerName);
                kuvNetWriteLog(ep, prefix, 0);
                logged = true;
            }
            kuvNetWriteLog(ep, ep->sendBuf.get() + sent - n, n);
        }
        if (sent >= total) break;
    }
    ep->sendPending = total - sent;
    if (sent > 0 && ep->sendPending > 0)
        std::memmove(ep->sendBuf.get(), ep->sendBuf.get() + sent, static_cast<size_t>(ep->sendPending));
    return sent;
}

int kuvNetSendOwn(kuvNetEndpoint* ep, const char* text, int length) { return kuvNetSend(ep, ep->socket, text, length); }
