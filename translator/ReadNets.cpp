// NET headers with their pin groups, net bodies and their elements, and the
// boundary vertices shared with the soldermask and silkscreen geometry.
#include <memory>

#include "translator/CPath.h"
#include "translator/CTranslator.h"
#include "translator/CVia.h"
#include "translator/CWire.h"
#include "translator/LayoutReader.h"
#include "translator/LineTokens.h"
#include "utility/NumberRead.h"

namespace {

// A lone backslash as the last token marks a header that continues on the next line.
bool IsLoneBackslash(const char* token) { return IsExactly(token, "\\"); }

}  // namespace

// A NET line starts a new net: the name is the second token, followed by groups of four tokens,
// each a pin name and three coordinate tokens. For example, 11 tokens give (11-2)/4 = 2 groups,
// and 11 equals 4*2+3. The one token left over is the continuation mark if it is a lone backslash.
// Otherwise the header ends on this line.
void CLayoutReader::ReadNetHeader(const CLineTokens& line)
{
    const int n = line.Count();
    context_.netName.clear();
    context_.netPins.clear();
    context_.netCoords.clear();
    context_.state = ReaderState::Net;
    if (n >= 2) {
        context_.netName = line.Token(1);
        const int groups = (n - 2) / 4;
        AddPinGroups(line, 2, groups);
        if (n == 4 * groups + 3 && IsLoneBackslash(line.Token(n - 1)))
            context_.state = ReaderState::NetContinued;
    }
    // Pins and coordinates are stored only once the header is complete, so a continued header
    // still adds a single entry to netPinNames and netPinCoords.
    if (context_.state == ReaderState::Net) FinishNetHeader();
    // The net counts, and is named, from its first line on.
    ++t_.netCount;
    t_.netNames.Add(context_.netName.c_str());
}

// Continuation lines carry only pin groups, n/4 of them. For example, 9 tokens give 2 groups and 9
// equals 4*2+1, so a trailing lone backslash keeps the header open. Any other ending stores the
// header and returns to Net. Tokens past the last full group that are not that backslash are
// dropped.
void CLayoutReader::ReadNetContinued(const CLineTokens& line)
{
    const int n = line.Count();
    const int groups = n / 4;
    AddPinGroups(line, 0, groups);
    if (n == 4 * groups + 1 && IsLoneBackslash(line.Token(n - 1))) return;
    FinishNetHeader();
    context_.state = ReaderState::Net;
}

// Each pin name goes to netPins and its three coordinate tokens go to netCoords, every token
// followed by a space. The two strings stay parallel: the k-th name belongs with the k-th three
// coordinates.
void CLayoutReader::AddPinGroups(const CLineTokens& line, int first, int groups)
{
    for (int k = 0; k < groups; ++k) {
        const int at = first + 4 * k;
        context_.netPins += line.Token(at);
        context_.netPins += ' ';
        for (int i = 1; i <= 3; ++i) {
            context_.netCoords += line.Token(at + i);
            context_.netCoords += ' ';
        }
    }
}

void CLayoutReader::FinishNetHeader()
{
    t_.netPinNames.Add(context_.netPins.c_str());
    t_.netPinCoords.Add(context_.netCoords.c_str());
}

// Elements are tagged with netCount, which ReadNetHeader has already incremented. The first net's
// elements therefore carry 1.
void CLayoutReader::ReadNet(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    const int n = line.Count();
    if (IsWord(t0, "ENDSTR")) {
        context_.state = ReaderState::Top;
    } else if (IsWord(t0, "BGNMORVAL")) {
        context_.currentSet = OpenGroup(t_.netCount, false, false);
        context_.inGroup = true;
    } else if (IsWord(t0, "ENDMORVAL")) {
        context_.currentSet = nullptr;
        context_.inGroup = false;
    } else if (IsWord(t0, "BOUNDARY")) {
        StartBoundary(line, t_.netCount, false, false);
        context_.state = ReaderState::NetBoundary;
    } else if (IsWord(t0, "WIRE")) {
        auto wire = std::make_unique<CWire>();
        wire->net = t_.netCount;
        // A wire's layer can also be set later by a one-token line inside the wire, in
        // ReadNetWire.
        wire->layer = n >= 4 ? ReadInt(line.Token(1)) : 0;
        wire->modelKey = line.Token(3);
        context_.currentWire = wire.get();
        t_.wires.push_back(std::move(wire));
        context_.state = ReaderState::NetWire;
    } else if (IsWord(t0, "VIA")) {
        auto via = std::make_unique<CVia>();
        // Layers and diameter are read only with four tokens, and the padstack needs a fifth
        // token.
        if (n >= 4) {
            via->fromLayer = ReadInt(line.Token(1));
            via->toLayer = ReadInt(line.Token(2));
            via->diameter = Scaled(line.Token(3));
        }
        via->net = t_.netCount;
        if (n >= 5) via->padstack = PadstackAt(line.Token(4));
        context_.currentVia = via.get();
        t_.vias.push_back(std::move(via));
        context_.state = ReaderState::NetVia;
    } else if (IsWord(t0, "PATH")) {
        auto path = std::make_unique<CPath>();
        path->net = t_.netCount;
        // End style defaults to 1 without a fourth token, and layer and width are read only with
        // five tokens.
        path->endStyle = n >= 4 ? ReadInt(line.Token(3)) : 1;
        if (n >= 5) {
            path->layer = ReadInt(line.Token(1));
            path->width = Scaled(line.Token(4));
        }
        context_.currentPath = path.get();
        t_.paths.push_back(std::move(path));
        context_.state = ReaderState::NetPath;
    }
}

// Returns the new set while the list keeps owning it. The two flags choose the list: net shapes,
// silkscreen sets or soldermask sets.
CShapeSet* CLayoutReader::OpenGroup(int net, bool inMask, bool silkscreen)
{
    auto set = std::make_unique<CShapeSet>();
    set->net = net;
    CShapeSet* added = set.get();
    if (!inMask) t_.netShapes.push_back(std::move(set));
    else if (silkscreen) t_.silkscreenSets.push_back(std::move(set));
    else t_.soldermaskSets.push_back(std::move(set));
    return added;
}

// Outside a group each boundary gets its own set. Inside BGNMORVAL and ENDMORVAL all boundaries
// share the group's set, so the last boundary's layer becomes the set's layer.
void CLayoutReader::StartBoundary(const CLineTokens& line, int net, bool inMask, bool silkscreen)
{
    const int layer = line.Count() >= 2 ? ReadInt(line.Token(1)) : 0;
    // A group left open while a shape block released its set gets a fresh one,
    // so later boundaries of the group still gather in one set.
    if (!context_.inGroup || !context_.currentSet) context_.currentSet = OpenGroup(net, inMask, silkscreen);
    context_.currentSet->layer = layer;
    context_.currentPolygon = context_.currentSet->AddPolygon(std::make_unique<CPolygon>());
}

void CLayoutReader::ReadBoundary(const CLineTokens& line, ReaderState back)
{
    if (IsWord(line.Token(0), "ENDEL")) {
        // The outline repeats its first vertex at the end; the polygon closes itself.
        CPolygon* polygon = context_.currentPolygon;
        if (polygon) polygon->RemovePoint(polygon->GetCount() - 1);
        context_.currentPolygon = nullptr;
        context_.state = back;
        return;
    }
    if (line.Count() >= 2 && context_.currentPolygon)
        context_.currentPolygon->AddPoint(CPoint2D(Scaled(line.Token(0)), Scaled(line.Token(1))));
}

void CLayoutReader::ReadNetWire(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "ENDEL")) {
        context_.currentWire = nullptr;
        context_.state = ReaderState::Net;
        return;
    }
    CWire* wire = context_.currentWire;
    if (!wire) return;
    // Inside a wire, a one-token line sets the layer, and any other line is a vertex.
    if (line.Count() == 1) wire->layer = ReadInt(line.Token(0));
    else wire->AddPoint(CPoint2D(Scaled(line.Token(0)), Scaled(line.Token(1))));
}

void CLayoutReader::ReadNetVia(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "ENDEL")) {
        context_.currentVia = nullptr;
        context_.state = ReaderState::Net;
        return;
    }
    // Each vertex line replaces the via's position, so the last one counts.
    if (line.Count() >= 2 && context_.currentVia)
        context_.currentVia->SetPosition(CPoint2D(Scaled(line.Token(0)), Scaled(line.Token(1))));
}

void CLayoutReader::ReadNetPath(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "ENDEL")) {
        context_.currentPath = nullptr;
        context_.state = ReaderState::Net;
        return;
    }
    if (line.Count() >= 2 && context_.currentPath)
        context_.currentPath->AddPoint(CPoint2D(Scaled(line.Token(0)), Scaled(line.Token(1))));
}
