/*
 * Sends phase and percent reports to one of two progress records, chosen by the silent and
 * tcp-info settings; only the dialog record also redraws the progress dialog.
 */
#include "translator/ProgressReport.h"

#include "progress/ProgressDialog.h"
#include "progress/ProgressRecord.h"
#include "translator/CTranslator.h"

namespace {

CProgressRecord* ChosenRecord(const CTranslator& t)
{
    // Silent with a tcp-info file, or neither, picks a record; exactly one of the two means
    // nothing is reported.
    if (t.silent && t.tcpInfoGiven) return &g_jobScopeProgress;
    if (!t.silent && !t.tcpInfoGiven) return &g_dialogProgress;
    return nullptr;
}

}  // namespace

void ReportPhaseStart(const CTranslator& translator, const char* text)
{
    CProgressRecord* record = ChosenRecord(translator);
    if (!record) return;
    record->StartPhase(text);
    record->SetPercent(0);
    if (record == &g_dialogProgress) UpdateProgressDialog(record->percent, record->phaseText);
}

void ReportPercent(const CTranslator& translator, unsigned int percent)
{
    CProgressRecord* record = ChosenRecord(translator);
    if (!record) return;
    record->SetPercent(percent);
    if (record == &g_dialogProgress) UpdateProgressDialog(record->percent, record->phaseText);
}
