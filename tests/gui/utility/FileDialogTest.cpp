/*
 * Checks CMyFileDialog from its constructor through a live modal run. The constructor splits the
 * given path into initialFolder and fileName, and points m_ofn at those buffers and at a converted
 * filter. RunModal shows the dialog with the caller's hook chained in front of any hook already in
 * m_ofn. The two hooks share the global g_view, which counts their calls and records what the
 * running dialog showed. Each live run cancels itself on its first CDN_INITDONE notification, so
 * no user is needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestPaths.h"
#include "utility/win/CMyFileDialog.h"

namespace {

constexpr char kFilter[] = "Text files|*.txt|All files|*.*||";

TEST(CMyFileDialog, StartsInTheFolderOfTheGivenName)
{
    CMyFileDialog dialog(TRUE, "txt", "C:\\data\\b.txt", OFN_FILEMUSTEXIST, kFilter, nullptr);
    EXPECT_STREQ(dialog.initialFolder, "C:\\data");
    EXPECT_STREQ(dialog.fileName, "b.txt");
    // This compares pointers, not text: m_ofn must point into the dialog's own buffers.
    EXPECT_EQ(dialog.m_ofn.lpstrInitialDir, dialog.initialFolder);
    EXPECT_EQ(dialog.m_ofn.lpstrFile, dialog.fileName);
    EXPECT_EQ(dialog.m_ofn.nFilterIndex, 1u);
    ASSERT_NE(dialog.m_ofn.lpstrFilter, nullptr);
    // kFilter is 33 bytes with its terminator. Reading 34 bytes checks that each '|' became a NUL
    // and that one more NUL follows where the source ended.
    const std::string filter(dialog.m_ofn.lpstrFilter, sizeof kFilter + 1);
    EXPECT_EQ(filter, std::string("Text files\0*.txt\0All files\0*.*\0\0\0\0", sizeof kFilter + 1));

    // With no name and no filter, both buffers start empty and lpstrFilter stays null.
    CMyFileDialog unnamed(FALSE, nullptr, nullptr, 0, nullptr, nullptr);
    EXPECT_STREQ(unnamed.initialFolder, "");
    EXPECT_STREQ(unnamed.fileName, "");
    EXPECT_EQ(unnamed.m_ofn.lpstrFilter, nullptr);
}

// What the hooks saw of the running dialog.
struct DialogView {
    int callerCalls = 0;
    int earlierCalls = 0;
    std::string folder;
    std::string title;
    bool cancelled = false;
};
DialogView g_view;

// On the dialog's first notification: read its folder and title, then press Cancel.
UINT_PTR CancelOnInitDone(HWND child, UINT message, LPARAM lParam)
{
    // The short-circuit order matters: lParam is read as an NMHDR only once the message is
    // WM_NOTIFY. The cancelled flag makes the hook act once per run.
    if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != CDN_INITDONE || g_view.cancelled)
        return 0;
    // The hook receives a child of the dialog, so the folder and title are read from its parent.
    HWND dialog = GetParent(child);
    char text[MAX_PATH] = "";
    SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof text, reinterpret_cast<LPARAM>(text));
    g_view.folder = text;
    GetWindowTextA(dialog, text, sizeof text);
    g_view.title = text;
    g_view.cancelled = true;
    // The Cancel is posted, not sent, so it lands after this hook has returned.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
}

UINT_PTR CALLBACK CallerHook(HWND child, UINT message, WPARAM, LPARAM lParam)
{
    ++g_view.callerCalls;
    if (message == WM_APP + 1) return 1;
    return CancelOnInitDone(child, message, lParam);
}

UINT_PTR CALLBACK EarlierHook(HWND child, UINT message, WPARAM, LPARAM lParam)
{
    ++g_view.earlierCalls;
    if (message == WM_APP + 2) return 5;
    return CancelOnInitDone(child, message, lParam);
}

TEST(CMyFileDialog, OpensInItsFolderWithTheCallersHookAndIsCancelled)
{
    const std::string dir = ScratchDir("FileDialog");
    WriteWholeFile(dir + "\\b.txt", "b");
    g_view = DialogView();
    CMyFileDialog dialog(TRUE, "txt", (dir + "\\b.txt").c_str(), OFN_FILEMUSTEXIST, kFilter, nullptr);
    EXPECT_EQ(dialog.RunModal(CallerHook, "Pick a layout", 0), IDCANCEL);
    EXPECT_TRUE(g_view.cancelled);
    EXPECT_GT(g_view.callerCalls, 0);
    // m_ofn held no hook before RunModal, so nothing stands behind the caller's hook.
    EXPECT_EQ(g_view.earlierCalls, 0);
    EXPECT_STRCASEEQ(g_view.folder.c_str(), dir.c_str());
    EXPECT_EQ(g_view.title, "Pick a layout");
    EXPECT_TRUE(dialog.m_ofn.Flags & OFN_ENABLEHOOK);
}

TEST(CMyFileDialog, ChainsTheCallersHookBeforeTheOneAlreadySet)
{
    const std::string dir = ScratchDir("FileDialogChained");
    g_view = DialogView();
    CMyFileDialog dialog(FALSE, "txt", (dir + "\\new.txt").c_str(), 0, kFilter, nullptr);
    dialog.m_ofn.Flags |= OFN_ENABLEHOOK;
    dialog.m_ofn.lpfnHook = EarlierHook;
    EXPECT_EQ(dialog.RunModal(CallerHook, nullptr, 0), IDCANCEL);
    EXPECT_TRUE(g_view.cancelled);
    EXPECT_GT(g_view.callerCalls, 0);
    // The caller's hook handles nothing, so each message also reached the earlier one.
    EXPECT_EQ(g_view.earlierCalls, g_view.callerCalls);
    EXPECT_STRCASEEQ(g_view.folder.c_str(), dir.c_str());

    // A message the caller's hook handles stops there.
    const int earlierBefore = g_view.earlierCalls;
    // Calling ChainedOfnHook after RunModal has returned still reaches both hooks. WM_APP + 1 gets
    // 1 from CallerHook and goes no further.
    EXPECT_EQ(ChainedOfnHook(nullptr, WM_APP + 1, 0, 0), 1u);
    EXPECT_EQ(g_view.earlierCalls, earlierBefore);
    // WM_APP + 2 gets 0 from CallerHook, so it falls through to EarlierHook, which returns 5.
    EXPECT_EQ(ChainedOfnHook(nullptr, WM_APP + 2, 0, 0), 5u);
    EXPECT_EQ(g_view.earlierCalls, earlierBefore + 1);
}

}  // namespace
