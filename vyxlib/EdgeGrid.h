#pragma once
// An index over the edges of a clean region on the engine's grid: a uniform
// grid of cells over the region's box, each cell either crossed by edges
// (within a margin), or wholly inside or wholly outside the region. A box
// away from every edge is placed by one look-up; a box near edges finds just
// those edges.
#include <vector>

#include "vyxlib/ShapeSet.h"

// A box in grid units.
struct GridBox {
    double x0, y0, x1, y1;
};

class EdgeGrid {
public:
    enum Side { Outside, Inside, Near };

    EdgeGrid() = default;
    // edges: a clean region's edges; margin: how close, in grid units, an
    // edge may come to a box before the box counts as near it.
    EdgeGrid(std::vector<GridEdge> edges, double margin);

    // Where the box grown by the margin lies.
    Side Place(const GridBox& box) const;
    // The edges that meet the box grown by the margin, each once, ascending.
    void EdgesNear(const GridBox& box, std::vector<unsigned>& out) const;
    // The edges that reach into the strip from box.x0 to box.x1, both grown
    // by the margin, each once, ascending: every edge that a vertical line
    // through the strip crosses.
    void EdgesInStrip(const GridBox& box, std::vector<unsigned>& out) const;
    // Whether a point at least the margin from every edge lies in the region.
    bool Contains(double x, double y) const;

    const GridEdge& Edge(unsigned i) const { return edges_[i]; }
    const std::vector<GridEdge>& Edges() const { return edges_; }
    double Margin() const { return margin_; }

private:
    enum Cell : unsigned char { CellOutside, CellInside, CellCrossed };
    // Where a non-vertical edge crosses a vertical line, and the winding it adds above.
    struct Crossing {
        double y;
        int count;
    };
    // The edges that cross the vertical line at x, from the column's list.
    void CrossingsAt(double x, std::vector<Crossing>& out) const;
    // Calls visit(cell) for every cell whose rectangle, grown by the margin, the edge meets.
    template <class Visit>
    void ForEachCell(const GridEdge& edge, Visit visit) const;
    int Column(double x) const;
    int Row(double y) const;
    void BeginQuery() const;
    void Collect(const std::vector<unsigned>& first, const std::vector<unsigned>& items, size_t from, size_t to,
                 std::vector<unsigned>& out) const;

    std::vector<GridEdge> edges_;
    double margin_ = 0.0;
    GridBox box_{0, 0, -1, -1};  // the edges' box grown by the margin; empty without edges
    int columns_ = 0, rows_ = 0;
    double cellWidth_ = 1.0, cellHeight_ = 1.0;
    std::vector<Cell> cells_;
    // Edges per cell and per column, each list at items[first[i]] .. items[first[i + 1]].
    std::vector<unsigned> cellFirst_, cellEdges_;
    std::vector<unsigned> columnFirst_, columnEdges_;
    mutable std::vector<unsigned> seen_;  // per edge: the query that last took it
    mutable unsigned query_ = 0;
};
