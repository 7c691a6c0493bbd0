/*
 * Flips the check mark of an item in a window's menu bar, or enables and disables it, addressing
 * the item by its command id.
 */
#include "utility/win/WindowHelpers.h"

int ToggleMenuCheck(HWND window, UINT item)
{
    HMENU menu = GetMenu(window);
    // Only the low 16 bits are used as the command id.
    const UINT command = item & 0xFFFFu;
    const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
    const UINT check = (state & MF_CHECKED) ? MF_UNCHECKED : MF_CHECKED;
    return static_cast<int>(CheckMenuItem(menu, command, MF_BYCOMMAND | check));
}

int SetMenuItemState(HWND window, UINT item, int state)
{
    const UINT enable = state > 0 ? MF_GRAYED : (state < 0 ? MF_DISABLED : MF_ENABLED);
    return EnableMenuItem(GetMenu(window), item, MF_BYCOMMAND | enable);
}
