#include "vyxlib/LocalRegion.h"

#include <algorithm>
#include <tuple>

namespace {

int Side(long long ox, long long oy, long long ax, long long ay, long long bx, long long by)
{
    const GridArea cross = static_cast<GridArea>(ax - ox) * (by - oy) - static_cast<GridArea>(ay - oy) * (bx - ox);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

}  // namespace

LocalRegion::LocalRegion(const std::vector<GridEdge>& edges) : edges_(edges)
{
    // Each edge directed with the region on its left: the engine counts a
    // left-to-right edge +1 when the region lies above it, and a vertical
    // edge the other way round.
    directed_.reserve(edges.size());
    for (const GridEdge& e : edges) {
        if (e.count != 1 && e.count != -1) return;
        const Point p{e.x0, e.y0}, q{e.x1, e.y1};
        const bool forward = (e.x0 == e.x1) ? e.count < 0 : e.count > 0;
        directed_.push_back(forward ? Directed{p, q} : Directed{q, p});
    }
    // Rings: from each edge not yet taken, follow edges end to start until
    // the walk comes back to where it began.
    std::vector<unsigned> byStart(edges.size());
    for (unsigned i = 0; i < byStart.size(); ++i) byStart[i] = i;
    auto key = [this](unsigned i) { return std::make_tuple(directed_[i].from.x, directed_[i].from.y); };
    std::sort(byStart.begin(), byStart.end(), [&key](unsigned a, unsigned b) { return key(a) < key(b); });
    std::vector<bool> taken(edges.size(), false);
    ringOf_.assign(edges.size(), 0);
    placeOf_.assign(edges.size(), 0);
    for (unsigned first = 0; first < edges.size(); ++first) {
        if (taken[first]) continue;
        std::vector<unsigned> ring;
        unsigned e = first;
        while (true) {
            taken[e] = true;
            ringOf_[e] = unsigned(rings_.size());
            placeOf_[e] = unsigned(ring.size());
            ring.push_back(e);
            const Point at = directed_[e].to;
            if (at == directed_[first].from) break;
            auto from = std::lower_bound(byStart.begin(), byStart.end(), at, [this](unsigned i, const Point& p) {
                return std::make_tuple(directed_[i].from.x, directed_[i].from.y) < std::make_tuple(p.x, p.y);
            });
            while (from != byStart.end() && directed_[*from].from == at && taken[*from]) ++from;
            if (from == byStart.end() || !(directed_[*from].from == at)) return;  // not closed: no rings
            e = *from;
        }
        rings_.push_back(std::move(ring));
    }
    usable_ = true;
}

GridEdge LocalRegion::EdgeFromTo(const Point& a, const Point& b)
{
    const bool vertical = a.x == b.x;
    const bool ascending = std::make_tuple(a.x, a.y) < std::make_tuple(b.x, b.y);
    const int count = (vertical ? -1 : 1) * (ascending ? 1 : -1);
    const Point& low = ascending ? a : b;
    const Point& high = ascending ? b : a;
    return {int(low.x), int(low.y), int(high.x), int(high.y), count};
}

bool LocalRegion::Crosses(const Point& a, const Point& b, const std::vector<GridEdge>& edges, size_t skip)
{
    for (size_t i = 0; i < edges.size(); ++i) {
        const GridEdge& o = edges[i];
        if (i == skip || std::max(a.x, b.x) < std::min(o.x0, o.x1) || std::min(a.x, b.x) > std::max(o.x0, o.x1) ||
            std::max(a.y, b.y) < std::min(o.y0, o.y1) || std::min(a.y, b.y) > std::max(o.y0, o.y1))
            continue;
        const int d1 = Side(a.x, a.y, b.x, b.y, o.x0, o.y0), d2 = Side(a.x, a.y, b.x, b.y, o.x1, o.y1);
        const int d3 = Side(o.x0, o.y0, o.x1, o.y1, a.x, a.y), d4 = Side(o.x0, o.y0, o.x1, o.y1, b.x, b.y);
        if (d1 * d2 > 0 || d3 * d4 > 0) continue;  // apart
        // They meet: allowed only where they share an end and leave it apart.
        const Point o0{o.x0, o.y0}, o1{o.x1, o.y1};
        const bool at0 = o0 == a || o0 == b, at1 = o1 == a || o1 == b;
        if (at0 == at1) return true;  // no end shared, or the same segment
        if (d1 != 0 || d2 != 0) continue;  // not on one line: they meet at the shared end only
        const Point shared = at0 ? o0 : o1, free = at0 ? o1 : o0, mine = (shared == a) ? b : a;
        if ((free.x - shared.x) * (mine.x - shared.x) + (free.y - shared.y) * (mine.y - shared.y) > 0) return true;
    }
    return false;
}

bool LocalRegion::Near(const std::vector<unsigned>& strip, std::vector<GridEdge>& out) const
{
    out.clear();
    if (!usable_) return false;
    const std::vector<GridEdge>& edges = edges_;
    // The strip's edges ring by ring, in each ring's order.
    std::vector<std::pair<unsigned, unsigned>> places;
    places.reserve(strip.size());
    for (unsigned e : strip) places.push_back({ringOf_[e], placeOf_[e]});
    std::sort(places.begin(), places.end());
    for (unsigned e : strip) out.push_back(edges[e]);
    std::vector<Directed> chords;
    for (size_t i = 0; i < places.size();) {
        size_t j = i;
        while (j < places.size() && places[j].first == places[i].first) ++j;
        const std::vector<unsigned>& ring = rings_[places[i].first];
        // Between two of the ring's edges in the strip, the edges outside it
        // make one run on one side: one chord replaces them.
        for (size_t k = i; k < j; ++k) {
            const unsigned at = places[k].second;
            const unsigned next = (k + 1 < j) ? places[k + 1].second : places[i].second + unsigned(ring.size());
            if (next == at + 1) continue;
            const Point a = directed_[ring[at]].to;
            const Point b = directed_[ring[next % ring.size()]].from;
            if (!(a == b)) chords.push_back({a, b});
        }
        i = j;
    }
    const size_t stripCount = out.size();
    for (const Directed& chord : chords) out.push_back(EdgeFromTo(chord.from, chord.to));
    // A chord that meets another edge but at its ends would change the
    // region: the whole region must serve then.
    for (size_t c = 0; c < chords.size(); ++c)
        if (Crosses(chords[c].from, chords[c].to, out, stripCount + c)) return false;
    return true;
}
