// Winsock 1.1 behind the socket layer's plain-int interface.
#include <winsock.h>
#include <process.h>

#include <cstring>

#include "messaging/SocketLayer.h"
#include "utility/BoundedText.h"

namespace {
// Turns the interface's int back into a SOCKET through unsigned int.
SOCKET Handle(int socket) { return static_cast<SOCKET>(static_cast<unsigned int>(socket)); }

// A SOCKET only becomes an int when it is a real one.
int FromHandle(SOCKET s)
{
    // INVALID_SOCKET becomes the interface's -1.
    if (s == INVALID_SOCKET) return -1;
    return static_cast<int>(s);
}

sockaddr_in Address(const char* dottedAddress, int port)
{
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(dottedAddress);
    // The port is masked to 16 bits, so 70000 becomes 4464.
    address.sin_port = htons(static_cast<u_short>(port & 0xFFFF));
    return address;
}
}  // namespace

int SockStartup()
{
    WSADATA data;
    // Requests Winsock version 1.1. This must succeed before any other call, and SockCleanup
    // undoes it.
    return WSAStartup(MAKEWORD(1, 1), &data) == 0 ? 0 : -1;
}

void SockCleanup() { WSACleanup(); }

int SockCreate(int stream) { return FromHandle(::socket(AF_INET, stream ? SOCK_STREAM : SOCK_DGRAM, 0)); }

void SockClose(int socket) { closesocket(Handle(socket)); }

int SockConnect(int socket, const char* dottedAddress, int port)
{
    sockaddr_in address = Address(dottedAddress, port);
    // Failure gives -1; the cause is read later through WSAGetLastError.
    return connect(Handle(socket), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : -1;
}

int SockBind(int socket, const char* dottedAddress, int port)
{
    sockaddr_in address = Address(dottedAddress, port);
    return bind(Handle(socket), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : -1;
}

int SockBoundPort(int socket, int* port)
{
    sockaddr_in address;
    int size = sizeof address;
    if (getsockname(Handle(socket), reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
    *port = ntohs(address.sin_port);
    return 0;
}

int SockListen(int socket, int backlog) { return listen(Handle(socket), backlog) == 0 ? 0 : -1; }

int SockAccept(int socket) { return FromHandle(accept(Handle(socket), nullptr, nullptr)); }

int SockSelect(int socket, int forWrite, int seconds)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(Handle(socket), &set);
    timeval wait = {seconds, 0};
    // Winsock ignores the first argument of select, so 0 is passed.
    int result = select(0, forWrite ? nullptr : &set, forWrite ? &set : nullptr, nullptr, &wait);
    if (result == SOCKET_ERROR) return -1;
    // After a timeout the set is cleared, so the result is 0.
    return FD_ISSET(Handle(socket), &set) ? 1 : 0;
}

int SockSend(int socket, const char* data, int length)
{
    int sent = send(Handle(socket), data, length, 0);
    return sent == SOCKET_ERROR ? -1 : sent;
}

int SockRecv(int socket, char* data, int length)
{
    int got = recv(Handle(socket), data, length, 0);
    return got == SOCKET_ERROR ? -1 : got;
}

// Winsock already reports its own codes, so nothing is translated.
int SockLastError() { return WSAGetLastError(); }

int SockSetNonBlocking(int socket)
{
    u_long on = 1;
    // The result of ioctlsocket is returned as is: 0 on success, SOCKET_ERROR on failure.
    return ioctlsocket(Handle(socket), FIONBIO, &on);
}

int SockSetReuseAddr(int socket) { return SockSetIntOption(socket, SO_REUSEADDR, 1); }

int SockSetIntOption(int socket, int option, int value)
{
    return setsockopt(Handle(socket), SOL_SOCKET, option, reinterpret_cast<const char*>(&value), sizeof value) == 0
               ? 0
               : -1;
}

int SockGetIntOption(int socket, int option, int* value)
{
    int size = sizeof *value;
    return getsockopt(Handle(socket), SOL_SOCKET, option, reinterpret_cast<char*>(value), &size) == 0 ? 0 : -1;
}

// Winsock takes SO_SNDTIMEO as an integer count of milliseconds, so no timeval is built.
int SockSetSendTimeout(int socket, int milliseconds) { return SockSetIntOption(socket, SO_SNDTIMEO, milliseconds); }

int SockHostName(char* name, int size) { return gethostname(name, size) == 0 ? 0 : -1; }

int SockResolve(const char* name, char* dotted, int size)
{
    // Only the first address of an IPv4 host is used.
    hostent* host = gethostbyname(name);
    if (!host || host->h_addrtype != AF_INET || !host->h_addr_list || !host->h_addr_list[0]) return -1;
    in_addr address;
    std::memcpy(&address, host->h_addr_list[0], sizeof address);
    // inet_ntoa returns a buffer owned by Winsock, so the text is copied out at once.
    const char* text = inet_ntoa(address);
    if (!text || size <= 0) return -1;
    CopyText(dotted, static_cast<size_t>(size), text);
    return 0;
}

// The process id names the default traffic log file.
int SockProcessId() { return _getpid(); }
