#pragma once
// TlkTalk: the client and receiving side of TlkLstn. A one-shot poll timer
// receives one message per tick from the connections (or reads the next
// numbered block of a block file) and hands it to a handler.
#include <string>

#include "messaging/win/TlkLstn.h"

class TlkTalk : public TlkLstn {
public:
    using MessageHandler = void (*)(std::string& text);

    // Interval of the poll timer while nothing arrives.
    static constexpr int kIdlePollMs = 50;

    TlkTalk(bool fileMode, const char* fileName, MessageHandler onMessage, Callback onConnect, Callback onDisconnect,
            bool binaryMode);
    ~TlkTalk() override;

    virtual void OnData(const char* data, int* length) {}
    virtual void OnMessage(std::string& text) {}
    virtual void OnDisconnect() {}
    virtual void OnPoll() {}

    void ConnectToServer(HWND window, const char* ip, int port, char** keywords, int* argCounts,
                         const char* errorTag, char** dataKeywords);
    int StartServer(HWND window, int port, const char* ip, char** keywords, int* argCounts, const char* errorTag,
                    char** dataKeywords);
    void Send(const char* text, int length);
    void StartPollTimer(HWND window, int ms);
    void StopPollTimer();
    void RestartPolling(int ms);
    void StopPolling();
    void SetBusy(bool value) { busy = value; }
    void OnPollTimer();
    void ReceiveLoop();
    static void CALLBACK PollTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
    static void CALLBACK PollTimerProcWnd(HWND window, UINT message, UINT_PTR id, DWORD time);
    int SetKeywords(char** keywords, int* argCounts, int n, char** dataKeywords, int m);
    void SetTimerHook(Callback hook) { onTimerChange = hook; }
    void SetFastRearm(bool value) { fastRearm = value; }
    void SetDrain(bool value) { drain = value; }
    bool GetFastRearm() const { return fastRearm; }
    bool IsTimerRunning() const { return timerRunning; }
    bool IsPolling() const { return pollingActive; }
    bool HasNoBlockFile() const { return blockFile == nullptr; }

    HWND pollWindow = nullptr;
    int pollSlotId = 0;
    std::FILE* blockFile = nullptr;
    bool pollingActive = false;
    bool timerRunning = false;
    MessageHandler onMessage = nullptr;
    Callback onTimerChange = nullptr;
    int mode = 2;
    bool busy = false;
    UINT_PTR pollTimerId = 0;
    Callback onDisconnect = nullptr;
    bool binaryMode = false;
    bool fastRearm = true;
    bool drain = false;

    static int talkInstanceCount;
    static TlkTalk* blockFileInstance;
    static TlkTalk* pollOwner[kTimerSlots];

    // The text a handler gets for a received message: its fields, each ended
    // by a line feed, up to the first NUL.
    static std::string MessageText(const char* message, int length);

private:
    static void OnPollTick(HWND window, UINT_PTR id);
    static TlkTalk* PollTimerOwner(UINT_PTR id);
    void Deliver(const char* message, int length);
    void ReadNextBlock();
};
