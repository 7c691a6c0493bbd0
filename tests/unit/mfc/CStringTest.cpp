/*
 * Checks the CString class: copying input rather than keeping the caller's pointer, appending with
 * a count, and Format building text of any length, even from its own buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "mfc/CString.h"

namespace {

TEST(CString, HoldsCopiesAndGrows)
{
    CString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_STREQ(empty, "");
    CString null(static_cast<const char*>(nullptr));
    EXPECT_EQ(null.GetLength(), 0);

    char source[] = "abc";
    CString text(source);
    // Changing the source after construction must not touch the CString, which shows the text was
    // copied in.
    source[0] = 'X';
    EXPECT_EQ(text, "abc");
    text += "de";
    text += 'f';
    EXPECT_EQ(text, "abcdef");
    EXPECT_EQ(text.GetLength(), 6);
    text.Empty();
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, AppendTakesAtMostTheCountAndStopsAtTheEnd)
{
    struct Case {
        const char* text;
        int length;
        const char* result;
    };
    // A count longer than the text stops at its terminator, and a zero count, a negative count or
    // a null text all leave "x" as it was.
    const Case cases[] = {{"hello", 3, "xhel"}, {"hi", 10, "xhi"}, {"hi", 0, "x"}, {"hi", -1, "x"}, {nullptr, 4, "x"}};
    for (const Case& c : cases) {
        CString s("x");
        s.Append(c.text, c.length);
        EXPECT_EQ(s, c.result) << (c.text ? c.text : "null") << " " << c.length;
    }
}

TEST(CString, FormatHasNoLengthLimitAndMayReadItself)
{
    CString s;
    std::string long_(5000, 'a');
    s.Format("%s-%d", long_.c_str(), 7);
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_EQ(std::string(s.GetString()).substr(4998), "aa-7");

    CString t("abc");
    // Both arguments point into t's own buffer while Format rewrites it.
    t.Format("%s%s", t.GetString(), t.GetString());
    EXPECT_EQ(t, "abcabc");
    // The pointer one past the start aims into t's own storage, so assignment must read it before
    // replacing it.
    t = t.GetString() + 1;
    EXPECT_EQ(t, "bcabc");
}
}  // namespace
