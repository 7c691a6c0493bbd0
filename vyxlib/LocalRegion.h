#pragma once
// The part of a clean region that decides its winding within a vertical
// strip, as a closed set of few edges. The engine needs a closed set: given
// only the edges that reach into the strip, it loses shapes there. So each
// of the region's rings keeps its edges that reach into the strip, and every
// run of its edges outside the strip, which lies wholly on one side of it,
// is replaced by one straight edge between the run's ends, where that edge
// meets nothing; rings whose box misses the shape's are left out. Inside the strip
// the set is the region, edge for edge, and a shape there meets it as it
// meets the whole region.
#include <vector>

#include "vyxlib/EdgeGrid.h"
#include "vyxlib/ShapeSet.h"

class LocalRegion {
public:
    LocalRegion() = default;
    // edges: a clean region's edges, as the engine keeps them.
    explicit LocalRegion(const std::vector<GridEdge>& edges);

    // The set for a shape within box whose strip holds the given edges
    // (indices into the region's edges, ascending); false when the region's
    // edges do not form rings, and the whole region must serve.
    bool Near(const std::vector<unsigned>& strip, const GridBox& box, std::vector<GridEdge>& out) const;

private:
    struct Point {
        long long x, y;
        bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    };
    struct Directed {
        Point from, to;
    };
    // Whether segment ab meets one of the edges, but for the one numbered
    // skip, anywhere but at a shared end.
    static bool Crosses(const Point& a, const Point& b, const std::vector<GridEdge>& edges, size_t skip);

    bool usable_ = false;
    std::vector<GridEdge> edges_;
    std::vector<Directed> directed_;           // per edge, the region on its left
    std::vector<std::vector<unsigned>> rings_;  // edges in the order of each ring
    std::vector<GridBox> ringBoxes_;
    std::vector<unsigned> ringOf_, placeOf_;   // per edge: its ring and place there
};
