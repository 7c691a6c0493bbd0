#pragma once
// A fresh progress dialog for each test, made from template 101 of the test
// program itself, with a fresh dialog record and no stop file named.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "progress/ProgressDialog.h"
#include "progress/ProgressRecord.h"
#include "progress/win/ProgressDialogWindow.h"
#include "translator/CTranslator.h"

class ProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_dialogProgress = CProgressRecord();
        g_translator.instance = GetModuleHandleA(nullptr);
        g_translator.stopFile[0] = '\0';
        ASSERT_EQ(CreateProgressDialog(), 0);
        const char* display = std::getenv("DISPLAY");
        ASSERT_NE(g_progressDialog, nullptr) << "no dialog on display " << (display ? display : "(none)");
        ASSERT_NE(g_progressBar, nullptr);
    }

    // The program never destroys its dialog, and neither do the tests: without
    // a window manager, Wine waits two seconds for every window it unmaps or
    // moves off the screen. The old dialog goes to the corner instead, so that
    // the next one is drawn alone in the middle.
    void TearDown() override
    {
        SetWindowPos(g_progressDialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        g_progressDialog = nullptr;
        g_progressBar = nullptr;
        g_translator.stopFile[0] = '\0';
        g_dialogProgress = CProgressRecord();
    }

    static std::string ControlText(int id)
    {
        char text[600] = {};
        GetDlgItemTextA(g_progressDialog, id, text, sizeof(text));
        return text;
    }
    static int BarPosition() { return static_cast<int>(SendMessageA(g_progressBar, PBM_GETPOS, 0, 0)); }
    // A click on Cancel as a person makes it: the button itself turns it into
    // the command for the dialog.
    static void ClickCancel() { SendMessageA(GetDlgItem(g_progressDialog, IDCANCEL), BM_CLICK, 0, 0); }
};
