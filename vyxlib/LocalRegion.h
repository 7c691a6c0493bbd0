#pragma once
// The part of a clean region that decides its winding within a box, as a
// closed set of few edges. The engine needs a closed set: given only the
// edges that meet the box, it loses shapes there. So each of the region's
// rings keeps its edges that meet the box, and every run of its other edges
// is replaced by one straight edge between the run's ends where that edge
// misses the box, meets no other edge and, with its run, winds around no
// point of the box; otherwise the run is halved, each half with its own.
// A ring none of whose edges meets the box keeps its edges in the box's
// columns where it winds around the box, and is left out where it does
// not. Inside the box the set is the region, edge for edge, and a shape
// there meets it as it meets the whole region.
#include <utility>
#include <vector>

#include "vyxlib/EdgeGrid.h"
#include "vyxlib/ShapeSet.h"

class LocalRegion {
public:
    LocalRegion() = default;
    // edges: a clean region's edges, as the engine keeps them.
    explicit LocalRegion(const std::vector<GridEdge>& edges);

    // The set for a shape within box, given the edges that reach into the
    // box's columns (indices into the region's edges, ascending); false when
    // the region's edges do not form rings, and the whole region must serve.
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
    // Whether segment ab meets the box, or may: a step of doubt counts as meeting.
    static bool MeetsBox(const Point& a, const Point& b, const GridBox& box);
    using Places = std::vector<std::pair<unsigned, unsigned>>;  // edges as (ring, place in it), ascending
    // What the edge adds to the winding around the point, counted where it
    // crosses the line up from the point.
    static int WindingAbove(const Point& at, const Directed& edge);
    // The winding around the point of the edges at the places, of one ring.
    int WindingAbove(Places::const_iterator first, Places::const_iterator end, const Point& at) const;
    // The winding around the point of a ring's run, places first up to end,
    // closed by the straight way back; places: the ring's edges in a strip
    // that holds the point.
    int RunWinding(const Places& places, unsigned ring, unsigned first, unsigned end, const Point& at) const;
    // The strip's edges of the rings whose box meets box.
    Places StripPlaces(const std::vector<unsigned>& strip, const GridBox& box) const;
    // The edges that stay as they are for a shape within box, in ring order.
    Places Kept(const Places& places, const GridBox& box, const Point& centre) const;

    bool usable_ = false;
    std::vector<GridEdge> edges_;
    std::vector<Directed> directed_;           // per edge, the region on its left
    std::vector<std::vector<unsigned>> rings_;  // edges in the order of each ring
    std::vector<GridBox> ringBoxes_;
    std::vector<unsigned> ringOf_, placeOf_;   // per edge: its ring and place there
};
