/*
 * Compares two texts byte by byte, folding only ASCII a to z to upper case; both must end
 * together.
 */
#include "utility/NoCase.h"

namespace {
unsigned char Folded(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}
}  // namespace

bool EqualsNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        if (Folded(*a) != Folded(*b)) return false;
        if (*a == '\0') return true;
    }
}
