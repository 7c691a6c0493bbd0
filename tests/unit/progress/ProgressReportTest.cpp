/*
 * Checks that ReportPhaseStart and ReportPercent pass progress into one of the two global records,
 * or into neither, depending on the translator's silent and tcpInfoGiven options. It also checks
 * that a new phase shows from zero rather than from its weighted start. Both records and
 * g_progressPump are globals, so each test resets them before use and again at the end.
 */
#include <gtest/gtest.h>

#include "progress/ProgressRecord.h"
#include "translator/CTranslator.h"
#include "translator/ProgressReport.h"

namespace {

int g_pumpCount = 0;
void CountPump() { ++g_pumpCount; }

TEST(ProgressReport, OptionsChooseWhichRecordTheReaderAndWriterFeed)
{
    struct Case {
        bool silent;
        bool tcpInfoGiven;
        CProgressRecord* fed;
    };
    // Only silent with TCP info feeds the job-scope record, and only neither option feeds the
    // dialog record. A mix of the two feeds neither record.
    const Case cases[] = {
        {true, true, &g_jobScopeProgress},
        {false, false, &g_dialogProgress},
        {true, false, nullptr},
        {false, true, nullptr},
    };
    const ProgressPump saved = g_progressPump;
    g_progressPump = CountPump;
    for (const Case& c : cases) {
        // Fresh records for each case, so one case's phases do not carry into the next.
        g_jobScopeProgress = CProgressRecord();
        g_dialogProgress = CProgressRecord();
        g_pumpCount = 0;
        CTranslator translator;
        translator.silent = c.silent;
        translator.tcpInfoGiven = c.tcpInfoGiven;

        ReportPhaseStart(translator, "Reading input file...");
        ReportPercent(translator, 45);
        ReportPhaseStart(translator, "Building 3D database...");
        // 120 is over the cap, so a fed record ends at 100.
        ReportPercent(translator, 120);

        for (CProgressRecord* record : {&g_jobScopeProgress, &g_dialogProgress}) {
            const bool fed = record == c.fed;
            EXPECT_EQ(record->phaseCount, fed ? 2 : 0) << c.silent << c.tcpInfoGiven;
            EXPECT_STREQ(record->phaseText, fed ? "Building 3D database..." : "");
            EXPECT_EQ(record->percent, fed ? 100 : 0);
        }
        // The pump runs only when one of the records is fed.
        EXPECT_EQ(g_pumpCount > 0, c.fed != nullptr);
    }
    g_progressPump = saved;
    g_jobScopeProgress = CProgressRecord();
    g_dialogProgress = CProgressRecord();
}

TEST(ProgressReport, APhaseStartShowsThePhaseFromZero)
{
    const ProgressPump saved = g_progressPump;
    g_progressPump = CountPump;
    g_dialogProgress = CProgressRecord();
    CTranslator translator;
    ReportPhaseStart(translator, "Reading input file...");
    ReportPercent(translator, 80);
    ReportPhaseStart(translator, "Building 3D database...");
    // The weighted start of phase 2 (10) gives way to the phase's own zero.
    EXPECT_EQ(g_dialogProgress.percent, 0);
    g_progressPump = saved;
    g_dialogProgress = CProgressRecord();
}

}  // namespace
