#pragma once
// The library's file dialog: starts in the folder of the given file name and
// chains a caller's hook onto one already set.
#include "mfc/CFileDialog.h"

class CMyFileDialog : public CFileDialog {
public:
    CMyFileDialog(BOOL open, const char* defaultExtension, const char* fileName, DWORD flags, const char* filter,
                  CWnd* parent);
    ~CMyFileDialog() override = default;

    // Runs the dialog with hook installed (after the hook already set, if any).
    INT_PTR RunModal(LPOFNHOOKPROC hook, const char* title, int ignored);
    // Runs the dialog with the title, when given. The result of DoModal.
    INT_PTR ShowModal(const char* title, int ignored);

    char initialFolder[260];
    char fileName[260];
};

// Calls the caller's hook, then, when it did not handle the message, the hook
// that was set before it.
UINT_PTR CALLBACK ChainedOfnHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
