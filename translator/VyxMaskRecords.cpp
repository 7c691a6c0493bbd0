/*
 * Writes soldermask records (code 11) and silkscreen records (code 12), then adds mask, silkscreen
 * and component layers to the layer list. The new layers get numbers above the current maximum.
 * Each function reads GetMaxLayerNumber after the previous one has added layers, so the call order
 * decides the numbering. That order is soldermask, then silkscreen above it, then component layers
 * above those. Silkscreen z-spans start at the soldermask thickness, so soldermask layers must
 * still be set up.
 */
#include <memory>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

namespace {

// One soldermask or silkscreen record. Matching uses the layer numbers as
// they stand before the renumbering that follows the sets.
void WriteMaskSet(CVyxWriteState& state, CShapeSet& set, int objectCode, int layer,
                  double from, double to)
{
    CVyxOut& out = state.out;
    WriteRecordStart(out, state.NextId(), objectCode);
    out.Text("LAYER ").Int(layer).EndLine();
    out.Text("COLOR ").Int(layer).EndLine();
    // The span is sorted so that either order of from and to, or a negative sign, gives low before
    // high.
    WriteExtrusion(out, set.GetCount(), from < to ? from : to, from < to ? to : from);
    for (int p = 0; p < set.GetCount(); ++p) WriteFuzzForm(out, *set.GetPolygon(p), state.db.vertexFuzz);
    // One progress step per set.
    state.ProgressStep();
}

}  // namespace

void WriteSoldermaskRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    // The new numbers are built from twice the current highest layer number, with offsets 1 and 2.
    const int m = db.GetMaxLayerNumber();
    const double zt = state.Z(0);
    const double zb = state.Z(state.layerCount);
    CLayer& top = *db.soldermaskTop;
    CLayer& bottom = *db.soldermaskBottom;
    const double s = state.sign;
    for (int i = 0; i < db.GetSoldermaskSetCount(); ++i) {
        CShapeSet& set = *db.GetSoldermaskSet(i);
        if (set.layer == top.number)
            WriteMaskSet(state, set, 11, LayerNumberSum(2LL * m, 1), zt, zt + s * top.thickness);
        else if (set.layer == bottom.number)
            WriteMaskSet(state, set, 11, LayerNumberSum(2LL * m, 2), zb - s * bottom.thickness, zb);
        else
            WriteMaskSet(state, set, 11, set.layer, 0, 0);
    }
    // Renumbering waits until after the loop, so matching still saw the old numbers.
    top.number = LayerNumberSum(2LL * m, 1);
    bottom.number = LayerNumberSum(2LL * m, 2);
    // The root object keeps them as well: the layer list shares them.
    db.layers.push_back(db.soldermaskTop);
    db.layers.push_back(db.soldermaskBottom);
}

void WriteSilkscreenRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    const int m2 = db.GetMaxLayerNumber();
    const double s = state.sign;
    // The silkscreen lies on the soldermask.
    const double g = state.Z(0) + s * db.soldermaskTop->thickness;
    const double h = state.Z(state.layerCount) - s * db.soldermaskBottom->thickness;
    CLayer& top = *db.silkscreenTop;
    CLayer& bottom = *db.silkscreenBottom;
    // Example: Z(0) 0, sign 1, a mask of 0.02 and a silkscreen of 0.01 put the top silkscreen from
    // 0.02 to 0.03.
    const double g2 = g + s * top.thickness;
    const double h2 = h - s * bottom.thickness;
    for (int i = 0; i < db.GetSilkscreenSetCount(); ++i) {
        CShapeSet& set = *db.GetSilkscreenSet(i);
        if (set.layer == top.number)
            WriteMaskSet(state, set, 12, LayerNumberSum(2LL * m2, 1), g, g2);
        else if (set.layer == bottom.number)
            WriteMaskSet(state, set, 12, LayerNumberSum(2LL * m2, 2), h2, h);
        else
            WriteMaskSet(state, set, 12, set.layer, 0, 0);
    }
    top.number = LayerNumberSum(2LL * m2, 1);
    bottom.number = LayerNumberSum(2LL * m2, 2);
    db.layers.push_back(db.silkscreenTop);
    db.layers.push_back(db.silkscreenBottom);
}

void AppendComponentLayers(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    const int m3 = db.GetMaxLayerNumber();
    // WriteComponentRecords reads these two numbers for the body layers.
    state.componentTopLayer = LayerNumberSum(m3, 1);
    state.componentBottomLayer = LayerNumberSum(m3, 2);
    const char* names[2] = {"COMPONENT TOP", "COMPONENT BOTTOM"};
    for (int i = 0; i < 2; ++i) {
        auto layer = std::make_shared<CLayer>();
        layer->number = LayerNumberSum(m3, 1 + i);
        layer->name = names[i];
        // Type 9 gives these layers no LAYER_TYPE or STACK-UP row. They still get LAYER and COLOR
        // rows: colour 255 with alpha 128.
        layer->type = 9;
        layer->thickness = 0;
        layer->colour = 255;
        layer->alpha = 128;
        db.layers.push_back(std::move(layer));
    }
}
