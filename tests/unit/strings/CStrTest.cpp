/*
 * Checks CStr through its public calls, each test building fresh objects. The areas covered are
 * trimming, extraction that never reads outside the text, Format with long output and with
 * arguments taken from the string being rewritten, assignment from its own buffer, case change
 * that leaves a non-ASCII byte alone, and an erase that only happens when the range fits.
 */
#include <gtest/gtest.h>

#include <string>

#include "translator/CStr.h"

namespace {

TEST(CStr, TrimsBlanksTabsAndLineEnds)
{
    CStr s("\t x\r\n");
    s.Trim();
    EXPECT_STREQ(s.GetString(), "x");
    CStr blank(" \t");
    blank.Trim();
    EXPECT_STREQ(blank.GetString(), "");
    CStr inner("  a b  ");
    inner.TrimLeft();
    EXPECT_STREQ(inner.GetString(), "a b  ");
    inner.TrimRight();
    EXPECT_STREQ(inner.GetString(), "a b");
}

TEST(CStr, ExtractionsStayInsideTheText)
{
    CStr s("abcdef");
    // GetAt outside 0 to length - 1 returns 0; index 6 is the terminator's position in a
    // six-character text.
    EXPECT_EQ(s.GetAt(-1), 0);
    EXPECT_EQ(s.GetAt(6), 0);
    EXPECT_EQ(s.GetAt(2), 'c');
    EXPECT_STREQ(s.Left(0).GetString(), "");
    EXPECT_STREQ(s.Left(99).GetString(), "abcdef");
    // A negative count in Mid means the rest of the text, and a count past the end is clamped, so
    // Mid(2, 99) gives the same "cdef".
    EXPECT_STREQ(s.Mid(2, -1).GetString(), "cdef");
    EXPECT_STREQ(s.Mid(2, 2).GetString(), "cd");
    EXPECT_STREQ(s.Mid(2, 99).GetString(), "cdef");
    EXPECT_STREQ(s.Mid(6, 1).GetString(), "");
    EXPECT_STREQ(s.Right(2).GetString(), "ef");
    EXPECT_STREQ(s.Right(0).GetString(), "");
}

TEST(CStr, FormatHasNoLengthLimitAndMayUseItsOwnText)
{
    std::string big(10000, 'x');
    CStr s;
    s.Format("%s", big.c_str());
    EXPECT_EQ(s.GetLength(), 10000);
    s = "abc";
    // Both arguments point into the text being replaced, so this passes only if Format finishes
    // building the new text before it drops the old one.
    s.Format("%s-%s", s.GetString(), s.GetString());
    EXPECT_STREQ(s.GetString(), "abc-abc");
    s.Format("%d%%", 42);
    EXPECT_STREQ(s.GetString(), "42%");
}

TEST(CStr, AssignmentAndCaseAndErase)
{
    CStr s("Hello");
    s = s.GetString() + 1;  // a pointer into itself
    EXPECT_STREQ(s.GetString(), "ello");
    s = s;
    EXPECT_STREQ(s.GetString(), "ello");
    s = 'Z';
    EXPECT_EQ(s.GetLength(), 1);
    CStr mixed("aB\xC4z");
    mixed.MakeUpper();
    EXPECT_STREQ(mixed.GetString(), "AB\xC4Z");
    mixed.MakeLower();
    EXPECT_STREQ(mixed.GetString(), "ab\xC4z");
    CStr e("abcdef");
    // Start 4 plus count 3 is 7, past the length 6, so nothing is erased and 0 is returned; 3 + 3
    // = 6 fits, and the count erased is returned.
    EXPECT_EQ(e.EraseIfFits(4, 3), 0);
    EXPECT_STREQ(e.GetString(), "abcdef");
    EXPECT_EQ(e.EraseIfFits(3, 3), 3);
    EXPECT_STREQ(e.GetString(), "abc");
    // A null pointer gives an empty string.
    CStr null(static_cast<const char*>(nullptr));
    EXPECT_STREQ(null.GetString(), "");
}

}  // namespace
