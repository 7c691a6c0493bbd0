/*
 * Checks the message pumps against two hidden windows whose procedure records timer, command, key,
 * char and WM_APP-range messages into g_seen. Each test posts messages, runs one pump, then counts
 * what the procedure received and peeks at what stayed queued. This tells apart pumps that take
 * the whole queue, one window's messages or a message range, and those that translate keys or
 * accelerators.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "utility/MessagePumps.h"
#include "utility/win/WindowPumps.h"

namespace {

struct Seen {
    HWND window;
    UINT message;
    WPARAM wParam;
};

// RecordingProc fills this in dispatch order; SetUp clears it.
std::vector<Seen> g_seen;
int g_timerProcCalls = 0;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Recorded messages return 0 without reaching DefWindowProcA; all others get default handling.
    if (message == WM_TIMER || message == WM_COMMAND || message == WM_KEYDOWN || message == WM_CHAR ||
        (message >= WM_APP && message < WM_APP + 100)) {
        g_seen.push_back({window, message, wParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Counts calls made through the TimerProc given to SetTimer.
void CALLBACK CountingTimerProc(HWND, UINT, UINT_PTR, DWORD) { ++g_timerProcCalls; }

// Two hidden windows of a recording class; hidden windows need no painting,
// so only what a test posts reaches them.
class MessagePumpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "ApxPumpTestWindow";
        // Registering again in a later test fails quietly, and the class from the first
        // registration still serves.
        RegisterClassA(&windowClass);
        first = CreateWindowExA(0, "ApxPumpTestWindow", "first", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
        second = CreateWindowExA(0, "ApxPumpTestWindow", "second", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                 nullptr, windowClass.hInstance, nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // This drains the messages that window creation queued, so g_seen starts empty.
        ProcessPendingMessages();
        g_seen.clear();
        g_timerProcCalls = 0;
    }

    void TearDown() override
    {
        DestroyWindow(first);
        DestroyWindow(second);
        ProcessPendingMessages();
    }

    static int Count(HWND window, UINT message)
    {
        int count = 0;
        for (const Seen& seen : g_seen)
            if (seen.window == window && seen.message == message) ++count;
        return count;
    }
    static bool Queued(HWND window, UINT message)
    {
        MSG msg;
        // PM_NOREMOVE peeks without taking the message. A null window matches every window of the
        // thread and thread messages too.
        return PeekMessageA(&msg, window, message, message, PM_NOREMOVE) != 0;
    }

    HWND first = nullptr;
    HWND second = nullptr;
};

TEST_F(MessagePumpsTest, EveryPumpReturnsAtOnceOnAnEmptyQueue)
{
    // An empty table may come back null, hence the guarded destroy below.
    HACCEL table = CreateAcceleratorTableA(nullptr, 0);
    const DWORD start = GetTickCount();
    ProcessPendingMessages();
    ProcessPendingWindowMessages(first);
    ProcessPendingWindowMessages(nullptr);
    EXPECT_EQ(ProcessPendingWindowMessagesInRange(first, WM_APP, WM_APP + 10), 0);
    EXPECT_EQ(ProcessPendingMessagesWithAccelerators(first, table), 0);
    // A pump that waited for messages instead of peeking would stall here.
    EXPECT_LT(GetTickCount() - start, 1000u);
    EXPECT_TRUE(g_seen.empty());
    if (table) DestroyAcceleratorTable(table);
}

TEST_F(MessagePumpsTest, OrdinaryPumpTranslatesDispatchesAndRunsThreadTimers)
{
    PostMessageA(first, WM_KEYDOWN, 'A', 0x001E0001);
    PostMessageA(second, WM_APP + 1, 0, 0);
    UINT_PTR timer = SetTimer(nullptr, 0, 1, CountingTimerProc);
    ASSERT_NE(timer, 0u);
    // This gives the 1 ms thread timer time to post its WM_TIMER before the pump runs.
    Sleep(50);
    ProcessPendingMessages();
    KillTimer(nullptr, timer);

    EXPECT_EQ(Count(first, WM_KEYDOWN), 1);
    EXPECT_EQ(Count(first, WM_CHAR), 1) << "the key was not translated";
    EXPECT_EQ(Count(second, WM_APP + 1), 1);
    // The thread timer has no window, so this count shows the ordinary pump dispatches thread
    // messages too.
    EXPECT_GE(g_timerProcCalls, 1);
}

TEST_F(MessagePumpsTest, OrdinaryPumpConsumesAQuitMessage)
{
    PostQuitMessage(0);
    ProcessPendingMessages();
    // The ordinary pump removes WM_QUIT instead of leaving it queued.
    EXPECT_FALSE(Queued(nullptr, WM_QUIT));
}

TEST_F(MessagePumpsTest, WindowPumpSendsOneWindowsMessagesUntranslated)
{
    PostMessageA(first, WM_KEYDOWN, 'A', 0x001E0001);
    PostMessageA(first, WM_APP + 2, 5, 0);
    PostMessageA(second, WM_APP + 2, 6, 0);
    ProcessPendingWindowMessages(first);

    EXPECT_EQ(Count(first, WM_KEYDOWN), 1);
    // Without TranslateMessage, the key press produces no WM_CHAR, either delivered or queued.
    EXPECT_EQ(Count(first, WM_CHAR), 0);
    EXPECT_EQ(Count(first, WM_APP + 2), 1);
    EXPECT_EQ(Count(second, WM_APP + 2), 0);
    EXPECT_TRUE(Queued(second, WM_APP + 2));
    EXPECT_FALSE(Queued(first, WM_CHAR));
}

TEST_F(MessagePumpsTest, WindowPumpHandsATimerToTheWindowNotToItsProcedure)
{
    UINT_PTR timer = SetTimer(first, 7, 1, CountingTimerProc);
    ASSERT_NE(timer, 0u);
    Sleep(50);
    ProcessPendingWindowMessages(first);
    KillTimer(first, 7);

    EXPECT_GE(Count(first, WM_TIMER), 1);
    for (const Seen& seen : g_seen)
        if (seen.message == WM_TIMER) EXPECT_EQ(seen.wParam, 7u);
    // DispatchMessage would call CountingTimerProc from the WM_TIMER lParam. A count of zero shows
    // this pump handed the timer to the window procedure instead, with id 7 in wParam.
    EXPECT_EQ(g_timerProcCalls, 0);
}

TEST_F(MessagePumpsTest, WindowPumpWithoutAWindowTakesEverythingAndLosesThreadMessages)
{
    PostThreadMessageA(GetCurrentThreadId(), WM_APP + 3, 0, 0);
    PostMessageA(first, WM_APP + 4, 0, 0);
    PostMessageA(second, WM_APP + 4, 0, 0);
    ProcessPendingWindowMessages(nullptr);

    EXPECT_EQ(Count(first, WM_APP + 4), 1);
    EXPECT_EQ(Count(second, WM_APP + 4), 1);
    // WM_APP + 3 had no window to go to, so it was removed without being delivered.
    EXPECT_FALSE(Queued(nullptr, WM_APP + 3));
    EXPECT_FALSE(Queued(nullptr, WM_APP + 4));
}

TEST_F(MessagePumpsTest, RangePumpLeavesMessagesOutsideTheRangeQueued)
{
    PostMessageA(first, WM_APP + 1, 0, 0);
    PostMessageA(first, WM_APP + 5, 0, 0);
    PostMessageA(second, WM_APP + 1, 0, 0);
    EXPECT_EQ(ProcessPendingWindowMessagesInRange(first, WM_APP, WM_APP + 2), 0);

    EXPECT_EQ(Count(first, WM_APP + 1), 1);
    EXPECT_EQ(Count(first, WM_APP + 5), 0);
    EXPECT_TRUE(Queued(first, WM_APP + 5));
    // The range limits both the messages and the window: WM_APP + 5 and second's message stay
    // queued.
    EXPECT_TRUE(Queued(second, WM_APP + 1));
}

TEST_F(MessagePumpsTest, AcceleratorPumpTurnsTableKeysIntoCommands)
{
    ACCEL entry{};
    entry.fVirt = FVIRTKEY;
    entry.key = 'Q';
    // Plain virtual key Q, with no modifiers, maps to command 77.
    entry.cmd = 77;
    HACCEL table = CreateAcceleratorTableA(&entry, 1);
    ASSERT_NE(table, nullptr);

    PostMessageA(first, WM_KEYDOWN, 'Q', 0x00100001);
    PostMessageA(first, WM_KEYDOWN, 'B', 0x00300001);
    PostMessageA(second, WM_APP + 6, 0, 0);
    EXPECT_EQ(ProcessPendingMessagesWithAccelerators(first, table), 0);
    DestroyAcceleratorTable(table);

    // The Q press arrives only as a WM_COMMAND whose low word is the table's command 77.
    ASSERT_EQ(Count(first, WM_COMMAND), 1);
    for (const Seen& seen : g_seen)
        if (seen.message == WM_COMMAND) EXPECT_EQ(LOWORD(seen.wParam), 77);
    // Only the key outside the table arrives as a key, and is translated.
    ASSERT_EQ(Count(first, WM_KEYDOWN), 1);
    for (const Seen& seen : g_seen)
        if (seen.message == WM_KEYDOWN) EXPECT_EQ(seen.wParam, static_cast<WPARAM>('B'));
    EXPECT_EQ(Count(first, WM_CHAR), 1);
    // Second's message was dispatched too, so the accelerator pump takes messages for every
    // window, not only first.
    EXPECT_EQ(Count(second, WM_APP + 6), 1);
}

}  // namespace
