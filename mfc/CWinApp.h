#pragma once
// The program's one application object, and the start-up of the subset.
#include <windows.h>

#include "mfc/CCmdTarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    const char* m_pszAppName;
    HINSTANCE m_hInstance = nullptr;
    const char* m_lpCmdLine = nullptr;
    int m_nCmdShow = 0;
    // The program's main window, when it has one.
    CWnd* m_pMainWnd = nullptr;
};

CWinApp* AfxGetApp();
// The application's main window, or null.
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// Sets up the subset for a program without WinMain; FALSE when the program
// has no application object or no module handle.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
