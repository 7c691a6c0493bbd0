/*
 * Checks CProgressRecord, which tracks the current phase's text and count and a percent weighted
 * by a fixed table of phase weights. Every change calls the global g_progressPump, which the
 * fixture swaps for CountingPump so each test can see the record's state at each pump. Setting
 * cancelled stops later percent changes, but phase texts still advance. The fixture keeps the old
 * pump and restores it after each test, because the pump is shared global state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "progress/ProgressRecord.h"

namespace {

// What the pump saw each time it ran: the record's state right then.
struct PumpSeen {
    int percent;
    int phaseCount;
    std::string phaseText;
};

// Points CountingPump at the fixture's record; reset in SetUp so it never outlives one test.
CProgressRecord* g_watched = nullptr;
std::vector<PumpSeen> g_pumps;
bool g_cancelOnPump = false;

void CountingPump()
{
    // Takes a copy of the fields at that moment, so a later change to the record cannot alter what
    // was seen.
    g_pumps.push_back({g_watched->percent, g_watched->phaseCount, g_watched->phaseText});
    // Stands in for the Cancel button, whose procedure runs inside a pump.
    if (g_cancelOnPump) g_watched->cancelled = true;
}

class ProgressRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = g_progressPump;
        g_progressPump = CountingPump;
        g_watched = &record;
        g_pumps.clear();
        g_cancelOnPump = false;
    }
    void TearDown() override { g_progressPump = saved_; }

    // Starts phases 1..count and forgets their pumps.
    void StartPhases(int count)
    {
        for (int i = 1; i <= count; ++i) record.StartPhase(("phase " + std::to_string(i)).c_str());
        // Leaves g_pumps empty, so a test counts only the pumps caused by its own calls.
        g_pumps.clear();
    }

    CProgressRecord record;
    ProgressPump saved_ = nullptr;
};

TEST_F(ProgressRecordTest, StartsEmptyWithTheFixedWeights)
{
    EXPECT_EQ(record.phaseCount, 0);
    // Phases 1 to 5 weigh 10 each and phase 6 weighs 50, so the six add up to 100.
    const double weights[6] = {10, 10, 10, 10, 10, 50};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(record.phaseWeight[i], weights[i]) << i;
    EXPECT_FALSE(record.cancelled);
    EXPECT_STREQ(record.phaseText, "");
    EXPECT_EQ(record.percent, 0);
    EXPECT_NE(&g_jobScopeProgress, &g_dialogProgress);
}

TEST_F(ProgressRecordTest, RejectedPhaseTextsChangeNothingAndDoNotPump)
{
    StartPhases(2);
    record.SetPercent(33);
    g_pumps.clear();
    // 513 characters is one past the longest accepted text, as the next test shows.
    const std::string tooLong(513, 'x');
    const char* rejected[] = {nullptr, tooLong.c_str()};
    for (const char* text : rejected) {
        EXPECT_EQ(record.StartPhase(text), -1);
        EXPECT_EQ(record.phaseCount, 2);
        EXPECT_STREQ(record.phaseText, "phase 2");
        EXPECT_EQ(record.percent, 33);
        EXPECT_TRUE(g_pumps.empty());
    }
}

TEST_F(ProgressRecordTest, TakesAPhaseTextOfExactly512Characters)
{
    const std::string longest(512, 'y');
    ASSERT_EQ(record.StartPhase(longest.c_str()), 0);
    EXPECT_EQ(record.phaseCount, 1);
    EXPECT_EQ(std::string(record.phaseText), longest);
}

TEST_F(ProgressRecordTest, EachPhaseStartsAtTheWeightOfThePhasesBefore)
{
    EXPECT_EQ(record.StartPhase("Reading input file..."), 0);
    EXPECT_EQ(record.phaseCount, 1);
    EXPECT_EQ(record.percent, 0);
    record.SetPercent(90);
    EXPECT_EQ(record.StartPhase("Building 3D database..."), 0);
    EXPECT_EQ(record.phaseCount, 2);
    EXPECT_STREQ(record.phaseText, "Building 3D database...");
    // The 90 set during phase 1 is replaced by the start of phase 2, which is the weight of phase
    // 1 (10).
    EXPECT_EQ(record.percent, 10);

    // Phases 3 to 6 go on with the table; a seventh has no weight of its own
    // and starts where the six end.
    const int starts[] = {20, 30, 40, 50, 100};
    for (int expected : starts) {
        record.StartPhase("next");
        EXPECT_EQ(record.percent, expected) << "phase " << record.phaseCount;
    }
}

TEST_F(ProgressRecordTest, EmptyPhaseTextKeepsThePhaseAndRestartsItsPercent)
{
    EXPECT_EQ(record.StartPhase(""), 0);
    EXPECT_EQ(record.phaseCount, 0);
    EXPECT_EQ(record.percent, 0);
    EXPECT_FALSE(g_pumps.empty());

    StartPhases(2);
    record.SetPercent(77);
    g_pumps.clear();
    EXPECT_EQ(record.StartPhase(""), 0);
    EXPECT_EQ(record.phaseCount, 2);
    EXPECT_STREQ(record.phaseText, "phase 2");
    // The percent falls back to the start of phase 2, which is 10, even though it stood at 77, and
    // the phase number and text stay the same.
    EXPECT_EQ(record.percent, 10);
    EXPECT_FALSE(g_pumps.empty());
}

TEST_F(ProgressRecordTest, SetPercentCapsAt100AndPumpsOnceAfterTheStore)
{
    struct Case {
        unsigned int given;
        int stored;
    };
    // The field is unsigned, so -1 and -5 wrap to very large values and are capped to 100 like any
    // other value over 100.
    const Case cases[] = {
        {0, 0}, {42, 42}, {100, 100}, {101, 100}, {250, 100},
        {static_cast<unsigned int>(-1), 100}, {static_cast<unsigned int>(-5), 100}, {UINT_MAX / 2 + 1, 100},
    };
    for (const Case& c : cases) {
        g_pumps.clear();
        EXPECT_EQ(record.SetPercent(c.given), 0);
        EXPECT_EQ(record.percent, c.stored) << c.given;
        ASSERT_EQ(g_pumps.size(), 1u) << c.given;
        EXPECT_EQ(g_pumps[0].percent, c.stored) << c.given;
    }
}

TEST_F(ProgressRecordTest, WeightedPercentFollowsTheCurrentPhaseWeight)
{
    struct Case {
        int phases;
        unsigned int done;
        unsigned int total;
        int stored;
    };
    // The stored value is the phase's start plus weight times done/total, rounded to the nearest
    // whole number with halves going up. For example, phase 1 with 1/20 gives 0.5, stored as 1.
    // Phase 6 with 1/4 gives 50 + 12.5, stored as 63. A total of 0 stores the phase start, such as
    // 20 for phase 3. Values past 100 are capped, such as phase 1 with 30/1. Phase 7 starts at
    // 100.
    const Case cases[] = {
        {0, 1, 2, 0},        {0, 5, 0, 0},          {1, 0, 1, 0},       {1, 1, 2, 5},
        {1, 1, 20, 1},       {1, 1, 21, 0},         {1, 1, 3, 3},       {2, 1, 2, 15},
        {2, 5, 0, 10},       {1, 30, 1, 100},       {6, 0, 1, 50},      {6, 1, 4, 63},
        {6, 1, 1, 100},      {3, 7, 0, 20},         {1, UINT_MAX, 1, 100}, {7, 0, 1, 100},
    };
    for (const Case& c : cases) {
        record = CProgressRecord();
        StartPhases(c.phases);
        // Setting 99 first shows that the weighted call replaces the old value rather than adding
        // to it.
        record.SetPercent(99);
        g_pumps.clear();
        EXPECT_EQ(record.SetWeightedPercent(c.done, c.total), 0);
        EXPECT_EQ(record.percent, c.stored) << c.phases << ": " << c.done << "/" << c.total;
        ASSERT_EQ(g_pumps.size(), 1u);
        EXPECT_EQ(g_pumps[0].percent, c.stored);
    }
}

TEST_F(ProgressRecordTest, PhaseStartStoresTextAndPercentBeforeItPumps)
{
    StartPhases(1);
    record.SetPercent(64);
    g_pumps.clear();
    ASSERT_EQ(record.StartPhase("Building 3D database..."), 0);
    // Once inside the weighted percent, once more after it.
    ASSERT_EQ(g_pumps.size(), 2u);
    for (const PumpSeen& seen : g_pumps) {
        EXPECT_EQ(seen.percent, 10);
        EXPECT_EQ(seen.phaseCount, 2);
        EXPECT_EQ(seen.phaseText, "Building 3D database...");
    }
}

TEST_F(ProgressRecordTest, CancelFreezesThePercentButNotThePhaseTexts)
{
    StartPhases(2);
    record.SetPercent(40);
    // Set directly, without a pump, the way the Cancel button's procedure would.
    record.cancelled = true;
    g_pumps.clear();

    EXPECT_EQ(record.SetPercent(70), 0);
    EXPECT_EQ(record.SetWeightedPercent(1, 1), 0);
    EXPECT_EQ(record.percent, 40);
    EXPECT_TRUE(g_pumps.empty());

    // Even while cancelled, the phase count and text still advance and one pump runs. The percent
    // stays frozen, and the weighted pump seen in the earlier test does not happen.
    EXPECT_EQ(record.StartPhase("X"), 0);
    EXPECT_STREQ(record.phaseText, "X");
    EXPECT_EQ(record.phaseCount, 3);
    EXPECT_EQ(record.percent, 40);
    ASSERT_EQ(g_pumps.size(), 1u);
    EXPECT_EQ(g_pumps[0].phaseText, "X");
    EXPECT_TRUE(record.cancelled);
}

TEST_F(ProgressRecordTest, CancelDuringAPumpHoldsTheValueJustStored)
{
    StartPhases(1);
    // CountingPump sets cancelled during the pump that follows the store of 30, so 30 stays and
    // later calls neither store nor pump.
    g_cancelOnPump = true;
    record.SetPercent(30);
    EXPECT_TRUE(record.cancelled);
    g_pumps.clear();
    record.SetPercent(60);
    record.SetPercent(100);
    EXPECT_EQ(record.percent, 30);
    EXPECT_TRUE(g_pumps.empty());
}

}  // namespace
