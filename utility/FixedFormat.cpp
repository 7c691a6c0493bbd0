#include "utility/FixedFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>

int FormatFixed(double value, char* buffer)
{
    if (std::isnan(value) || std::isinf(value)) {
        // The C runtime's spelling of the values to_chars has no fixed form for.
        const char* text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                             : (value < 0 ? "-inf" : "inf");
        std::strcpy(buffer, text);
        return static_cast<int>(std::strlen(text));
    }
    auto result = std::to_chars(buffer, buffer + kFixedBufferSize - 1, value,
                                std::chars_format::fixed, 6);
    *result.ptr = '\0';
    return static_cast<int>(result.ptr - buffer);
}

void AppendFixed(std::string& out, double value)
{
    char buffer[kFixedBufferSize];
    int length = FormatFixed(value, buffer);
    out.append(buffer, static_cast<size_t>(length));
}
