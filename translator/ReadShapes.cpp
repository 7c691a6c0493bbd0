// B_SHAPES blocks: the dielectric profile, component definitions and pin
// shapes, each made of B_XY polygons.
#include <memory>

#include "translator/CTranslator.h"
#include "translator/LayoutReader.h"
#include "translator/LineTokens.h"
#include "utility/NumberRead.h"

// Drops the held set and clears currentSet together, so currentSet never points into a released
// set.
void CLayoutReader::ReleaseShapeSet()
{
    context_.heldSet.reset();
    context_.currentSet = nullptr;
}

// shapeContext records which sub-block is open: 1 for the profile, 2 for component definitions, 3
// for pin shapes. ReadShapeVertices uses it to return to the right state after the last polygon.
void CLayoutReader::ReadShapes(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_SHAPES")) {
        context_.state = ReaderState::Top;
    } else if (IsWord(t0, "B_PROFILE")) {
        // Only a profile run reads the profile; otherwise its lines fall
        // through this state unread.
        if (t_.dielectricMode != 2) return;
        context_.shapeContext = 1;
        ReleaseShapeSet();
        context_.state = ReaderState::Profile;
    } else if (IsWord(t0, "B_COMP_SHAPES")) {
        context_.shapeContext = 2;
        context_.state = ReaderState::CompShapes;
    } else if (IsWord(t0, "B_PIN_SHAPES")) {
        context_.shapeContext = 3;
        context_.state = ReaderState::PinShapes;
    }
}

// Returns true for any POLYGON_COUNT line, even when the count is zero or less. Only a positive
// count opens polygon reading, and each polygon is positive until a POLARITY line says N.
bool CLayoutReader::ReadPolygonCount(const CLineTokens& line)
{
    if (!IsWord(line.Token(0), "POLYGON_COUNT")) return false;
    context_.polygonsLeft = ReadInt(line.Token(1));
    if (context_.polygonsLeft > 0) {
        context_.positive = true;
        context_.state = ReaderState::ShapePolygon;
    }
    return true;
}

void CLayoutReader::ReadProfile(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_PROFILE")) {
        // Only the set built from the last positive polygon, with the negatives after it, reaches
        // AppendDielectricSets.
        if (context_.heldSet) AppendDielectricSets(t_, *context_.heldSet);
        ReleaseShapeSet();
        context_.shapeContext = 0;
        context_.state = ReaderState::Shapes;
        return;
    }
    ReadPolygonCount(line);
}

void CLayoutReader::ReadCompShapes(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_COMP_SHAPES")) {
        context_.shapeContext = 0;
        context_.state = ReaderState::Shapes;
    } else if (IsWord(t0, "B_COMP_DEF")) {
        context_.compDefName.Empty();
        ReleaseShapeSet();
        context_.state = ReaderState::CompDef;
    }
}

void CLayoutReader::ReadCompDef(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_COMP_DEF")) {
        // A definition with no positive polygon adds neither a name nor a set. compDefNames and
        // compDefSets therefore stay the same length and match by index.
        if (context_.heldSet) {
            t_.compDefNames.Add(context_.compDefName);
            t_.compDefSets.push_back(std::move(context_.heldSet));
        }
        ReleaseShapeSet();
        context_.state = ReaderState::CompShapes;
    } else if (IsWord(t0, "PART_NAME")) {
        context_.compDefName = line.Token(1);
    } else {
        ReadPolygonCount(line);
    }
}

void CLayoutReader::ReadPinShapes(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_PIN_SHAPES")) {
        context_.shapeContext = 0;
        context_.state = ReaderState::Shapes;
    } else if (IsWord(t0, "B_SHAPE")) {
        context_.shapeId = 0;
        ReleaseShapeSet();
        context_.state = ReaderState::Shape;
    }
}

void CLayoutReader::ReadShape(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "E_SHAPE")) {
        if (context_.heldSet) {
            // The SHAPE_ID value is stored as the set's layer, and a shape without SHAPE_ID keeps
            // 0.
            context_.heldSet->layer = context_.shapeId;
            t_.pinShapes.push_back(std::move(context_.heldSet));
        }
        ReleaseShapeSet();
        context_.state = ReaderState::PinShapes;
    } else if (IsWord(t0, "SHAPE_ID")) {
        context_.shapeId = ReadInt(line.Token(1));
    } else {
        ReadPolygonCount(line);
    }
}

void CLayoutReader::ReadShapePolygon(const CLineTokens& line)
{
    const char* t0 = line.Token(0);
    if (IsWord(t0, "POLARITY")) {
        // Any polarity other than N counts as positive.
        context_.positive = !IsExactly(line.Token(1), "N");
    } else if (IsWord(t0, "B_XY")) {
        if (context_.positive) {
            // A positive polygon starts the set afresh: only the last one counts.
            context_.heldSet = std::make_unique<CShapeSet>();
            context_.currentSet = context_.heldSet.get();
        }
        // The polygon is held apart and joins the set only at E_XY.
        context_.heldPolygon = std::make_unique<CPolygon>();
        context_.currentPolygon = context_.heldPolygon.get();
        context_.state = ReaderState::ShapeVertices;
    }
}

void CLayoutReader::ReadShapeVertices(const CLineTokens& line)
{
    if (IsWord(line.Token(0), "E_XY")) {
        // A negative polygon with no positive one before it has nothing to cut
        // from and is dropped.
        if (context_.heldSet && context_.heldPolygon) context_.heldSet->AddPolygon(std::move(context_.heldPolygon));
        context_.heldPolygon.reset();
        context_.currentPolygon = nullptr;
        // For example, with POLYGON_COUNT 2, the first E_XY leaves one polygon and the state
        // returns to ShapePolygon. After the second, shapeContext picks the state, and 3 or any
        // other value goes to Shape.
        --context_.polygonsLeft;
        if (context_.polygonsLeft > 0) {
            context_.state = ReaderState::ShapePolygon;
            return;
        }
        switch (context_.shapeContext) {
        case 1: context_.state = ReaderState::Profile; break;
        case 2: context_.state = ReaderState::CompDef; break;
        default: context_.state = ReaderState::Shape; break;
        }
        return;
    }
    // Vertex lines must have exactly two tokens. Shape coordinates are read with ReadDouble, while
    // net coordinates go through Scaled.
    if (line.Count() == 2 && context_.currentPolygon)
        context_.currentPolygon->AddPoint(CPoint2D(ReadDouble(line.Token(0)), ReadDouble(line.Token(1))));
}
