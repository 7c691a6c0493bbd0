#include "vyxlib/LargePages.h"

// Large pages need a privilege that a user's program does not hold.
void AdviseLargePages(void*, std::size_t) {}
