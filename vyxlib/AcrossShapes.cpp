#include "vyxlib/AcrossShapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <queue>

namespace {

// Boxes that a vertical line crosses, as the line sweeps from left to right.
// Boxes taken in are apart from each other, so the ones the line crosses
// are apart in y and can be found by their lower edge.
class SweptBoxes {
public:
    // Leaves out the boxes that end before x.
    void MoveTo(double x)
    {
        while (!ends_.empty() && ends_.top().first < x) {
            byBottom_.erase(ends_.top().second);
            ends_.pop();
        }
    }
    // The box that holds the point, or -1.
    long long Holding(double x, double y) const
    {
        auto above = byBottom_.upper_bound(y);
        if (above == byBottom_.begin()) return -1;
        --above;
        const VyxBox& box = *above->second.box;
        return box.y1 >= y && box.x0 <= x && box.x1 >= x ? above->second.index : -1;
    }
    // Whether the box meets one taken in.
    bool Meets(const VyxBox& box) const
    {
        auto above = byBottom_.upper_bound(box.y1);
        if (above == byBottom_.begin()) return false;
        --above;
        return above->second.box->y1 >= box.y0;
    }
    void TakeIn(const VyxBox& box, size_t index)
    {
        auto at = byBottom_.emplace(box.y0, Entry{&box, static_cast<long long>(index)});
        ends_.push({box.x1, at});
    }

private:
    struct Entry {
        const VyxBox* box;
        long long index;
    };
    using Map = std::multimap<double, Entry>;
    struct Later {
        bool operator()(const std::pair<double, Map::iterator>& a, const std::pair<double, Map::iterator>& b) const
        {
            return a.first > b.first;
        }
    };
    Map byBottom_;
    std::priority_queue<std::pair<double, Map::iterator>, std::vector<std::pair<double, Map::iterator>>, Later> ends_;
};

}  // namespace

AcrossShapes::AcrossShapes(const ShapeSet& region, double scale, bool together)
    : region_(region), scale_(scale), together_(together)
{
}

size_t AcrossShapes::Add(PointSpan ring)
{
    Shape shape;
    shape.ring.assign(ring.begin(), ring.end());
    for (const VyxPoint& p : ring) {
        shape.box.Add(p.x, p.y, 0.5 * kClearSteps / scale_);
        shape.alone = shape.alone || !std::isfinite(p.x) || !std::isfinite(p.y);
    }
    shapes_.push_back(std::move(shape));
    return shapes_.size() - 1;
}

std::vector<std::vector<size_t>> AcrossShapes::Batches() const
{
    // Left to right, each batch takes every shape clear of those it holds;
    // the rest wait for a later batch.
    std::vector<std::vector<size_t>> batches;
    std::vector<size_t> waiting;
    for (size_t i = 0; i < shapes_.size(); ++i) {
        if (together_ && !shapes_[i].alone)
            waiting.push_back(i);
        else
            batches.push_back({i});
    }
    std::stable_sort(waiting.begin(), waiting.end(),
                     [this](size_t a, size_t b) { return shapes_[a].box.x0 < shapes_[b].box.x0; });
    while (!waiting.empty()) {
        SweptBoxes taken;
        std::vector<size_t> batch, later;
        for (size_t i : waiting) {
            const VyxBox& box = shapes_[i].box;
            taken.MoveTo(box.x0);
            if (taken.Meets(box)) {
                later.push_back(i);
                continue;
            }
            taken.TakeIn(box, i);
            batch.push_back(i);
        }
        batches.push_back(std::move(batch));
        waiting.swap(later);
    }
    return batches;
}

std::vector<long long> AcrossShapes::Owners(const std::vector<ShapePiece>& pieces, const std::vector<size_t>& batch) const
{
    if (batch.size() == 1) return std::vector<long long>(pieces.size(), static_cast<long long>(batch[0]));
    // Each piece lies within its own shape's box, and the boxes lie apart:
    // a sweep over the pieces' first points finds their shapes.
    std::vector<size_t> byX(pieces.size());
    std::iota(byX.begin(), byX.end(), 0);
    auto firstX = [&pieces](size_t k) { return pieces[k].ring.empty() ? 0.0 : pieces[k].ring[0].x; };
    std::sort(byX.begin(), byX.end(), [&firstX](size_t a, size_t b) { return firstX(a) < firstX(b); });
    std::vector<long long> owner(pieces.size(), -1);
    SweptBoxes boxes;
    size_t next = 0;  // batch is ordered by the boxes' left edges
    for (size_t k : byX) {
        if (pieces[k].ring.empty()) continue;
        const VyxPoint& p = pieces[k].ring[0];
        for (; next < batch.size() && shapes_[batch[next]].box.x0 <= p.x; ++next)
            boxes.TakeIn(shapes_[batch[next]].box, batch[next]);
        boxes.MoveTo(p.x);
        owner[k] = boxes.Holding(p.x, p.y);
    }
    return owner;
}

void AcrossShapes::ClipBatch(const std::vector<size_t>& batch)
{
    ShapeSet inside(scale_);
    for (size_t i : batch) inside.Add(shapes_[i].ring);
    inside.Intersect(region_);
    std::vector<ShapePiece> pieces = inside.Pieces(false);
    std::vector<long long> owner = Owners(pieces, batch);
    // In the engine's order, as each shape alone would get them.
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (owner[k] < 0) continue;
        Shape& shape = shapes_[size_t(owner[k])];
        shape.insideArea += pieces[k].doubleArea;
        shape.parts.push_back(std::move(pieces[k].ring));
    }
    // A shape with a part inside is kept as it is when that part differs
    // from the whole shape, cleaned by the engine, by no more than snapping.
    std::vector<size_t> measured;
    ShapeSet whole(scale_);
    for (size_t i : batch) {
        if (shapes_[i].insideArea <= 0) continue;
        if (together_ && DecidedWithoutEngine(shapes_[i])) continue;
        whole.Add(shapes_[i].ring);
        measured.push_back(i);
    }
    if (measured.empty()) return;
    pieces = whole.Pieces(true);
    owner = Owners(pieces, measured);
    std::vector<GridArea> area(shapes_.size(), 0);
    std::vector<double> length(shapes_.size(), 0.0);
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (owner[k] < 0) continue;
        const size_t i = size_t(owner[k]);
        area[i] += pieces[k].doubleArea;
        // Edge by edge, in the engine's order, as the tolerance of the shape alone is summed.
        for (double edge : pieces[k].edgeLengths) length[i] += edge;
    }
    for (size_t i : measured) {
        if (area[i] - shapes_[i].insideArea <= SnapToleranceOf(length[i])) KeepWhole(shapes_[i]);
    }
}

bool AcrossShapes::DecidedWithoutEngine(Shape& shape) const
{
    GridArea area = 0;
    double length = 0.0;
    if (!PlainConvexRing(shape.ring, scale_, area, length)) return false;
    // The engine sums the same edges from another corner: decide here only
    // where either sum gives the same tolerance.
    const double slack = 1e-9 * length + 1e-6;
    const GridArea outside = area - shape.insideArea;
    if (outside > SnapToleranceOf(length + slack)) return true;
    if (outside > SnapToleranceOf(length - slack)) return false;
    KeepWhole(shape);
    return true;
}

void AcrossShapes::KeepWhole(Shape& shape)
{
    shape.kept = true;
    shape.parts.clear();
}

void AcrossShapes::Clip()
{
    for (const std::vector<size_t>& batch : Batches()) ClipBatch(batch);
}
