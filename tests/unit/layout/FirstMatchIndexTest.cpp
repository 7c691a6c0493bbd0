#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translator/FirstMatchIndex.h"

namespace {

// A list of keys with a counter of how often the index reads an entry.
struct Keys {
    std::vector<int> values;
    mutable int reads = 0;

    int Find(FirstMatchIndex<int>& index, int key) const
    {
        return index.Find(key, static_cast<int>(values.size()), [this](int i) {
            ++reads;
            return &values[static_cast<size_t>(i)];
        });
    }
};

TEST(FirstMatchIndex, GivesTheEarliestPosition)
{
    Keys keys{{5, 7, 5, 0, 7}};
    FirstMatchIndex<int> index;
    EXPECT_EQ(keys.Find(index, 5), 0);
    EXPECT_EQ(keys.Find(index, 7), 1);
    EXPECT_EQ(keys.Find(index, 0), 3);
    EXPECT_EQ(keys.Find(index, 9), -1);
}

TEST(FirstMatchIndex, DoesNotScanPerLookup)
{
    Keys keys;
    for (int i = 0; i < 20000; ++i) keys.values.push_back(i % 10000);
    FirstMatchIndex<int> index;
    for (int i = 0; i <= FirstMatchIndex<int>::kScannedLookups; ++i) EXPECT_EQ(keys.Find(index, 9999), 9999);
    keys.reads = 0;
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(keys.Find(index, i % 10000), i % 10000);
    // One read per hit, to confirm the entry still carries its key.
    EXPECT_EQ(keys.reads, 20000);
}

// A list looked up once or twice is scanned: an early hit reads only the
// entries up to it, where building the index would read them all.
TEST(FirstMatchIndex, FirstLookupsScanWithoutBuilding)
{
    Keys keys;
    for (int i = 0; i < 100000; ++i) keys.values.push_back(i % 50000);
    FirstMatchIndex<int> index;
    for (int i = 0; i < FirstMatchIndex<int>::kScannedLookups; ++i) {
        keys.reads = 0;
        ASSERT_EQ(keys.Find(index, 2), 2);
        EXPECT_EQ(keys.reads, 3) << i;
    }
    EXPECT_EQ(keys.Find(index, 49999), 49999);  // now indexed: every entry read once
    EXPECT_EQ(keys.Find(index, 123456), -1);
}

TEST(FirstMatchIndex, FollowsTheListAsItChanges)
{
    Keys keys{{1, 2}};
    FirstMatchIndex<int> index;
    // Past the scanned lookups, so that what follows goes through the index.
    for (int i = 0; i < FirstMatchIndex<int>::kScannedLookups; ++i) EXPECT_EQ(keys.Find(index, 2), 1);
    EXPECT_EQ(keys.Find(index, 3), -1);

    keys.values.push_back(3);  // appended after a lookup
    keys.values.push_back(1);  // a later duplicate never displaces the first
    EXPECT_EQ(keys.Find(index, 3), 2);
    EXPECT_EQ(keys.Find(index, 1), 0);

    keys.values.erase(keys.values.begin());  // shorter: indexed anew
    EXPECT_EQ(keys.Find(index, 1), 2);
    EXPECT_EQ(keys.Find(index, 2), 0);

    keys.values[0] = 8;  // a hit that no longer holds forces a rebuild
    EXPECT_EQ(keys.Find(index, 2), -1);
    EXPECT_EQ(keys.Find(index, 8), 0);
}

TEST(FirstMatchIndex, SkipsEntriesWithoutAKey)
{
    std::vector<const std::string*> entries;
    std::string a = "A";
    entries.push_back(nullptr);
    entries.push_back(&a);
    FirstMatchIndex<std::string> index;
    auto find = [&](const char* key) {
        return index.Find(key, static_cast<int>(entries.size()),
                          [&](int i) { return entries[static_cast<size_t>(i)]; });
    };
    EXPECT_EQ(find("A"), 1);
    EXPECT_EQ(find(""), -1);
}

}  // namespace
