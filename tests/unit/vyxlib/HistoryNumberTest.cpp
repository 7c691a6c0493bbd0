#include <gtest/gtest.h>

#include "VyxTestText.h"

namespace {

// The new history row is numbered one above the highest row number read,
// however large: an int's end is no end for the table.
TEST(VyxHistoryNumber, NewRowIsOneAboveTheHighestRowRead)
{
    const struct {
        const char* rows;
        const char* next;
    } cases[] = {
        {"1 A v1 [Aug 16 09:05:03 2017]\n", "2"},
        {"2147483646 A v1 [t]\n", "2147483647"},
        {"2147483647 A v1 [t]\n", "2147483648"},
        {"4294967295 A v1 [t]\n", "4294967296"},
        {"9223372036854775807 A v1 [t]\n", "9223372036854775808"},
        {"18446744073709551615 A v1 [t]\n", "18446744073709551616"},
        {"99999999999999999999999999 A v1 [t]\n", "100000000000000000000000000"},
        // The highest row counts, wherever it stands.
        {"3 A [t]\n2147483647 B [t]\n12 C [t]\n", "2147483648"},
        {"99999999999 A [t]\n100000000000 B [t]\n7 C [t]\n", "100000000001"},
        // Read as the library reads any number: sign, leading zeros, text after the digits.
        {"0999 A [t]\n", "1000"},
        {"+41 A [t]\n", "42"},
        {"12abc A [t]\n", "13"},
        {"-99999999999999999999 A [t]\n5 B [t]\n", "6"},
        {"-7 A [t]\nabc B [t]\n0 C [t]\n", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const std::string rows = c.rows;
        const VyxModel model = ParsedModel("Vyx 2.2.1 um\n# old\n\nTABLE HISTORY\n" + rows + "\nGEOMETRIES\n");
        EXPECT_EQ(Written(model), "Vyx 2.2.1 um\n# desc\n\nTABLE HISTORY\n" + rows + c.next +
                                      " Tester v1 [Jan 01 00:00:00 2026]\n\nGEOMETRIES\n");
    }
}

// Each write of a written file adds the next number, past the int's end too.
TEST(VyxHistoryNumber, RewritesCountOnPastTheIntRange)
{
    std::string text = "Vyx 2.2.1 um\n# old\n\nTABLE HISTORY\n2147483646 A [t]\n";
    for (const char* next : {"2147483647", "2147483648", "2147483649"}) {
        text = Written(ParsedModel(text));
        EXPECT_NE(text.find(std::string("\n") + next + " Tester v1 [Jan 01 00:00:00 2026]\n"), std::string::npos)
            << text;
    }
}

}  // namespace
