// Clears the receive buffer after an item-table parse, keeping at its front
// only the start of an unfinished message, for the next parse.
#include <cstring>

#include "messaging/kuvNet.h"

namespace {
void ZeroFrom(kuvNetEndpoint* ep, int from)
{
    if (from < ep->recvBufSize) std::memset(ep->recvBuf.get() + from, 0, static_cast<size_t>(ep->recvBufSize - from));
}

void Clear(kuvNetEndpoint* ep)
{
    ep->recvArrayFill = 0;
    ZeroFrom(ep, 0);
}

// Mode 1 with a last command item: the part of it from `position` on goes
// back to the buffer; all of it when position is its whole length.
void KeepCommandTail(kuvNetEndpoint* ep, kuvNetRecvItem& item, int position)
{
    // The kept bytes must fit in front of a terminator in the buffer.
    if (position < 1 || position > item.length || item.length - 1 >= ep->recvBufSize) {
        Clear(ep);
        return;
    }
    char* data = item.data.get();
    if (item.length == position) {
        const int kept = item.length - 1;
        std::memcpy(ep->recvBuf.get(), data, static_cast<size_t>(kept));
        ZeroFrom(ep, kept);
        --ep->itemCount;
        ep->recvArrayFill = kept;
        return;
    }
    const int kept = item.length - position - 1;
    std::memcpy(ep->recvBuf.get(), data + position, static_cast<size_t>(kept));
    ZeroFrom(ep, kept);
    ep->recvArrayFill = kept;
    // The field that went back is no longer part of the item, which ends
    // with its terminator again.
    std::memset(data + position - 1, 0, static_cast<size_t>(item.length - position + 1));
    item.length = position;
    if (item.argsReceived > 0) --item.argsReceived;
}
}  // namespace

int CompactRecvBuffer(kuvNetEndpoint* ep, int mode, int filled, int position)
{
    if (mode == 2) return ep->recvArrayFill;
    if (!ep->recvBuf) return 0;
    if (mode == 0) {
        Clear(ep);
        return 0;
    }
    if (mode != 1) {
        ZeroFrom(ep, 0);
        return 0;
    }
    if (!ep->items || ep->itemCount <= 0 || ep->itemCount > ep->itemCapacity) {
        if (filled < 0) filled = 0;
        if (filled > ep->recvBufSize) filled = ep->recvBufSize;
        ep->recvArrayFill = filled;
        ZeroFrom(ep, filled);
        return 0;
    }
    kuvNetRecvItem& last = ep->items[ep->itemCount - 1];
    if (last.rawPayload || !last.data)
        Clear(ep);
    else
        KeepCommandTail(ep, last, position);
    return 0;
}
