#pragma once
// Polygon unions and intersections on integer coordinates. Every point is
// multiplied by the scale and rounded, so results are exact on that grid;
// choose one scale per file with ChooseScale.
#include <memory>
#include <vector>

#include "vyxlib/VyxModel.h"

using Ring = std::vector<VyxPoint>;
// Areas on the grid: sums of products of two coordinates overflow 64 bits.
using GridArea = __int128;

// The largest power of ten, at most 1e6, that keeps largest × scale within
// the safe integer range of the boolean engine.
double ChooseScale(double largestCoordinate);

class ShapeSet {
public:
    explicit ShapeSet(double scale);
    ShapeSet(const ShapeSet& other);
    ShapeSet& operator=(const ShapeSet& other);
    ~ShapeSet();

    void Add(PointSpan ring);
    void Unite(const ShapeSet& other);
    void Intersect(const ShapeSet& other);
    // Twice the area in grid units, of the set's clean polygons; exact.
    GridArea DoubleArea() const;
    // Twice the grid length of the rings' edges: the most that snapping moves
    // an area, measured as DoubleArea measures.
    GridArea SnapTolerance() const;
    bool Empty() const;
    // One ring per connected piece; a piece with holes comes as one ring that
    // reaches each hole through a slit.
    std::vector<Ring> Rings() const;

private:
    struct Impl;
    double scale_;
    std::unique_ptr<Impl> impl_;
};
