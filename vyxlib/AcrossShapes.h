#pragma once
// Shapes that cross the edge of the windows' region, clipped by the boolean
// engine in batches: shapes whose boxes lie apart go to the engine together,
// in one intersection with the whole region, so a region of many edges is
// paid for once per batch rather than once per shape. Shapes that lie apart
// cannot change one another in the engine, so each gets what it would get alone.
#include <vector>

#include "vyxlib/ShapeSet.h"
#include "vyxlib/VyxModel.h"

class AcrossShapes {
public:
    // region: the windows' region on the grid of scale. Without together
    // every shape meets the engine alone.
    AcrossShapes(const ShapeSet& region, double scale, bool together);

    // A shape's ring, held until Clip; returns its number.
    size_t Add(PointSpan ring);
    // Clips every shape added.
    void Clip();
    // Whether the engine keeps shape i as it is (its part inside differs
    // from it by no more than snapping).
    bool Kept(size_t i) const { return shapes_[i].kept; }
    // Otherwise its part inside the region, one ring per piece; none when
    // nothing is inside.
    const std::vector<Ring>& Parts(size_t i) const { return shapes_[i].parts; }

private:
    struct Shape {
        Ring ring;
        VyxBox box;  // grown by half the distance shapes of one batch keep apart
        bool alone = false;  // a point the engine holds at its grid's edge or at 0
        bool kept = false;
        std::vector<Ring> parts;
        GridArea insideArea = 0;
    };
    std::vector<std::vector<size_t>> Batches() const;
    // For each piece of a batch's set, the shape it belongs to, or -1.
    std::vector<long long> Owners(const std::vector<ShapePiece>& pieces, const std::vector<size_t>& batch) const;
    void ClipBatch(const std::vector<size_t>& batch);
    // For a shape with a part inside whose ring the engine leaves as it is:
    // whether it is kept, decided without cleaning it in the engine. false
    // when the engine must decide.
    bool DecidedWithoutEngine(Shape& shape) const;
    static void KeepWhole(Shape& shape);

    const ShapeSet& region_;
    double scale_;
    bool together_;
    std::vector<Shape> shapes_;
};
