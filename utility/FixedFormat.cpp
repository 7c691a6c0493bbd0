#include "utility/FixedFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Below this the millionths of a value fit 64 bits.
constexpr double kFastLimit = 1e12;

// The common case without the general conversion: a finite double under
// kFastLimit is exactly m / 2^shift, so rounding it to millionths (ties to
// even, like "%f") is integer arithmetic on m * 10^6.
int FormatFixedSmall(double value, char* buffer)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FFu);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) mantissa |= std::uint64_t{1} << 52;  // a denormal has no hidden bit
    const int shift = 1075 - (biased != 0 ? biased : 1);  // at least 13 below kFastLimit
    std::uint64_t millionths = 0;
    // From 2^74 on the product (under 2^73) is below half a unit: zero.
    if (shift < 74) {
        const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 1000000u;
        const unsigned __int128 one = static_cast<unsigned __int128>(1) << shift;
        const unsigned __int128 rest = scaled & (one - 1);
        const unsigned __int128 half = one >> 1;
        millionths = static_cast<std::uint64_t>(scaled >> shift);
        if (rest > half || (rest == half && (millionths & 1u))) ++millionths;
    }
    char* out = buffer;
    if (std::signbit(value)) *out++ = '-';
    out = std::to_chars(out, buffer + kFixedBufferSize, millionths / 1000000u).ptr;
    *out++ = '.';
    std::uint32_t decimals = static_cast<std::uint32_t>(millionths % 1000000u);
    for (int i = 5; i >= 0; --i) {
        out[i] = static_cast<char>('0' + decimals % 10u);
        decimals /= 10u;
    }
    out += 6;
    *out = '\0';
    return static_cast<int>(out - buffer);
}

}  // namespace

int FormatFixed(double value, char* buffer)
{
    if (std::fabs(value) < kFastLimit) return FormatFixedSmall(value, buffer);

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
