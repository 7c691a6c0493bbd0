#pragma once
// kuvNet: keyword messages over TCP sockets. One kuvNetEndpoint per socket
// holds the buffers, the keyword tables, the unfinished input and the
// pending sends. Results: 0 success or nothing yet, -1 failure, -2 a closed
// peer, a fatal socket error or a send buffer that cannot grow; sockets and
// byte counts are returned as values.
#include <cstdio>
#include <cstdlib>
#include <memory>

// Buffers are C allocations so that they can grow in place with realloc.
struct kuvNetFreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using kuvNetBuffer = std::unique_ptr<char[], kuvNetFreeDeleter>;

struct kuvNetFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Both buffers start with this many bytes; the receive buffer grows by it.
constexpr int kuvNetBufferStep = 10240000;
// The receive buffer never grows beyond this, so that a peer's endless field
// or a huge length cannot exhaust memory or overflow an int.
constexpr int kuvNetDefaultRecvLimit = 50 * kuvNetBufferStep;

// One received message of the item-table receive path.
struct kuvNetRecvItem {
    kuvNetBuffer data;
    int capacity = 0;
    int length = 0;
    int socket = -1;
    int consumed = 0;
    int rawPayload = 0;
    int argsReceived = 0;
    int keywordIndex = -1;
};

struct kuvNetEndpoint {
    kuvNetBuffer sendBuf;
    kuvNetBuffer recvBuf;
    char separator[2];
    char keyword[256][64];
    int argCount[256];
    char dataKeyword[256][64];
    int keywordCount;
    int dataKeywordCount;
    int itemCount;
    std::unique_ptr<kuvNetRecvItem[]> items;
    int itemCapacity;
    int recvBufSize;
    int sendBufSize;
    int recvArrayFill;
    int sendPending;
    unsigned int totalReceived;
    char peerName[256];
    std::unique_ptr<std::FILE, kuvNetFileCloser> log;
    char logPath[512];
    int initialised;
    char errorTag[256];
    int errorRepliesOn;
    int leftoverLen;
    int leftoverOff;
    int socket;
    // Largest size the receive buffer may reach (kuvNetDefaultRecvLimit
    // after kuvNetInit); a message that cannot fit is dropped.
    int recvBufLimit;
};

// Set-up and release
kuvNetEndpoint* kuvNetInit(kuvNetEndpoint* ep);
void kuvNetInitRecvArray(kuvNetEndpoint* ep);
int kuvNetAllocBuffers(kuvNetEndpoint* ep);
int kuvNetAttachSocket(kuvNetEndpoint* ep, int socket);
void kuvNetFreeBuffers(kuvNetEndpoint* ep);
void kuvNetReset(kuvNetEndpoint* ep);

// Keyword tables
int kuvNetSetKeywords(kuvNetEndpoint* ep, const char* const* keywords, const int* counts);
int kuvNetSetKeywordsN(kuvNetEndpoint* ep, const char* const* keywords, const int* counts, int n);
int kuvNetSetDataKeywords(kuvNetEndpoint* ep, const char* const* keywords);
int kuvNetSetDataKeywordsN(kuvNetEndpoint* ep, const char* const* keywords, int n);
int kuvNetKeywordKind(kuvNetEndpoint* ep, const char* text);
int kuvNetLookupKeyword(kuvNetEndpoint* ep, const char* text, int* count);
int kuvNetFindKeyword(kuvNetEndpoint* ep, const char* text);
int kuvNetGetKeywords(kuvNetEndpoint* ep, char** keywords, int** counts);
int kuvNetGetDataKeywords(kuvNetEndpoint* ep, char** keywords);
void kuvNetSetErrorTag(kuvNetEndpoint* ep, const char* tag);
void kuvNetSetPeerName(kuvNetEndpoint* ep, const char* name);
void kuvNetSetSeparator(kuvNetEndpoint* ep, const char* separator);

// Receive and framing
int kuvNetRecvMessage(kuvNetEndpoint* ep, int socket, char** message);
int kuvNetReceive(kuvNetEndpoint* ep, char** message);
int kuvNetSendErrorReply(kuvNetEndpoint* ep, int socket, int type, const char* text);

// Item-table receive path: a caller puts bytes into recvBuf behind
// recvArrayFill, kuvNetRecv splits them into items, one per message, and
// kuvNetTakeQueuedItem hands them out one at a time.
int kuvNetRecv(kuvNetEndpoint* ep, int socket, int filled);
int AddToRecvArray(kuvNetEndpoint* ep, const char* text, int mode, int socket, int raw);
int RecvItemComplete(kuvNetEndpoint* ep, const char* keyword);
int PendingItemLength(kuvNetEndpoint* ep, int item, int keywordSlot);
int LastItemLength(kuvNetEndpoint* ep);
int EndsWithSeparator(kuvNetEndpoint* ep, const char* data, int position);
int CompactRecvBuffer(kuvNetEndpoint* ep, int mode, int filled, int position);
int AllItemsConsumed(kuvNetEndpoint* ep);
int kuvNetHasQueuedItem(kuvNetEndpoint* ep, int socket);
int kuvNetTakeQueuedItem(kuvNetEndpoint* ep, char** text, int socket);
void MarkLastItemConsumed(kuvNetEndpoint* ep);

// Send
int kuvNetSend(kuvNetEndpoint* ep, int socket, const char* text, int length);
int kuvNetSendOwn(kuvNetEndpoint* ep, const char* text, int length);

// Connections and readiness
int kuvNetConnectToServer(kuvNetEndpoint* ep, const char* address, int port, int stream);
int kuvNetStartServer(kuvNetEndpoint* ep, char* address, int* port, int mode);
int kuvNetAccept(int listenSocket, int seconds);
int kuvNetWaitSocket(kuvNetEndpoint* ep, int socket, int seconds, int kind);
int kuvNetCreateSocket(kuvNetEndpoint* ep, int stream);

// Socket options and host addresses
int kuvNetSetNonBlocking(kuvNetEndpoint* ep, int socket);
int kuvNetSetReuseAddr(kuvNetEndpoint* ep, int socket);
int kuvNetSetBufferSize(kuvNetEndpoint* ep, int socket, int option, int size);
int kuvNetSetSendTimeout(kuvNetEndpoint* ep, int socket, int value);
int kuvNetGetSocketOption(kuvNetEndpoint* ep, int socket, int option);
int kuvNetGetLocalAddress(char* address);
void kuvNetGetHostName(char* name);
int kuvNetResolveHostName(char* name);

// Closing
void kuvNetCloseSocket(kuvNetEndpoint* ep, int socket);
void kuvNetCloseOwnSocket(kuvNetEndpoint* ep);
void kuvNetCloseAndReset(kuvNetEndpoint* ep, int socket);
void kuvNetClose(kuvNetEndpoint* ep);
int kuvNetDisconnect(kuvNetEndpoint* ep, int socket);

// Errors
int kuvNetSocketError(kuvNetEndpoint* ep, const char* operation, int code);
int kuvNetIsRetryable(kuvNetEndpoint* ep, const char* operation, int position);
int kuvNetGetLastError();
const char* kuvNetGetErrorText(int code);

// Traffic log
int kuvNetOpenLog(kuvNetEndpoint* ep, const char* path);
int kuvNetOpenLogFile(kuvNetEndpoint* ep);
void kuvNetWriteLog(kuvNetEndpoint* ep, const char* data, int length);
int kuvNetCloseLog(kuvNetEndpoint* ep);
