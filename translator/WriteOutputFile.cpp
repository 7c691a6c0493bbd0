#include <string>

#include "translator/CTranslator.h"
#include "translator/ProgressReport.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"
#include "utility/ReplacingFile.h"

namespace {

void SetOpenError(CStr& message, const std::string& path)
{
    message.Format("Error: Cannot open file \"%s\" for writing", path.c_str());
}

void SetWriteError(CStr& message, const std::string& path)
{
    message.Format("Error: Cannot write file \"%s\"", path.c_str());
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
    // Both files are written beside their targets and put in place only when
    // both are complete, so a failed or stopped run leaves the previous pair.
    CReplacingFile vyxFile(path);
    CReplacingFile sideFile(std::string(path) + ".txt");
    for (CReplacingFile* file : {&vyxFile, &sideFile}) {
        if (!file->Reserve()) {
            SetOpenError(message, file->Target());
            return -1;
        }
    }
    {
        CVyxOut out;
        if (!out.Open(vyxFile.Temporary().c_str())) {
            SetOpenError(message, vyxFile.Target());
            return -1;
        }
        CVyxWriteState state(*this, out);
        ReportPhaseStart(*this, "Building 3D database...");
        state.progressTotal = ProgressTotal(*this);
        WriteVyxBody(state);
        if (!out.Close()) {
            SetWriteError(message, vyxFile.Target());
            return -1;
        }
    }
    {
        CVyxOut side;
        if (!side.Open(sideFile.Temporary().c_str())) {
            SetOpenError(message, sideFile.Target());
            return -1;
        }
        WritePinPositions(*this, side);
        if (!side.Close()) {
            SetWriteError(message, sideFile.Target());
            return -1;
        }
    }
    // Both reach the disk before either takes its target's place, so that a
    // power loss leaves the previous pair or the whole new one.
    for (CReplacingFile* file : {&vyxFile, &sideFile}) {
        if (!file->Flush()) {
            SetWriteError(message, file->Target());
            return -1;
        }
    }
    // The Vyx file goes in place last: whenever it is new, so is its side file.
    for (CReplacingFile* file : {&sideFile, &vyxFile}) {
        if (!file->Replace()) {
            SetWriteError(message, file->Target());
            return -1;
        }
    }
    return 0;
}
