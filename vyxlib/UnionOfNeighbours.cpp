/*
 * Keeps the union split into parts whose polygon boxes stay apart. Take sends each polygon to the
 * one part its grown box meets; when it meets none or several, those parts are finished to this
 * turn, joined and restarted as one part. Finish brings every part to the last turn and joins
 * them.
 */
#include "vyxlib/UnionOfNeighbours.h"

#include <utility>

bool UnionOfNeighbours::Near(const Part& part, const VyxBox& box) const
{
    VyxBox grown = box;
    grown.Add(box.x0, box.y0, margin_);
    grown.Add(box.x1, box.y1, margin_);
    for (const VyxBox& other : part.boxes)
        if (grown.Meets(other)) return true;
    return false;
}

void UnionOfNeighbours::Take(size_t turn, const ShapeSet& one, const VyxBox& box)
{
    std::vector<Part> near, apart;
    for (Part& part : parts_) (Near(part, box) ? near : apart).push_back(std::move(part));
    // Exactly one near part takes the polygon itself.
    if (near.size() == 1) {
        apart.push_back(std::move(near.front()));
    } else {
        // The parts it joins, each brought up to this turn, make one set.
        std::vector<ShapeSet> sets;
        std::vector<VyxBox> boxes;
        for (Part& part : near) {
            sets.push_back(part.united.Finish(turn));
            boxes.insert(boxes.end(), part.boxes.begin(), part.boxes.end());
        }
        std::vector<const ShapeSet*> pieces;
        for (const ShapeSet& set : sets) pieces.push_back(&set);
        // Starting this part at turn means the passes already given are not repeated; with no near
        // part it starts from an empty set.
        apart.push_back({UnionInTurns(ShapeSet::Joined(scale_, pieces), turn), std::move(boxes)});
    }
    // The last part is the one just chosen or formed.
    apart.back().united.Take(turn, one);
    apart.back().boxes.push_back(box);
    parts_ = std::move(apart);
}

ShapeSet UnionOfNeighbours::Finish(size_t turns)
{
    std::vector<ShapeSet> sets;
    for (Part& part : parts_) sets.push_back(part.united.Finish(turns));
    std::vector<const ShapeSet*> pieces;
    for (const ShapeSet& set : sets) pieces.push_back(&set);
    return ShapeSet::Joined(scale_, pieces);
}
