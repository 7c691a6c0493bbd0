#pragma once
// The engine's union of many polygons taken in turn into one set, for a
// group of them that nothing outside the group comes near. The turns of the
// others still pass the engine over the group's edges, once each, so the
// group gets the same passes as in the one set and ends exactly as there.
#include <cstddef>
#include <utility>

#include "vyxlib/ShapeSet.h"

class UnionInTurns {
public:
    explicit UnionInTurns(double scale) : united_(scale) {}
    // Goes on from a union that every turn before after has passed.
    UnionInTurns(ShapeSet united, size_t after) : united_(std::move(united)), after_(after), taken_(true) {}

    // At turn (counted over every polygon of the set, in order) the group's
    // polygon one, cleaned, joins the union. plain: one is a polygon the
    // engine leaves as it is (PlainConvexRing), set down with AddPlain.
    void Take(size_t turn, const ShapeSet& one, bool plain = false);
    // The union once all turns, the last of them turns - 1, have passed.
    ShapeSet Finish(size_t turns);

private:
    ShapeSet united_;
    size_t after_ = 0;  // the turn after the last one taken
    bool taken_ = false;
};
