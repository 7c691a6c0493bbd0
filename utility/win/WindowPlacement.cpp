/*
 * Keeps a window's position on the screen and builds its title from a string resource and a text;
 * each function ends in one SetWindowPos or SetWindowTextA call and returns its result.
 */
#include <cstdio>

#include "utility/win/WindowHelpers.h"

int PlaceWindowOnScreen(HWND window, int x, int y)
{
    RECT client = {};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    const int screenWidth = GetDeviceCaps(dc, HORZRES);
    const int screenHeight = GetDeviceCaps(dc, VERTRES);
    ReleaseDC(window, dc);

    // The largest left edge that still fits the client area's width: a 1024-wide screen and a
    // 300-wide client give 724, so x 900 becomes 724 and x -5 becomes 0.
    const int widest = screenWidth - (client.right - client.left);
    const int highest = screenHeight - (client.bottom - client.top);
    const int newX = x < 0 ? 0 : (x < widest ? x : widest);
    const int newY = y < 0 ? 0 : (y < highest ? y : highest);
    return SetWindowPos(window, nullptr, newX, newY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

int SetTitleFromResource(HINSTANCE instance, HWND window, UINT stringId, const char* text)
{
    char title[336] = "";
    if (stringId != 0 && text) {
        char name[64] = "";
        LoadStringA(instance, stringId, name, sizeof name);
        std::snprintf(title, sizeof title, "%s - %s", name, text);
    } else if (stringId != 0) {
        LoadStringA(instance, stringId, title, 325);
    } else if (text) {
        std::snprintf(title, sizeof title, "%s", text);
    }
    // With neither a string id nor a text, the title is set empty.
    return SetWindowTextA(window, title);
}
