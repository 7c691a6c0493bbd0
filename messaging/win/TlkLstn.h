#pragma once
// TlkLstn: up to 16 kuvNet connections sharing the keyword tables of one
// template endpoint, an optional listening socket with an accept timer, and
// the process-wide table of timer slots through which timer procedures find
// their objects.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "messaging/kuvNet.h"

class TlkLstn {
public:
    using Callback = void (*)();

    static constexpr int kMaxConnections = 16;
    static constexpr int kTimerSlots = 4096;
    // Requested timer ids are TimerIdBase + slot: above the ids that Wine and
    // Windows hand out to thread timers, and never the block-file id 1.
    static constexpr int TimerIdBase = 0x10000;

    TlkLstn(bool fileMode, const char* fileName, Callback onConnect);
    virtual ~TlkLstn();
    TlkLstn(const TlkLstn&) = delete;
    TlkLstn& operator=(const TlkLstn&) = delete;

    int StartServer(int port, const char* ip, char** keywords, int* argCounts, const char* errorTag,
                    char** dataKeywords);
    void StartWait(HWND window, int ms);
    static void CALLBACK AcceptTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
    void OnAcceptTimer(bool rearm);
    void ConnectedToNewClient(int socket);
    void RemoveCurrentConnection();
    void CloseAllConnections();
    void CloseListenSocket();
    void StopWait();
    int GetConnectionId() const { return connectionId; }
    int GetPort() const { return port; }
    void GetFileName(char* out) const;
    void SetFileName(const char* name);
    void SetLogName(const char* name);
    void EnableAccept(bool enable) { acceptEnabled = enable; }

    static int AllocTimerSlot();
    static void FreeTimerSlot(int slot);
    static void Trace(const char* text);

    kuvNetEndpoint templateEndpoint;
    std::unique_ptr<kuvNetEndpoint> connection[kMaxConnections];
    int connectionCount = 0;
    int currentIndex = 0;
    int handlerDepth = 0;
    char errorTag[64] = "";
    char logBaseName[256] = "";
    bool acceptEnabled = true;
    int acceptSlotId = 0;
    char fileName[256] = "";
    int lastBlock = 0;
    int listenSocket = -1;
    int port = 0;
    int connectionId = -1;
    HWND timerWindow = nullptr;
    UINT_PTR acceptTimerId = 0;
    Callback onConnect = nullptr;

    static int instanceCount;
    static char traceFileName[260];
    static std::FILE* traceFile;
    static bool timerSlotUsed[kTimerSlots];
    static TlkLstn* acceptOwner[kTimerSlots];

protected:
    // Slot number of a requested id, or -1 when the id is no slot's.
    static int SlotOf(int requestedId);

private:
    void ReleaseConnection(int index, bool closeSocket);
    void MakeLogName(int index, char* out) const;
};
