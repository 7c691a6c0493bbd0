// Splits the bytes a caller has put into the receive buffer into items of the
// item table, one per message. A message still unfinished when the bytes run
// out goes back to the front of the buffer for the next call.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"
#include "utility/BoundedText.h"
#include "utility/NumberRead.h"

namespace {
constexpr int kFieldChars = 255;   // fields are looked up and held by their first 255 characters
constexpr int kFetchWaits = 11;    // one-second waits that may find nothing while a payload is fetched
constexpr int kPayloadSlack = 1024;

void FirstChars(const char* field, char (&text)[kFieldChars + 1]) { CopyText(text, field); }

class RecvArrayPass {
public:
    RecvArrayPass(kuvNetEndpoint* ep, int socket, int filled) : ep_(ep), socket_(socket), filled_(filled) {}

    void Run()
    {
        endsWithSeparator_ = EndsWithSeparator(ep_, ep_->recvBuf.get(), filled_) != 0;
        int p = 0;
        while (p < filled_) {
            if (IsBoundary(Buf()[p])) {
                ++p;  // runs of separators give no empty fields
                continue;
            }
            p = Field(p);
        }
        if (endsWithSeparator_) ReplyToHeld();
        Compact();
    }

private:
    char* Buf() { return ep_->recvBuf.get(); }

    // Bytes kept from an earlier call have the terminators that the split
    // wrote over their separators, so a zero byte ends a field as well.
    bool IsBoundary(char c) const { return c == ep_->separator[0] || c == '\0'; }

    // Terminates the field at p and returns its end (filled_ at the latest).
    int FieldEnd(int p)
    {
        int e = p;
        while (e < filled_ && !IsBoundary(Buf()[e])) ++e;
        Buf()[e] = '\0';  // filled_ < recvBufSize
        return e;
    }

    int SkipBoundaries(int p)
    {
        while (p < filled_ && IsBoundary(Buf()[p])) ++p;
        return p;
    }

    // Handles the field at p; returns where the split goes on.
    int Field(int p)
    {
        const int e = FieldEnd(p);
        const char* field = Buf() + p;
        char text[kFieldChars + 1];
        FirstChars(field, text);
        const int kind = kuvNetKeywordKind(ep_, text);
        if (kind == 1) return CommandKeyword(field, e);
        if (kind == 2) return DataKeyword(field, e);
        if (!std::isprint(static_cast<unsigned char>(field[0]))) return e + 1;
        if (PendingItemLength(ep_, -1, -1) > 0 && ep_->items[ep_->itemCount - 1].socket == socket_) {
            AddToRecvArray(ep_, field, -2, socket_, 0);
            if (PendingItemLength(ep_, -1, -1) == 0 && lastComplete_ == -1) lastComplete_ = LastItemLength(ep_);
            return e + 1;
        }
        return UnknownField(field, text, e);
    }

    int CommandKeyword(const char* field, int e)
    {
        lastComplete_ = -1;
        if (PendingItemLength(ep_, -1, -1) == 0) ReplyToHeld();
        if (AddToRecvArray(ep_, field, -1, socket_, 0) && PendingItemLength(ep_, -1, -1) == 0)
            lastComplete_ = LastItemLength(ep_);
        return e + 1;
    }

    int DataKeyword(const char* field, int e)
    {
        const int p = static_cast<int>(field - Buf());
        const int q = SkipBoundaries(e + 1);
        const int lengthEnd = q < filled_ ? FieldEnd(q) : filled_;
        if (lengthEnd >= filled_) {
            // The length field has not arrived whole: the message waits at
            // the front of the buffer, so a read that splits its head loses
            // nothing.
            keepFrom_ = p;
            return filled_;
        }
        // Without its item, the message's fields must not go to an older item.
        itemMade_ = AddToRecvArray(ep_, field, -1, socket_, 1) == 1;
        if (itemMade_) AddToRecvArray(ep_, Buf() + q, -2, socket_, 1);
        char text[kFieldChars + 1];
        FirstChars(Buf() + q, text);
        int64_t length = ReadInt(text);
        if (length < 0) length = 0;  // a payload cannot end before its own start
        const int64_t start = static_cast<int64_t>(lengthEnd) + 1;
        if (start + length <= filled_) {
            if (length > 0 && itemMade_) AddToRecvArray(ep_, Buf() + start, static_cast<int>(length), socket_, 1);
            return static_cast<int>(start + length);
        }
        FetchPayload(static_cast<int>(start), length);
        return filled_;  // the payload ran past the bytes given: parsing ends
    }

    // An unrecognised keyword: held until it draws its reply.
    int UnknownField(const char* field, const char* text, int e)
    {
        ReplyToHeld();
        std::strcpy(held_, text);
        if (e >= filled_) {
            // It reaches the end of the data and may be the cut-off start of
            // a keyword: it goes back to the front of the buffer. A field
            // with its separator is whole and is not kept.
            keepFrom_ = static_cast<int>(field - Buf());
            return filled_;
        }
        const int next = SkipBoundaries(e + 1);
        if (next >= filled_) ReplyToHeld();
        return next;
    }

    void ReplyToHeld()
    {
        if (held_[0] == '\0') return;
        kuvNetSendErrorReply(ep_, socket_, 0, held_);
        held_[0] = '\0';
    }

    // Fetches the rest of a data payload that begins at `start` from the
    // socket, waiting a bounded time, and appends what came.
    void FetchPayload(int start, int64_t length)
    {
        const int64_t need = start + length + kPayloadSlack;
        if (need > ep_->recvBufLimit || (need > ep_->recvBufSize && !Grow(need))) {
            kuvNetWriteLog(ep_, "\nAddToRecvArray:: No Enough Memory to realloc", 0);
            return;
        }
        int64_t have = filled_;
        int64_t missing = start + length - have;
        int emptyWaits = 0;
        while (missing > 0 && emptyWaits < kFetchWaits) {
            // The socket itself is waited on: the item being filled would
            // make the endpoint's read wait report it ready at once.
            const int ready = SockSelect(socket_, 0, 1);
            if (ready < 0) {
                kuvNetSocketError(ep_, "select", kuvNetGetLastError());
                break;
            }
            if (ready == 0) {
                ++emptyWaits;
                continue;
            }
            const int ask = missing < kuvNetBufferStep ? static_cast<int>(missing) : kuvNetBufferStep;
            const int got = SockRecv(socket_, Buf() + have, ask);
            if (got < 0) {
                if (kuvNetSocketError(ep_, "recv", kuvNetGetLastError()) != 1) break;
                ++emptyWaits;  // a retry also counts, so the fetch stays bounded
                continue;
            }
            if (got == 0) break;
            LogChunk(static_cast<int>(have), got);
            have += got;
            missing -= got;
        }
        const int64_t present = have - start < length ? have - start : length;
        if (present > 0 && itemMade_) AddToRecvArray(ep_, Buf() + start, static_cast<int>(present), socket_, 1);
    }

    bool Grow(int64_t size)
    {
        char* grown = static_cast<char*>(std::realloc(Buf(), static_cast<size_t>(size)));
        if (!grown) return false;
        (void)ep_->recvBuf.release();
        ep_->recvBuf.reset(grown);
        std::memset(grown + ep_->recvBufSize, 0, static_cast<size_t>(size - ep_->recvBufSize));
        ep_->recvBufSize = static_cast<int>(size);
        return true;
    }

    void LogChunk(int at, int got)
    {
        char line[1024];
        std::snprintf(line, sizeof line, "\nkuvNetRecv : Received %d : \n :: Global :: %u", got, ep_->totalReceived);
        kuvNetWriteLog(ep_, line, 0);
        kuvNetWriteLog(ep_, Buf() + at, 20);  // the buffer holds the payload and 1024 bytes more
        ep_->totalReceived += static_cast<unsigned int>(got);
    }

    void Compact()
    {
        if (keepFrom_ >= 0) {
            KeepFrom(keepFrom_);
            return;
        }
        const int pending = PendingItemLength(ep_, -1, -1);
        if (pending > 0) {
            if (endsWithSeparator_ && AppendSeparatorByte())
                CompactRecvBuffer(ep_, 1, filled_, pending + 1);
            else
                CompactRecvBuffer(ep_, 1, filled_, pending);
            return;
        }
        if (endsWithSeparator_) {
            CompactRecvBuffer(ep_, 0, filled_, 0);
            return;
        }
        // Without a command item completed by this call, nothing of it is
        // unfinished; an earlier item stays as it is.
        if (lastComplete_ == -1)
            CompactRecvBuffer(ep_, 0, filled_, 0);
        else
            CompactRecvBuffer(ep_, 1, filled_, lastComplete_);
    }

    // Moves the bytes from `from` to the end of the data to the front of the
    // buffer, with the separators that the split overwrote.
    void KeepFrom(int from)
    {
        const int kept = filled_ - from;
        std::memmove(Buf(), Buf() + from, static_cast<size_t>(kept));
        for (int i = 0; i < kept; ++i)
            if (Buf()[i] == '\0') Buf()[i] = ep_->separator[0];
        std::memset(Buf() + kept, 0, static_cast<size_t>(ep_->recvBufSize - kept));
        ep_->recvArrayFill = kept;
    }

    // The unfinished command item keeps the separator that ended the data.
    bool AppendSeparatorByte()
    {
        kuvNetRecvItem& item = ep_->items[ep_->itemCount - 1];
        if (item.length < 1 || item.length >= item.capacity) return false;
        item.data[item.length - 1] = ep_->separator[0];
        item.data[item.length] = '\0';
        ++item.length;
        return true;
    }

    kuvNetEndpoint* ep_;
    int socket_;
    int filled_;
    bool endsWithSeparator_ = false;
    char held_[kFieldChars + 1] = "";
    int lastComplete_ = -1;
    bool itemMade_ = false;
    int keepFrom_ = -1;  // start of a message or field cut off by the end of the data
};
}  // namespace

int EndsWithSeparator(kuvNetEndpoint* ep, const char* data, int position)
{
    return data && position > 0 && data[position - 1] == ep->separator[0] ? 1 : 0;
}

int kuvNetRecv(kuvNetEndpoint* ep, int socket, int filled)
{
    if (!ep->recvBuf) return -1;  // an endpoint without buffers receives nothing
    if (filled < 0) filled = 0;
    // A terminator must fit behind the last field.
    if (filled > ep->recvBufSize - 1) filled = ep->recvBufSize - 1;
    RecvArrayPass(ep, socket, filled).Run();
    return 1;
}
