#include "utility/NumberRead.h"

#include <charconv>
#include <climits>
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

}  // namespace

double ReadDouble(const char* text)
{
    if (!text) return 0.0;
    const char* p = SkipSpace(text);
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
