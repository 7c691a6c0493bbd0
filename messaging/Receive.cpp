// Cuts one whole keyword message per call out of the byte stream. Bytes that
// follow the message, or an unfinished message, stay in the receive buffer and
// are scanned again from their first byte, expecting a keyword, at the next call.
#include <cstdint>
#include <cstring>

#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"
#include "utility/NumberRead.h"

namespace {
constexpr int kFieldChars = 255;  // a field is looked up by its first 255 characters

void FieldText(const char* field, int length, char (&text)[kFieldChars + 1])
{
    int n = length < kFieldChars ? length : kFieldChars;
    std::memcpy(text, field, static_cast<size_t>(n));
    text[n] = '\0';
}

// One call of kuvNetRecvMessage. Offsets are from base unless named otherwise.
class RecvPass {
public:
    RecvPass(kuvNetEndpoint* ep, int socket, char** message) : ep_(ep), socket_(socket), message_(message) {}

    int Run()
    {
        bool leftover = ep_->leftoverLen > 0;
        base_ = leftover ? ep_->leftoverOff : 0;
        for (;;) {
            int n = 0;
            if (leftover) {
                n = ep_->leftoverLen;  // already at base: no socket call
                ep_->leftoverLen = 0;
                leftover = false;
            } else {
                Intake got = TakeIn(&n);
                if (got == Intake::NothingReady) return KeepUnfinished();
                if (got == Intake::Ended) return result_;
            }
            const int scanFrom = have_;
            have_ += n;
            if (state_ == 2 && dataLen_ != -1) {
                payloadHave_ += n;  // payload bytes are never scanned
                if (payloadHave_ >= dataLen_) return HandOutData();
                continue;
            }
            ep_->totalReceived += static_cast<unsigned int>(n);
            if (Scan(scanFrom)) return result_;
        }
    }

private:
    enum class Intake { Got, NothingReady, Ended };

    char* Buf() { return ep_->recvBuf.get() + base_; }

    // Ends the call with a result and drops the bytes it took in.
    Intake End(int result)
    {
        ep_->leftoverLen = 0;
        result_ = result;
        return Intake::Ended;
    }

    Intake TakeIn(int* n)
    {
        for (;;) {
            if (kuvNetWaitSocket(ep_, socket_, 0, 0) == 0) return Intake::NothingReady;
            if (base_ != 0) {
                std::memmove(ep_->recvBuf.get(), Buf(), static_cast<size_t>(have_));
                base_ = 0;
            }
            if (static_cast<int64_t>(ep_->recvBufSize) < static_cast<int64_t>(have_) + kuvNetBufferStep && !Grow())
                return End(0);
            int got = SockRecv(socket_, Buf() + have_, kuvNetBufferStep);
            if (got < 0) {
                int verdict = kuvNetSocketError(ep_, "recv", kuvNetGetLastError());
                if (verdict > 0) continue;
                return End(verdict);
            }
            if (got == 0) return End(-2);
            Log(Buf() + have_, got);
            *n = got;
            return Intake::Got;
        }
    }

    bool Grow()
    {
        int64_t size = static_cast<int64_t>(ep_->recvBufSize) + kuvNetBufferStep;
        if (size > ep_->recvBufLimit) return false;
        char* grown = static_cast<char*>(std::realloc(ep_->recvBuf.get(), static_cast<size_t>(size)));
        if (!grown) return false;
        (void)ep_->recvBuf.release();
        ep_->recvBuf.reset(grown);
        ep_->recvBufSize = static_cast<int>(size);
        std::memset(grown + have_, 0, static_cast<size_t>(size - have_));
        return true;
    }

    void Log(const char* chunk, int n)
    {
        if (static_cast<unsigned char>(chunk[0]) >= 0x80) return;
        if (!logged_) {
            char prefix[1024];
            std::snprintf(prefix, sizeof prefix, "\n%s <-- ", ep_->peerName);
            kuvNetWriteLog(ep_, prefix, 0);
            logged_ = true;
        }
        kuvNetWriteLog(ep_, chunk, n);
    }

    // Scans the bytes from offset pos to have for field ends. True when the
    // call ends (result_ holds its result), false when more bytes are needed.
    bool Scan(int pos)
    {
        const char separator = ep_->separator[0];
        char text[kFieldChars + 1];
        while (pos < have_) {
            const void* hit = std::memchr(Buf() + pos, separator, static_cast<size_t>(have_ - pos));
            if (!hit) return false;
            const int s = static_cast<int>(static_cast<const char*>(hit) - Buf());
            if (state_ == 0) {
                FieldText(Buf(), s, text);
                int count = 0;
                int kind = kuvNetLookupKeyword(ep_, text, &count);
                if (kind == 1 && count == 0) return HandOutCommand(s);
                if (kind == 1) {
                    state_ = 1;
                    argsExpected_ = count;
                    argsSeen_ = 0;
                    fieldStart_ = s + 1;
                } else if (kind == 2) {
                    state_ = 2;
                    dataLen_ = -1;
                    lengthStart_ = s + 1;
                } else {
                    // Not a keyword where a message should begin: the field
                    // is dropped by starting the candidate after it, so that no
                    // later scan answers it again. Moving the rest down instead
                    // would make a flood of such fields quadratic.
                    kuvNetSendErrorReply(ep_, socket_, 0, text);
                    base_ += s + 1;
                    have_ -= s + 1;
                    pos = 0;
                    continue;
                }
            } else if (state_ == 1) {
                FieldText(Buf() + fieldStart_, s - fieldStart_, text);
                if (kuvNetKeywordKind(ep_, text) != 0) return HandOutEarly(fieldStart_);
                if (++argsSeen_ == argsExpected_) return HandOutCommand(s);
                fieldStart_ = s + 1;
            } else {
                FieldText(Buf() + lengthStart_, s - lengthStart_, text);
                return ReadLength(s, text);
            }
            pos = s + 1;
        }
        return false;
    }

    // The length field of a data message ends at s.
    bool ReadLength(int s, const char* text)
    {
        int64_t length = ReadInt(text);
        if (length < 0) length = 0;  // a negative length would end the message before its own start
        payloadStart_ = s + 1;
        // A message that cannot fit in the largest buffer is dropped, as when
        // the buffer cannot grow.
        if (payloadStart_ + length > static_cast<int64_t>(ep_->recvBufLimit) - kuvNetBufferStep) {
            End(0);
            return true;
        }
        dataLen_ = static_cast<int>(length);
        payloadHave_ = have_ - s - 1;
        if (payloadHave_ >= dataLen_) {
            HandOutData();
            return true;
        }
        return false;
    }

    void KeepAfter(int offset)
    {
        ep_->leftoverLen = have_ - offset;
        if (ep_->leftoverLen > 0) ep_->leftoverOff = base_ + offset;
    }

    bool HandOutCommand(int s)
    {
        Buf()[s] = '\0';
        *message_ = Buf();
        KeepAfter(s + 1);
        result_ = s + 1;
        return true;
    }

    bool HandOutEarly(int k)
    {
        Buf()[k - 1] = '\0';
        *message_ = Buf();
        KeepAfter(k);
        result_ = k;
        return true;
    }

    int HandOutData()
    {
        const int end = payloadStart_ + dataLen_;
        *message_ = Buf();
        KeepAfter(end);
        result_ = end;
        return end;
    }

    int KeepUnfinished()
    {
        ep_->leftoverLen = have_;
        if (have_ > 0) ep_->leftoverOff = base_;
        return 0;
    }

    kuvNetEndpoint* ep_;
    int socket_;
    char** message_;
    int result_ = 0;
    int base_ = 0;
    int have_ = 0;
    int state_ = 0;
    int argsExpected_ = 0;
    int argsSeen_ = 0;
    int fieldStart_ = 0;
    int lengthStart_ = 0;
    int payloadStart_ = 0;
    int dataLen_ = -1;
    int payloadHave_ = 0;
    bool logged_ = false;
};
}  // namespace

int kuvNetRecvMessage(kuvNetEndpoint* ep, int socket, char** message)
{
    char* unused = nullptr;
    if (!message) message = &unused;
    *message = nullptr;
    if (!ep->recvBuf) return -1;  // an endpoint without buffers receives nothing
    if (ep->sendPending > 0) kuvNetSend(ep, socket, "", -1);
    if (ep->leftoverLen == 0 && kuvNetWaitSocket(ep, socket, 0, 0) == 0) return 0;
    return RecvPass(ep, socket, message).Run();
}

int kuvNetReceive(kuvNetEndpoint* ep, char** message) { return kuvNetRecvMessage(ep, ep->socket, message); }

int kuvNetSendErrorReply(kuvNetEndpoint* ep, int socket, int type, const char* text)
{
    if (!text || !ep->errorRepliesOn) return 0;
    size_t length = std::strlen(text);
    if (length == 0 || length > 512 || std::strcmp(text, "\n") == 0) return 0;
    static const char* const kReasons[] = {"Invalid Keyword", "Invalid No Of Arguments", "Syntax Error"};
    if (type < 0 || type > 2) return 0;
    char reply[256 + 512 + 32];
    int n = std::snprintf(reply, sizeof reply, "\n%s\n%s\n%s\n", ep->errorTag, kReasons[type], text);
    return kuvNetSend(ep, socket, reply, n);
}
