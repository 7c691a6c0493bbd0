#pragma once
// Shapes that cross the edge of the windows' region, each clipped by the
// boolean engine on its own, as the engine alone clips it. Where the region
// allows, a shape meets only the region's edges that decide the winding
// around it, so a region of many edges costs each shape only its near part.
// Shapes never share an engine pass: along a window's edge the engine's
// rounding at one shape's corner can carry over to another shape on the same
// edge, however far apart the two lie.
#include <vector>

#include "vyxlib/ClipRegion.h"
#include "vyxlib/ShapeSet.h"
#include "vyxlib/VyxModel.h"

class AcrossShapes {
public:
    AcrossShapes(const ClipRegion& region, double scale);

    // A shape's ring, held until Clip; returns its number.
    size_t Add(PointSpan ring);
    // Clips every shape added.
    void Clip();
    // Whether shape i is kept as it is: its part inside differs from it by
    // no more than snapping, in area and at every point.
    bool Kept(size_t i) const { return shapes_[i].kept; }
    // Otherwise its part inside the region, one ring per piece; none when
    // nothing is inside.
    const std::vector<Ring>& Parts(size_t i) const { return shapes_[i].parts; }

private:
    struct Shape {
        Ring ring;
        bool finite = true;
        bool beyond = false;  // reaches past the grid's range: cut to it, and never kept whole
        bool kept = false;
        std::vector<Ring> parts;
    };
    void ClipOne(Shape& shape) const;
    // For a shape with a part inside whose ring the engine leaves as it is:
    // whether it is kept, decided without cleaning it in the engine. false
    // when the engine must decide.
    bool DecidedWithoutEngine(Shape& shape, GridArea insideArea) const;
    // Kept whole, unless a point of it sticks out of the region farther than snapping reaches.
    void KeepWhole(Shape& shape) const;

    const ClipRegion& region_;
    double scale_;
    std::vector<Shape> shapes_;
};
