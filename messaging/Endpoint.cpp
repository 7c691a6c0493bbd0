// Set-up, buffers and reset of one kuvNet endpoint.
#include <cstring>
#include <new>

#include "messaging/kuvNet.h"

namespace {
// The item table is built with this many entries.
constexpr int kItemTableStep = 64;

// A zero-filled buffer of kuvNetBufferStep bytes, or null.
kuvNetBuffer NewBuffer() { return kuvNetBuffer(static_cast<char*>(std::calloc(kuvNetBufferStep, 1))); }
}  // namespace

// Sets the starting state: no buffers or items, no keywords, socket -1, peer name "RVT" and error
// replies off under the tag "kuvNetError". The buffer sizes are preset, though buffers exist only
// after kuvNetAllocBuffers or a connection.
kuvNetEndpoint* kuvNetInit(kuvNetEndpoint* ep)
{
    ep->sendBuf.reset();
    ep->recvBuf.reset();
    std::memset(ep->separator, 0, sizeof ep->separator);
    std::memset(ep->keyword, 0, sizeof ep->keyword);
    std::memset(ep->argCount, 0, sizeof ep->argCount);
    std::memset(ep->dataKeyword, 0, sizeof ep->dataKeyword);
    ep->keywordCount = 0;
    ep->dataKeywordCount = 0;
    ep->itemCount = 0;
    ep->items.reset();
    ep->itemCapacity = 0;
    ep->recvBufSize = kuvNetBufferStep;
    ep->sendBufSize = kuvNetBufferStep;
    ep->recvArrayFill = 0;
    ep->sendPending = 0;
    ep->totalReceived = 0;
    std::strcpy(ep->peerName, "RVT");
    ep->log.reset();
    ep->logPath[0] = '\0';
    ep->initialised = 0;
    std::strcpy(ep->errorTag, "kuvNetError");
    ep->errorRepliesOn = 0;
    ep->leftoverLen = 0;
    ep->leftoverOff = 0;
    ep->socket = -1;
    ep->recvBufLimit = kuvNetDefaultRecvLimit;
    return ep;
}

void kuvNetInitRecvArray(kuvNetEndpoint* ep)
{
    // Once initialised, later calls do nothing. The first call overwrites any separator set before
    // it with "\n".
    if (ep->initialised) return;
    ep->itemCapacity = 0;
    if (!ep->items) {
        ep->items.reset(new (std::nothrow) kuvNetRecvItem[kItemTableStep]);
        if (!ep->items) return;  // the next set-up tries again
    }
    ep->itemCapacity = kItemTableStep;
    for (int i = 0; i < ep->itemCapacity; ++i) ep->items[i].data.reset();
    ep->initialised = 1;
    std::strcpy(ep->separator, "\n");
}

// Allocates only the buffers that are missing. If either is still missing afterwards, both are
// dropped and 0 is returned.
int kuvNetAllocBuffers(kuvNetEndpoint* ep)
{
    kuvNetInitRecvArray(ep);
    if (!ep->sendBuf) {
        ep->sendBuf = NewBuffer();
        ep->sendBufSize = kuvNetBufferStep;
    }
    if (!ep->recvBuf) {
        ep->recvBuf = NewBuffer();
        ep->recvBufSize = kuvNetBufferStep;
    }
    if (ep->sendBuf && ep->recvBuf) return 1;
    ep->sendBuf.reset();
    ep->recvBuf.reset();
    return 0;
}

int kuvNetAttachSocket(kuvNetEndpoint* ep, int socket)
{
    // The socket is stored even when the buffer allocation fails.
    ep->socket = socket;
    return kuvNetAllocBuffers(ep);
}

void kuvNetFreeBuffers(kuvNetEndpoint* ep)
{
    ep->sendBuf.reset();
    ep->recvBuf.reset();
}

// Flushes the log before releasing it. Keyword text, separator, peer name and socket are kept, but
// the keyword counts go to 0, and the next set-up rebuilds the item table and resets the separator
// to "\n".
void kuvNetReset(kuvNetEndpoint* ep)
{
    if (ep->log) {
        std::fflush(ep->log.get());
        ep->log.reset();
    }
    ep->recvBuf.reset();
    ep->sendBuf.reset();
    ep->items.reset();  // each item's text goes with it
    ep->itemCapacity = 0;
    ep->itemCount = 0;
    ep->keywordCount = 0;
    ep->dataKeywordCount = 0;
    ep->recvBufSize = kuvNetBufferStep;
    ep->sendPending = 0;
    ep->totalReceived = 0;
    ep->leftoverLen = 0;
    ep->errorRepliesOn = 0;
    ep->initialised = 0;
}
