#include <cmath>
#include <cstdio>
#include <cstring>

#include "utility/NumberText.h"

namespace {

// Shared by FormatThousands and FormatFraction; holds the widest result of
// either for 32-bit inputs ("-2,147,483,648", "-2147483648.0000000000").
char g_numberText[40];

}  // namespace

const char* FormatThousands(int value)
{
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", value);
    // Built from the end backwards.
    char* p = g_numberText + sizeof g_numberText - 1;
    *p = '\0';
    int inGroup = 0;
    for (int i = length - 1; i >= 0; --i) {
        const bool isDigit = digits[i] >= '0' && digits[i] <= '9';
        if (isDigit && inGroup == 3) {
            *--p = ',';
            inGroup = 0;
        }
        *--p = digits[i];
        if (isDigit) ++inGroup;
    }
    // The text starts where it was finished, so move it to the buffer's start.
    std::memmove(g_numberText, p, std::strlen(p) + 1);
    return g_numberText;
}

const char* FormatFraction(int numerator, int denominator)
{
    if (denominator == 0) {
        g_numberText[0] = '\0';
        return g_numberText;
    }
    // 64 bits: the scale of a large denominator passes 2^31, and so does the
    // absolute value of INT_MIN.
    long long value = numerator;
    const char* sign = "";
    if (value < 0) {
        sign = "-";
        value = -value;
    }
    long long scale = 1;
    while (scale < denominator) scale *= 10;
    const long long whole = value / denominator;
    const long long remainder = value % denominator;
    const long long digits =
        std::llround(static_cast<double>(scale) / denominator * static_cast<double>(remainder)) % scale;

    // scale + digits keeps the leading zeros; its leading '1' becomes the dot.
    char fraction[24];
    std::snprintf(fraction, sizeof fraction, "%lld", scale + digits);
    fraction[0] = '.';
    std::snprintf(g_numberText, sizeof g_numberText, "%s%lld%s", sign, whole, fraction);
    return g_numberText;
}

const char* FormatFractionTo(int numerator, int denominator, char* out)
{
    const char* text = FormatFraction(numerator, denominator);
    if (!out) return text;
    std::strcpy(out, text);
    return out;
}
