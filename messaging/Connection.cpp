// Client connection, server set-up, readiness wait, socket options, host
// addresses and closing.
#include <cstring>

#include "messaging/SocketLayer.h"
#include "messaging/kuvNet.h"

namespace {
// Returns kuvNetBufferStep zero-filled bytes wrapped in a kuvNetBuffer, which tests false when
// calloc fails.
kuvNetBuffer NewBuffer() { return kuvNetBuffer(static_cast<char*>(std::calloc(kuvNetBufferStep, 1))); }

// Fresh zero-filled buffers of the first size, replacing any held before.
bool NewBuffers(kuvNetEndpoint* ep)
{
    ep->sendBuf = NewBuffer();
    ep->recvBuf = NewBuffer();
    // If either allocation failed, both are dropped, so the endpoint never keeps one buffer
    // without the other; the sizes then keep their earlier values.
    if (!ep->sendBuf || !ep->recvBuf) {
        kuvNetFreeBuffers(ep);
        return false;
    }
    ep->sendBufSize = kuvNetBufferStep;
    ep->recvBufSize = kuvNetBufferStep;
    return true;
}
}  // namespace

int kuvNetConnectToServer(kuvNetEndpoint* ep, const char* address, int port, int stream)
{
    if (SockStartup() != 0) {
        std::fputs(" Error Initializing Socket", stdout);
        return -1;
    }
    if (!address) {
        kuvNetWriteLog(ep, "\nkuvNetConnectToServer : IP Address passed seems to be NULL", 0);
        return -1;
    }
    int s = SockCreate(stream);
    // Sets up the item table and the "\n" separator before the socket result is checked; it does
    // nothing if the endpoint is already initialised.
    kuvNetInitRecvArray(ep);
    if (s < 0) {
        kuvNetWriteLog(ep, "\nkuvNetConnectToServer :Fatal Error: Could Not Create Socket", 0);
        return -1;
    }
    if (SockConnect(s, address, port) != 0) {
        int code = kuvNetGetLastError();
        char line[256];
        std::snprintf(line, sizeof line, "\nkuvNetConnectToServer : Error Connecting to server : IP - %s Port - %d ",
                      address, port);
        kuvNetWriteLog(ep, line, 0);
        kuvNetSocketError(ep, "connect", code);
        SockClose(s);
        return -1;
    }
    if (!NewBuffers(ep)) {
        SockClose(s);
        return -1;
    }
    // Kind 2 waits up to one second for the socket to become writable. A timeout (0) or a select
    // error undoes the connection and frees the new buffers.
    if (kuvNetWaitSocket(ep, s, 1, 2) <= 0) {
        kuvNetFreeBuffers(ep);
        SockClose(s);
        return -1;
    }
    // The socket is stored only after every step succeeded, so a failed call leaves ep->socket as
    // it was.
    ep->socket = s;
    return s;
}

// Modes 1 and 2 make a stream socket, and modes 1 and 3 bind to loopback; other modes bind to the
// given address. On success *port receives the port the socket is actually bound to.
int kuvNetStartServer(kuvNetEndpoint* ep, char* address, int* port, int mode)
{
    if (SockStartup() != 0) return -1;
    int s = SockCreate(mode == 1 || mode == 2);
    kuvNetInitRecvArray(ep);
    if (s < 0) {
        kuvNetWriteLog(ep, "\nkuvNetStartServer : Fatal Error: Could Not Create Socket", 0);
        return -1;
    }
    kuvNetSetNonBlocking(ep, s);
    kuvNetSetReuseAddr(ep, s);
    const char* bindAddress = "127.0.0.1";
    if (mode != 1 && mode != 3) {
        // An empty caller string is filled in place with this host's resolved address, so the
        // buffer needs room for 16 characters.
        if (address && !address[0]) kuvNetGetLocalAddress(address);
        bindAddress = address ? address : "";
    }
    if (SockBind(s, bindAddress, *port) != 0) {
        kuvNetSocketError(ep, "bind", kuvNetGetLastError());
        SockClose(s);
        return -1;
    }
    int bound = 0;
    if (SockBoundPort(s, &bound) != 0) {
        kuvNetWriteLog(ep, "\nkuvNetStartServer : Error in getsockname()", 0);
        SockClose(s);
        return -1;
    }
    *port = bound;
    // The backlog is 1. The listening socket is returned but not stored in ep->socket.
    if (SockListen(s, 1) != 0) {
        kuvNetSocketError(ep, "listen", kuvNetGetLastError());
        SockClose(s);
        return -1;
    }
    if (!NewBuffers(ep)) {
        SockClose(s);
        return -1;
    }
    return s;
}

// Returns 0 when nothing arrives within the wait, -1 on a select error, and otherwise whatever
// SockAccept returns.
int kuvNetAccept(int listenSocket, int seconds)
{
    int ready = SockSelect(listenSocket, 0, seconds);
    if (ready < 0) return -1;
    if (ready == 0) return 0;
    return SockAccept(listenSocket);
}

// Kind 0 waits to read and first checks for a queued item; kind 1 waits to read and then accepts,
// so it returns the new socket rather than 1; kind 2 waits to write. A select error returns
// kuvNetSocketError's verdict.
int kuvNetWaitSocket(kuvNetEndpoint* ep, int socket, int seconds, int kind)
{
    if (kind == 0 && kuvNetHasQueuedItem(ep, socket)) return 1;
    int ready = SockSelect(socket, kind == 2, seconds);
    if (ready < 0) return kuvNetSocketError(ep, "select", kuvNetGetLastError());
    if (ready == 0) return 0;
    if (kind == 1) return SockAccept(socket);
    return 1;
}

int kuvNetCreateSocket(kuvNetEndpoint* ep, int stream) { return SockCreate(stream); }

int kuvNetSetNonBlocking(kuvNetEndpoint* ep, int socket) { return SockSetNonBlocking(socket); }

int kuvNetSetReuseAddr(kuvNetEndpoint* ep, int socket) { return SockSetReuseAddr(socket); }

int kuvNetSetBufferSize(kuvNetEndpoint* ep, int socket, int option, int size)
{
    // Tries smaller sizes in 1024-byte steps until one is accepted. For 3000: 3000 and 1976 both
    // fail, and 952 is returned without being tried.
    while (size > 1024) {
        if (SockSetIntOption(socket, option, size) == 0) return size;
        size -= 1024;
    }
    return size;
}

int kuvNetSetSendTimeout(kuvNetEndpoint* ep, int socket, int value)
{
    return SockSetSendTimeout(socket, value) == 0 ? 1 : -1;
}

int kuvNetGetSocketOption(kuvNetEndpoint* ep, int socket, int option)
{
    int value = 0;
    return SockGetIntOption(socket, option, &value) == 0 ? value : -1;
}

// The buffer needs room for a dotted IPv4 address (16 characters).
int kuvNetGetLocalAddress(char* address)
{
    if (!address) return -1;
    char host[256];
    if (SockHostName(host, sizeof host) != 0) return -1;
    host[sizeof host - 1] = '\0';
    return SockResolve(host, address, 16) == 0 ? 1 : -1;
}

void kuvNetGetHostName(char* name)
{
    if (!name) return;
    char host[256] = "";
    if (SockHostName(host, sizeof host) != 0) return;
    host[sizeof host - 1] = '\0';
    // The caller's buffer must hold up to 255 characters plus a terminator; if the name lookup
    // fails, it is left unchanged.
    std::strcpy(name, host);
}

// The buffer needs room for a dotted IPv4 address (16 characters).
int kuvNetResolveHostName(char* name)
{
    if (!name) return -1;
    char dotted[16];
    // The result is resolved into a local buffer first, so a failure leaves the caller's name
    // untouched.
    if (SockResolve(name, dotted, sizeof dotted) != 0) return -1;
    std::strcpy(name, dotted);
    return 1;
}

void kuvNetCloseSocket(kuvNetEndpoint* ep, int socket)
{
    if (socket >= 0) SockClose(socket);
}

// The own socket is forgotten once closed, so that a second close cannot
// reach a socket number that the system has handed out again.
void kuvNetCloseOwnSocket(kuvNetEndpoint* ep)
{
    kuvNetCloseSocket(ep, ep->socket);
    ep->socket = -1;
}

// Closes only the given socket; ep->socket is kept while the log, buffers and items go.
void kuvNetCloseAndReset(kuvNetEndpoint* ep, int socket)
{
    kuvNetCloseSocket(ep, socket);
    kuvNetReset(ep);
}

void kuvNetClose(kuvNetEndpoint* ep)
{
    kuvNetCloseOwnSocket(ep);
    kuvNetReset(ep);
}

// The reset comes before the close, and SockCleanup follows as the counterpart of the SockStartup
// calls above; the result is always 1.
int kuvNetDisconnect(kuvNetEndpoint* ep, int socket)
{
    kuvNetReset(ep);
    kuvNetCloseSocket(ep, socket);
    SockCleanup();
    return 1;
}
