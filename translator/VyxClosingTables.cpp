/*
 * Writes the closing tables. The fixed object-code table comes first, then the layer, layer type,
 * stack-up, colour, net and net pins tables, each after a blank line. They read the layer list as
 * it stands when called. They also read boardLayerNames, so _BOARD rows appear only for names
 * gathered before this runs.
 */
#include <string_view>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

namespace {

// Longest pin list a NET_PINS row carries whole.
constexpr size_t kNetPinsRowLimit = 1014;

void WriteLayerTable(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("TABLE LAYER");
    for (int k = 0; k < state.db.GetLayerCount(); ++k) {
        const CLayer& layer = *state.db.GetLayer(k);
        out.Int(layer.number).Char(' ').Text(layer.name).EndLine();
        // The extra row uses the same number-plus-layer-count sum as the board records, so each
        // board object's layer has a name.
        if (state.boardLayerNames.count(layer.name.Std()))
            out.Int(LayerNumberSum(layer.number, state.layerCount)).Char(' ').Text(layer.name).Text("_BOARD").EndLine();
    }
}

void WriteLayerTypeTable(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("TABLE LAYER_TYPE");
    for (int k = 0; k < state.db.GetLayerCount(); ++k) {
        const CLayer& layer = *state.db.GetLayer(k);
        // Only type 3 and type 1 get a row. Other types, such as the type 9 component layers, are
        // left out.
        if (layer.type == 3) out.Int(layer.number).Text(" DIELECTRIC").EndLine();
        else if (layer.type == 1) out.Int(layer.number).Text(" CONDUCTOR").EndLine();
    }
}

void WriteStackUpTable(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("TABLE STACK-UP");
    // Air rows frame the stack-up, numbered 0 and rows+1: four conductor or dielectric layers give
    // a closing row of 5.
    out.Line("0 UNNAMED SURFACE AIR 0.0 0.0 0 0.0");
    int rows = 0;
    for (int k = 0; k < state.db.GetLayerCount(); ++k) {
        const CLayer& layer = *state.db.GetLayer(k);
        if (layer.type != 1 && layer.type != 3) continue;
        out.Int(layer.number).Char(' ').Text(layer.name)
            .Text(layer.type == 1 ? " CONDUCTOR " : " DIELECTRIC ").Text(layer.material).Char(' ')
            .Real(layer.thickness).Text(" 0.0 0 0.0").EndLine();
        ++rows;
    }
    out.Int(rows + 1).Text(" UNNAMED SURFACE AIR 0.0 0.0 0 0.0").EndLine();
}

void WriteColorTable(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("TABLE COLOR");
    for (int k = 0; k < state.db.GetLayerCount(); ++k) {
        const CLayer& layer = *state.db.GetLayer(k);
        const int c = layer.colour;
        // The packed colour splits into three bytes, high byte first: 255 gives 0 0 255, followed
        // by the alpha.
        out.Int(layer.number).Char(' ').Int(c / 65536).Char(' ').Int(c % 65536 / 256).Char(' ')
            .Int(c % 256).Char(' ').Int(layer.alpha).EndLine();
    }
}

void WriteNetTable(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("TABLE NET");
    // Row j carries the name at index j-1, so rows start at 1, as FindNetNumber does.
    for (int j = 1; j <= state.db.GetNetCount(); ++j)
        out.Int(j).Char(' ').Text(state.db.GetNetName(j - 1)).EndLine();
}

void WriteNetPinsTable(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("TABLE NET_PINS");
    for (int j = 1; j <= state.db.GetNetCount(); ++j) {
        std::string_view pins = state.db.GetNetPins(j - 1);
        out.Int(j).Char(' ');
        if (pins.size() <= kNetPinsRowLimit) {
            out.Text(pins).EndLine();
            continue;
        }
        // Cut back to a whole pin name, or to nothing when none fits.
        const size_t blank = pins.substr(0, kNetPinsRowLimit).rfind(' ');
        pins = blank == std::string_view::npos ? std::string_view() : pins.substr(0, blank + 1);
        out.Text(pins).Text("...").EndLine();
    }
}

}  // namespace

void WriteVyxClosingTables(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("TABLE OBJECT");
    // These codes are the object codes that the record writers pass to WriteRecordStart: 1 for
    // pins, 3 vias, 4 shapes, 5 traces, 6 wires, 8 the die and components, 10 boards, 11
    // soldermask and 12 silkscreen.
    for (const char* row : {"1 PIN", "2 FINGER", "3 VIA", "4 SHAPE", "5 TRACE", "6 WIRE", "7 BALL",
                            "8 SUBSTRATE", "9 DRC_ERROR", "10 BOARD", "11 SOLDERMASK",
                            "12 SILKSCREEN", "13 VIA_PLUGS"})
        out.Line(row);
    WriteLayerTable(state);
    WriteLayerTypeTable(state);
    WriteStackUpTable(state);
    WriteColorTable(state);
    WriteNetTable(state);
    WriteNetPinsTable(state);
}
