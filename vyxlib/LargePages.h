#pragma once
// Large blocks of the model are touched page by page once; where the system
// offers large pages on request, asking for them saves most of that cost.
#include <cstddef>

// Asks for large pages for the block; nothing happens where there are none to ask for.
void AdviseLargePages(void* data, std::size_t size);
