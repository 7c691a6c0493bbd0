#include "utility/BoundedText.h"

#include <cstring>

char* CopyText(char* dst, std::size_t size, const char* src)
{
    if (size == 0) return dst;
    std::size_t length = 0;
    while (length + 1 < size && src[length] != '\0') ++length;
    // memmove: callers may copy a text onto itself or onto an overlapping part.
    std::memmove(dst, src, length);
    dst[length] = '\0';
    return dst;
}

char* AppendText(char* dst, std::size_t size, const char* src)
{
    std::size_t used = 0;
    while (used < size && dst[used] != '\0') ++used;
    if (used >= size) return dst;
    CopyText(dst + used, size - used, src);
    return dst;
}
