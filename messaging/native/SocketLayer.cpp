// POSIX sockets behind the socket layer's interface, reporting the Winsock
// error codes so that the error table reads the same as on Windows.
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "messaging/SocketLayer.h"
#include "utility/BoundedText.h"

namespace {
// Holds the errno of the last failed wrapper call, kept so that later calls cannot overwrite it
// before SockLastError reads it. One value is shared by every socket.
int g_lastError = 0;

// Records errno and returns -1, so each wrapper can report failure in a single expression.
int Fail()
{
    g_lastError = errno;
    return -1;
}

// Builds an IPv4 address from dotted text through inet_addr.
sockaddr_in Address(const char* dottedAddress, int port)
{
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = inet_addr(dottedAddress);
    // The port is masked to 16 bits before byte-order conversion, so 70000 becomes 4464.
    address.sin_port = htons(static_cast<uint16_t>(port & 0xFFFF));
    return address;
}

// Maps errno values onto the Winsock codes the error table uses. EBADF and ENOTSOCK both map to
// 10038, and an errno without a case is returned unchanged.
int WinsockCode(int error)
{
    switch (error) {
    case EINTR: return 10004;
    case EBADF: return 10038;
    case EACCES: return 10013;
    case EFAULT: return 10014;
    case EINVAL: return 10022;
    case EMFILE: return 10024;
    case EWOULDBLOCK: return 10035;
    case EINPROGRESS: return 10036;
    case EALREADY: return 10037;
    case ENOTSOCK: return 10038;
    case EMSGSIZE: return 10040;
    case EOPNOTSUPP: return 10045;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ECONNABORTED: return 10053;
    case ECONNRESET: return 10054;
    case ENOBUFS: return 10055;
    case EISCONN: return 10056;
    case ENOTCONN: return 10057;
    case EPIPE: return 10058;
    case ETIMEDOUT: return 10060;
    case ECONNREFUSED: return 10061;
    case EHOSTUNREACH: return 10065;
    default: return error;
    }
}
}  // namespace

// POSIX sockets need no start-up, so the layer always reports ready.
int SockStartup() { return 0; }

void SockCleanup() {}

int SockCreate(int stream)
{
    int s = ::socket(AF_INET, stream ? SOCK_STREAM : SOCK_DGRAM, 0);
    return s < 0 ? Fail() : s;
}

void SockClose(int socket) { ::close(socket); }

int SockConnect(int socket, const char* dottedAddress, int port)
{
    sockaddr_in address = Address(dottedAddress, port);
    return ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : Fail();
}

int SockBind(int socket, const char* dottedAddress, int port)
{
    sockaddr_in address = Address(dottedAddress, port);
    return ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? 0 : Fail();
}

int SockBoundPort(int socket, int* port)
{
    sockaddr_in address;
    socklen_t size = sizeof address;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return Fail();
    *port = ntohs(address.sin_port);
    return 0;
}

int SockListen(int socket, int backlog) { return ::listen(socket, backlog) == 0 ? 0 : Fail(); }

int SockAccept(int socket)
{
    int s = ::accept(socket, nullptr, nullptr);
    return s < 0 ? Fail() : s;
}

int SockSelect(int socket, int forWrite, int seconds)
{
    // fd_set is a bitmap here: a descriptor beyond it would be written past.
    if (socket < 0 || socket >= FD_SETSIZE) {
        // EINVAL is stored so that SockLastError reports 10022 for a descriptor that cannot be
        // selected.
        g_lastError = EINVAL;
        return -1;
    }
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socket, &set);
    // A wait of 0 seconds makes select return at once.
    timeval wait = {seconds, 0};
    // Only the read set or only the write set is passed, chosen by forWrite, with the highest
    // descriptor plus one as the count.
    int result = ::select(socket + 1, forWrite ? nullptr : &set, forWrite ? &set : nullptr, nullptr, &wait);
    if (result < 0) return Fail();
    // On a timeout select clears the set, so the result is 0.
    return FD_ISSET(socket, &set) ? 1 : 0;
}

int SockSend(int socket, const char* data, int length)
{
    // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE, reported as 10058, instead of
    // raising SIGPIPE.
    ssize_t sent = ::send(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    return sent < 0 ? Fail() : static_cast<int>(sent);
}

int SockRecv(int socket, char* data, int length)
{
    ssize_t got = ::recv(socket, data, static_cast<size_t>(length), 0);
    return got < 0 ? Fail() : static_cast<int>(got);
}

// The translation happens when the error is read; g_lastError itself keeps the raw errno.
int SockLastError() { return WinsockCode(g_lastError); }

int SockSetNonBlocking(int socket)
{
    // FIONBIO with a nonzero value turns on non-blocking mode.
    int on = 1;
    return ::ioctl(socket, FIONBIO, &on) == 0 ? 0 : Fail();
}

int SockSetReuseAddr(int socket) { return SockSetIntOption(socket, SO_REUSEADDR, 1); }

int SockSetIntOption(int socket, int option, int value)
{
    return ::setsockopt(socket, SOL_SOCKET, option, &value, sizeof value) == 0 ? 0 : Fail();
}

int SockGetIntOption(int socket, int option, int* value)
{
    socklen_t size = sizeof *value;
    return ::getsockopt(socket, SOL_SOCKET, option, value, &size) == 0 ? 0 : Fail();
}

int SockSetSendTimeout(int socket, int milliseconds)
{
    // The value is split into seconds and microseconds, so 1500 becomes 1 second and 500000
    // microseconds.
    timeval wait = {milliseconds / 1000, (milliseconds % 1000) * 1000};
    return ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) == 0 ? 0 : Fail();
}

int SockHostName(char* name, int size) { return ::gethostname(name, static_cast<size_t>(size)) == 0 ? 0 : Fail(); }

int SockResolve(const char* name, char* dotted, int size)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // The hints restrict results to IPv4. A failed lookup returns -1 without setting g_lastError.
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return -1;
    char text[INET_ADDRSTRLEN] = "";
    const sockaddr_in* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const char* ok = ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text);
    ::freeaddrinfo(found);
    // A size of 0 or less is refused before anything is copied into dotted.
    if (!ok || size <= 0) return -1;
    CopyText(dotted, static_cast<size_t>(size), text);
    return 0;
}

int SockProcessId() { return static_cast<int>(::getpid()); }
