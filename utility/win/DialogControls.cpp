#include <cmath>

#include "utility/NumberRead.h"
#include "utility/NumberText.h"
#include "utility/win/WindowHelpers.h"

// Reads an edit box as a number, scales and rounds it, clamps it to min and max, moves the scroll
// bar there and writes the clamped value back. Example: "2.5" with scale 10 and offset 0 gives
// trunc(25.5), position 25.
int SyncEditWithScrollBar(HWND dialog, int editId, int scrollId, int min, int max, int scale, int offset)
{
    char text[16] = "";
    GetDlgItemTextA(dialog, editId, text, sizeof text);
    // Limited while still a double, so a huge entry cannot overflow the int.
    double value = offset + std::trunc(ReadDouble(text) * scale + 0.5);
    // The negated test also sends a NaN to min.
    if (!(value >= min)) value = min;
    if (value > max) value = max;
    const int position = static_cast<int>(value);

    SetScrollPos(GetDlgItem(dialog, scrollId), SB_CTL, position, TRUE);
    char written[16];
    FormatByTolerance(static_cast<double>(position) / scale, 1e-10, written, sizeof written);
    return SetDlgItemTextA(dialog, editId, written);
}
