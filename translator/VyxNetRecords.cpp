/*
 * Writes net objects: filled shapes (code 4), vias (code 3), bond wires (code 6) and traces (code
 * 5). Each takes the next ID and one progress step, even when it writes nothing. Shapes and traces
 * take their z-span from state.LayerRange, while vias and wires build theirs from state.Z and
 * ZBefore. Writing vias also adds a circular hole to every filled dielectric set the via spans, so
 * anything that reads those sets later sees the holes.
 */
#include <memory>
#include <unordered_map>
#include <vector>

#include "translator/CPoint3D.h"
#include "translator/CTranslator.h"
#include "translator/CVector3D.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

namespace {

// The pad records of a via: one per pad, all with the via's ID.
void WriteViaPads(CVyxWriteState& state, const CVia& via, int id)
{
    CVyxOut& out = state.out;
    // The caller only reaches this for a via with a padstack.
    const CPadstack& padstack = *via.padstack;
    for (int i = 0; i < padstack.GetPadCount(); ++i) {
        const CPad& pad = *padstack.GetPad(i);
        WriteRecordStart(out, id, 3);
        out.Text("PADSTACK ").Text(padstack.name).EndLine();
        out.Text("LAYER ").Int(pad.layer).EndLine();
        out.Text("NET ").Int(via.net).EndLine();
        out.Text("NET_PINS ").Int(via.net).EndLine();
        out.Text("COLOR ").Int(pad.layer).EndLine();
        // Via pads have no rotation and no mirror.
        WritePadGeometry(state, pad, via.position, 0, false);
    }
}

}  // namespace

void WriteNetShapeRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    CVyxOut& out = state.out;
    for (int i = 0; i < db.GetNetShapeSetCount(); ++i) {
        CShapeSet& set = *db.GetNetShapeSet(i);
        WriteRecordStart(out, state.NextId(), 4);
        out.Text("LAYER ").Int(set.layer).EndLine();
        out.Text("COLOR ").Int(set.layer).EndLine();
        out.Text("NET ").Int(set.net).EndLine();
        out.Text("NET_PINS ").Int(set.net).EndLine();
        double low, high;
        state.LayerRange(set.layer, low, high);
        WriteExtrusion(out, set.GetCount(), low, high);
        // Outlines go through the fuzz form with the database's vertexFuzz.
        for (int p = 0; p < set.GetCount(); ++p) WriteFuzzForm(out, *set.GetPolygon(p), db.vertexFuzz);
        state.ProgressStep();
    }
}

void WriteViaRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    CVyxOut& out = state.out;
    const int b = state.layerCount;

    // Looked up once, not per via: where each layer number last stands
    // among the B layers, and the dielectric sets that can take a hole.
    std::unordered_map<int, int> lastPosition;
    for (int k = 0; k < b; ++k) lastPosition[db.GetLayer(k)->number] = k;
    std::vector<CShapeSet*> holeSets;
    if (db.HasDielectric()) {
        for (int k = 0; k < b; ++k) {
            CShapeSet* set = db.GetDielectricSet(k);
            // Empty dielectric sets take no holes.
            if (set && set->GetCount() > 0) holeSets.push_back(set);
        }
    }

    for (int i = 0; i < db.GetViaCount(); ++i) {
        const CVia& via = *db.GetVia(i);
        const int id = state.NextId();
        // A via with a padstack writes pad records. Without a padstack it writes a cylinder only
        // when there is no dielectric. A via with dielectric and no padstack only cuts holes, yet
        // its ID is still used.
        if (via.padstack) {
            WriteViaPads(state, via, id);
        } else if (!db.HasDielectric()) {
            WriteRecordStart(out, id, 3);
            out.Text("LAYER ").Int(b - 1).EndLine();
            out.Text("COLOR ").Int(LayerNumberSum(via.fromLayer, 1)).EndLine();
            out.Text("NET ").Int(via.net).EndLine();
            double from = 0, to = 0;
            auto found = lastPosition.find(via.fromLayer);
            // Example: fromLayer last at position 1 and toLayer at 3 span Z(1) to Z(4). A layer
            // not among the B layers leaves its end at 0.
            if (found != lastPosition.end()) from = state.Z(found->second);
            found = lastPosition.find(via.toLayer);
            if (found != lastPosition.end()) to = state.Z(found->second + 1);
            WriteExtrusion(out, 1, from < to ? from : to, from < to ? to : from);
            // A circle: centre, radius and the number of sides, arcSides.
            out.Text("2DCR ").Real(via.position.x).Char(' ').Real(via.position.y).Char(' ')
                .Real(via.diameter * 0.5).Char(' ').Int(db.arcSides).EndLine();
        }
        if (db.HasDielectric()) {
            // The hole goes into the boards the via passes through.
            for (CShapeSet* set : holeSets) {
                // The layer range is inclusive: a via from 2 to 4 cuts the sets of layers 2, 3 and
                // 4.
                if (set->layer < via.fromLayer || set->layer > via.toLayer) continue;
                set->AddPolygon(std::make_unique<CPolygon>(via.position, via.diameter * 0.5, 0));
            }
        }
        state.ProgressStep();
    }
}

void WriteWireRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    CVyxOut& out = state.out;
    const double s = state.sign;
    const CDie& die = db.GetDie();
    // Wires start on top of the die: the face before its layer, plus sign times its thickness.
    const double z0 = state.ZBefore(die.layer) + s * die.thickness;
    // The layer a model names, found once per model rather than per wire.
    std::vector<const CLayer*> modelLayers;
    // modelLayers is kept index-aligned with wireModels; an entry is null when the key names no
    // layer.
    for (const auto& model : db.wireModels) modelLayers.push_back(db.FindLayer(model->layerKey.GetString()));
    for (int i = 0; i < db.GetWireCount(); ++i) {
        const CWire& wire = *db.GetWire(i);
        const int id = state.NextId();
        // A wire with no model writes no record, but it still takes its ID and a progress step.
        const int modelIndex = db.FindWireModelIndex(wire.modelKey.GetString());
        if (modelIndex >= 0) {
            const CWireModel* model = db.wireModels[static_cast<size_t>(modelIndex)].get();
            WriteRecordStart(out, id, 6);
            const CLayer* named = modelLayers[static_cast<size_t>(modelIndex)];
            // The wire's own layer is used when the model's key names no layer.
            const int layer = named ? named->number : wire.layer;
            out.Text("LAYER ").Int(layer).EndLine();
            out.Text("COLOR ").Int(layer).EndLine();
            out.Text("NET ").Int(wire.net).EndLine();
            out.Text("NET_PINS ").Int(wire.net).EndLine();
            out.Text("WIRE_MODEL ").Int(modelIndex + 1).EndLine();
            out.Text("WIRE ").Real(model->diameter * 0.5).Char(' ').Int(db.arcSides).EndLine();
            const bool twoSteps = model->profile == 2;
            out.Line(twoSteps ? "3DPL 5" : "3DPL 4");

            const CPoint2D& e1 = wire.end1;
            const CPoint2D& e2 = wire.end2;
            CVector3D u(e2.x - e1.x, e2.y - e1.y, 0);
            u.Normalize();
            const double h1 = s * model->height1;
            const double h2 = s * model->height2;
            CPoint3D q;
            auto writePoint = [&out](double x, double y, double z) {
                out.Real(x).Char(' ').Real(y).Char(' ').Real(z).EndLine();
            };
            // Example: from (0,0) to (10,0) with z0 0.5, sign 1, height1 0.2 and length1 1 gives
            // (0,0,0.5), (0,0,0.7), (1,0,0.7) and then the end point. Profile 2 with height2 0.3
            // and length2 2 gives (1,0,0.8) and (3,0,0.8) instead.
            q.x = e1.x;
            q.y = e1.y;
            q.z = z0;
            writePoint(q.x, q.y, q.z);
            q.z = q.z + h1;
            writePoint(q.x, q.y, q.z);
            q.x = q.x + u.x * model->length1;
            q.y = q.y + u.y * model->length1;
            if (twoSteps) q.z = q.z + (h2 - h1);
            writePoint(q.x, q.y, q.z);
            if (twoSteps) {
                q.x = q.x + u.x * model->length2;
                q.y = q.y + u.y * model->length2;
                writePoint(q.x, q.y, q.z);
            }
            // The wire lands on the face before its own layer.
            writePoint(e2.x, e2.y, state.ZBefore(wire.layer));
        }
        state.ProgressStep();
    }
}

void WriteTraceRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    CVyxOut& out = state.out;
    for (int i = 0; i < db.GetPathCount(); ++i) {
        const CPath& path = *db.GetPath(i);
        WriteRecordStart(out, state.NextId(), 5);
        out.Text("LAYER ").Int(path.layer).EndLine();
        out.Text("COLOR ").Int(path.layer).EndLine();
        out.Text("NET ").Int(path.net).EndLine();
        out.Text("NET_PINS ").Int(path.net).EndLine();
        double low, high;
        state.LayerRange(path.layer, low, high);
        WriteExtrusion(out, 1, low, high);
        // End style 0 is FLUSH and 2 is HALF-SQUARE; any other value is HALF-ROUND.
        const int style = path.GetEndStyle();
        out.Text("PATH ").Int(path.GetCount()).Char(' ')
            .Text(style == 0 ? "FLUSH" : style == 2 ? "HALF-SQUARE" : "HALF-ROUND").EndLine();
        for (int p = 0; p < path.GetCount(); ++p) {
            const CPoint2D& point = path.points[static_cast<size_t>(p)];
            // Every point carries the path's single width.
            out.Real(point.x).Char(' ').Real(point.y).Char(' ').Real(path.GetWidth()).EndLine();
        }
        state.ProgressStep();
    }
}
