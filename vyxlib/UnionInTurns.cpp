#include "vyxlib/UnionInTurns.h"

#include <utility>

void UnionInTurns::Take(size_t turn, const ShapeSet& one, bool plain)
{
    // The engine's union of nothing and a plain polygon is that polygon.
    if (plain && !taken_) {
        united_ = one;
    } else {
        united_.PassOver(turn - after_);
        united_.Unite(one);
    }
    taken_ = true;
    after_ = turn + 1;
}

ShapeSet UnionInTurns::Finish(size_t turns)
{
    united_.PassOver(turns - after_);
    return std::move(united_);
}
