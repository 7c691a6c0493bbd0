/*
 * Runs the local progress dialog, which has no owner window. Creation loads the template, sets the
 * bar's range to 0–100 and shows " 0%" with an empty phase. Each update writes the percent and
 * phase texts, moves the bar and pumps the dialog's messages. Cancel only marks g_dialogProgress
 * cancelled and touches the translator's stop file.
 */
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "progress/ProgressDialog.h"
#include "progress/ProgressRecord.h"
#include "progress/win/ProgressDialogWindow.h"
#include "translator/CTranslator.h"
#include "utility/win/WindowPumps.h"

HWND g_progressDialog = nullptr;
HWND g_progressBar = nullptr;

int CreateProgressDialog()
{
    INITCOMMONCONTROLSEX controls;
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_PROGRESS_CLASS;
    InitCommonControlsEx(&controls);

    // The template comes from the translator's instance.
    g_progressDialog = CreateDialogParamA(static_cast<HINSTANCE>(g_translator.instance),
                                          MAKEINTRESOURCEA(kProgressDialogTemplate), nullptr, ProgressDlgProc, 0);
    ShowWindow(g_progressDialog, SW_SHOWNORMAL);
    g_progressBar = GetDlgItem(g_progressDialog, kProgressBarId);
    // The 0–100 range matches the percent values that the progress records cap at 100.
    SendMessageA(g_progressBar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendMessageA(g_progressBar, PBM_SETPOS, 0, 0);
    UpdateProgressDialog(0, "");
    return 0;
}

int UpdateProgressDialog(int percent, const char* text)
{
    char percentText[16];
    // 42 becomes " 42%".
    std::snprintf(percentText, sizeof(percentText), " %d%%", percent);
    SetDlgItemTextA(g_progressDialog, kPercentTextId, percentText);
    // With a null text the percent text changes, but the phase text and the bar do not.
    if (!text) return -1;
    SetDlgItemTextA(g_progressDialog, kPhaseTextId, text);
    SendMessageA(g_progressBar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
    // Lets the controls repaint; the thread has no other loop.
    ProcessPendingWindowMessages(g_progressDialog);
    return 0;
}

INT_PTR CALLBACK ProgressDlgProc(HWND, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_TIMER:
        // TRUE for WM_INITDIALOG lets the system set the default focus.
        return TRUE;
    case WM_COMMAND:
        // Cancel neither closes the dialog nor stops the run: it freezes the
        // shown percent and leaves the stop file for whoever asked for it.
        if (LOWORD(wParam) == IDCANCEL) {
            // Once cancelled, the record's percent setters return early, so the shown percent
            // stays where it was.
            g_dialogProgress.cancelled = true;
            TouchStopFile(g_translator.stopFile);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}
