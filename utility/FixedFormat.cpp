#include "utility/FixedFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Below this the millionths of a value fit 64 bits.
constexpr double kFastLimit = 1e12;

// "00" to "99": two digits per lookup halves the divisions.
constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

void PutPair(char* out, std::uint64_t value) { std::memcpy(out, kDigitPairs + 2 * value, 2); }

// The whole part: most coordinates have up to four digits.
char* WriteWhole(std::uint64_t whole, char* out)
{
    if (whole < 10) {
        *out = static_cast<char>('0' + whole);
        return out + 1;
    }
    if (whole < 100) {
        PutPair(out, whole);
        return out + 2;
    }
    if (whole < 1000) {
        *out = static_cast<char>('0' + whole / 100);
        PutPair(out + 1, whole % 100);
        return out + 3;
    }
    if (whole < 10000) {
        PutPair(out, whole / 100);
        PutPair(out + 2, whole % 100);
        return out + 4;
    }
    return std::to_chars(out, out + 20, whole).ptr;
}

// The common case without the general conversion: a finite double under
// kFastLimit is exactly m / 2^shift, so rounding it to millionths (ties to
// even, like "%f") is integer arithmetic on m * 10^6.
char* WriteFixedSmall(double value, char* out)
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
        // Adding half a unit less one, plus the kept unit's low bit, makes
        // the truncating shift round to nearest with ties to even.
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        const unsigned __int128 odd = (scaled >> shift) & 1u;
        millionths = static_cast<std::uint64_t>((scaled + (half - 1) + odd) >> shift);
    }
    // Signs come in no order: a store and a step beat a mispredicted branch.
    *out = '-';
    out += bits >> 63;
    const std::uint64_t whole = millionths / 1000000u;
    out = WriteWhole(whole, out);
    *out = '.';
    const auto decimals = static_cast<std::uint32_t>(millionths - whole * 1000000u);
    const std::uint32_t low4 = decimals % 10000u;
    PutPair(out + 1, decimals / 10000u);
    PutPair(out + 3, low4 / 100u);
    PutPair(out + 5, low4 % 100u);
    return out + 7;
}

}  // namespace

char* WriteFixed(double value, char* out)
{
    if (std::fabs(value) < kFastLimit) return WriteFixedSmall(value, out);

    if (std::isnan(value) || std::isinf(value)) {
        // The C runtime's spelling of the values to_chars has no fixed form for.
        const char* text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                             : (value < 0 ? "-inf" : "inf");
        const size_t length = std::strlen(text);
        std::memcpy(out, text, length);
        return out + length;
    }
    return std::to_chars(out, out + kFixedBufferSize - 1, value, std::chars_format::fixed, 6).ptr;
}

int FormatFixed(double value, char* buffer)
{
    char* end = WriteFixed(value, buffer);
    *end = '\0';
    return static_cast<int>(end - buffer);
}

void AppendFixed(std::string& out, double value)
{
    char buffer[kFixedBufferSize];
    out.append(buffer, static_cast<size_t>(WriteFixed(value, buffer) - buffer));
}
