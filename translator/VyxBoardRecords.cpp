/*
 * Writes the die record and one board record for each dielectric set that has polygons. Each
 * record carries a layer, a colour, a z-extrusion and outline polygons, and takes the next ID from
 * state.NextId in the order written. Board records add their layer names to state.boardLayerNames,
 * which the closing LAYER table reads to add its _BOARD rows.
 */
#include <cmath>
#include <unordered_map>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

void WriteDieRecord(CVyxWriteState& state)
{
    const CDie& die = state.db.GetDie();
    // A die without area is no object and takes no ID.
    if (!(std::fabs(die.x1 - die.x2) > 1e-12 && std::fabs(die.y1 - die.y2) > 1e-12)) return;
    CVyxOut& out = state.out;
    WriteRecordStart(out, state.NextId(), 8);
    out.Text("LAYER ").Int(state.layerCount).EndLine();
    out.Text("COLOR ").Int(state.layerCount).EndLine();
    // From the face the die sits on towards its top: not sorted.
    const double zd = state.ZBefore(die.layer);
    // Example: zd 0.2, sign -1 and thickness 0.1 give an extrusion from 0.2 to 0.1.
    WriteExtrusion(out, 1, zd, zd + state.sign * die.thickness);
    out.Line("2DPG 4");
    // The corners go in the order (x1,y1), (x1,y2), (x2,y2), (x2,y1).
    out.Real(die.x1).Char(' ').Real(die.y1).EndLine();
    out.Real(die.x1).Char(' ').Real(die.y2).EndLine();
    out.Real(die.x2).Char(' ').Real(die.y2).EndLine();
    out.Real(die.x2).Char(' ').Real(die.y1).EndLine();
}

void WriteBoardRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    CVyxOut& out = state.out;
    const int b = state.layerCount;
    if (db.HasDielectric()) {
        // The first of the B layers with each number names that board.
        std::unordered_map<int, const CLayer*> firstByNumber;
        for (int k = 0; k < b; ++k) firstByNumber.emplace(db.GetLayer(k)->number, db.GetLayer(k));
        for (int k = 0; k < b; ++k) {
            const CShapeSet* set = db.GetDielectricSet(k);
            if (!set || set->GetCount() == 0) continue;
            WriteRecordStart(out, state.NextId(), 10);
            // The layer is LayerNumberSum of B and the set's layer. The closing LAYER table uses
            // the same sum of number and layer count for its _BOARD row.
            out.Text("LAYER ").Int(LayerNumberSum(b, set->layer)).EndLine();
            auto named = firstByNumber.find(set->layer);
            if (named != firstByNumber.end()) {
                state.boardLayerNames.insert(named->second->name.Std());
                out.Text("BOARD ").Text(named->second->name).EndLine();
            }
            out.Text("COLOR ").Int(set->layer).EndLine();
            out.Text("NET ").Int(set->net).EndLine();
            out.Text("NET_PINS ").Int(set->net).EndLine();
            double low, high;
            state.LayerRange(set->layer, low, high);
            WriteExtrusion(out, set->GetCount(), low, high);
            for (int p = 0; p < set->GetCount(); ++p) WriteOutlineForm(out, *set->GetPolygon(p));
        }
    }
    // This blank line ends the section even when there is no dielectric.
    out.EndLine();
}
