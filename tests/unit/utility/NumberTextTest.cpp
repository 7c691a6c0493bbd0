/*
 * Tests ParseUnsigned and the number-to-text helpers against tables of inputs and expected text.
 * FormatByTolerance writes into a caller buffer of a given byte count, choosing how many decimals
 * to print from the tolerance and cutting what does not fit. FormatThousands and FormatFraction
 * return one shared buffer, so each call overwrites the text an earlier call returned.
 * FormatFractionTo also fills that shared buffer, writes the caller's buffer when one is given,
 * and otherwise returns the shared one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "utility/NumberText.h"

namespace {

TEST(ParseUnsigned, AddsUpLeadingDigitsWrappingIn32Bits)
{
    // Only leading decimal digits count; a sign, a leading blank or no digit gives 0. The sum
    // wraps modulo 2^32, so 4294967296 gives 0 and 4294967297 gives 1.
    const struct {
        const char* text;
        unsigned expected;
    } cases[] = {
        {"123abc", 123u}, {"-5", 0u},          {" 7", 0u},
        {"", 0u},         {"007", 7u},         {"4294967295", 4294967295u},
        {"4294967296", 0u}, {"4294967297x", 1u}, {"12.9", 12u},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseUnsigned(c.text), c.expected) << c.text;
}

struct ToleranceCase {
    double value;
    double tolerance;
    // The byte count FormatByTolerance may use, terminator included.
    unsigned size;
    const char* expected;
};

TEST(FormatByTolerance, PrintsAsManyDecimalsAsTheToleranceCallsFor)
{
    // Decimals follow the tolerance: 0.001 gives three, so 1.23456 rounds to 1.235, and a
    // tolerance of 1 or more gives none, so 2.6 gives 3. Trailing zeros and a bare point are
    // dropped, as 2.5 and 3.0 at 0.01 show. A zero or negative tolerance prints 16 decimals. A
    // negative value rounding to nothing prints "0" at 0.01 but "-0" at 1.
    const ToleranceCase cases[] = {
        {1.23456, 0.001, 16, "1.235"},
        {-1.5, 0.1, 16, "-1.5"},
        {2.6, 1, 16, "3"},
        {2.5, 0.01, 16, "2.5"},
        {3.0, 0.01, 16, "3"},
        {-0.0001, 0.01, 16, "0"},
        {-0.3, 1, 16, "-0"},
        {0.0, 0.01, 16, "0"},
        {2.4, 5, 16, "2"},
        {-2.6, 1, 16, "-3"},
        // The table's entries met exactly: 0.5 gives 1 decimal, 0.1 gives 1,
        // 0.05 gives 2, 1e-10 gives 10, and no tolerance more than 16.
        {0.123456789012345, 0.5, 32, "0.1"},
        {0.123456789012345, 0.1, 32, "0.1"},
        {0.123456789012345, 0.05, 32, "0.12"},
        {0.123456789012345, 0.01, 32, "0.12"},
        {0.123456789012345, 0.0099, 32, "0.123"},
        {0.123456789012345, 1e-10, 32, "0.123456789"},
        {0.1234567890123456, 1e-11, 32, "0.12345678901"},
        {1.0 / 3.0, 0, 32, "0.3333333333333333"},
        {1.0 / 3.0, -1, 32, "0.3333333333333333"},
        {1.0 / 3.0, 1e-15, 32, "0.333333333333333"},
        // Beyond the int range the whole number is still printed in full.
        {3e9, 1, 16, "3000000000"},
        {-3e9, 1, 16, "-3000000000"},
    };
    for (const ToleranceCase& c : cases) {
        char out[32];
        EXPECT_EQ(FormatByTolerance(c.value, c.tolerance, out, c.size), out);
        EXPECT_STREQ(out, c.expected) << c.value << " / " << c.tolerance;
    }
}

TEST(FormatByTolerance, CutsToTheRoomWithoutWritingPastIt)
{
    // Room 4 leaves three characters, so 123.456 keeps "123" and -123.456 keeps "-12". Room 1
    // leaves only the terminator, and 1e300 in room 8 keeps its first seven digits.
    const ToleranceCase cases[] = {
        {123.456, 0.01, 4, "123"},
        {-123.456, 0.01, 4, "-12"},
        {123456.0, 1, 4, "123"},
        {-123456.0, 1, 4, "-12"},
        {1.5, 0.1, 1, ""},
        {-1.5, 0.1, 1, ""},
        {-1.5, 0.1, 2, "-"},
        {1e300, 0.1, 8, "1000000"},
        {-1e300, 1e-15, 8, "-100000"},
    };
    for (const ToleranceCase& c : cases) {
        char frame[48];
        std::memset(frame, 'G', sizeof frame);
        FormatByTolerance(c.value, c.tolerance, frame, c.size);
        EXPECT_STREQ(frame, c.expected) << c.value << " in " << c.size;
        // Every byte from the given size to the end of frame must still be the 'G' fill.
        EXPECT_EQ(std::string(frame + c.size, sizeof frame - c.size), std::string(sizeof frame - c.size, 'G'))
            << c.value << " in " << c.size;
    }
}

TEST(FormatThousands, GroupsDigitsByThree)
{
    // Commas go every three digits from the right, after any minus sign, and INT_MIN and INT_MAX
    // come out whole.
    const struct {
        int value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-123, "-123"},
        {-123456, "-123,456"},
        {INT_MAX, "2,147,483,647"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& c : cases) EXPECT_STREQ(FormatThousands(c.value), c.expected) << c.value;
}

TEST(FormatFraction, PrintsAsManyDecimalsAsTheDenominatorNeeds)
{
    // The decimal count is the number of digits in denominator - 1: 4 gives 3, so one decimal, and
    // 7/4 = 1.75 prints 1.8. 101 gives 100, so three decimals: 3/101 = 0.0297 prints 0.030. A
    // denominator of 1 gives no decimals but keeps the point, as in "5.". Trailing zeros stay
    // ("2.50"), and a zero denominator gives empty text.
    const struct {
        int numerator;
        int denominator;
        const char* expected;
    } cases[] = {
        {7, 4, "1.8"},
        {1, 3, "0.3"},
        {5, 100, "0.05"},
        {250, 100, "2.50"},
        {-7, 4, "-1.8"},
        {5, 1, "5."},
        {1, 0, ""},
        {3, 10, "0.3"},
        {3, 101, "0.030"},
        {0, 7, "0.0"},
        {2, 3, "0.7"},
        {1, 8, "0.1"},
        {1, 16, "0.06"},
        {INT_MIN, 1, "-2147483648."},
        {INT_MAX, INT_MAX - 1, "1.0000000005"},
        {1, INT_MAX, "0.0000000005"},
        {-1, 1000000000, "-0.000000001"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(FormatFraction(c.numerator, c.denominator), c.expected) << c.numerator << "/" << c.denominator;
}

TEST(FormatFraction, SharesOneBufferWithFormatThousands)
{
    const char* thousands = FormatThousands(1234567);
    EXPECT_STREQ(thousands, "1,234,567");
    const char* fraction = FormatFraction(7, 4);
    // The fraction text landed in the same buffer the thousands text used, so both pointers now
    // show "1.8".
    EXPECT_EQ(fraction, thousands);
    EXPECT_STREQ(thousands, "1.8");
    FormatThousands(-1000);
    EXPECT_STREQ(fraction, "-1,000");

    char out[32] = "junk";
    EXPECT_EQ(FormatFractionTo(250, 100, out), out);
    EXPECT_STREQ(out, "2.50");
    EXPECT_STREQ(fraction, "2.50");
    // With a null output only the shared buffer is written, and its address is returned.
    EXPECT_EQ(FormatFractionTo(1, 3, nullptr), fraction);
    EXPECT_STREQ(fraction, "0.3");
}

}  // namespace
