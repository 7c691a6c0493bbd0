/*
 * Applies a scroll-bar request to a position, clamped to between 0 and range - page + 1. Thumb
 * requests only store the thumb position, and the end-scroll request later copies it into the
 * position. A flag at file level, shared by every call, remembers that a thumb position waits.
 */
#include "utility/ScrollCode.h"

namespace {

enum ScrollRequest {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
    kEndScroll = 8,
};

// Set while a dragged thumb waits for the end of the scroll.
bool g_thumbPending = false;

}  // namespace

void ApplyScrollCode(int request, std::intptr_t, int* position, int* thumb, int page, int range)
{
    // Example: range 100, page 10 gives last 91, so a page down from 85 stops at 91.
    const int last = range - page + 1;
    const unsigned bits = static_cast<unsigned>(request);
    switch (bits & 0xFFFFu) {
    case kLineUp:
        *position = *position - 1 < 0 ? 0 : *position - 1;
        break;
    case kLineDown:
        *position = *position + 1 > last ? last : *position + 1;
        break;
    case kPageUp:
        *position = *position - page < 0 ? 0 : *position - page;
        break;
    case kPageDown:
        *position = *position + page > last ? last : *position + page;
        break;
    case kThumbPosition:
    case kThumbTrack:
        *thumb = static_cast<int>(bits >> 16);
        g_thumbPending = true;
        break;
    case kTop:
        *position = 0;
        break;
    case kBottom:
        *position = last;
        break;
    case kEndScroll:
        // An end scroll with no thumb request before it leaves the position unchanged.
        if (g_thumbPending) {
            *position = *thumb;
            g_thumbPending = false;
        }
        break;
    default:
        break;
    }
}
