/*
 * Draws a button frame with DrawButtonFrame into a 40 x 30 memory bitmap filled with blue, then
 * reads single pixels back. Each test gives one rectangle and an action/state pair, then checks
 * the face rectangle returned through the first argument and the colours of the outer edge, the
 * gray inner ring and the untouched blue face and surroundings. A non-zero result is expected for
 * every drawing here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utility/win/WindowHelpers.h"

namespace {

// A 40 x 30 white-free canvas (filled with blue) in a memory device context.
class Canvas {
public:
    Canvas()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kWidth;
        // A negative height makes the DIB top-down, so pixels_[y * kWidth + x] is row y counted
        // from the top.
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = CreateCompatibleDC(nullptr);
        // CreateDIBSection exposes the bitmap's memory, so pixels can be read without GetPixel.
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        // The bitmap must be selected into the DC for drawing to land in it; the old object is put
        // back before deletion.
        previous_ = SelectObject(dc_, bitmap_);
        // A 32-bit DIB pixel reads 0x00RRGGBB, so 0x0000FF is blue, a colour the frame itself
        // never draws.
        for (int i = 0; i < kWidth * kHeight; ++i) pixels_[i] = 0x0000FF;
    }
    ~Canvas()
    {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    unsigned At(int x, int y) const
    {
        // GDI may batch drawing calls; flushing makes them reach the memory before it is read.
        GdiFlush();
        // The mask drops the unused top byte.
        return pixels_[y * kWidth + x] & 0xFFFFFF;
    }
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    unsigned* pixels_ = nullptr;
};

// Written as 0xRRGGBB DIB pixel values, not COLORREF's 0x00BBGGRR order.
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kGray = 0x808080;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlue = 0x0000FF;

struct Pixel {
    int x;
    int y;
    unsigned colour;
};

// The button covers x 5..24 and y 4..19 (right and bottom exclusive: 25, 20).
RECT Draw(Canvas& canvas, UINT action, UINT state, int* result)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.itemAction = action;
    item.itemState = state;
    item.hDC = canvas.Dc();
    // Right and bottom are exclusive, so the outer edge lies at x 5 and 24, y 4 and 19.
    item.rcItem = {5, 4, 25, 20};
    RECT face = {};
    *result = DrawButtonFrame(&face, &item);
    return face;
}

void ExpectPixels(const Canvas& canvas, const std::vector<Pixel>& pixels, const char* what)
{
    for (const Pixel& p : pixels)
        EXPECT_EQ(canvas.At(p.x, p.y), p.colour) << what << " at " << p.x << "," << p.y;
}

TEST(DrawButtonFrame, LightsTopAndLeftOfAButtonAtRest)
{
    for (UINT action : {static_cast<UINT>(ODA_DRAWENTIRE), static_cast<UINT>(ODA_SELECT)}) {
        Canvas canvas;
        int result = 0;
        const RECT face = Draw(canvas, action, 0, &result);
        // The face sits 2 pixels inside each side: 5+2=7, 4+2=6, 25-2=23, 20-2=18.
        EXPECT_EQ(face.left, 7);
        EXPECT_EQ(face.top, 6);
        EXPECT_EQ(face.right, 23);
        EXPECT_EQ(face.bottom, 18);
        EXPECT_NE(result, 0);
        // The outer edge is x 5/24 and y 4/19, and the gray ring is one pixel inside it. (24,4)
        // white means the top light reaches the right corner. The blue points inside the face and
        // just outside the rectangle show that nothing else was painted.
        ExpectPixels(canvas,
                     {{10, 4, kWhite}, {5, 10, kWhite}, {24, 4, kWhite},  // lit top and left
                      {24, 10, kBlack}, {10, 19, kBlack},                 // dark right and bottom
                      {6, 10, kGray}, {10, 5, kGray}, {23, 10, kGray}, {10, 18, kGray},
                      {10, 10, kBlue}, {4, 10, kBlue}, {10, 3, kBlue}},
                     "at rest");
    }
}

TEST(DrawButtonFrame, LightsBottomAndRightWhenPressed)
{
    Canvas canvas;
    int result = 0;
    const RECT face = Draw(canvas, ODA_SELECT, ODS_SELECTED, &result);
    EXPECT_EQ(face.left, 7);
    EXPECT_EQ(face.bottom, 18);
    // The light moves to the bottom and right, so the bottom-right corner (24,19) is white.
    ExpectPixels(canvas,
                 {{10, 19, kWhite}, {24, 10, kWhite}, {24, 19, kWhite},  // lit bottom and right
                  {10, 4, kBlack}, {5, 10, kBlack},                      // dark top and left
                  {6, 10, kGray}, {10, 10, kBlue}},
                 "pressed");
    // The selected state counts only when the action is a selection change.
    Canvas redrawn;
    // With ODA_DRAWENTIRE the selected flag is ignored and the frame looks as at rest.
    Draw(redrawn, ODA_DRAWENTIRE, ODS_SELECTED, &result);
    EXPECT_EQ(redrawn.At(10, 4), kWhite);
    EXPECT_EQ(redrawn.At(10, 19), kBlack);
}

TEST(DrawButtonFrame, DrawsADisabledButtonInGrayWithoutLight)
{
    Canvas canvas;
    int result = 0;
    // Disabled wins over selected: every edge pixel checked is gray, with no white or black.
    const RECT face = Draw(canvas, ODA_SELECT, ODS_DISABLED | ODS_SELECTED, &result);
    EXPECT_EQ(face.left, 7);
    EXPECT_EQ(face.top, 6);
    EXPECT_NE(result, 0);
    ExpectPixels(canvas,
                 {{10, 4, kGray}, {5, 10, kGray}, {24, 10, kGray}, {10, 19, kGray}, {6, 10, kGray},
                  {10, 10, kBlue}},
                 "disabled");
}

}  // namespace
