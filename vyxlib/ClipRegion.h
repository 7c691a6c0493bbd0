#pragma once
// The union of a file's CLIP windows, with a quick answer for shapes that lie
// clearly inside or clearly outside it, so that only shapes near a window's
// edge pay for the boolean engine.
#include <vector>

#include "vyxlib/ShapeSet.h"
#include "vyxlib/VyxModel.h"

class ClipRegion {
public:
    // The windows of the model's entries, on the grid of scale.
    ClipRegion(const VyxModel& model, double scale);

    bool Any() const { return any_; }
    enum Place { Inside, Outside, Across };
    // Inside: within one window, so the engine would keep the shape as it is;
    // Outside: apart from every window by more than the grid can bridge, so
    // nothing of it would stay; Across: only the engine can tell.
    // box holds the ring (it may be larger).
    Place Locate(PointSpan ring, const VyxBox& box) const;
    // Outside by the box alone.
    bool ClearlyOutside(const VyxBox& box) const;
    // The part of the ring inside the windows, by the engine.
    const ShapeSet& Windows() const { return united_; }

private:
    struct Window {
        std::vector<VyxPoint> ring;
        VyxBox box;
        bool clear = false;  // simple, finite and of an area the grid keeps: fit for Inside
    };

    double scale_;
    double margin_;      // two grid steps
    bool fast_ = true;   // false when some coordinate is beyond the grid or not finite
    bool any_ = false;
    std::vector<Window> windows_;
    ShapeSet united_;
};

// Twice the area a ring's snapping to the grid of scale may change at most,
// and twice its area; a ring whose area exceeds that keeps an area on the grid.
bool AreaSurvivesGrid(PointSpan ring, double scale);
