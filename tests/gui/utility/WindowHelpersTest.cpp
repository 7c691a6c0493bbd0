/*
 * Exercises the window helpers against a real, unshown popup window that SetUp builds fresh for
 * each test and TearDown destroys along with its children. The window has a File menu with two
 * commands (Save starts checked), an edit control and a horizontal scroll bar. The State and Text
 * helpers read back what each call left behind. Every test therefore checks the menu flags, scroll
 * position or caption after the call, not just the call's return value.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestPaths.h"
#include "utility/win/WindowHelpers.h"

namespace {

constexpr UINT kOpen = 40001;
constexpr UINT kSave = 40002;
// Child-window IDs are passed through the HMENU argument of CreateWindowExA; SyncEditWithScrollBar
// later receives them together with the parent.
constexpr int kEdit = 10;
constexpr int kScroll = 11;

// A plain top-level window with a menu, an edit control and a scroll bar.
class WindowHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HMENU file = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, kOpen, "Open");
        AppendMenuA(file, MF_STRING | MF_CHECKED, kSave, "Save");
        HMENU bar = CreateMenu();
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "File");
        // Without WS_VISIBLE the popup is never shown; the menu bar passed as hMenu becomes the
        // window's menu, which GetMenu reads back in State.
        window = CreateWindowExA(0, "STATIC", "helpers", WS_POPUP, 10, 10, 200, 120, nullptr, bar,
                                 GetModuleHandleA(nullptr), nullptr);
        // A fatal failure here ends only SetUp: gtest skips the test body but still runs TearDown,
        // so the null check there matters.
        ASSERT_NE(window, nullptr);
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEdit)), nullptr, nullptr);
        scroll = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 0, 30, 150, 16, window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kScroll)), nullptr, nullptr);
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(scroll, nullptr);
        // The wide signed range leaves room for every position the sync cases expect, including
        // negative ones such as -19.
        SetScrollRange(scroll, SB_CTL, -1000, 1000, FALSE);
    }
    void TearDown() override
    {
        if (window) DestroyWindow(window);
    }
    // MF_BYCOMMAND finds the item by command ID, searching the popups as well, so the items inside
    // File are reached from the bar.
    UINT State(UINT item) { return GetMenuState(GetMenu(window), item, MF_BYCOMMAND); }
    std::string Text(HWND w)
    {
        // Captions longer than 1023 characters would be cut, which is far above the longest
        // expected title of 335.
        char text[1024] = "";
        GetWindowTextA(w, text, sizeof text);
        return text;
    }

    HWND window = nullptr;
    HWND edit = nullptr;
    HWND scroll = nullptr;
};

TEST_F(WindowHelpersTest, ToggleMenuCheckFlipsTheMarkAndTwiceRestoresIt)
{
    // The return value is the check state before the toggle: Open starts unchecked, so the first
    // call reports MF_UNCHECKED and leaves it checked, and the second call reports MF_CHECKED and
    // clears it.
    EXPECT_EQ(ToggleMenuCheck(window, kOpen), static_cast<int>(MF_UNCHECKED));
    EXPECT_TRUE(State(kOpen) & MF_CHECKED);
    EXPECT_EQ(ToggleMenuCheck(window, kOpen), static_cast<int>(MF_CHECKED));
    EXPECT_FALSE(State(kOpen) & MF_CHECKED);

    ToggleMenuCheck(window, kSave);
    EXPECT_FALSE(State(kSave) & MF_CHECKED);
    // Only the low 16 bits name the command.
    ToggleMenuCheck(window, 0x70000u | kSave);
    EXPECT_TRUE(State(kSave) & MF_CHECKED);
    // An ID that is not in the menu gives -1.
    EXPECT_EQ(ToggleMenuCheck(window, 40099), -1);
}

TEST_F(WindowHelpersTest, SetMenuItemStateGraysDisablesAndEnables)
{
    // Mapping from state to flags: any positive value grays, zero enables, and a negative value
    // disables without graying. A zero after each case shows the earlier flag is cleared.
    const struct {
        int state;
        UINT flags;
    } cases[] = {
        {5, MF_GRAYED}, {0, MF_ENABLED}, {-1, MF_DISABLED}, {1, MF_GRAYED}, {0, MF_ENABLED},
    };
    for (const auto& c : cases) {
        SetMenuItemState(window, kOpen, c.state);
        // Masking keeps only the two bits under test, so the checked mark cannot affect the
        // comparison.
        EXPECT_EQ(State(kOpen) & (MF_GRAYED | MF_DISABLED), c.flags) << c.state;
    }
    EXPECT_EQ(SetMenuItemState(window, 40099, 1), -1);
}

TEST_F(WindowHelpersTest, SyncEditWithScrollBarLimitsScalesAndWritesBack)
{
    // Traced from the rows: 3.14 at scale 10 is 31.4, giving position 31 and text 3.1. 50 gives
    // 500, held to 100 and written as 10. Offset 5 turns 1 into 15, written as 1.5. 2.5 at scale 1
    // becomes 3, and unreadable text gives 0.
    const struct {
        const char* text;
        int min;
        int max;
        int scale;
        int offset;
        int position;
        const char* written;
    } cases[] = {
        {"3.14", 0, 100, 10, 0, 31, "3.1"},
        {"50", 0, 100, 10, 0, 100, "10"},
        {"-2", 0, 100, 10, 0, 0, "0"},
        {"-2", -100, 100, 10, 0, -19, "-1.9"},
        {"abc", 0, 100, 10, 0, 0, "0"},
        {"1", 0, 100, 10, 5, 15, "1.5"},
        {"1e300", 0, 100, 10, 0, 100, "10"},
        {"0.25", 0, 1000, 1000, 0, 250, "0.25"},
        {"2.5", 0, 100, 1, 0, 3, "3"},
    };
    for (const auto& c : cases) {
        SetWindowTextA(edit, c.text);
        // A nonzero return is expected for every case, including out-of-range and unreadable text.
        EXPECT_NE(SyncEditWithScrollBar(window, kEdit, kScroll, c.min, c.max, c.scale, c.offset), 0);
        EXPECT_EQ(GetScrollPos(scroll, SB_CTL), c.position) << c.text;
        EXPECT_EQ(Text(edit), c.written) << c.text;
    }
}

TEST_F(WindowHelpersTest, PlaceWindowOnScreenKeepsTheWindowOnTheScreen)
{
    HDC dc = GetDC(window);
    // HORZRES and VERTRES give the display size in pixels that the placements are checked against.
    const int width = GetDeviceCaps(dc, HORZRES);
    const int height = GetDeviceCaps(dc, VERTRES);
    ReleaseDC(window, dc);
    // The menu bar is outside the client area, which is what must fit.
    RECT client = {};
    GetClientRect(window, &client);
    // Each row gives the requested corner and the expected one. A spot on screen is kept and
    // negative values go to 0. A far spot is pulled back so that the client size, not the whole
    // window, ends at the screen's right and bottom edges. A spot already at that limit stays.
    const struct {
        int x;
        int y;
        int expectedX;
        int expectedY;
    } cases[] = {
        {30, 40, 30, 40},
        {-5, -7, 0, 0},
        {100000, 100000, width - client.right, height - client.bottom},
        {width - client.right, 0, width - client.right, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NE(PlaceWindowOnScreen(window, c.x, c.y), 0);
        RECT r = {};
        GetWindowRect(window, &r);
        EXPECT_EQ(r.left, c.expectedX) << c.x;
        EXPECT_EQ(r.top, c.expectedY) << c.y;
        // Placement only moves the window, so its 200-pixel width must survive each call.
        EXPECT_EQ(r.right - r.left, 200);
    }
}

TEST_F(WindowHelpersTest, SetTitleFromResourceJoinsTheStringAndTheText)
{
    // This DLL supplies the string resources, IDs 101 to 103, that SetTitleFromResource reads.
    HMODULE probe = LoadLibraryA(BinaryPath("tests/tools/versionprobe/VersionProbe.dll").c_str());
    ASSERT_NE(probe, nullptr);
    // lower is a to z repeated to 80 characters and upper is A to Z repeated to 400; the rows
    // expect them as resources 102 and 103.
    std::string lower;
    for (int i = 0; i < 80; ++i) lower += static_cast<char>('a' + i % 26);
    std::string upper;
    for (int i = 0; i < 400; ++i) upper += static_cast<char>('A' + i % 26);
    const std::string longText(400, 't');
    // Traced from the rows: a resource string and a text are joined by " - ". The string is cut to
    // 63 characters when a text follows it, but kept whole at 80 when none does. A whole title
    // stops at 335 characters, and at 324 for resource 103 alone. ID 0 uses the text alone, and ID
    // 0 with a null text gives an empty title.
    const struct {
        UINT id;
        const char* text;
        std::string expected;
    } cases[] = {
        {101, "doc", "Probe title - doc"},
        {101, nullptr, "Probe title"},
        {102, "doc", lower.substr(0, 63) + " - doc"},
        {102, nullptr, lower},
        {103, nullptr, upper.substr(0, 324)},
        {0, "plain", "plain"},
        {0, nullptr, ""},
        {0, longText.c_str(), longText.substr(0, 335)},
        {101, longText.c_str(), ("Probe title - " + longText).substr(0, 335)},
    };
    for (const auto& c : cases) {
        // Resetting the caption first shows that each case, including the empty one, replaces the
        // old text.
        SetWindowTextA(window, "before");
        EXPECT_NE(SetTitleFromResource(probe, window, c.id, c.text), 0);
        EXPECT_EQ(Text(window), c.expected) << c.id;
    }
    FreeLibrary(probe);
}

}  // namespace
