#include "utility/NumberRead.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipSpace(const char* p)
{
    while (IsSpace(*p)) ++p;
    return p;
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

// Every power of ten up to 10^22 is an exact double.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactMantissaLimit = std::uint64_t(1) << 53;

// The common case of a layout file: a signed decimal of at most 19 digits
// and no exponent. When its digits make an integer m <= 2^53 and it has at
// most 22 digits after the point, the value is m / 10^k of two exact doubles,
// and the one IEEE division rounds the true value correctly: what the general
// conversion gives too, at a fraction of its cost. Needs plain double
// arithmetic (no wider intermediate precision). False leaves the text to the
// general conversion.
bool ReadPlainDecimal(const char* p, double& value, const char*& end)
{
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    std::uint64_t mantissa = 0;  // may wrap past 19 digits, which are refused below
    int digits = 0, fraction = 0;
    for (; IsDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    if (*p == '.')
        for (++p; IsDigit(*p); ++p, ++fraction) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    digits += fraction;
    if (digits == 0 || digits > 19 || *p == 'e' || *p == 'E') return false;
    if (mantissa > kExactMantissaLimit || fraction > 22) return false;
    value = static_cast<double>(mantissa) / kExactPowers[fraction];
    if (negative) value = -value;
    end = p;
    return true;
#else
    (void)p;
    (void)value;
    (void)end;
    return false;
#endif
}

// Any decimal, through the standard conversion of the digits found.
double ReadGeneralDecimal(const char* p, const char*& end)
{
    end = p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    const char* start = p;
    const char* q = p;
    long long intDigits = 0, leadingZeros = 0, fracZeros = 0;
    bool nonzeroSeen = false;
    while (IsDigit(*q)) {
        if (*q != '0') nonzeroSeen = true;
        if (nonzeroSeen) ++intDigits; else ++leadingZeros;
        ++q;
    }
    bool anyDigits = q > start;
    if (*q == '.') {
        const char* f = q + 1;
        while (IsDigit(*f)) {
            if (!nonzeroSeen) {
                if (*f == '0') ++fracZeros; else nonzeroSeen = true;
            }
            ++f;
        }
        if (f > q + 1) anyDigits = true;
        if (anyDigits) q = f;
    }
    if (!anyDigits) return 0.0;
    long long exponent = 0;
    if (*q == 'e' || *q == 'E') {
        const char* e = q + 1;
        bool expNegative = false;
        if (*e == '+' || *e == '-') {
            expNegative = (*e == '-');
            ++e;
        }
        if (IsDigit(*e)) {
            while (IsDigit(*e)) {
                if (exponent < 100000000) exponent = exponent * 10 + (*e - '0');
                ++e;
            }
            if (expNegative) exponent = -exponent;
            q = e;
        }
    }
    end = q;
    double value = 0.0;
    auto result = std::from_chars(start, q, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: decide by the decimal magnitude.
        long long magnitude = intDigits > 0 ? intDigits + exponent : exponent - fracZeros;
        value = magnitude > 0 ? HUGE_VAL : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double ReadDouble(const char* text)
{
    const char* end = text;
    return ReadDouble(text, &end);
}

double ReadDouble(const char* text, const char** end)
{
    *end = text;
    if (!text) return 0.0;
    const char* p = SkipSpace(text);
    double value;
    if (ReadPlainDecimal(p, value, *end)) return value;
    value = ReadGeneralDecimal(p, *end);
    if (*end == p) *end = text;
    return value;
}

int ReadIntInBase(const char* text, int base)
{
    if (!text) return 0;
    const char* p = SkipSpace(text);
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    if (base == 0) {
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16) {
            base = 16;
            p += 2;
        } else if (p[0] == '0') {
            base = 8;
        } else {
            base = 10;
        }
    } else if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16) {
        p += 2;
    }
    if (base < 2 || base > 36) return 0;
    long long value = 0;
    const long long limit = static_cast<long long>(INT_MAX) + 1;
    for (; DigitValue(*p) < base; ++p) {
        value = value * base + DigitValue(*p);
        if (value > limit) value = limit;
    }
    if (negative) return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int ReadInt(const char* text) { return ReadIntInBase(text, 10); }
