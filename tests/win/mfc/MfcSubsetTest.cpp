/*
 * Checks the MFC-like subset outside a real UI: a dialog whose template is missing, registration
 * of the application object and startup, how CFileDialog fills its OPENFILENAMEA, and a progress
 * control with no window.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "mfc/CFileDialog.h"
#include "mfc/CProgressCtrl.h"
#include "mfc/CWinApp.h"

namespace {

// A dialog on a template id this program does not have.
class MissingDialog : public CDialog {
public:
    // No dialog template 4242 exists, so Create fails and no window is made.
    MissingDialog() : CDialog(4242) {}
    int exchanges = 0;

protected:
    // Counts the calls, so the test can show that UpdateData never reaches the exchange without a
    // window.
    void DoDataExchange(CDataExchange*) override { ++exchanges; }
};

TEST(MfcSubset, DialogWithoutItsWindowExchangesNothing)
{
    MissingDialog dialog;
    EXPECT_FALSE(dialog.Create());
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dialog.exchanges, 0);
    // A dialog with no map of its own reports one that chains straight to CCmdTarget's.
    EXPECT_EQ(dialog.GetMessageMap()->base, &CCmdTarget::messageMap);
}

TEST(MfcSubset, ApplicationObjectAndStartUp)
{
    EXPECT_EQ(AfxGetApp(), nullptr);
    // Before any CWinApp exists, startup fails.
    EXPECT_FALSE(AfxWinInit(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), 0)) << "no application object";
    {
        // Constructing the app registers it; leaving the block unregisters it again, as checked
        // below.
        CWinApp app("Tester");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(AfxGetAppName(), "Tester");
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        // A null instance handle also makes startup fail.
        EXPECT_FALSE(AfxWinInit(nullptr, nullptr, GetCommandLineA(), 0));
        EXPECT_TRUE(AfxWinInit(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), 0));
        EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleA(nullptr));
        EXPECT_EQ(app.m_hInstance, GetModuleHandleA(nullptr));
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(MfcSubset, FileDialogPreparesItsStructure)
{
    // The | separators in the filter become NULs.
    CFileDialog open(TRUE, "Vyx", "board.Vyx", OFN_FILEMUSTEXIST, "Vyx files (*.Vyx)|*.Vyx|All files|*.*||");
    EXPECT_EQ(open.m_ofn.lStructSize, sizeof(OPENFILENAMEA));
    // OFN_EXPLORER is added to the flags passed in.
    EXPECT_EQ(open.m_ofn.Flags, static_cast<DWORD>(OFN_FILEMUSTEXIST | OFN_EXPLORER));
    EXPECT_STREQ(open.m_ofn.lpstrFile, "board.Vyx");
    EXPECT_EQ(open.m_ofn.nMaxFile, static_cast<DWORD>(MAX_PATH));
    EXPECT_STREQ(open.m_ofn.lpstrDefExt, "Vyx");
    // 41 bytes: the 37 visible characters of the four parts with their NULs, then the trailing ||
    // as two more NULs, and the final terminator.
    EXPECT_EQ(std::string(open.m_ofn.lpstrFilter, 41),
              std::string("Vyx files (*.Vyx)\0*.Vyx\0All files\0*.*\0\0\0", 41));
    EXPECT_EQ(open.GetPathName(), "board.Vyx");

    // The seventh argument sets lStructSize directly (88 here). Null filter and extension are kept
    // as null, and the file buffer starts empty.
    CFileDialog save(FALSE, nullptr, nullptr, 0, nullptr, nullptr, 88, FALSE);
    EXPECT_EQ(save.m_ofn.lStructSize, 88u);
    EXPECT_STREQ(save.m_ofn.lpstrFile, "");
    EXPECT_EQ(save.m_ofn.lpstrFilter, nullptr);
    EXPECT_EQ(save.m_ofn.lpstrDefExt, nullptr);
}

TEST(MfcSubset, ProgressControlWithoutWindowIsHarmless)
{
    CProgressCtrl bar;
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(bar.Attach(nullptr));
    EXPECT_FALSE(bar.DestroyWindow());
}
}  // namespace
