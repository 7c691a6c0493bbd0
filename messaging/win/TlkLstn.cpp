// The connection manager: connections, listening, accept timer, timer slots.
#include "messaging/win/TlkLstn.h"

#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"

// Live objects of this class and its subclasses; the first constructor clears the slot tables and
// opens the trace file, and the destructor that brings the count to zero closes it.
int TlkLstn::instanceCount = 0;
char TlkLstn::traceFileName[260] = "";
std::FILE* TlkLstn::traceFile = nullptr;
// Shared by all objects: entry i is taken while some object holds the requested timer id
// TimerIdBase + i.
bool TlkLstn::timerSlotUsed[TlkLstn::kTimerSlots];
TlkLstn* TlkLstn::acceptOwner[TlkLstn::kTimerSlots];

namespace {
// The live object whose accept timer has this id, or null.
TlkLstn* AcceptTimerOwner(UINT_PTR id)
{
    // SetTimer returns 0 on failure and acceptTimerId is 0 while stopped, so id 0 must match no
    // object.
    if (id == 0) return nullptr;
    for (TlkLstn* owner : TlkLstn::acceptOwner)
        if (owner && owner->acceptTimerId == id) return owner;
    return nullptr;
}
}  // namespace

TlkLstn::TlkLstn(bool fileMode, const char* fileName, Callback onConnect)
{
    kuvNetInit(&templateEndpoint);
    CopyText(this->fileName, fileName ? fileName : "");
    this->onConnect = onConnect;
    if (instanceCount == 0) {
        std::memset(timerSlotUsed, 0, sizeof timerSlotUsed);
        std::memset(acceptOwner, 0, sizeof acceptOwner);
        if (traceFileName[0]) traceFile = std::fopen(traceFileName, "w+t");
        Trace("TlkLstn -- First Initialization");
    }
    ++instanceCount;
    // File mode takes no accept slot: acceptSlotId stays 0, which SlotOf maps to -1, so the
    // destructor frees nothing.
    if (!fileMode) {
        acceptSlotId = AllocTimerSlot();
        int slot = SlotOf(acceptSlotId);
        if (slot >= 0) acceptOwner[slot] = this;
    }
    Trace("TlkLstn -- Constructor");
}

TlkLstn::~TlkLstn()
{
    --instanceCount;
    RemoveCurrentConnection();
    CloseListenSocket();
    // Each socket is closed exactly once, also those of connections that
    // were never the current one.
    while (connectionCount > 0) ReleaseConnection(connectionCount - 1, true);
    // The timer is killed before its slot is freed; a tick already queued then finds no owner and
    // kills its own id.
    StopWait();
    int slot = SlotOf(acceptSlotId);
    if (slot >= 0 && acceptOwner[slot] == this) {
        FreeTimerSlot(slot);
        acceptOwner[slot] = nullptr;
    }
    Trace("TlkLstn -- Destructor");
    // Only the last object closes the trace file, after writing its own line.
    if (instanceCount == 0 && traceFile) {
        std::fclose(traceFile);
        traceFile = nullptr;
    }
    kuvNetFreeBuffers(&templateEndpoint);
    kuvNetReset(&templateEndpoint);  // also closes a log left open
}

int TlkLstn::SlotOf(int requestedId)
{
    // Example: 0x10005 gives slot 5; 0, the result of a failed allocation, gives -65536 and so -1.
    int slot = requestedId - TimerIdBase;
    return slot >= 0 && slot < kTimerSlots ? slot : -1;
}

int TlkLstn::AllocTimerSlot()
{
    for (int slot = 0; slot < kTimerSlots; ++slot) {
        if (!timerSlotUsed[slot]) {
            timerSlotUsed[slot] = true;
            return TimerIdBase + slot;
        }
    }
    return 0;
}

void TlkLstn::FreeTimerSlot(int slot)
{
    if (slot >= 0 && slot < kTimerSlots) timerSlotUsed[slot] = false;
}

void TlkLstn::Trace(const char* text)
{
    if (!traceFile) return;
    std::fputs(text, traceFile);
    std::fputc('\n', traceFile);
}

int TlkLstn::StartServer(int port, const char* ip, char** keywords, int* argCounts, const char* errorTag,
                         char** dataKeywords)
{
    // Keywords and tag go on the template on every call; each connection takes them from the
    // template when it is set up.
    kuvNetSetKeywords(&templateEndpoint, keywords, argCounts);
    if (dataKeywords) kuvNetSetDataKeywords(&templateEndpoint, dataKeywords);
    if (errorTag) {
        kuvNetSetErrorTag(&templateEndpoint, errorTag);
        CopyText(this->errorTag, errorTag);
    }
    char address[32];
    CopyText(address, ip ? ip : "");
    // Listens only with no listen socket and no connection id above 0; otherwise it returns the
    // existing listen socket, or -1 when there is none.
    if (listenSocket == -1 && connectionId <= 0) {
        int wanted = port;
        // The port goes by pointer, and the value left in it after the call is the one recorded.
        listenSocket = kuvNetStartServer(&templateEndpoint, address, &wanted, 2);
        if (listenSocket >= 0) this->port = wanted;
    }
    return listenSocket;
}

void TlkLstn::StartWait(HWND window, int ms)
{
    if (listenSocket == -1) return;
    timerWindow = window;
    acceptTimerId = SetTimer(window, static_cast<UINT_PTR>(acceptSlotId), static_cast<UINT>(ms), AcceptTimerProc);
    char text[64];
    std::snprintf(text, sizeof text, "TlkLstn -- StartWait -- TimerID = %d", static_cast<int>(acceptTimerId));
    Trace(text);
}

void CALLBACK TlkLstn::AcceptTimerProc(HWND window, UINT, UINT_PTR id, DWORD)
{
    TlkLstn* owner = AcceptTimerOwner(id);
    if (!owner) {
        KillTimer(window, id);  // a timer that outlived its object
        return;
    }
    // Each tick kills its timer, and OnAcceptTimer sets a fresh 1000 ms one, whatever interval
    // StartWait was given.
    KillTimer(window, owner->acceptTimerId);
    owner->OnAcceptTimer(true);
}

void TlkLstn::OnAcceptTimer(bool rearm)
{
    // Accepts when enabled, or regardless of the flag while no connection id is set.
    if (listenSocket != -1 && (acceptEnabled || connectionId == -1)) {
        int socket = kuvNetAccept(listenSocket, 0);
        if (socket > 0) {
            ConnectedToNewClient(socket);
            if (onConnect) onConnect();
        }
    }
    // The slot's own id is asked for again: with a window it is the id the
    // timer had, and without one it can never name another live thread timer
    // (which the system would replace), as a reused old id could.
    if (rearm)
        acceptTimerId = SetTimer(timerWindow, static_cast<UINT_PTR>(acceptSlotId), 1000, AcceptTimerProc);
}

void TlkLstn::MakeLogName(int index, char* out) const
{
    char directory[kPathBufferSize];
    char name[kPathBufferSize];
    char stem[kPathBufferSize];
    char extension[kPathBufferSize];
    SplitPath(logBaseName, directory, name);
    SplitExtension(name, stem, extension);
    char numbered[kPathBufferSize];
    // Stem, underscore, index, then extension, in the base's directory: stem log, extension .txt
    // and index 3 give log_3.txt.
    std::snprintf(numbered, sizeof numbered, "%s_%d%s", stem, index, extension);
    MakePath(out, directory, numbered);
}

void TlkLstn::ConnectedToNewClient(int socket)
{
    if (connectionCount >= kMaxConnections) return;  // the socket stays the caller's
    int index = 0;
    while (index < kMaxConnections && connection[index]) ++index;
    // ReleaseConnection keeps entries packed, so the free entry is normally at index
    // connectionCount.
    if (index == kMaxConnections) return;
    connection[index] = std::make_unique<kuvNetEndpoint>();
    kuvNetEndpoint* ep = kuvNetInit(connection[index].get());
    if (logBaseName[0]) {
        char logName[kPathBufferSize];
        MakeLogName(index, logName);
        kuvNetOpenLog(ep, logName);
    }
    kuvNetAttachSocket(ep, socket);
    char* texts[256];
    int* counts = nullptr;
    // The connection gets the template's keyword and data-keyword tables as they stand now, plus
    // the tag that StartServer stored.
    int n = kuvNetGetKeywords(&templateEndpoint, texts, &counts);
    kuvNetSetKeywordsN(ep, texts, counts, n);
    n = kuvNetGetDataKeywords(&templateEndpoint, texts);
    kuvNetSetDataKeywordsN(ep, texts, n);
    if (errorTag[0]) kuvNetSetErrorTag(ep, errorTag);
    ++connectionCount;
    connectionId = socket;
    char text[80];
    std::snprintf(text, sizeof text, "TlkLstn -- ConnectedToNewClient -- ClientId = %d", socket);
    Trace(text);
    // Inside a handler the connection being served stays current; otherwise the new one becomes
    // current and receives Send.
    if (handlerDepth == 0) currentIndex = index;
}

// Closes (when asked) and deletes the connection at index, moving the later
// ones down.
void TlkLstn::ReleaseConnection(int index, bool closeSocket)
{
    kuvNetEndpoint* ep = connection[index].get();
    if (closeSocket) {
        // A client's template holds the same socket: it must not close it again.
        if (templateEndpoint.socket == ep->socket) templateEndpoint.socket = -1;
        kuvNetClose(ep);
    }
    kuvNetFreeBuffers(ep);
    connection[index].reset();
    // Keeps entries 0 to count-1 filled: with three connections, releasing 0 moves 1 to 0 and 2 to
    // 1, then clears 2.
    for (int i = index; i + 1 < connectionCount; ++i) connection[i] = std::move(connection[i + 1]);
    connection[connectionCount - 1].reset();
    --connectionCount;
}

void TlkLstn::RemoveCurrentConnection()
{
    if (connectionCount == 0) return;
    if (currentIndex < 0 || currentIndex >= connectionCount) return;
    ReleaseConnection(currentIndex, true);
    // The first remaining connection becomes current; connectionId changes only when none remain.
    if (connectionCount > 0)
        currentIndex = 0;
    else
        connectionId = -1;
}

void TlkLstn::CloseAllConnections()
{
    if (connectionId <= 0) return;
    while (connectionCount > 0) ReleaseConnection(connectionCount - 1, true);
    // Also closes the template, which holds the socket of a ConnectToServer client; the listen
    // socket stays open.
    kuvNetClose(&templateEndpoint);
    connectionCount = 0;
    connectionId = -1;
}

void TlkLstn::CloseListenSocket()
{
    if (listenSocket == -1) return;
    kuvNetDisconnect(&templateEndpoint, listenSocket);
    listenSocket = -1;
}

void TlkLstn::StopWait()
{
    if (acceptTimerId == 0) return;
    KillTimer(timerWindow, acceptTimerId);
    acceptTimerId = 0;
}

void TlkLstn::GetFileName(char* out) const { std::strcpy(out, fileName); }

void TlkLstn::SetFileName(const char* name)
{
    CopyText(fileName, name ? name : "");
    // Resetting lastBlock lets the new file's blocks be taken from number 1 up.
    lastBlock = 0;
}

void TlkLstn::SetLogName(const char* name)
{
    // Null keeps the current base; only connections made later use a new one.
    if (name) CopyText(logBaseName, name);
}
