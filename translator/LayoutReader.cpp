/*
 * Routes each tokenised line to the handler for the reader's current state. Each handler consumes
 * the line and may move context_.state, so the lines before a line decide which section it belongs
 * to. Once Finish sets Finished, further lines are ignored. The helpers here turn coordinate and
 * padstack tokens into values through the root object, which is held by reference and must outlive
 * the reader.
 */
#include "translator/LayoutReader.h"

#include "translator/CComponent.h"
#include "translator/CPadstack.h"
#include "translator/CPath.h"
#include "translator/CTranslator.h"
#include "translator/CVia.h"
#include "translator/CWire.h"
#include "translator/LineTokens.h"
#include "utility/NumberRead.h"

CLayoutReader::CLayoutReader(CTranslator& translator) : t_(translator) {}

// Any set, polygon or extraction still held in context_ when reading stops is freed along with the
// reader.
CLayoutReader::~CLayoutReader() = default;

void CLayoutReader::HandleLine(const CLineTokens& line)
{
    switch (context_.state) {
    case ReaderState::Top: ReadTop(line); break;
    case ReaderState::Units: ReadUnits(line); break;
    case ReaderState::Layers: ReadLayers(line); break;
    case ReaderState::AuxProps: ReadAuxProps(line); break;
    case ReaderState::SoldermaskData: ReadMaskData(line, false); break;
    case ReaderState::SoldermaskGeometry: ReadMaskGeometry(line, false); break;
    // The three boundary states share one handler and differ only in the state handed to it to go
    // back to.
    case ReaderState::SoldermaskBoundary: ReadBoundary(line, ReaderState::SoldermaskGeometry); break;
    case ReaderState::SilkscreenData: ReadMaskData(line, true); break;
    case ReaderState::SilkscreenGeometry: ReadMaskGeometry(line, true); break;
    case ReaderState::SilkscreenBoundary: ReadBoundary(line, ReaderState::SilkscreenGeometry); break;
    case ReaderState::WireModels: ReadWireModels(line); break;
    case ReaderState::Padstacks: ReadPadstacks(line); break;
    case ReaderState::Padstack: ReadPadstack(line); break;
    case ReaderState::PadstackGeom: ReadPadstackGeom(line); break;
    case ReaderState::Net: ReadNet(line); break;
    case ReaderState::NetContinued: ReadNetContinued(line); break;
    case ReaderState::NetBoundary: ReadBoundary(line, ReaderState::Net); break;
    case ReaderState::NetWire: ReadNetWire(line); break;
    case ReaderState::NetVia: ReadNetVia(line); break;
    case ReaderState::NetPath: ReadNetPath(line); break;
    case ReaderState::Comp: ReadComp(line); break;
    case ReaderState::CompRef: ReadCompRef(line); break;
    case ReaderState::CompAttr: ReadCompAttr(line); break;
    case ReaderState::CompPin: ReadCompPin(line); break;
    case ReaderState::Extractions: ReadExtractions(line); break;
    case ReaderState::Expansion: ReadExpansion(line); break;
    case ReaderState::ExtractByName: ReadExtractByName(line); break;
    case ReaderState::ExtractByWindow: ReadExtractByWindow(line); break;
    case ReaderState::ExtractWindow: ReadExtractWindow(line); break;
    case ReaderState::Shapes: ReadShapes(line); break;
    case ReaderState::Profile: ReadProfile(line); break;
    case ReaderState::CompShapes: ReadCompShapes(line); break;
    case ReaderState::CompDef: ReadCompDef(line); break;
    case ReaderState::PinShapes: ReadPinShapes(line); break;
    case ReaderState::Shape: ReadShape(line); break;
    case ReaderState::ShapePolygon: ReadShapePolygon(line); break;
    case ReaderState::ShapeVertices: ReadShapeVertices(line); break;
    case ReaderState::Finished: break;
    }
}

// The grid is read at each call, so a value scales by whatever grid is set when its line is read:
// "2.5" with a grid of 0.5 gives 5.
double CLayoutReader::Scaled(const char* token) const { return ReadDouble(token) / t_.grid; }

CPadstack* CLayoutReader::PadstackAt(const char* number) const
{
    // Positions start at 1; testing first keeps the most negative number
    // from overflowing in the subtraction.
    const int position = ReadInt(number);
    // "3" gives the padstack at index 2; "0" or any negative number gives none without a lookup.
    if (position < 1) return nullptr;
    return t_.GetPadstack(position - 1);
}
