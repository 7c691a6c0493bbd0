/*
 * Tests the MFC text helpers: the application-name fallback, counted assignment, swapping a path's
 * folder or name, file checks, joining a NUL list, the main window title and the low-memory
 * warning box. The title tests run against a CWinApp named Viewer whose main window is an attached
 * hidden STATIC window. The warning test answers its boxes with a MessageBoxWatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageBoxWatcher.h"
#include "mfc/CWinApp.h"
#include "support/TestPaths.h"
#include "utility/win/MfcTextHelpers.h"

namespace {

TEST(MfcTextHelpers, AppNameOrTextFallsBackToTheApplicationsName)
{
    // With no CWinApp alive there is no name to fall back on, so the result is empty.
    EXPECT_EQ(AppNameOrText(nullptr), "");
    {
        CWinApp app("Viewer");
        EXPECT_EQ(AppNameOrText(nullptr), "Viewer");
        EXPECT_EQ(AppNameOrText("given"), "given");
        // Only null falls back; an empty string is returned as it stands.
        EXPECT_EQ(AppNameOrText(""), "");
    }
}

TEST(MfcTextHelpers, AssignCountedTakesTheFirstCharacters)
{
    const struct {
        int length;
        const char* expected;
    } cases[] = {{3, "hel"}, {5, "hello"}, {50, "hello"}, {0, ""}};
    for (const auto& c : cases) {
        CString text("old text");
        AssignCounted(text, c.length, "hello");
        EXPECT_EQ(text, c.expected) << c.length;
    }
}

TEST(MfcTextHelpers, ReplacePathPartsSwapsTheFolderTheNameOrBoth)
{
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        {"C:\\a\\b.txt", nullptr, "c.txt", "C:\\a\\c.txt"},
        {"C:\\a\\b.txt", "D:\\e", nullptr, "D:\\e\\b.txt"},
        {"C:\\a\\b.txt", "D:\\e", "f.txt", "D:\\e\\f.txt"},
        {"C:\\b.txt", nullptr, "c.txt", "C:\\c.txt"},
        {"b.txt", "D:", nullptr, "D:.\\b.txt"},
    };
    for (const auto& c : cases) {
        CString path(c.path);
        ReplacePathParts(path, c.folder, c.name);
        EXPECT_EQ(path, c.expected) << c.path;

        CString other(c.path);
        CString folder(c.folder);
        CString name(c.name);
        // The CString-pointer form must give the same results, with a null pointer keeping that
        // part of the path.
        ReplacePathParts(other, c.folder ? &folder : nullptr, c.name ? &name : nullptr);
        EXPECT_EQ(other, c.expected) << c.path;
    }
}

TEST(MfcTextHelpers, FileExistsStrAndNulListToSpaces)
{
    const std::string dir = ScratchDir("FileExistsStr");
    WriteWholeFile(dir + "\\here.txt", "x");
    EXPECT_EQ(FileExistsStr(CString((dir + "\\here.txt").c_str())), 1);
    EXPECT_EQ(FileExistsStr(CString((dir + "\\gone.txt").c_str())), 0);
    EXPECT_EQ(FileExistsStr(CString("")), 0);

    // The literal's own terminator supplies the second NUL that ends the list.
    char list[] = "a\0b\0c\0";
    char* end = NulListToSpaces(nullptr, list);
    EXPECT_STREQ(list, "a b c");
    // The returned pointer sits at the NUL after "c", index 5, once the two inner NULs became
    // spaces.
    EXPECT_EQ(end, list + 5);
}

class MainWindowTitleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HWND window = CreateWindowExA(0, "STATIC", "start", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                      nullptr);
        ASSERT_NE(window, nullptr);
        mainWindow.Attach(window);
        // SetMainWindowTitle acts on the app's m_pMainWnd, which here is this window.
        app.m_pMainWnd = &mainWindow;
    }
    std::string Title()
    {
        CString text;
        mainWindow.GetWindowText(text);
        return text.GetString();
    }
    CWinApp app{"Viewer"};
    CWnd mainWindow;
};

TEST_F(MainWindowTitleTest, NamesTheFilesAndTheExtraText)
{
    const std::string dir = ScratchDir("MainWindowTitle");
    const std::string existing = dir + "\\e.txt";
    WriteWholeFile(existing, "x");
    const std::string missing = dir + "\\m.txt";
    const std::string longExtra(300, 'x');
    const struct {
        BOOL showFiles;
        const char* file1;
        const char* file2;
        const char* extra;
        std::string expected;
    } cases[] = {
        {TRUE, "C:\\a\\b.txt", nullptr, "X", "Viewer - b.txt - [X]"},
        {TRUE, "C:\\a\\b.txt", nullptr, nullptr, "Viewer - b.txt"},
        {TRUE, "C:\\a\\b.txt", existing.c_str(), nullptr, "Viewer - b.txt,e.txt"},
        {TRUE, "C:\\a\\b.txt", missing.c_str(), "X", "Viewer - b.txt - [X]"},
        {FALSE, "C:\\a\\b.txt", existing.c_str(), "X", "Viewer"},
        {TRUE, "C:\\a\\", nullptr, nullptr, "Viewer"},
        {TRUE, "b.txt", nullptr, longExtra.c_str(), ("Viewer - b.txt - [" + longExtra).substr(0, 255)},
    };
    // The extra text follows in brackets, and a second file joins after a comma only when it
    // exists. showFiles FALSE, or a path ending in a backslash with no extra text, leaves just the
    // name. The title stops at 255 characters: the 18 of "Viewer - b.txt - [" plus 237 x's, with
    // no closing bracket.
    for (const auto& c : cases) {
        SetMainWindowTitle(CString("Viewer"), c.showFiles, c.file1, c.file2, c.extra);
        EXPECT_EQ(Title(), c.expected) << c.file1;
    }
}

TEST_F(MainWindowTitleTest, DoesNothingWithoutAMainWindow)
{
    app.m_pMainWnd = nullptr;
    SetMainWindowTitle(CString("Viewer"), TRUE, "C:\\a\\b.txt", nullptr, nullptr);
    // The window keeps the title that SetUp gave it.
    EXPECT_EQ(Title(), "start");
}

TEST(ShowLowMemoryWarning, ShowsTheTextAndTheMemoryFigures)
{
    const std::string longText(400, 'y');
    std::vector<AnsweredBox> seen;
    {
        MessageBoxWatcher watcher;
        // Each call returns IDOK because the watcher pressed OK on its box.
        EXPECT_EQ(ShowLowMemoryWarning(nullptr), IDOK);
        EXPECT_EQ(ShowLowMemoryWarning("Cannot open the layout."), IDOK);
        EXPECT_EQ(ShowLowMemoryWarning(longText.c_str()), IDOK);
        seen = watcher.Seen();
    }
    ASSERT_EQ(seen.size(), 3u);
    const std::string rule = "\n_______________________________________\n\nLargest available memory:\t";
    EXPECT_EQ(seen[0].caption, "WARNING");
    // rfind from position 0 is a starts-with check. With null text the box shows a fixed second
    // line, then a rule and the memory figures.
    EXPECT_EQ(seen[0].text.rfind("System is low in memory.\nSelected operation cannot be completed." + rule, 0), 0u)
        << seen[0].text;
    EXPECT_NE(seen[0].text.find("\nTotal available memory:\t"), std::string::npos);
    EXPECT_EQ(seen[1].text.rfind("System is low in memory.\nCannot open the layout." + rule, 0), 0u);
    // The text is cut at 255 characters: the 25-character opening line plus 230 y's, which leaves
    // no room for the rule or the figures.
    EXPECT_EQ(seen[2].text, ("System is low in memory.\n" + longText).substr(0, 255));
}

}  // namespace
