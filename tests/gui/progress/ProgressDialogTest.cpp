/*
 * Checks the progress dialog that the fixture makes fresh for each test: the controls it opens
 * with, direct updates, updates that go through the translator's record, Cancel clicks, window
 * close, a module with no template, and the template inside the built program. Reports made
 * through ReportPhaseStart and ReportPercent pump the dialog's queue, so a posted Cancel takes
 * effect during the next report. After a cancel the record keeps its last percent, while phase
 * texts still change. Control 1000 is the bar, 1002 the phase text and 1003 the percent text.
 */
#include "ProgressDialogFixture.h"

#include <filesystem>

#include "support/TestPaths.h"
#include "translator/ProgressReport.h"

namespace {

TEST_F(ProgressDialogTest, OpensVisibleWithAnEmptyPhaseAtZero)
{
    EXPECT_TRUE(IsWindowVisible(g_progressDialog));
    EXPECT_EQ(g_progressBar, GetDlgItem(g_progressDialog, 1000));
    char className[64] = {};
    GetClassNameA(g_progressBar, className, sizeof(className));
    EXPECT_STREQ(className, "msctls_progress32");
    PBRANGE range{};
    SendMessageA(g_progressBar, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 100);
    EXPECT_EQ(BarPosition(), 0);
    // The percent text starts with a space, so zero shows as " 0%".
    EXPECT_EQ(ControlText(1003), " 0%");
    EXPECT_EQ(ControlText(1002), "");
    EXPECT_NE(GetDlgItem(g_progressDialog, IDCANCEL), nullptr);
}

TEST_F(ProgressDialogTest, UpdateShowsPercentPhaseAndBar)
{
    struct Case {
        int percent;
        const char* text;
        const char* percentText;
    };
    const Case cases[] = {
        {42, "Reading input file...", " 42%"},
        {100, "Building 3D database...", " 100%"},
        {7, "A & B", " 7%"},
        {0, "", " 0%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateProgressDialog(c.percent, c.text), 0);
        EXPECT_EQ(ControlText(1003), c.percentText);
        EXPECT_EQ(ControlText(1002), c.text);
        EXPECT_EQ(BarPosition(), c.percent);
        EXPECT_TRUE(IsWindowVisible(g_progressDialog));
    }
}

TEST_F(ProgressDialogTest, NullPhaseTextUpdatesOnlyThePercentText)
{
    UpdateProgressDialog(42, "Reading input file...");
    // A null phase text makes the update return -1, yet the percent text still changes; the bar
    // keeps the 42 from the earlier call.
    EXPECT_EQ(UpdateProgressDialog(77, nullptr), -1);
    EXPECT_EQ(ControlText(1003), " 77%");
    EXPECT_EQ(ControlText(1002), "Reading input file...");
    EXPECT_EQ(BarPosition(), 42);
}

TEST_F(ProgressDialogTest, FollowsTheReaderAndWriterThroughTheRecord)
{
    ReportPhaseStart(g_translator, "Reading input file...");
    EXPECT_EQ(ControlText(1002), "Reading input file...");
    EXPECT_EQ(ControlText(1003), " 0%");
    ReportPercent(g_translator, 37);
    EXPECT_EQ(BarPosition(), 37);
    EXPECT_EQ(ControlText(1003), " 37%");
    // A percent above 100 is clamped: 250 puts both the bar and the text at 100.
    ReportPercent(g_translator, 250);
    EXPECT_EQ(BarPosition(), 100);
    EXPECT_EQ(ControlText(1003), " 100%");

    // A new phase counts as the second phase and puts the bar back at 0 until the next percent
    // arrives.
    ReportPhaseStart(g_translator, "Building 3D database...");
    EXPECT_EQ(g_dialogProgress.phaseCount, 2);
    EXPECT_EQ(ControlText(1002), "Building 3D database...");
    EXPECT_EQ(BarPosition(), 0);
    ReportPercent(g_translator, 64);
    EXPECT_EQ(BarPosition(), 64);
}

TEST_F(ProgressDialogTest, CancelMakesTheStopFileEachTimeAndKeepsTheDialog)
{
    const std::string path = ScratchDir("progress_cancel") + "\\stop.$$$";
    CopyToPathBuffer(g_translator.stopFile, path.c_str());
    // The stop file already has content, so the zero size checked below shows that a click
    // truncates the file instead of only checking that it exists.
    WriteWholeFile(path, "left over\n");

    ClickCancel();
    EXPECT_TRUE(g_dialogProgress.cancelled);
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_TRUE(IsWindowVisible(g_progressDialog));

    // With the file removed, a second click makes it again, so every click writes the file, not
    // just the first.
    std::filesystem::remove(path);
    ClickCancel();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(g_dialogProgress.cancelled);
}

TEST_F(ProgressDialogTest, CancelWithoutAStopFileOnlySetsTheFlag)
{
    const std::string dir = ScratchDir("progress_cancel_nofile");
    char previous[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, previous);
    // The stop file name is empty, so the click runs in an empty scratch directory; any default
    // stop file it made would show up there.
    SetCurrentDirectoryA(dir.c_str());
    ClickCancel();
    SetCurrentDirectoryA(previous);
    EXPECT_TRUE(g_dialogProgress.cancelled);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_TRUE(IsWindowVisible(g_progressDialog));
}

TEST_F(ProgressDialogTest, ClosingTheWindowIsACancel)
{
    // The dialog manager posts the Cancel command; the next pump delivers it.
    SendMessageA(g_progressDialog, WM_CLOSE, 0, 0);
    // The report pumps the queue, which delivers the Cancel command posted by the close.
    ReportPercent(g_translator, 12);
    EXPECT_TRUE(g_dialogProgress.cancelled);
    EXPECT_TRUE(IsWindow(g_progressDialog));
    EXPECT_TRUE(IsWindowVisible(g_progressDialog));
}

TEST_F(ProgressDialogTest, AfterCancelTheBarStaysWhilePhaseTextsMoveOn)
{
    ReportPhaseStart(g_translator, "Reading input file...");
    ReportPercent(g_translator, 30);
    ClickCancel();
    ASSERT_TRUE(g_dialogProgress.cancelled);

    // Once cancelled, the bar and its text stay at 30, whether the report is 80 or 100.
    ReportPercent(g_translator, 80);
    EXPECT_EQ(BarPosition(), 30);
    EXPECT_EQ(ControlText(1003), " 30%");

    ReportPhaseStart(g_translator, "Building 3D database...");
    EXPECT_EQ(ControlText(1002), "Building 3D database...");
    EXPECT_EQ(BarPosition(), 30);
    ReportPercent(g_translator, 100);
    EXPECT_EQ(BarPosition(), 30);
    EXPECT_EQ(ControlText(1003), " 30%");
}

TEST_F(ProgressDialogTest, CancelPostedDuringTheRunLandsInTheNextUpdate)
{
    // A click that arrives while the writer works sits in the queue until the
    // next progress update pumps it; the value just stored stays on screen.
    ReportPhaseStart(g_translator, "Building 3D database...");
    PostMessageA(g_progressDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(g_progressDialog, IDCANCEL)));
    EXPECT_FALSE(g_dialogProgress.cancelled);
    ReportPercent(g_translator, 55);
    EXPECT_TRUE(g_dialogProgress.cancelled);
    ReportPercent(g_translator, 90);
    // The report of 55 is stored before its pump delivers the cancel, so 55 stays on screen and
    // the later 90 is dropped.
    EXPECT_EQ(g_dialogProgress.percent, 55);
    EXPECT_EQ(BarPosition(), 55);
}

TEST(ProgressDialogMissing, UpdatesChangeNoWindowWhenTheTemplateIsAbsent)
{
    // kernel32 holds no template 101, so the dialog cannot be made.
    g_translator.instance = GetModuleHandleA("kernel32.dll");
    // Creation still returns 0 when the template is missing. Updates then return 0 with a text and
    // -1 with a null text, as when a dialog exists.
    EXPECT_EQ(CreateProgressDialog(), 0);
    EXPECT_EQ(g_progressDialog, nullptr);
    EXPECT_EQ(g_progressBar, nullptr);
    EXPECT_EQ(UpdateProgressDialog(42, "Reading input file..."), 0);
    EXPECT_EQ(UpdateProgressDialog(42, nullptr), -1);
    g_translator.instance = nullptr;
}

}  // namespace

namespace {

TEST(ProgressDialogTemplate, TheTranslatorCarriesTheDialogItShows)
{
    // Loaded as a data file, the program is only a source of resources; its dialog must carry the
    // same control ids as the test template.
    HMODULE program = LoadLibraryExA(BinaryPath("Apx2Vyx.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr) << "Apx2Vyx.exe is not built";
    g_translator.instance = program;
    CreateProgressDialog();
    ASSERT_NE(g_progressDialog, nullptr);
    EXPECT_NE(g_progressBar, nullptr);
    EXPECT_NE(GetDlgItem(g_progressDialog, 1002), nullptr);
    EXPECT_NE(GetDlgItem(g_progressDialog, 1003), nullptr);
    EXPECT_NE(GetDlgItem(g_progressDialog, IDCANCEL), nullptr);
    char percentText[16] = {};
    GetDlgItemTextA(g_progressDialog, 1003, percentText, sizeof(percentText));
    EXPECT_STREQ(percentText, " 0%");

    // The dialog is parked in the corner, as the fixture's teardown does, and not destroyed.
    SetWindowPos(g_progressDialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    g_progressDialog = nullptr;
    g_progressBar = nullptr;
    g_translator.instance = nullptr;
}

}  // namespace
