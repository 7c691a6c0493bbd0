/*
 * Tests the 8.3 short-name checks, which return 1 or 0. IsValid83Component tests a single name.
 * IsValid83Path tests each part of a path that follows a backslash.
 */
#include <gtest/gtest.h>

#include "utility/PathHelpers.h"

namespace {

struct ShortNameCase {
    const char* text;
    int expected;
};

TEST(IsValid83Component, AcceptsEightDotThreeOnly)
{
    // Up to eight characters before a dot and one to three after it, with at most one dot. "A."
    // fails, while ".ABC" and the empty name pass. This check accepts blanks and lower case.
    const ShortNameCase cases[] = {
        {"README.TXT", 1}, {"LONGNAME1.TXT", 0}, {"A.B.C", 0}, {"A.", 0},
        {".ABC", 1},       {"ABCDEFGH", 1},      {"ABCDEFGHI", 0}, {"ABCDEFGH.TXTX", 0},
        {"", 1},           {"a b.c", 1},
    };
    for (const ShortNameCase& c : cases) EXPECT_EQ(IsValid83Component(c.text), c.expected) << c.text;
}

TEST(IsValid83Path, TestsEveryPartAfterABackslash)
{
    const ShortNameCase cases[] = {
        {"C:\\DOS\\README.TXT", 1},
        {"C:\\DOS\\A+B.TXT", 0},
        {"C:\\LONGNAME1\\A.TXT", 0},
        {"C:\\DOS\\LONGNAME1.TXT", 0},
        {"C:\\MY DOCS\\A.TXT", 0},
        {"C:\\DOS\\A,B", 0},
        {"C:\\DOS\\A@B", 0},
        {"C:\\DOS\\A=B", 0},
        {"C:\\DOS\\A[1]", 0},
        {"C:\\DOS\\A;1", 0},
        {"C:\\DOS\\A:B", 0},
        {"C:\\DOS\\A\"B", 0},
        {"C:\\DOS\\A<B>", 0},
        {"C:\\DOS\\A?", 0},
        {"C:\\DOS\\A|B", 0},
        {"C:\\DOS\\A*", 0},
        // Text before the first backslash is no part.
        {"LONGDRIVE:\\A.TXT", 1},
        {"C:\\", 1},
        {"FILE.TXT", 1},
        // Without a backslash the whole text is the part, drive included.
        {"C:FILE.TXT", 0},
        {"C:\\DOS\\-_~!#$%&'(){}^.TXT", 0},
        {"C:\\DOS\\-_~!#$%&.(){", 1},
    };
    // Besides lengths, each part is checked for blanks and for the characters + , @ = [ ] ; : " <
    // > ? | *. The last two cases differ only in length: 14 characters before the dot fail, while
    // 8 before and 3 after pass.
    for (const ShortNameCase& c : cases) EXPECT_EQ(IsValid83Path(c.text), c.expected) << c.text;
}

}  // namespace
