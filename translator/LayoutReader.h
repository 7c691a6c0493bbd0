#pragma once
// The keyword state machine that turns the lines of a package-layout file
// into the layout database of a CTranslator. One handler per section; each
// line form of the input is read in exactly one handler.
#include <memory>
#include <string>

#include "translator/CExtraction.h"
#include "translator/CPolygon.h"
#include "translator/CShapeSet.h"
#include "translator/CStr.h"

class CComponent;
class CLineTokens;
class CPadstack;
class CPath;
class CTranslator;
class CVia;
class CWire;

enum class ReaderState {
    Top,
    Units,
    Layers,
    AuxProps,
    SoldermaskData,
    SoldermaskGeometry,
    SoldermaskBoundary,
    SilkscreenData,
    SilkscreenGeometry,
    SilkscreenBoundary,
    WireModels,
    Padstacks,
    Padstack,
    PadstackGeom,
    Net,
    NetContinued,
    NetBoundary,
    NetWire,
    NetVia,
    NetPath,
    Comp,
    CompRef,
    CompAttr,
    CompPin,
    Extractions,
    Expansion,
    ExtractByName,
    ExtractByWindow,
    ExtractWindow,
    Shapes,
    Profile,
    CompShapes,
    CompDef,
    PinShapes,
    Shape,
    ShapePolygon,
    ShapeVertices,
    Finished,
};

// What one call of the reader remembers between lines.
struct ReaderContext {
    ReaderState state = ReaderState::Top;
    CPadstack* currentPadstack = nullptr;

    std::string netName;
    std::string netPins;
    std::string netCoords;

    // The set that boundaries and shape polygons go into. Inside nets and mask
    // geometry it belongs to a list of the root object; inside a shape block
    // it is heldSet, which the reader owns until the block ends.
    CShapeSet* currentSet = nullptr;
    std::unique_ptr<CShapeSet> heldSet;
    // Likewise: a boundary's polygon already belongs to its set, a shape
    // polygon is heldPolygon until its E_XY.
    CPolygon* currentPolygon = nullptr;
    std::unique_ptr<CPolygon> heldPolygon;
    bool inGroup = false;

    CWire* currentWire = nullptr;
    CVia* currentVia = nullptr;
    CPath* currentPath = nullptr;

    CComponent* currentComponent = nullptr;

    std::unique_ptr<CExtraction> currentExtraction;  // a window until its last vertex
    int windowsLeft = 0;
    int verticesLeft = 0;

    int shapeContext = 0;  // 0 none, 1 profile, 2 component definition, 3 pin shape
    int polygonsLeft = 0;
    bool positive = true;
    int shapeId = 0;
    CStr compDefName;
};

class CLayoutReader {
public:
    explicit CLayoutReader(CTranslator& translator);
    ~CLayoutReader();

    // Handles one line of at least one token in the current state.
    void HandleLine(const CLineTokens& line);
    ReaderState State() const { return context_.state; }
    void Finish() { context_.state = ReaderState::Finished; }

private:
    // Stack-up sections.
    void ReadTop(const CLineTokens& line);
    void ReadDie(const CLineTokens& line);
    void ReadLibrary(const CLineTokens& line);
    void ReadUnits(const CLineTokens& line);
    void ReadLayers(const CLineTokens& line);
    void ReadAuxProps(const CLineTokens& line);
    void ReadWireModels(const CLineTokens& line);
    void ReadPadstacks(const CLineTokens& line);
    void ReadPadstack(const CLineTokens& line);
    void ReadPadstackGeom(const CLineTokens& line);
    void AppendViaAndDieLayers();

    // Nets.
    void ReadNetHeader(const CLineTokens& line);
    void ReadNetContinued(const CLineTokens& line);
    void AddPinGroups(const CLineTokens& line, int first, int groups);
    void FinishNetHeader();
    void ReadNet(const CLineTokens& line);
    void ReadBoundary(const CLineTokens& line, ReaderState back);
    void ReadNetWire(const CLineTokens& line);
    void ReadNetVia(const CLineTokens& line);
    void ReadNetPath(const CLineTokens& line);
    void StartBoundary(const CLineTokens& line, int net, bool inMask, bool silkscreen);
    CShapeSet* OpenGroup(int net, bool inMask, bool silkscreen);

    // Soldermask and silkscreen.
    void ReadMaskData(const CLineTokens& line, bool silkscreen);
    void ReadMaskGeometry(const CLineTokens& line, bool silkscreen);

    // Components.
    void ReadComp(const CLineTokens& line);
    void ReadCompRef(const CLineTokens& line);
    void ReadCompAttr(const CLineTokens& line);
    void ReadCompPin(const CLineTokens& line);

    // Extractions.
    void ReadExtractions(const CLineTokens& line);
    void ReadExpansion(const CLineTokens& line);
    void ReadExtractByName(const CLineTokens& line);
    void ReadExtractByWindow(const CLineTokens& line);
    void ReadExtractWindow(const CLineTokens& line);

    // Shapes.
    void ReadShapes(const CLineTokens& line);
    void ReadProfile(const CLineTokens& line);
    void ReadCompShapes(const CLineTokens& line);
    void ReadCompDef(const CLineTokens& line);
    void ReadPinShapes(const CLineTokens& line);
    void ReadShape(const CLineTokens& line);
    bool ReadPolygonCount(const CLineTokens& line);
    void ReadShapePolygon(const CLineTokens& line);
    void ReadShapeVertices(const CLineTokens& line);
    void ReleaseShapeSet();

    // Net and mask coordinates are divided by the grid in force.
    double Scaled(const char* token) const;
    // The padstack at a 1-based position given as text, or none.
    CPadstack* PadstackAt(const char* number) const;

    CTranslator& t_;
    ReaderContext context_;
};

// Reads a layer colour field: 8 characters give the colour (base by prefix),
// 10 also the alpha from the last two (hexadecimal); any other length
// leaves both as they are.
void ReadColourField(const char* field, int& colour, int& alpha);

// Appends one dielectric set per layer; each DIELECTRIC layer's set gets a
// copy of the polygons and the layer's number.
void AppendDielectricSets(CTranslator& translator, const CShapeSet& polygons);
// The rectangle around the net boundaries and vias, widened by the
// "-dielectric:" values, stored as dielectric sets.
void AddDielectricRectangle(CTranslator& translator);
