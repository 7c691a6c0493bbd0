// The polling talker: connect, send, the one-shot poll timer and its passes.
#include "messaging/win/TlkTalk.h"

#include <cstring>
#include <new>
#include <vector>

int TlkTalk::talkInstanceCount = 0;
// Only one file-mode object is tracked: each file-mode constructor replaces it, and its destructor
// clears it only if it is still this one.
TlkTalk* TlkTalk::blockFileInstance = nullptr;
TlkTalk* TlkTalk::pollOwner[TlkLstn::kTimerSlots];

namespace {
constexpr int kDrainLimit = 3001;  // receives from one connection in one draining pass
// Every file-mode object requests this id; slot ids start at TimerIdBase, far above it.
constexpr UINT_PTR kBlockFileTimerId = 1;
}  // namespace

TlkTalk::TlkTalk(bool fileMode, const char* fileName, MessageHandler onMessage, Callback onConnect,
                 Callback onDisconnect, bool binaryMode)
    : TlkLstn(fileMode, fileName, onConnect), onMessage(onMessage), onDisconnect(onDisconnect), binaryMode(binaryMode)
{
    if (talkInstanceCount == 0) std::memset(pollOwner, 0, sizeof pollOwner);
    ++talkInstanceCount;
    // File mode (mode 1) takes no poll slot; mode 2 takes a poll slot besides the base class's
    // accept slot.
    if (fileMode) {
        blockFileInstance = this;
        mode = 1;
    } else {
        pollSlotId = AllocTimerSlot();
        int slot = SlotOf(pollSlotId);
        if (slot >= 0) pollOwner[slot] = this;
        mode = 2;
    }
}

TlkTalk::~TlkTalk()
{
    --talkInstanceCount;
    // The poll timer is killed before the slot is freed; connections are closed later, in the base
    // destructor.
    StopPollTimer();
    if (mode == 2) {
        int slot = SlotOf(pollSlotId);
        if (slot >= 0 && pollOwner[slot] == this) {
            FreeTimerSlot(slot);
            pollOwner[slot] = nullptr;
        }
    } else if (blockFileInstance == this) {
        blockFileInstance = nullptr;
    }
    if (blockFile) std::fclose(blockFile);
    blockFile = nullptr;
}

void TlkTalk::ConnectToServer(HWND window, const char* ip, int port, char** keywords, int* argCounts,
                              const char* errorTag, char** dataKeywords)
{
    if (keywords && argCounts) kuvNetSetKeywords(&templateEndpoint, keywords, argCounts);
    // The tag stays on the template: a client answers no unregistered field.
    if (errorTag) kuvNetSetErrorTag(&templateEndpoint, errorTag);
    if (dataKeywords) kuvNetSetDataKeywords(&templateEndpoint, dataKeywords);
    // Already connected: only the template's tables change, and no poll timer is started.
    if (connectionId > 0) return;
    connectionId = kuvNetConnectToServer(&templateEndpoint, ip, port, 1);
    if (connectionId > 0) ConnectedToNewClient(connectionId);
    StartPollTimer(window, kIdlePollMs);
}

int TlkTalk::StartServer(HWND window, int port, const char* ip, char** keywords, int* argCounts,
                         const char* errorTag, char** dataKeywords)
{
    int socket = TlkLstn::StartServer(port, ip, keywords, argCounts, errorTag, dataKeywords);
    // -1 means no server and nothing started, which is also the result while a connection exists.
    if (socket != -1) {
        StartWait(window, 1000);
        StartPollTimer(window, kIdlePollMs);
    }
    return socket;
}

void TlkTalk::Send(const char* text, int length)
{
    if (connectionId <= 0 || currentIndex < 0 || currentIndex >= connectionCount) return;
    kuvNetSendOwn(connection[currentIndex].get(), text, length);
}

int TlkTalk::SetKeywords(char** keywords, int* argCounts, int n, char** dataKeywords, int m)
{
    kuvNetSetKeywordsN(&templateEndpoint, keywords, argCounts, n);
    return kuvNetSetDataKeywordsN(&templateEndpoint, dataKeywords, m);
}

void TlkTalk::StartPollTimer(HWND window, int ms)
{
    if (timerRunning) StopPollTimer();  // never two poll timers
    pollingActive = true;
    pollWindow = window;
    // Mode 2 asks for its slot's id and file mode for 1; the returned id is recorded for
    // PollTimerOwner.
    UINT_PTR requested = mode == 2 ? static_cast<UINT_PTR>(pollSlotId) : kBlockFileTimerId;
    pollTimerId = SetTimer(window, requested, static_cast<UINT>(ms), window ? PollTimerProcWnd : PollTimerProc);
    timerRunning = true;
    if (onTimerChange) onTimerChange();
}

void TlkTalk::StopPollTimer()
{
    if (timerRunning) {
        KillTimer(pollWindow, pollTimerId);
        timerRunning = false;
    }
    if (onTimerChange) onTimerChange();
}

void TlkTalk::RestartPolling(int ms)
{
    // Clearing pollingActive makes a tick already queued do nothing; ms 0 here means stop, whereas
    // StartPollTimer with 0 fires at once.
    pollingActive = false;
    StopPollTimer();
    if (ms != 0) StartPollTimer(pollWindow, ms);
}

void TlkTalk::StopPolling()
{
    RestartPolling(0);
    // Closing the file and resetting lastBlock makes the next poll read the file from its start.
    if (blockFile) std::fclose(blockFile);
    blockFile = nullptr;
    lastBlock = 0;
    if (onTimerChange) onTimerChange();
}

TlkTalk* TlkTalk::PollTimerOwner(UINT_PTR id)
{
    // Ids are those that SetTimer returned: a thread timer's id is the
    // system's choice, so the recorded ids are searched.
    if (blockFileInstance && blockFileInstance->timerRunning && blockFileInstance->pollTimerId == id)
        return blockFileInstance;
    for (TlkTalk* owner : pollOwner)
        if (owner && owner->timerRunning && owner->pollTimerId == id) return owner;
    return nullptr;
}

void TlkTalk::OnPollTick(HWND window, UINT_PTR id)
{
    TlkTalk* owner = PollTimerOwner(id);
    if (!owner) {
        KillTimer(window, id);  // a timer that outlived its object
        return;
    }
    owner->StopPollTimer();  // one-shot: every tick starts with no timer
    owner->timerRunning = false;
    if (owner->onTimerChange) owner->onTimerChange();
    // With polling off the tick neither reads nor sets a timer, which ends polling.
    if (owner->pollingActive) owner->OnPollTimer();
}

void CALLBACK TlkTalk::PollTimerProc(HWND window, UINT, UINT_PTR id, DWORD) { OnPollTick(window, id); }

void CALLBACK TlkTalk::PollTimerProcWnd(HWND window, UINT, UINT_PTR id, DWORD) { OnPollTick(window, id); }

void TlkTalk::OnPollTimer()
{
    if (mode == 2)
        ReceiveLoop();
    else
        ReadNextBlock();
}

std::string TlkTalk::MessageText(const char* message, int length)
{
    if (length <= 0) return "\n";
    // 2048 bytes hold up to 2046 bytes of message plus the line feed and NUL; longer messages use
    // the heap.
    char small[2048];
    std::vector<char> large;
    char* work = small;
    if (length > 2046) {
        try {
            large.resize(static_cast<size_t>(length) + 2);
            work = large.data();
        } catch (const std::bad_alloc&) {
            // Without memory: the message up to its first NUL, plus a line feed.
            return std::string(message, strnlen(message, static_cast<size_t>(length))) + "\n";
        }
    }
    std::memcpy(work, message, static_cast<size_t>(length));
    // A final NUL becomes the line feed: A then NUL, length 2, gives A and a line feed; AB, length
    // 2, gives AB and a line feed.
    if (work[length - 1] == '\0') {
        work[length - 1] = '\n';
        work[length] = '\0';
    } else {
        work[length] = '\n';
        work[length + 1] = '\0';
    }
    // Construction stops at the first NUL inside the message.
    return std::string(work);
}

void TlkTalk::Deliver(const char* message, int length)
{
    // While raised, a ReceiveLoop run from inside the handler serves only the current connection,
    // and ConnectedToNewClient leaves currentIndex alone.
    ++handlerDepth;
    if (binaryMode) {
        int copy = length;
        OnData(message, &copy);
    } else {
        std::string text = MessageText(message, length);
        // The function pointer, when set, takes the place of OnMessage.
        if (onMessage)
            onMessage(text);
        else
            OnMessage(text);
    }
    --handlerDepth;
}

void TlkTalk::ReceiveLoop()
{
    OnPoll();
    // Busy or unconnected: nothing is received, and the timer is rearmed at the idle interval.
    if (connectionId > 0 && !busy) {
        // Inside a handler only the connection being served is served.
        const bool nested = handlerDepth > 0;
        int index = nested ? currentIndex : 0;
        int end = nested ? currentIndex + 1 : connectionCount;
        while (index < end && index < connectionCount) {
            currentIndex = index;
            bool removed = false;
            bool lastWasMessage = false;
            // Without drain a message ends the pass after one delivery; with drain the connection
            // is read until a non-message result other than -1, up to kDrainLimit receives.
            for (int receives = 1; index < connectionCount; ++receives) {
                char* message = nullptr;
                int got = kuvNetReceive(connection[index].get(), &message);
                lastWasMessage = got >= 2;
                if (got >= 2) {
                    if (fastRearm && !drain) StartPollTimer(pollWindow, 0);  // before the handler, which may pump
                    Deliver(message, got);
                    // Without drain, one message per tick: the pass ends here and skips the idle
                    // rearm below.
                    if (!drain) return;
                } else if (got == -2) {
                    RemoveCurrentConnection();
                    OnDisconnect();
                    if (onDisconnect) onDisconnect();
                    removed = true;  // the next connection has moved into this place
                    --end;
                    break;
                } else if (got != -1 || !drain) {
                    break;
                }
                if (receives >= kDrainLimit) {
                    // At the cap, a connection still yielding messages gets an immediate tick when
                    // fastRearm is set; otherwise the pass moves on.
                    if (lastWasMessage && fastRearm) {
                        StartPollTimer(pollWindow, 0);
                        return;
                    }
                    break;
                }
            }
            if (!removed) ++index;
        }
    }
    // Nothing more to deliver now, so the next poll comes after the idle interval.
    StartPollTimer(pollWindow, kIdlePollMs);
}
