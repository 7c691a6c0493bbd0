/*
 * Tests two in-place rewrites of a list of NUL-ended names closed by an empty name. QuoteNameList
 * wraps each name in double quotes and separates them by blanks. SpaceSeparateNulList turns the
 * NULs between names into blanks and returns a pointer to the new terminator. NulList builds each
 * input with spare room after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "utility/NameLists.h"

namespace {

// A list of NUL-ended names ended by an empty name, in a buffer with room
// for the quoted form.
std::vector<char> NulList(std::initializer_list<const char*> names)
{
    std::vector<char> list;
    for (const char* name : names) {
        list.insert(list.end(), name, name + std::strlen(name));
        list.push_back('\0');
    }
    list.push_back('\0');
    // Quoting adds three bytes per name (two quotes and a separator or the final NUL). For "a","b"
    // the five bytes a\0b\0\0 grow to eight, so doubling the size plus 8 is always enough. The '#'
    // fill shows any output left without a terminator.
    list.resize(list.size() * 2 + 8, '#');
    return list;
}

TEST(QuoteNameList, QuotesEachNameAndSeparatesThemByBlanks)
{
    const struct {
        std::initializer_list<const char*> names;
        const char* expected;
    } cases[] = {
        {{"a", "b"}, "\"a\" \"b\""},
        {{"one"}, "\"one\""},
        {{"C:\\dir", "a b.txt", "c.txt"}, "\"C:\\dir\" \"a b.txt\" \"c.txt\""},
    };
    for (const auto& c : cases) {
        std::vector<char> list = NulList(c.names);
        QuoteNameList(list.data());
        EXPECT_STREQ(list.data(), c.expected);
    }
}

TEST(QuoteNameList, LeavesAnEmptyListAlone)
{
    // The literal stores NUL, 'x', NUL. The leading NUL makes the list empty, and the 'x' check
    // shows nothing after it is rewritten.
    char list[] = "\0x";
    QuoteNameList(list);
    EXPECT_EQ(list[0], '\0');
    EXPECT_EQ(list[1], 'x');
}

TEST(SpaceSeparateNulList, JoinsTheNamesInPlaceAndPointsAtTheEnd)
{
    const struct {
        std::initializer_list<const char*> names;
        const char* expected;
    } cases[] = {
        {{"a", "b"}, "a b"},
        {{"one"}, "one"},
        {{"C:\\dir", "x.txt", "y.txt"}, "C:\\dir x.txt y.txt"},
    };
    for (const auto& c : cases) {
        std::vector<char> list = NulList(c.names);
        char* end = SpaceSeparateNulList(list.data());
        EXPECT_STREQ(list.data(), c.expected);
        EXPECT_EQ(end, list.data() + std::strlen(c.expected));
    }
    // For an empty list the returned end is the buffer's own start.
    char empty[] = "\0";
    EXPECT_EQ(SpaceSeparateNulList(empty), empty);
}

}  // namespace
