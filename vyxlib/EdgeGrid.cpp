/*
 * Builds a uniform grid of cells over the edges' box grown by the margin, so that a box can be
 * placed against a clean region or matched to nearby edges without scanning every edge. Each edge
 * is filed in every cell its margin-grown path meets and in every column its margin-grown x-range
 * spans, using count-then-fill offset arrays. A single upward sweep per column marks each cell
 * that no edge is filed in as inside or outside by the winding at its centre. Place answers from
 * those marks, EdgesNear gathers edges from cells, and EdgesInStrip and Contains read the column
 * lists. The seen_ stamps keep each edge to one report per query.
 */
#include "vyxlib/EdgeGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// About this many cells per edge: enough that most cells hold no edge.
constexpr double kCellsPerEdge = 4.0;
// Caps the cell count so the grid's memory stays bounded however many edges there are.
constexpr double kMostCells = 4.0 * 1024 * 1024;

// Closed intervals: boxes that only touch at a border count as meeting.
bool Meets(const GridBox& a, const GridBox& b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

GridBox Grown(const GridBox& box, double margin)
{
    return {box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
}

}  // namespace

EdgeGrid::EdgeGrid(std::vector<GridEdge> edges, double margin) : edges_(std::move(edges)), margin_(margin)
{
    // With no edges, cells_ stays empty; Place then returns Outside, both edge queries return
    // nothing, and Contains returns false.
    if (edges_.empty()) return;
    GridBox box{1e300, 1e300, -1e300, -1e300};
    for (const GridEdge& e : edges_) {
        box.x0 = std::min(box.x0, double(std::min(e.x0, e.x1)));
        box.x1 = std::max(box.x1, double(std::max(e.x0, e.x1)));
        box.y0 = std::min(box.y0, double(std::min(e.y0, e.y1)));
        box.y1 = std::max(box.y1, double(std::max(e.y0, e.y1)));
    }
    box_ = Grown(box, margin_);
    const double width = box_.x1 - box_.x0, height = box_.y1 - box_.y0;
    // For example, 100 edges give 400 cells, and 2 edges still get 16.
    const double cells = std::min(kMostCells, std::max(16.0, kCellsPerEdge * double(edges_.size())));
    // Cells narrower than twice the margin would only file each edge in more of them.
    const double narrowest = std::max(1.0, 2.0 * margin_);
    const int mostColumns = int(std::min(cells, width / narrowest));
    // Columns near sqrt(cells * width / height) keep cells close to square. For example, with 400
    // cells, width 200, height 50 and margin 1, this gives 40 columns and 10 rows of 5 by 5.
    columns_ = std::max(1, std::min(mostColumns, int(std::lround(std::sqrt(cells * width / height)))));
    rows_ = std::max(1, std::min(int(height / narrowest), int(std::lround(cells / columns_))));
    cellWidth_ = width / columns_;
    cellHeight_ = height / rows_;

    // Edges per cell, counted first, then filed.
    const size_t cellCount = size_t(columns_) * size_t(rows_);
    // Each cell's count goes into slot cell + 1, and the prefix sum below turns the counts into
    // starts. Counts 2, 0, 3 become 0, 2, 2, 5.
    cellFirst_.assign(cellCount + 1, 0);
    for (const GridEdge& e : edges_) ForEachCell(e, [&](size_t cell) { ++cellFirst_[cell + 1]; });
    for (size_t i = 0; i < cellCount; ++i) cellFirst_[i + 1] += cellFirst_[i];
    cellEdges_.resize(cellFirst_.back());
    // The next free slot of each cell, advanced as its edges are written.
    std::vector<unsigned> fill(cellFirst_.begin(), cellFirst_.end() - 1);
    for (unsigned i = 0; i < edges_.size(); ++i) ForEachCell(edges_[i], [&](size_t cell) { cellEdges_[fill[cell]++] = i; });

    // Edges per column, by their x-range.
    columnFirst_.assign(size_t(columns_) + 1, 0);
    // Filed by the whole x-range grown by the margin, so a column lists every edge that a vertical
    // line through it could cross.
    auto columnsOf = [&](const GridEdge& e, int& from, int& to) {
        from = Column(std::min(e.x0, e.x1) - margin_);
        to = Column(std::max(e.x0, e.x1) + margin_);
    };
    int from, to;
    for (const GridEdge& e : edges_) {
        columnsOf(e, from, to);
        for (int c = from; c <= to; ++c) ++columnFirst_[size_t(c) + 1];
    }
    for (int c = 0; c < columns_; ++c) columnFirst_[size_t(c) + 1] += columnFirst_[size_t(c)];
    columnEdges_.resize(columnFirst_.back());
    fill.assign(columnFirst_.begin(), columnFirst_.end() - 1);
    for (unsigned i = 0; i < edges_.size(); ++i) {
        columnsOf(edges_[i], from, to);
        for (int c = from; c <= to; ++c) columnEdges_[fill[size_t(c)]++] = i;
    }

    // A cell that no edge comes near is wholly on one side: its centre's. The
    // centres of a column share one x, so one sweep up it counts their winding.
    cells_.resize(cellCount);
    std::vector<Crossing> crossings;
    for (int c = 0; c < columns_; ++c) {
        // The centre x shared by every cell of column c.
        CrossingsAt(box_.x0 + (c + 0.5) * cellWidth_, crossings);
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& a, const Crossing& b) { return a.y < b.y; });
        size_t below = 0;
        int winding = 0;
        for (int r = 0; r < rows_; ++r) {
            const double y = box_.y0 + (r + 0.5) * cellHeight_;
            // Rows go upward and crossings are sorted by y, so the index below only advances and
            // each crossing is added once per column.
            for (; below < crossings.size() && crossings[below].y < y; ++below) winding += crossings[below].count;
            const size_t cell = size_t(r) * size_t(columns_) + size_t(c);
            const bool crossed = cellFirst_[cell + 1] > cellFirst_[cell];
            cells_[cell] = crossed ? CellCrossed : winding != 0 ? CellInside : CellOutside;
        }
    }
    // Stamps start at 0 and query_ at 0, so the first BeginQuery uses 1 and finds every edge
    // unseen.
    seen_.assign(edges_.size(), 0);
}

int EdgeGrid::Column(double x) const
{
    // Clamped, so a coordinate beyond the box falls in the first or last column and always indexes
    // a real cell.
    const double c = std::floor((x - box_.x0) / cellWidth_);
    return int(std::max(0.0, std::min(double(columns_ - 1), c)));
}

int EdgeGrid::Row(double y) const
{
    const double r = std::floor((y - box_.y0) / cellHeight_);
    return int(std::max(0.0, std::min(double(rows_ - 1), r)));
}

template <class Visit>
void EdgeGrid::ForEachCell(const GridEdge& e, Visit visit) const
{
    // Row by row: the part of the edge within the row's band grown by the
    // margin, then the columns of that part grown by the margin.
    const double dx = double(e.x1) - e.x0, dy = double(e.y1) - e.y0;
    const int firstRow = Row(std::min(e.y0, e.y1) - margin_), lastRow = Row(std::max(e.y0, e.y1) + margin_);
    for (int r = firstRow; r <= lastRow; ++r) {
        // The row's band grown by the margin on both sides; t0..t1 becomes the part of the edge
        // inside it.
        const double low = box_.y0 + r * cellHeight_ - margin_, high = low + cellHeight_ + 2 * margin_;
        double t0 = 0.0, t1 = 1.0;
        if (dy != 0.0) {
            double ta = (low - e.y0) / dy, tb = (high - e.y0) / dy;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            if (t0 > t1) continue;
        } else if (e.y0 < low || e.y0 > high) {
            continue;
        }
        const double xa = e.x0 + t0 * dx, xb = e.x0 + t1 * dx;
        const int from = Column(std::min(xa, xb) - margin_), to = Column(std::max(xa, xb) + margin_);
        for (int c = from; c <= to; ++c) visit(size_t(r) * size_t(columns_) + size_t(c));
    }
}

EdgeGrid::Side EdgeGrid::Place(const GridBox& box) const
{
    const GridBox grown = Grown(box, margin_);
    // box_ already includes the margin, so a grown box that misses it is clear of every edge.
    if (cells_.empty() || !Meets(grown, box_)) return Outside;
    const bool within = grown.x0 >= box_.x0 && grown.x1 <= box_.x1 && grown.y0 >= box_.y0 && grown.y1 <= box_.y1;
    const int c0 = Column(grown.x0), c1 = Column(grown.x1), r0 = Row(grown.y0), r1 = Row(grown.y1);
    const Cell first = cells_[size_t(r0) * size_t(columns_) + size_t(c0)];
    // An inside cell whose grown box reaches past box_ also covers ground beyond the edges, which
    // is outside, so the box is mixed.
    if (first == CellCrossed || (first == CellInside && !within)) return Near;
    // The box takes the first cell's side only if every cell under it has the same mark.
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (cells_[size_t(r) * size_t(columns_) + size_t(c)] != first) return Near;
    return first == CellInside ? Inside : Outside;
}

// When query_ wraps to 0, every stamp is cleared, so a stamp left from an old query can never
// equal the new one.
void EdgeGrid::BeginQuery() const
{
    // Every edge is unseen by the new query, however many queries came before.
    if (++query_ == 0) std::fill(seen_.begin(), seen_.end(), 0), query_ = 1;
}

void EdgeGrid::Collect(const std::vector<unsigned>& first, const std::vector<unsigned>& items, size_t from, size_t to,
                       std::vector<unsigned>& out) const
{
    // The cells from..to lie next to each other in one row, so their lists form one contiguous
    // range of items.
    for (size_t k = first[from]; k < first[to]; ++k) {
        const unsigned edge = items[k];
        if (seen_[edge] == query_) continue;
        seen_[edge] = query_;
        out.push_back(edge);
    }
}

void EdgeGrid::EdgesNear(const GridBox& box, std::vector<unsigned>& out) const
{
    out.clear();
    const GridBox grown = Grown(box, margin_);
    if (cells_.empty() || !Meets(grown, box_)) return;
    BeginQuery();
    const int c0 = Column(grown.x0), c1 = Column(grown.x1), r0 = Row(grown.y0), r1 = Row(grown.y1);
    for (int r = r0; r <= r1; ++r) {
        const size_t row = size_t(r) * size_t(columns_);
        Collect(cellFirst_, cellEdges_, row + size_t(c0), row + size_t(c1) + 1, out);
    }
    std::sort(out.begin(), out.end());
}

void EdgeGrid::EdgesInStrip(const GridBox& box, std::vector<unsigned>& out) const
{
    out.clear();
    if (cells_.empty()) return;
    BeginQuery();
    // Only x is grown and tested: the strip is unbounded in y.
    const double x0 = box.x0 - margin_, x1 = box.x1 + margin_;
    const int c0 = Column(x0), c1 = Column(x1);
    for (size_t k = columnFirst_[size_t(c0)]; k < columnFirst_[size_t(c1) + 1]; ++k) {
        const unsigned index = columnEdges_[k];
        if (seen_[index] == query_) continue;
        seen_[index] = query_;
        const GridEdge& e = edges_[index];
        // The column lists are coarser than the strip, so each edge is checked against its exact
        // x-range.
        if (std::max(e.x0, e.x1) < x0 || std::min(e.x0, e.x1) > x1) continue;
        out.push_back(index);
    }
    std::sort(out.begin(), out.end());
}

void EdgeGrid::CrossingsAt(double x, std::vector<Crossing>& out) const
{
    out.clear();
    const int c = Column(x);
    for (size_t k = columnFirst_[size_t(c)]; k < columnFirst_[size_t(c) + 1]; ++k) {
        const GridEdge& e = edges_[columnEdges_[k]];
        // A vertical edge never crosses a vertical line at a single point.
        if (e.x0 == e.x1) continue;
        // The engine keeps edges from left to right; a reversed one counts the other way.
        const bool forward = e.x0 < e.x1;
        const double left = forward ? e.x0 : e.x1, right = forward ? e.x1 : e.x0;
        // The half-open range counts a vertex shared by two edges only once.
        if (x < left || x >= right) continue;
        const double t = (x - e.x0) / (double(e.x1) - e.x0);
        out.push_back({e.y0 + t * (double(e.y1) - e.y0), forward ? e.count : -e.count});
    }
}

bool EdgeGrid::Contains(double x, double y) const
{
    if (cells_.empty() || x < box_.x0 || x > box_.x1 || y < box_.y0 || y > box_.y1) return false;
    // The winding below the point: a left-to-right edge counts +1 when the region lies above it.
    std::vector<Crossing> crossings;
    CrossingsAt(x, crossings);
    int winding = 0;
    // Only crossings strictly below the point add to its winding.
    for (const Crossing& crossing : crossings) winding += crossing.y < y ? crossing.count : 0;
    return winding != 0;
}
