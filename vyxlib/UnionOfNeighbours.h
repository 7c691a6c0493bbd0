#pragma once
// The engine's union in turns of a group of polygons, kept in parts that lie
// apart from each other until a polygon comes near two of them. A part is
// passed over by the turns of the others only when it next takes a polygon
// or at the end, and each such pass over it is the pass over the whole set,
// since nothing of the others comes near it: the union ends exactly as in
// one set, but each turn costs only the parts near its polygon.
#include <cstddef>
#include <vector>

#include "vyxlib/ShapeSet.h"
#include "vyxlib/UnionInTurns.h"
#include "vyxlib/VyxModel.h"

class UnionOfNeighbours {
public:
    // margin: how near two polygons' boxes may come before the engine could
    // move one for the other.
    UnionOfNeighbours(double scale, double margin) : scale_(scale), margin_(margin) {}

    // At turn the polygon one, within box, joins the union.
    void Take(size_t turn, const ShapeSet& one, const VyxBox& box);
    // The union once all turns, the last of them turns - 1, have passed.
    ShapeSet Finish(size_t turns);

private:
    struct Part {
        UnionInTurns united;
        std::vector<VyxBox> boxes;  // its polygons' boxes
    };
    bool Near(const Part& part, const VyxBox& box) const;

    double scale_, margin_;
    std::vector<Part> parts_;
};
