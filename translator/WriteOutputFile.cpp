#include <string>

#include "translator/CTranslator.h"
#include "translator/ProgressReport.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

namespace {

void SetWriteError(CStr& message, const char* path)
{
    message.Format("Error: Cannot write file \"%s\"", path);
}

// Objects that step the progress: the pins twice (their pads and their
// COMPONENTS entries), every other counted object once.
int ProgressTotal(CTranslator& db)
{
    return 2 * db.GetTotalPinCount() + db.GetNetShapeSetCount() + db.GetViaCount() +
           db.GetWireCount() + db.GetPathCount() + db.GetSoldermaskSetCount() +
           db.GetSilkscreenSetCount();
}

void WriteVyxBody(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    WriteVyxHeader(state);
    WriteVyxHistory(state);
    WriteVyxBooleans(state);
    WriteVyxTableNames(state);
    WriteVyxWireModels(state);
    WriteVyxBoundaries(state);

    out.EndLine();
    out.Line("GEOMETRIES");
    out.EndLine();
    WriteNetShapeRecords(state);
    WriteViaRecords(state);
    WriteWireRecords(state);
    WriteTraceRecords(state);
    WriteDieRecord(state);
    WriteBoardRecords(state);
    WriteSoldermaskRecords(state);
    WriteSilkscreenRecords(state);
    AppendComponentLayers(state);
    WriteComponentRecords(state);

    out.EndLine();
    out.Line("COMPONENTS");
    out.EndLine();
    WriteComponentEntries(state);

    WriteVyxClosingTables(state);
    out.EndLine();
}

}  // namespace

int CTranslator::WriteOutputFile(const char* path)
{
    if (!path || !*path) {
        message = "Error: Invalid output file name";
        return -1;
    }
    CVyxOut out;
    if (!out.Open(path)) {
        message.Format("Error: Cannot open file \"%s\" for writing", path);
        return -1;
    }

    CVyxWriteState state(*this, out);
    ReportPhaseStart(*this, "Building 3D database...");
    state.progressTotal = ProgressTotal(*this);
    WriteVyxBody(state);
    if (!out.Close()) {
        SetWriteError(message, path);
        return -1;
    }

    // The side file is a convenience: one that cannot be created is left out.
    const std::string sidePath = std::string(path) + ".txt";
    CVyxOut side;
    if (!side.Open(sidePath.c_str())) return 0;
    WritePinPositions(*this, side);
    if (!side.Close()) {
        SetWriteError(message, sidePath.c_str());
        return -1;
    }
    return 0;
}
