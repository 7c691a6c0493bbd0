#pragma once
// Scroll-bar requests applied to a position, without any window.
#include <cstdint>

// The low 16 bits of request select the action (line, page, thumb, top,
// bottom, end scroll), the high 16 bits carry a thumb position. A thumb
// request stores the position in thumb and holds it until the end-scroll
// request applies it. The last position is range - page + 1.
void ApplyScrollCode(int request, std::intptr_t ignored, int* position, int* thumb, int page, int range);
