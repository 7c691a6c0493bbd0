#include "vyxlib/AcrossShapes.h"

#include "vyxlib/RingGeometry.h"

AcrossShapes::AcrossShapes(const ClipRegion& region, double scale) : region_(region), scale_(scale) {}

size_t AcrossShapes::Add(PointSpan ring)
{
    Shape shape;
    shape.finite = FiniteRing(ring);
    // A point beyond the grid would be held at its edge, bending the shape's
    // edges inside the windows; cut there, the edges keep their course.
    shape.beyond = shape.finite && BeyondGrid(ring, scale_);
    if (shape.beyond)
        shape.ring = WithinGrid(ring, scale_);
    else
        shape.ring.assign(ring.begin(), ring.end());
    shapes_.push_back(std::move(shape));
    return shapes_.size() - 1;
}

void AcrossShapes::ClipOne(Shape& shape) const
{
    ShapeSet inside(scale_);
    inside.Add(shape.ring);
    ShapeSet local(scale_);
    if (region_.Fast() && shape.finite && region_.Local(RingBox(shape.ring), local))
        inside.Intersect(local);
    else
        inside.Intersect(region_.Windows());
    GridArea insideArea = 0;
    for (ShapePiece& piece : inside.Pieces(false)) {
        insideArea += piece.doubleArea;
        shape.parts.push_back(std::move(piece.ring));
    }
    if (insideArea <= 0 || shape.beyond) return;
    // Kept as it is when the part inside differs from the whole shape,
    // cleaned by the engine, by no more than snapping.
    if (region_.Fast() && DecidedWithoutEngine(shape, insideArea)) return;
    ShapeSet whole(scale_);
    whole.Add(shape.ring);
    GridArea area = 0;
    double length = 0.0;
    for (const ShapePiece& piece : whole.Pieces(true)) {
        area += piece.doubleArea;
        // Edge by edge, in the engine's order, in one running sum.
        for (double edge : piece.edgeLengths) length += edge;
    }
    if (area - insideArea <= SnapToleranceOf(length)) KeepWhole(shape);
}

bool AcrossShapes::DecidedWithoutEngine(Shape& shape, GridArea insideArea) const
{
    GridArea area = 0;
    double length = 0.0;
    if (!PlainConvexRing(shape.ring, scale_, area, length)) return false;
    // The engine sums the same edges from another corner: decide here only
    // where either sum gives the same tolerance.
    const double slack = 1e-9 * length + 1e-6;
    const GridArea outside = area - insideArea;
    if (outside > SnapToleranceOf(length + slack)) return true;
    if (outside > SnapToleranceOf(length - slack)) return false;
    KeepWhole(shape);
    return true;
}

void AcrossShapes::KeepWhole(Shape& shape) const
{
    // A thin spike outside adds little area, but it is no rounding.
    if (!region_.Holds(shape.ring)) return;
    shape.kept = true;
    shape.parts.clear();
}

void AcrossShapes::Clip()
{
    for (Shape& shape : shapes_) ClipOne(shape);
}
