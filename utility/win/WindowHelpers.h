#pragma once
// Helpers on plain window handles: menu items, owner-drawn button frames, the
// platform family, dialog controls, window placement and titles, and starting
// a program that may be waited for.
#include <windows.h>

// Flips the check mark of the menu item with this command on the window's menu.
int ToggleMenuCheck(HWND window, UINT item);
// Enables (0), grays (above 0) or disables without graying (below 0) an item.
int SetMenuItemState(HWND window, UINT item, int state);

// Starts exePath with args; with wait set, waits for its end while pumping
// pumpWindow (when given) and stores its exit code. 1 on success; -1 when it
// cannot start, -2 when it cannot be opened or resumed, -3 when its exit code
// cannot be read, each after a message box with the system's text and the
// system error code in exitCode.
int LaunchProgram(HWND pumpWindow, const char* exePath, const char* workingDir, const char* args, int* exitCode,
                  int wait, int* processId);

// Frames an owner-drawn button and leaves its face rectangle in face.
int DrawButtonFrame(RECT* face, const DRAWITEMSTRUCT* item);

// 0 unknown, 1 Win32s, 2 Windows 95 family, 3 NT before 4, 4 NT 4 on.
int GetWindowsPlatform();

// Reads a number from an edit control, scales and limits it, sets the scroll
// bar to it and writes the limited number back.
int SyncEditWithScrollBar(HWND dialog, int editId, int scrollId, int min, int max, int scale, int offset);

// Moves the window to (x, y), kept on the screen.
int PlaceWindowOnScreen(HWND window, int x, int y);

// Sets the window text from a resource string and a text ("%s - %s").
int SetTitleFromResource(HINSTANCE instance, HWND window, UINT stringId, const char* text);
