/*
 * Draws an owner-drawn button's frame: an outer black line, gray when disabled, and an inner gray
 * line, then a white edge when enabled. Face comes back shrunk by two pixels on each side, and the
 * result is that of the last drawing call.
 */
#include "utility/win/WindowHelpers.h"

int DrawButtonFrame(RECT* face, const DRAWITEMSTRUCT* item)
{
    const bool selecting = (item->itemAction & ODA_SELECT) != 0;
    // Pressed and disabled count only when the action includes ODA_SELECT.
    const bool pressed = selecting && (item->itemState & ODS_SELECTED);
    const bool disabled = selecting && (item->itemState & ODS_DISABLED);
    HDC dc = item->hDC;

    *face = item->rcItem;
    int result = FrameRect(dc, face, static_cast<HBRUSH>(GetStockObject(disabled ? GRAY_BRUSH : BLACK_BRUSH)));
    InflateRect(face, -1, -1);
    result = FrameRect(dc, face, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    InflateRect(face, -1, -1);
    // A disabled button gets no white edge.
    if (disabled) return result;

    // A white edge on the lit sides: bottom and right when pressed, else top and left.
    HGDIOBJ previousPen = SelectObject(dc, GetStockObject(WHITE_PEN));
    if (pressed) {
        MoveToEx(dc, face->left - 1, face->bottom + 1, nullptr);
        LineTo(dc, face->right + 1, face->bottom + 1);
        result = LineTo(dc, face->right + 1, face->top - 2);
    } else {
        MoveToEx(dc, face->right + 2, face->top - 2, nullptr);
        LineTo(dc, face->left - 2, face->top - 2);
        result = LineTo(dc, face->left - 2, face->bottom + 1);
    }
    // The caller's pen is put back in the device context.
    SelectObject(dc, previousPen);
    return result;
}
