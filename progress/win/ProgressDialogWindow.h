#pragma once
// The dialog's window handles, null until CreateProgressDialog runs; both stay
// null when the dialog cannot be made, and every update then changes nothing.
#include <windows.h>

constexpr int kProgressDialogTemplate = 101;
constexpr int kProgressBarId = 1000;
constexpr int kPhaseTextId = 1002;
constexpr int kPercentTextId = 1003;

extern HWND g_progressDialog;
extern HWND g_progressBar;

INT_PTR CALLBACK ProgressDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
