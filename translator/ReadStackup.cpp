// The top level between blocks and the stack-up sections: units, the library
// line, layers, auxiliary layers, the die, wire models and padstacks.
#include <memory>

#include "translator/CLayer.h"
#include "translator/CPad.h"
#include "translator/CPadstack.h"
#include "translator/CStrList.h"
#include "translator/CTranslator.h"
#include "translator/CWireModel.h"
#include "translator/LayoutReader.h"
#include "translator/LineTokens.h"
#include "utility/NumberRead.h"

namespace {

double GridValue(const char* text)
{
    double value = ReadDouble(text);
    return value == 0.0 ? 1.0 : value;  // a zero grid would divide by zero
}

}  // namespace

// At the top level, a B_ keyword from the table switches to its block state. DIE, LIBRARY and NET
// lines are read here, and any other line is ignored.
void CLayoutReader::ReadTop(const CLineTokens& line)
{
    struct Opening {
        const char* keyword;
        ReaderState next;
    };
    static const Opening kBlocks[] = {
        {"B_UNITS", ReaderState::Units},
        {"B_LAYERS", ReaderState::Layers},
        {"B_AUX_PROPS", ReaderState::AuxProps},
        {"B_SOLDERMASK_DATA", ReaderState::SoldermaskData},
        {"B_SILKSCREEN_DATA", ReaderState::SilkscreenData},
        {"B_SHAPES", ReaderState::Shapes},
        {"B_WIREMODELS", ReaderState::WireModels},
        {"B_PADSTACKS", ReaderState::Padstacks},
        {"B_COMP", ReaderState::Comp},
        {"B_EXTRACTIONS", ReaderState::Extractions},
    };
    const char* t0 = line.Token(0);
    for (const Opening& block : kBlocks) {
        if (IsWord(t0, block.keyword)) {
            context_.state = block.next;
            return;
        }
    }
    if (IsWord(t0, "DIE")) ReadDie(line);
    else if (IsWord(t0, "LIBRARY")) ReadLibrary(line);
    else if (IsWord(t0, "NET")) ReadNetHeader(line);
}

void CLayoutReader::ReadDie(const CLineTokens& line)
{
    // Name, layer and thickness need four tokens. The die corners are read only with eight tokens,
    // otherwise the earlier corner values stay.
    if (line.Count() < 4) return;
    CDie& die = t_.die;
    die.name = line.Token(1);
    die.layer = ReadInt(line.Token(2));
    die.thickness = ReadDouble(line.Token(3));
    if (line.Count() >= 8) {
        die.x1 = ReadDouble(line.Token(4));
        die.y1 = ReadDouble(line.Token(5));
        die.x2 = ReadDouble(line.Token(6));
        die.y2 = ReadDouble(line.Token(7));
    }
}

// Each token of the LIBRARY line is split at colons, and only tokens with exactly two parts,
// GRID:value or UNIT:name, are used. For example, GRID:0 sets the grid to 1 through GridValue.
void CLayoutReader::ReadLibrary(const CLineTokens& line)
{
    CStrList fields;
    for (int i = 0; i < line.Count(); ++i) {
        fields.RemoveAll();
        SplitString(line.Token(i), ":", fields);
        if (fields.GetCount() != 2) continue;
        if (IsWord(fields.GetAt(0), "GRID")) t_.grid = GridValue(fields.GetAt(1));
        else if (IsWord(fields.GetAt(0), "UNIT")) t_.units = CTranslator::UnitsFromName(fields.GetAt(1));
    }
}

void CLayoutReader::ReadUnits(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    // UNITS and GRID here and on the LIBRARY line write the same fields, so whichever is read last
    // wins.
    if (IsWord(t0, "E_UNITS")) context_.state = ReaderState::Top;
    else if (IsWord(t0, "UNITS") && line.Count() >= 2) t_.units = CTranslator::UnitsFromName(line.Token(1));
    else if (IsWord(t0, "GRID") && line.Count() >= 2) t_.grid = GridValue(line.Token(1));
}

void CLayoutReader::ReadLayers(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_LAYERS")) {
        // VIA and DIE are appended when the layer list closes, so they come after every listed
        // layer.
        AppendViaAndDieLayers();
        context_.state = ReaderState::Top;
        return;
    }
    // A layer line needs number, name, type and thickness. Material defaults to UNKNOWN, also when
    // given as -, and colour defaults to 0xFFFFFF with alpha 255 unless a sixth token gives them.
    if (line.Count() < 4) return;
    auto layer = std::make_unique<CLayer>();
    layer->number = ReadInt(line.Token(0));
    layer->name = line.Token(1);
    layer->type = CTranslator::LayerTypeFromName(line.Token(2));
    layer->thickness = ReadDouble(line.Token(3));
    layer->material = "UNKNOWN";
    if (line.Count() >= 5 && !IsExactly(line.Token(4), "-")) layer->material = line.Token(4);
    layer->colour = 0xFFFFFF;
    layer->alpha = 255;
    if (line.Count() >= 6) ReadColourField(line.Token(5), layer->colour, layer->alpha);
    t_.layers.push_back(std::move(layer));
}

// For example, if GetLayerCount gives 6 after the listed layers, VIA is numbered 7 and DIE 8.
void CLayoutReader::AppendViaAndDieLayers()
{
    // Each is numbered one past the layers before it, VIA included for DIE.
    auto append = [this](const char* name, int type, int colour, int alpha) {
        auto layer = std::make_unique<CLayer>();
        layer->number = t_.GetLayerCount() + 1;
        layer->name = name;
        layer->type = type;
        layer->thickness = 0.0;
        layer->colour = colour;
        layer->alpha = alpha;
        t_.layers.push_back(std::move(layer));
    };
    append("VIA", kLayerVia, 0, 0);
    append("DIE", kLayerDieOrComponent, 255, 128);
}

// An 8-character field sets only the colour. A 10-character field splits into its first 8
// characters for the colour and its last 2, read in base 16, for alpha. Any other length leaves
// both values as they were.
void ReadColourField(const char* field, int& colour, int& alpha)
{
    CStr text(field);
    if (text.GetLength() == 8) {
        colour = ReadIntInBase(field, 0);
    } else if (text.GetLength() == 10) {
        colour = ReadIntInBase(text.Left(8).GetString(), 0);
        alpha = ReadIntInBase(text.Right(2).GetString(), 16);
    }
}

// The third token picks which of the four auxiliary layers the line fills, and unknown kinds are
// ignored. The fifth token is not read, and the colour comes from the sixth.
void CLayoutReader::ReadAuxProps(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_AUX_PROPS")) {
        context_.state = ReaderState::Top;
        return;
    }
    if (line.Count() < 4) return;
    struct AuxKind {
        const char* kind;
        CLayer* layer;
        int type;
    };
    const AuxKind kinds[] = {
        {"SOLDERMASKTOP", t_.soldermaskTop.get(), kLayerSoldermaskTop},
        {"SOLDERMASKBOT", t_.soldermaskBottom.get(), kLayerSoldermaskBottom},
        {"SILKSCREENTOP", t_.silkscreenTop.get(), kLayerSilkscreenTop},
        {"SILKSCREENBOT", t_.silkscreenBottom.get(), kLayerSilkscreenBottom},
    };
    for (const AuxKind& aux : kinds) {
        if (!IsExactly(line.Token(2), aux.kind)) continue;
        CLayer& layer = *aux.layer;
        layer.number = ReadInt(line.Token(0));
        layer.name = line.Token(1);
        layer.type = aux.type;
        layer.thickness = ReadDouble(line.Token(3));
        layer.colour = 0xFFFFFF;
        layer.alpha = 255;
        if (line.Count() >= 6) ReadColourField(line.Token(5), layer.colour, layer.alpha);
        return;
    }
}

void CLayoutReader::ReadWireModels(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_WIREMODELS")) {
        context_.state = ReaderState::Top;
        return;
    }
    // Six tokens are required. The profile is 2 for JEDEC4 and 1 for anything else. The second
    // height and length stay 0 unless eight tokens are given.
    if (line.Count() < 6) return;
    auto model = std::make_unique<CWireModel>();
    model->name = line.Token(0);
    model->layerKey = line.Token(1);
    model->diameter = ReadDouble(line.Token(2));
    model->profile = IsWord(line.Token(3), "JEDEC4") ? 2 : 1;
    model->height1 = ReadDouble(line.Token(4));
    model->length1 = ReadDouble(line.Token(5));
    model->height2 = 0.0;
    model->length2 = 0.0;
    if (line.Count() >= 8) {
        model->height2 = ReadDouble(line.Token(6));
        model->length2 = ReadDouble(line.Token(7));
    }
    t_.wireModels.push_back(std::move(model));
}

// Each header line creates a padstack and makes it current for the geometry lines that follow.
void CLayoutReader::ReadPadstacks(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_PADSTACKS")) {
        context_.state = ReaderState::Top;
        return;
    }
    if (line.Count() < 2) return;
    auto padstack = std::make_unique<CPadstack>();
    padstack->id = ReadInt(line.Token(0));
    padstack->name = line.Token(1);
    context_.currentPadstack = padstack.get();
    t_.padstacks.push_back(std::move(padstack));
    context_.state = ReaderState::Padstack;
}

void CLayoutReader::ReadPadstack(const CLineTokens& line)
{
    // Lines other than the two markers are skipped until B_PADSTACK_GEOM opens the geometry.
    if (IsWord(line.Token(0), "E_PADSTACK_GEOM")) context_.state = ReaderState::Padstacks;
    else if (IsWord(line.Token(0), "B_PADSTACK_GEOM")) context_.state = ReaderState::PadstackGeom;
}

void CLayoutReader::ReadPadstackGeom(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_PADSTACK_GEOM")) {
        context_.state = ReaderState::Padstacks;
        return;
    }
    // A geometry line needs layer, shape, width and height, and lines with no current padstack are
    // dropped.
    if (line.Count() < 4 || !context_.currentPadstack) return;
    auto pad = std::make_unique<CPad>();
    pad->layer = ReadInt(line.Token(0));
    pad->shape = line.Token(1);
    pad->width = ReadDouble(line.Token(2));
    pad->height = ReadDouble(line.Token(3));
    if (line.Count() >= 5) pad->size3 = ReadDouble(line.Token(4));
    // An N in the sixth token replaces width and height with the third size. Without a fifth
    // token, that size keeps its default.
    if (line.Count() >= 6 && IsExactly(line.Token(5), "N")) pad->width = pad->height = pad->size3;
    // Shape P refers to a pin shape through the id in the seventh token. Other shapes use the
    // seventh token as a side count.
    if (IsExactly(line.Token(1), "P")) {
        if (line.Count() >= 7) pad->pinShapeId = ReadInt(line.Token(6));
        if (pad->pinShapeId == 0) pad->shape = "R";  // a pin shape without an id cannot be drawn
    } else if (line.Count() >= 7) {
        pad->sides = ReadInt(line.Token(6));
    }
    context_.currentPadstack->AddPad(std::move(pad));
}
