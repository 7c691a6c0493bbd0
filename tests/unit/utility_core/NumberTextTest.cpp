#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <charconv>
#include <random>
#include <string>

#include "utility/FixedFormat.h"
#include "utility/NumberRead.h"

namespace {

TEST(ReadDouble, LongestDecimalPrefix)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"1.5", 1.5},       {"  -2.25xyz", -2.25}, {"+3", 3.0},       {".5", 0.5},
        {"5.", 5.0},        {"1e3", 1000.0},       {"1E-2", 0.01},    {"2e", 2.0},
        {"2e+", 2.0},       {"-.e1", 0.0},         {".", 0.0},        {"", 0.0},
        {"abc", 0.0},       {"0x10", 0.0},         {"inf", 0.0},      {"nan", 0.0},
        {"0.1", 0.1},       {"1e400", HUGE_VAL},   {"-1e400", -HUGE_VAL}, {"1e-400", 0.0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"\t\n7", 7.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDouble(c.text), c.value) << c.text;
    EXPECT_TRUE(std::signbit(ReadDouble("-1e-400")));
    EXPECT_TRUE(std::signbit(ReadDouble("-0")));
    EXPECT_EQ(ReadDouble(nullptr), 0.0);
    // A denormal is still in range.
    EXPECT_EQ(ReadDouble("4.9406564584124654e-324"), 4.9406564584124654e-324);
}

// The bit pattern of a double, so that a sign or a last-place difference shows.
std::uint64_t Bits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The value the standard conversion gives for the decimal in text, read as
// ReadDouble reads it: a leading sign is taken off first.
double StandardValue(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const size_t skip = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    double value = 0.0;
    std::from_chars(text.data() + skip, text.data() + text.size(), value, std::chars_format::general);
    return negative ? -value : value;
}

TEST(ReadDouble, CorrectlyRoundedAtTheEdgesOfTheShortRoute)
{
    const struct {
        const char* text;
        std::uint64_t bits;
    } cases[] = {
        {"0.1", 0x3FB999999999999Aull},
        {"-0.3", 0xBFD3333333333333ull},
        {"1071.4526", 0x4090BDCF765FD8AEull},
        {"9007199254740992", 0x4340000000000000ull},    // 2^53: the largest exact mantissa
        {"9007199254740993", 0x4340000000000000ull},    // halfway: to even, below
        {"9007199254740995", 0x4340000000000002ull},    // halfway: to even, above
        {"900719925474099.3", 0x430999999999999Aull},
        {"0.9007199254740993", 0x3FECD2B297D889BDull},
        {"1234567890123456789", 0x43B12210F47DE981ull},  // 19 digits, beyond 2^53
        {"0.0000000000000000000001", 0x3B5E392010175EE6ull},  // 10^-22
        {"0.00000000000000000000001", 0x3B282DB34012B251ull}, // 10^-23, beyond the table
        {"5.", 0x4014000000000000ull},
        {"-.5", 0xBFE0000000000000ull},
        {"-0.000", 0x8000000000000000ull},
        {"+0", 0x0000000000000000ull},
        {"2.5e", 0x4004000000000000ull},
        {"-17.25E+1", 0xC065900000000000ull},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(ReadDouble(c.text)), c.bits) << c.text;
        EXPECT_EQ(Bits(ReadDouble(c.text)), Bits(StandardValue(c.text))) << c.text;
    }
}

TEST(ReadDouble, AgreesWithTheStandardConversionOnManyDecimals)
{
    std::mt19937_64 random(20261214);
    const char digits[] = "0123456789";
    for (int n = 0; n < 300000; ++n) {
        std::string text;
        const unsigned sign = static_cast<unsigned>(random() % 3);
        if (sign == 1) text += '-';
        if (sign == 2) text += '+';
        // Mostly short coordinates; some long enough to leave the short route.
        const int whole = static_cast<int>(random() % (n % 5 == 0 ? 21 : 7));
        const int fraction = static_cast<int>(random() % (n % 7 == 0 ? 26 : 8));
        for (int i = 0; i < whole; ++i) text += digits[random() % 10];
        if (random() % 5 != 0) {
            text += '.';
            for (int i = 0; i < fraction; ++i) text += digits[random() % 10];
        }
        // No digit before the exponent is no number (0), which the standard
        // conversion reports as an error.
        if (text.find_first_of(digits) == std::string::npos) continue;
        if (n % 11 == 0) text += "e" + std::to_string(static_cast<int>(random() % 60) - 30);
        ASSERT_EQ(Bits(ReadDouble(text.c_str())), Bits(StandardValue(text))) << text;
    }
}

TEST(ReadInt, DigitsOnlyAndSaturated)
{
    struct Case {
        const char* text;
        int base;
        int value;
    } cases[] = {
        {"42", 10, 42},          {" -7", 10, -7},           {"+8", 10, 8},
        {"1.9", 10, 1},          {"x", 10, 0},              {"", 10, 0},
        {"99999999999", 10, INT_MAX}, {"-99999999999", 10, INT_MIN},
        {"2147483647", 10, INT_MAX}, {"-2147483648", 10, INT_MIN},
        {"0x1F", 0, 31},         {"017", 0, 15},            {"19", 0, 19},
        {"ff00ff", 16, 0xFF00FF}, {"0xff", 16, 255},        {"08", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadIntInBase(c.text, c.base), c.value) << c.text;
    EXPECT_EQ(ReadInt("12abc"), 12);
}

std::string Fixed(double v)
{
    char buffer[kFixedBufferSize];
    int length = FormatFixed(v, buffer);
    EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
    return buffer;
}

// The general conversion, the reference for the short route.
std::string General(double v)
{
    char buffer[kFixedBufferSize];
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, v, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

TEST(FormatFixed, SpelledValues)
{
    EXPECT_EQ(Fixed(0.0), "0.000000");
    EXPECT_EQ(Fixed(-0.0), "-0.000000");
    EXPECT_EQ(Fixed(-1e-9), "-0.000000");
    EXPECT_EQ(Fixed(0.0000005), "0.000000");  // below the tie: the double is under 5e-7
    EXPECT_EQ(Fixed(0.5), "0.500000");
    EXPECT_EQ(Fixed(1e12), "1000000000000.000000");
    EXPECT_EQ(Fixed(-1e12), "-1000000000000.000000");
    EXPECT_EQ(Fixed(2.5e-6), "0.000003");  // the nearest double lies just above the tie
    std::string out = "x=";
    AppendFixed(out, 1.25);
    EXPECT_EQ(out, "x=1.250000");
}

// Values under 1e12 take an integer route to their six decimals; the general
// conversion is the reference, and the check runs in both builds because the
// route relies on the compiler's 128-bit integers.
TEST(FormatFixed, ShortRouteAgreesWithTheGeneralConversion)
{
    std::mt19937_64 random(777);
    std::uniform_real_distribution<double> wide(-1e12, 1e12);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<long long> ticks(-4000000000000LL, 4000000000000LL);
    std::uniform_int_distribution<int> exponents(-80, 39);
    int mismatches = 0;
    auto check = [&](double v) {
        if (Fixed(v) != General(v) && ++mismatches < 10) ADD_FAILURE() << General(v) << " vs " << Fixed(v);
    };
    for (int i = 0; i < 100000; ++i) {
        check(wide(random));
        check(std::ldexp(unit(random), exponents(random)));              // every binade the route covers
        check(static_cast<double>(ticks(random)) / 4096.0);              // exact ties below the sixth decimal
        check(static_cast<double>(ticks(random) % 2000000000) * 5e-7);  // near-ties at the sixth decimal
    }
    for (double v : {0.0, -0.0, 5e-324, -5e-324, 2.2250738585072014e-308, 0.0000005, 0.0000015, 0.0000025,
                     -0.0000005, 0.5, 999999.9999995, 1e12 - 0.0001, -(1e12 - 0.0001), std::nextafter(1e12, 0.0),
                     4503599627370495.5 / 8192.0, 9007199254740991.0 / 16384.0})
        check(v);
    EXPECT_EQ(mismatches, 0);
}

// Where the whole part gains a digit, where a sixth decimal rounds up into
// it, the sign, and the writer into a caller's buffer that leaves what
// follows the text alone.
TEST(FormatFixed, DigitCountBoundariesAndInPlaceWriting)
{
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {9.0, "9.000000"},
        {9.9999995, "9.999999"},   // the double lies just under the tie
        {9.9999996, "10.000000"},
        {-9.9999996, "-10.000000"},
        {99.99999951, "100.000000"},
        {999.9999996, "1000.000000"},
        {-999.9999996, "-1000.000000"},
        {9999.9999996, "10000.000000"},
        {10000.0, "10000.000000"},
        {99999.9999996, "100000.000000"},
        {122.0703125, "122.070312"},  // exact ties: even below, even above
        {366.2109375, "366.210938"},
        {-366.2109375, "-366.210938"},
        {1e-7, "0.000000"},
        {-1e-7, "-0.000000"},
        {4.9e-324, "0.000000"},
        {-4.9e-324, "-0.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fixed(c.value), c.text) << c.value;
        char buffer[kFixedBufferSize + 8];
        std::memset(buffer, '#', sizeof buffer);
        char* end = WriteFixed(c.value, buffer);
        EXPECT_EQ(std::string(buffer, end), c.text) << c.value;
        EXPECT_EQ(std::string(end, 4), "####") << c.value;
    }
    // Around each power of ten the short route can take, both signs.
    for (double p = 1; p <= 1e12; p *= 10) {
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), p - 5e-7, p - 4e-7, p - 6e-7}) {
            EXPECT_EQ(Fixed(v), General(v)) << v;
            EXPECT_EQ(Fixed(-v), General(-v)) << -v;
        }
    }
}

#ifndef _WIN32
std::string Printf(double v)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%f", v);
    return buffer;
}

// The C library's printf is the reference; the Windows build must agree with it
// without relying on its own runtime's printf, so this check runs natively.
TEST(FormatFixed, MatchesPrintfOnManyValues)
{
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> wide(-1e13, 1e13);
    std::uniform_real_distribution<double> small(-2.0, 2.0);
    std::uniform_int_distribution<long long> ticks(-2000000000LL, 2000000000LL);
    int mismatches = 0;
    auto check = [&](double v) {
        if (Fixed(v) != Printf(v) && ++mismatches < 10) ADD_FAILURE() << Printf(v) << " vs " << Fixed(v);
    };
    for (int i = 0; i < 200000; ++i) {
        check(wide(random));
        check(small(random));
        check(static_cast<double>(ticks(random)) / 128.0);       // exact binary ties
        check(static_cast<double>(ticks(random)) * 0.0000005);   // near-ties at the sixth decimal
        double bits;
        unsigned long long raw = random();
        std::memcpy(&bits, &raw, sizeof bits);
        if (std::isfinite(bits)) check(bits);
    }
    for (double v : {1e12 - 0.0000005, 1e12 + 0.0000005, 999999999999.9999995, 5e-324, -5e-324, DBL_MAX, -DBL_MAX, 1e300})
        check(v);
    EXPECT_EQ(mismatches, 0);
}
#endif

}  // namespace
