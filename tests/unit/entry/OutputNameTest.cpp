/*
 * Checks MakeOutputName against a table of input names and output options, and prints the input of
 * any case that fails.
 */
#include <gtest/gtest.h>

#include "translator/OutputName.h"

namespace {

struct NameCase {
    const char* input;
    const char* option;
    const char* expected;
};

TEST(OutputName, FollowsTheDotRuleOnTheFileNameOnly)
{
    // The expected names keep dots in folder names and change only the last path component. An
    // explicit option is returned exactly as given.
    const NameCase cases[] = {
        {"board", "", "board.Vyx"},
        {"C:\\work\\board.pkg", "", "C:\\work\\board.Vyx"},
        {"C:\\work\\board.rev2.pkg", "", "C:\\work\\board.rev2.Vyx"},
        {"C:\\my.data\\board", "", "C:\\my.data\\board.Vyx"},
        {"C:/my.data/board.pkg", "", "C:/my.data/board.Vyx"},
        {"board.", "", "board..Vyx"},
        {"board..pkg", "", "board.Vyx"},
        {".board.pkg", "", "board.Vyx"},
        {"board.pkg", "out.Vyx", "out.Vyx"},
    };
    for (const NameCase& c : cases)
        EXPECT_STREQ(MakeOutputName(c.input, c.option).GetString(), c.expected) << c.input;
}

}  // namespace
