#pragma once
// The CLIP windows of a model as the reference check sees them: where a
// point may lie after the check, and which shapes lie so far inside that the
// check must leave them as they are.
#include <cstddef>
#include <vector>

#include "vyxlib/VyxModel.h"

class ClipWindows {
public:
    explicit ClipWindows(const VyxModel& model);
    bool Empty() const { return windows_.empty(); }
    size_t Count() const { return windows_.size(); }

    // Inside some window by a winding other than zero, or within tolerance
    // of one of its edges: a lenient test, true wherever any fill rule could
    // put the point inside.
    bool Covers(const VyxPoint& p, double tolerance) const;
    // The distance from p to the nearest window edge.
    double EdgeDistance(const VyxPoint& p) const;
    // The window (from 0) whose inside holds the whole box with more than
    // tolerance to spare, or -1. No window edge may come within tolerance of
    // the box, so that every window winds alike around all of it; the inside
    // is where the winding has the sign of the window's own area, the side
    // the engine fills once it has oriented a window that crosses itself.
    int Holds(const VyxBox& box, double tolerance) const;

private:
    struct Window {
        std::vector<VyxPoint> ring;
        VyxBox box;
        int orientation = 0;  // the sign of the ring's area; 0 when it has none
    };
    std::vector<Window> windows_;
};
