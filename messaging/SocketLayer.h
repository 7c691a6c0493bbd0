#pragma once
// The few socket calls that kuvNet makes, one function each, so that the
// library itself stays free of platform headers. Windows uses Winsock 1.1;
// the native build maps the same calls onto POSIX sockets and reports
// errors with the Winsock codes, so the error table means the same in both.
// Sockets are ints, -1 for none.

int SockStartup();  // 0 when the socket layer is ready
void SockCleanup();
int SockCreate(int stream);  // IPv4 stream (TCP) or datagram socket, or -1
void SockClose(int socket);
int SockConnect(int socket, const char* dottedAddress, int port);  // 0 or -1
int SockBind(int socket, const char* dottedAddress, int port);     // 0 or -1
int SockBoundPort(int socket, int* port);                          // 0 or -1
int SockListen(int socket, int backlog);                           // 0 or -1
int SockAccept(int socket);                                        // new socket or -1
// Waits up to the given seconds (0: no wait) for the socket to be readable
// or writable: 1 ready, 0 not ready, -1 failure.
int SockSelect(int socket, int forWrite, int seconds);
int SockSend(int socket, const char* data, int length);  // bytes or -1
int SockRecv(int socket, char* data, int length);        // bytes, 0 closed, or -1
int SockLastError();                                     // Winsock error code
int SockSetNonBlocking(int socket);                      // platform result
int SockSetReuseAddr(int socket);                        // platform result
int SockSetIntOption(int socket, int option, int value);  // 0 or -1, level SOL_SOCKET
int SockGetIntOption(int socket, int option, int* value);  // 0 or -1
int SockSetSendTimeout(int socket, int milliseconds);      // 0 or -1
int SockHostName(char* name, int size);                    // 0 or -1
// First IPv4 address of a host name as dotted text: 0, or -1 when unknown.
int SockResolve(const char* name, char* dotted, int size);
int SockProcessId();
