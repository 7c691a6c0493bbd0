/*
 * Accumulates leading decimal digits, stopping at the first byte that is not one.
 */
#include "utility/NumberText.h"

unsigned ParseUnsigned(const char* text)
{
    unsigned value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10u + static_cast<unsigned>(*text - '0');
    return value;
}
