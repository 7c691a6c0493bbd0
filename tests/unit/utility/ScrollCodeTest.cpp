/*
 * Tests ApplyScrollCode, which takes a request word with the action in the low 16 bits and a thumb
 * position in the high 16. It keeps the position between 0 and range - page + 1. The enum gives
 * the action codes in order from 0, and Request packs them. A dragged thumb is only stored through
 * the thumb pointer and moved into the position at the end-scroll action.
 */
#include <gtest/gtest.h>

#include "utility/ScrollCode.h"

namespace {

enum { kLineUp, kLineDown, kPageUp, kPageDown, kThumbPosition, kThumbTrack, kTop, kBottom, kEndScroll };

// The shift is done unsigned so a thumb value up to 0xFFFF fills the high bits without sign
// trouble.
int Request(int action, int thumbPosition = 0) { return static_cast<int>((static_cast<unsigned>(thumbPosition) << 16) | static_cast<unsigned>(action)); }

TEST(ApplyScrollCode, MovesWithinZeroAndTheLastPosition)
{
    // Range 100 and page 10: the last position is 91.
    const struct {
        int request;
        int from;
        int expected;
    } cases[] = {
        {Request(kPageDown), 85, 91}, {Request(kPageDown), 10, 20}, {Request(kPageUp), 5, 0},
        {Request(kPageUp), 30, 20},   {Request(kLineUp), 0, 0},     {Request(kLineUp), 7, 6},
        {Request(kLineDown), 91, 91}, {Request(kLineDown), 7, 8},   {Request(kTop), 50, 0},
        {Request(kBottom), 3, 91},    {Request(99), 42, 42},        {Request(kLineDown, 300), 7, 8},
    };
    // Pages move by 10 and lines by 1, then clamp: 85 + 10 = 95 becomes 91 and 5 - 10 becomes 0.
    // An unknown action, or a thumb value sent with a line action, changes nothing, and the thumb
    // is never touched here.
    for (const auto& c : cases) {
        int position = c.from;
        int thumb = -1;
        ApplyScrollCode(c.request, 0, &position, &thumb, 10, 100);
        EXPECT_EQ(position, c.expected) << "request " << c.request << " from " << c.from;
        EXPECT_EQ(thumb, -1);
    }
}

TEST(ApplyScrollCode, AppliesADraggedThumbAtTheEndOfTheScrollOnce)
{
    for (int action : {kThumbTrack, kThumbPosition}) {
        int position = 5;
        int thumb = 0;
        ApplyScrollCode(Request(action, 40), 0, &position, &thumb, 10, 100);
        EXPECT_EQ(position, 5);
        EXPECT_EQ(thumb, 40);
        // The second end-scroll does not apply the stored thumb again, so a position set in
        // between stays.
        ApplyScrollCode(Request(kEndScroll), 0, &position, &thumb, 10, 100);
        EXPECT_EQ(position, 40);
        position = 7;
        ApplyScrollCode(Request(kEndScroll), 0, &position, &thumb, 10, 100);
        EXPECT_EQ(position, 7);
    }
    // The high bits are taken unsigned.
    int position = 0;
    int thumb = 0;
    // 0xFFFF comes back as 65535, not -1, and end-scroll sets the position to it as given, beyond
    // the last position 91.
    ApplyScrollCode(Request(kThumbTrack, 0xFFFF), 0, &position, &thumb, 10, 100);
    EXPECT_EQ(thumb, 0xFFFF);
    ApplyScrollCode(Request(kEndScroll), 0, &position, &thumb, 10, 100);
    EXPECT_EQ(position, 0xFFFF);
}

}  // namespace
