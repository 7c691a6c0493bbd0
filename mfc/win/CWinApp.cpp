/*
 * Keeps one process-wide application object and instance handle. The constructor registers the
 * newest CWinApp, and AfxWinInit copies the instance and start-up arguments into it. The Afx
 * accessors read these globals.
 */
#include "mfc/CWinApp.h"

namespace {
CWinApp* g_application = nullptr;
HINSTANCE g_instance = nullptr;
}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) { g_application = this; }

CWinApp::~CWinApp()
{
    // Only the registered application clears the pointer, so destroying a replaced one leaves the
    // newer registration in place.
    if (g_application == this) g_application = nullptr;
}

CWinApp* AfxGetApp() { return g_application; }

CWnd* AfxGetMainWnd() { return g_application ? g_application->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() { return g_instance; }

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    // The application object must exist before AfxWinInit; otherwise nothing is stored.
    if (!instance || !g_application) return FALSE;
    g_instance = instance;
    g_application->m_hInstance = instance;
    g_application->m_lpCmdLine = commandLine;
    g_application->m_nCmdShow = showCommand;
    return TRUE;
}
