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

// Shapes this many grid steps apart are left as they are by the engine, each
// by the other: its snapping and rounding reach less than one step.
constexpr double kClearSteps = 3.0;

// One edge of a set as the engine keeps it: from the lower to the higher
// point (by x, then y), with the change of winding it makes.
struct GridEdge {
    int x0, y0, x1, y1;
    int count;
};

// Where b lies against the line from o through a: 1 to its left, -1 to its
// right, 0 on it; exact.
int GridSide(long long ox, long long oy, long long ax, long long ay, long long bx, long long by);
// The engine's edge for the side from a to b of a set that lies to its left:
// from the lower to the higher point, counted as the engine counts it.
GridEdge EdgeWithSetOnLeft(long long ax, long long ay, long long bx, long long by);

// What one pass of the engine's polygon forming yields: twice the area of the
// clean polygons, twice the length of their edges plus two (the most that
// snapping moves an area, measured as the area is), and one ring per piece.
struct ShapeOutline {
    GridArea doubleArea = 0;
    GridArea snapTolerance = 0;
    std::vector<Ring> rings;
};

// One polygon of a set: its ring, twice its area on the grid and, when
// asked, the grid length of each edge in turn.
struct ShapePiece {
    Ring ring;
    GridArea doubleArea = 0;
    std::vector<double> edgeLengths;
};

// The most that snapping moves the area of rings whose edges add up to
// edgeLength (in grid steps), measured as twice the area is.
GridArea SnapToleranceOf(double edgeLength);

// Twice the area and the edge length, on the grid of scale, of a ring that
// the engine leaves as it is; false when it may not. Only a convex ring that
// turns once, with no edge shorter and no part narrower than snapping
// reaches, qualifies: the engine then finds nothing in it to split or move.
bool PlainConvexRing(PointSpan ring, double scale, GridArea& doubleArea, double& length);

// Whether two edges of the ring, as it lies on the grid of scale, cross at a
// point inside both. Edges that only touch or run along each other (a slit
// to a hole) do not count.
bool CrossesItselfOnGrid(PointSpan ring, double scale);

// Whether some point of a ring with finite coordinates lies beyond the grid's
// range, where the engine would have to hold it at the edge.
bool BeyondGrid(PointSpan ring, double scale);
// The part of a ring within the grid's range, cut as a polygon is cut by a
// box: the parts beyond are replaced by runs along the range's edge.
Ring WithinGrid(PointSpan ring, double scale);

// The largest power of ten, at most 1e6, that keeps largest × scale within
// the safe integer range of the boolean engine.
double ChooseScale(double largestCoordinate);

class ShapeSet {
public:
    explicit ShapeSet(double scale);
    ShapeSet(const ShapeSet& other);
    ShapeSet& operator=(const ShapeSet& other);
    ShapeSet(ShapeSet&& other) noexcept;
    ShapeSet& operator=(ShapeSet&& other) noexcept;
    ~ShapeSet();

    void Add(PointSpan ring);
    // Adds a ring that PlainConvexRing accepts to an empty set, as the
    // engine's clean of it, which changes nothing: without a pass.
    void AddPlain(PointSpan ring);
    void Unite(const ShapeSet& other);
    // What count later unions into one engine set do to a part of it that
    // they do not touch: each passes the engine over its edges once more,
    // which can still move a point where edges come within a step. A pass
    // that changes nothing ends them, as every later one would change nothing.
    void PassOver(size_t count);
    void Intersect(const ShapeSet& other);
    // Twice the area in grid units, of the set's clean polygons; exact.
    GridArea DoubleArea() const;
    // The same from the clean edges themselves, without forming polygons:
    // each edge adds the area between it and the x-axis, signed by the
    // side the set lies on.
    GridArea EdgeDoubleArea() const;
    bool Empty() const;
    // One ring per connected piece; a piece with holes comes as one ring that
    // reaches each hole through a slit.
    std::vector<Ring> Rings() const;
    // Area, tolerance and, when asked, rings from one forming of the polygons.
    ShapeOutline Outline(bool withRings) const;

    // Each polygon with its area, in the order Rings gives them.
    std::vector<ShapePiece> Pieces(bool withLengths) const;

    // The edges as they stand, without cleaning: after Unite or Intersect,
    // the operation's result.
    std::vector<GridEdge> Edges() const;
    // The edges of several sets, as they stand, as one set taken as clean:
    // what uniting clean sets gives when nothing of one comes within a grid
    // step of another.
    static ShapeSet Joined(double scale, const std::vector<const ShapeSet*>& parts);
    // Edges that form closed rings crossing neither themselves nor each
    // other, as a set taken as clean.
    static ShapeSet OfEdges(double scale, const std::vector<GridEdge>& edges);

private:
    struct Impl;
    double scale_;
    std::unique_ptr<Impl> impl_;
};
