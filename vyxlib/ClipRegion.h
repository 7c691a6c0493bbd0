#pragma once
// The region a file's CLIP windows cover, resolved once by the boolean engine
// into clean edges, with an index over them: a shape that no edge comes near
// is kept or dropped whole after a look-up, and a shape that crosses an edge
// goes to the engine (see AcrossShapes).
#include <vector>

#include "vyxlib/EdgeGrid.h"
#include "vyxlib/LocalRegion.h"
#include "vyxlib/ShapeSet.h"
#include "vyxlib/VyxModel.h"

class ClipRegion {
public:
    // The windows of the model's entries, on the grid of scale. With
    // engineOnly every shape is left to the engine, with every edge.
    ClipRegion(const VyxModel& model, double scale, bool engineOnly = false);

    bool Any() const { return any_; }
    enum Place { Inside, Outside, Across };
    // Inside: the engine would keep the shape as it is; Outside: nothing of
    // it would stay; Across: only the engine can tell. box holds the ring
    // (it may be larger).
    Place Locate(PointSpan ring, const VyxBox& box) const;
    // Whether the ring lies inside the region clear of its edges: exactly
    // where Locate finds it Inside, but found without the quick paths
    // where the engine alone decides.
    bool ClearlyInside(PointSpan ring, const VyxBox& box) const;
    // Whether the ring lies within snapping's reach of the region
    // everywhere (RegionReach.h): a shape kept whole may stick out no
    // farther, at a corner, along an edge or around a corner of the region.
    bool Holds(PointSpan ring) const;
    // Outside by the box alone.
    bool ClearlyOutside(const VyxBox& box) const;
    // The region as the engine has it: clean edges.
    const ShapeSet& Windows() const { return united_; }
    // The region near the box (in model units) as a closed set of few
    // edges (LocalRegion): a shape within the box meets it as it meets the
    // whole region, and the engine spends nothing on edges far from it.
    // false when only the whole region will do. Only where Fast().
    bool Local(const VyxBox& box, ShapeSet& local) const;
    // false when every shape must go to the engine alone.
    bool Fast() const { return fast_; }

private:
    GridBox ToGrid(const VyxBox& box) const;
    bool NearRing(PointSpan ring, const GridBox& box) const;
    // The ring in grid units, into ring_.
    void OnGrid(PointSpan ring) const;

    double scale_;
    bool fast_ = true;   // false when some window's coordinate is beyond the grid or not finite
    bool any_ = false;
    ShapeSet united_;
    EdgeGrid grid_;
    LocalRegion local_;
    mutable std::vector<GridEdge> localEdges_;
    mutable std::vector<unsigned> nearby_;
    mutable std::vector<VyxPoint> ring_;  // a ring in grid units
};

// Twice the area a ring's snapping to the grid of scale may change at most,
// and twice its area; a ring whose area exceeds that keeps an area on the grid.
bool AreaSurvivesGrid(PointSpan ring, double scale);
