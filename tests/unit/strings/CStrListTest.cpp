/*
 * Checks SplitString and CStrList: splitting text on a set of delimiter characters, searching,
 * reading outside the list, setting in place and two sort orders. Joined renders a list as
 * '|'-separated fields so each expectation is one string.
 */
#include <gtest/gtest.h>

#include "translator/CStrList.h"

namespace {

std::string Joined(const CStrList& list)
{
    std::string out;
    for (int i = 0; i < list.GetCount(); ++i) out += std::string(i ? "|" : "") + list.GetAt(i);
    return out;
}

TEST(SplitString, AppendsNonEmptyFields)
{
    struct Case {
        const char* text;
        const char* delimiters;
        const char* fields;
        int count;
    } cases[] = {
        {"  a  b ", " ", "a|b", 2},
        {",,", ",", "", 0},
        {"", ",", "", 0},
        {"1.5,,2", ",", "1.5|2", 2},
        {"x\ty z\r\n", " \t\r\n", "x|y|z", 3},
        {"N1-U1-3", " -", "N1|U1|3", 3},
        {"U1-7", "-", "U1|7", 2},
        {"-a--b-", "-", "a|b", 2},
        {"a\xFF" "b\xFF", "\xFF", "a|b", 2},
        {"a b\tc", "\t ", "a|b|c", 3},
    };
    // SplitString appends to the list and treats each delimiter character on its own. It skips
    // empty fields, so runs of delimiters and delimiters at the ends add nothing, and bytes above
    // 0x7F also work as delimiters.
    for (const Case& c : cases) {
        CStrList list;
        SplitString(c.text, c.delimiters, list);
        EXPECT_EQ(list.GetCount(), c.count) << c.text;
        EXPECT_EQ(Joined(list), c.fields) << c.text;
    }
    CStrList kept;
    kept.Add("old");
    SplitString("new", " ", kept);
    EXPECT_EQ(Joined(kept), "old|new");
}

// An empty delimiter set first clears the list, removing the five z entries, then makes each
// character a field, the comma included.
TEST(SplitString, EmptyDelimiterSetReplacesWithCharacters)
{
    CStrList list;
    for (int i = 0; i < 5; ++i) list.Add("z");
    SplitString("a,b", "", list);
    EXPECT_EQ(Joined(list), "a|,|b");
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(CStrList, FindGetAtAndSorts)
{
    CStrList list;
    list.Add("a");
    list.Add("b");
    list.Add("b");
    // Find searches from the given start, case-sensitively, and gives -1 past the last match;
    // GetAt outside the list gives an empty string.
    EXPECT_EQ(list.Find("b", 0), 1);
    EXPECT_EQ(list.Find("b", 2), 2);
    EXPECT_EQ(list.Find("b", 3), -1);
    EXPECT_EQ(list.Find("B", 0), -1);
    EXPECT_STREQ(list.GetAt(3), "");
    EXPECT_STREQ(list.GetAt(-1), "");
    list.SetAt(0, "c");
    list.SetAtChar(1, 'd');
    EXPECT_EQ(Joined(list), "c|d|b");

    CStrList numbers;
    numbers.Add("10");
    numbers.Add("9");
    numbers.Add("x");
    numbers.SortNumeric();
    // SortNumeric orders 9 before 10 and puts x first, while Sort compares bytes, so 10 precedes
    // 9.
    EXPECT_EQ(Joined(numbers), "x|9|10");
    numbers.Sort();
    EXPECT_EQ(Joined(numbers), "10|9|x");

    CStrList bytes;
    bytes.Add("\xE4");
    bytes.Add("z");
    bytes.Sort();  // bytes compare as unsigned
    EXPECT_EQ(Joined(bytes), "z|\xE4");
}

}  // namespace
