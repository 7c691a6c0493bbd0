/*
 * Tests three line splitters, SplitArgs, SplitCommandLine and TokenizeOnBlanks, by running each
 * over a table of lines. Each fills a null-terminated array of word pointers within a given slot
 * count, and the test checks the words, the closing null and that nothing lands past the slots. It
 * also covers SplitNulList on NUL-separated lists and FindFirstOf.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utility/CommandLine.h"

namespace {

using Splitter = int (*)(char*, char**, int);

// Adapters that turn the table's int slot count into the unsigned the splitters take, so all three
// fit the one Splitter type.
int SplitArgsInt(char* line, char** args, int slots) { return SplitArgs(line, args, static_cast<unsigned>(slots)); }
int TokenizeInt(char* line, char** args, int slots) { return TokenizeOnBlanks(line, args, static_cast<unsigned>(slots)); }

struct SplitCase {
    const char* name;
    Splitter split;
    std::string line;
    int slots;
    std::vector<std::string> expected;
};

TEST(Splitters, TableOfLines)
{
    // The slot count includes the closing null: with 2 slots only one word fits and it keeps the
    // rest of the line; with 8 slots nine words give seven, the last holding "7 8 9"; with 1 slot
    // there is no word at all.
    const SplitCase cases[] = {
        {"empty", SplitArgsInt, "", 8, {}},
        {"blanks only", SplitArgsInt, "   ", 8, {}},
        {"quotes of both kinds", SplitArgsInt, "a \"b c\" 'd e' f", 8, {"a", "b c", "d e", "f"}},
        {"double quote closes anywhere", SplitArgsInt, "\"ab\"cd", 8, {"ab", "cd"}},
        {"single quote closes only before a blank", SplitArgsInt, "'ab'cd", 8, {"'ab'cd"}},
        {"quote inside a word", SplitArgsInt, "a\"b c\"", 8, {"a\"b", "c\""}},
        {"two double quotes", SplitArgsInt, "\"\"", 8, {""}},
        {"two single quotes", SplitArgsInt, "''", 8, {""}},
        {"unclosed double quote", SplitArgsInt, "\"a b", 8, {"a b"}},
        {"double quote last", SplitArgsInt, "a \"", 8, {"a", ""}},
        {"limit keeps the rest", SplitArgsInt, "a b  c ", 2, {"a b  c "}},
        {"limit after a closing quote", SplitArgsInt, "'a b' c", 2, {"a b  c"}},
        {"one slot", SplitArgsInt, "a b", 1, {}},
        {"nine words", SplitArgsInt, "1 2 3 4 5 6 7 8 9", 8, {"1", "2", "3", "4", "5", "6", "7 8 9"}},
        {"tab is ordinary", SplitArgsInt, "a\tb", 8, {"a\tb"}},
        {"line feed stays", SplitArgsInt, "PORT 5000\n", 8, {"PORT", "5000\n"}},
        {"quoted path, pair", SplitCommandLine, "\"\"C:\\a b\\x.exe\"\" -o:y", 64, {"C:\\a b\\x.exe", "-o:y"}},
        {"quoted path, single", SplitCommandLine, "\"\"C:\\a b\\x.exe\" -o:y\"", 64, {"C:\\a b\\x.exe", "-o:y"}},
        {"two quotes only", SplitCommandLine, "\"\"", 64, {""}},
        {"plain command line", SplitCommandLine, "in.pkg -silent", 64, {"in.pkg", "-silent"}},
        {"tokens on any non-graphic byte", TokenizeInt, "a\tb", 8, {"a", "b"}},
        {"tokens keep the rest at the limit", TokenizeInt, "a b\tc d", 3, {"a", "b\tc d"}},
        {"high bytes separate", TokenizeInt, "a\xA0" "b", 8, {"a", "b"}},
    };
    for (const SplitCase& c : cases) {
        // A writable copy with its own NUL, because the words the splitter returns point into this
        // buffer and end where it cuts it.
        std::vector<char> buffer(c.line.begin(), c.line.end());
        buffer.push_back('\0');
        // One entry more than the slots, each preset to the non-null marker 1, so a write past the
        // slots shows as a changed last entry.
        std::vector<char*> args(static_cast<size_t>(c.slots) + 1, reinterpret_cast<char*>(1));
        int count = c.split(buffer.data(), args.data(), c.slots);
        ASSERT_EQ(count, static_cast<int>(c.expected.size())) << c.name;
        for (int i = 0; i < count; ++i) EXPECT_EQ(args[static_cast<size_t>(i)], c.expected[static_cast<size_t>(i)]) << c.name;
        // The entry right after the last word must be the closing null.
        EXPECT_EQ(args[static_cast<size_t>(count)], nullptr) << c.name;
        // Nothing is written past the slots given.
        EXPECT_EQ(args[static_cast<size_t>(c.slots)], c.slots == count ? nullptr : reinterpret_cast<char*>(1)) << c.name;
    }
}

TEST(Splitters, OneSlotLeavesTheLineUnchanged)
{
    // With one slot the only entry becomes the null and the line is not cut; with zero slots
    // nothing is written at all.
    char line[] = "a b";
    char* args[1];
    EXPECT_EQ(SplitArgs(line, args, 1), 0);
    EXPECT_STREQ(line, "a b");
    EXPECT_EQ(args[0], nullptr);
    char* none[1] = {reinterpret_cast<char*>(1)};
    EXPECT_EQ(SplitArgs(line, none, 0), 0);
    EXPECT_EQ(none[0], reinterpret_cast<char*>(1));
}

TEST(Splitters, NulListAndFindFirstOf)
{
    char list[] = "dir\0a\0b\0";  // the literal's own NUL ends the list
    char* items[8];
    ASSERT_EQ(SplitNulList(list, items, 8), 3);
    EXPECT_STREQ(items[0], "dir");
    EXPECT_STREQ(items[2], "b");
    EXPECT_EQ(items[3], nullptr);
    // Two NULs: a list with no items.
    char empty[] = "\0";
    EXPECT_EQ(SplitNulList(empty, items, 8), 0);
    // A leading NUL gives an empty first item before "a".
    char leading[] = "\0a\0";
    ASSERT_EQ(SplitNulList(leading, items, 8), 2);
    EXPECT_STREQ(items[0], "");
    EXPECT_STREQ(items[1], "a");

    const char* text = "abc";
    // The result points at the first byte of text found in the set: for "xc" that is 'c', two
    // bytes in; an empty set or empty text gives null.
    EXPECT_EQ(FindFirstOf(text, "xc"), text + 2);
    EXPECT_EQ(FindFirstOf(text, "xy"), nullptr);
    EXPECT_EQ(FindFirstOf(text, ""), nullptr);
    EXPECT_EQ(FindFirstOf("", "a"), nullptr);
}

}  // namespace
