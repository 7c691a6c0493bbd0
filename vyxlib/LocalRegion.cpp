#include "vyxlib/LocalRegion.h"

#include <algorithm>
#include <cmath>
#include <tuple>

LocalRegion::LocalRegion(const std::vector<GridEdge>& edges) : edges_(edges)
{
    // Each edge directed with the region on its left, as EdgeWithSetOnLeft
    // counts it.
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
            auto from = std::lower_bound(byStart.begin(), byStart.end(), at, [&key](unsigned i, const Point& p) {
                return key(i) < std::make_tuple(p.x, p.y);
            });
            while (from != byStart.end() && directed_[*from].from == at && taken[*from]) ++from;
            if (from == byStart.end() || !(directed_[*from].from == at)) return;  // not closed: no rings
            e = *from;
        }
        GridBox ringBox{1e300, 1e300, -1e300, -1e300};
        for (unsigned i : ring) {
            const GridEdge& edge = edges[i];
            ringBox.x0 = std::min({ringBox.x0, double(edge.x0), double(edge.x1)});
            ringBox.y0 = std::min({ringBox.y0, double(edge.y0), double(edge.y1)});
            ringBox.x1 = std::max({ringBox.x1, double(edge.x0), double(edge.x1)});
            ringBox.y1 = std::max({ringBox.y1, double(edge.y0), double(edge.y1)});
        }
        ringBoxes_.push_back(ringBox);
        rings_.push_back(std::move(ring));
    }
    usable_ = true;
}

bool LocalRegion::Crosses(const Point& a, const Point& b, const std::vector<GridEdge>& edges, size_t skip)
{
    for (size_t i = 0; i < edges.size(); ++i) {
        const GridEdge& o = edges[i];
        if (i == skip || std::max(a.x, b.x) < std::min(o.x0, o.x1) || std::min(a.x, b.x) > std::max(o.x0, o.x1) ||
            std::max(a.y, b.y) < std::min(o.y0, o.y1) || std::min(a.y, b.y) > std::max(o.y0, o.y1))
            continue;
        const int d1 = GridSide(a.x, a.y, b.x, b.y, o.x0, o.y0), d2 = GridSide(a.x, a.y, b.x, b.y, o.x1, o.y1);
        const int d3 = GridSide(o.x0, o.y0, o.x1, o.y1, a.x, a.y), d4 = GridSide(o.x0, o.y0, o.x1, o.y1, b.x, b.y);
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

bool LocalRegion::MeetsBox(const Point& a, const Point& b, const GridBox& box)
{
    // A step wider than the box: where doubles cannot tell, the edge meets it.
    const GridBox wide{box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1};
    if (std::max(a.x, b.x) < wide.x0 || std::min(a.x, b.x) > wide.x1 || std::max(a.y, b.y) < wide.y0 ||
        std::min(a.y, b.y) > wide.y1)
        return false;
    // Within the box's span, it misses the box only with every corner on one side of its line.
    const double dx = double(b.x - a.x), dy = double(b.y - a.y);
    int sides = 0;
    for (double x : {wide.x0, wide.x1})
        for (double y : {wide.y0, wide.y1}) {
            const double cross = dx * (y - double(a.y)) - dy * (x - double(a.x));
            sides |= cross > 0 ? 1 : cross < 0 ? 2 : 3;
        }
    return sides == 3;
}

int LocalRegion::WindingAbove(const Point& at, const Directed& edge)
{
    // What the edge adds where it crosses the line up from the point: left
    // to right above the point -1, right to left +1.
    const int side = GridSide(edge.from.x, edge.from.y, edge.to.x, edge.to.y, at.x, at.y);
    if (edge.from.x <= at.x && at.x < edge.to.x && side < 0) return -1;
    if (edge.to.x <= at.x && at.x < edge.from.x && side > 0) return 1;
    return 0;
}

int LocalRegion::WindingAbove(Places::const_iterator first, Places::const_iterator end, const Point& at) const
{
    int winding = 0;
    for (auto place = first; place != end; ++place)
        winding += WindingAbove(at, directed_[rings_[place->first][place->second]]);
    return winding;
}

int LocalRegion::RunWinding(const Places& places, unsigned ring, unsigned first, unsigned end, const Point& at) const
{
    // Every edge that the line up from the point crosses reaches into the
    // strip: only the run's edges among the strip's places can count.
    const unsigned size = unsigned(rings_[ring].size());
    if (first >= size) first -= size, end -= size;  // a half that starts past the ring's end
    auto placesFrom = [&places, ring](unsigned from, unsigned to) {
        return std::make_pair(std::lower_bound(places.begin(), places.end(), std::make_pair(ring, from)),
                              std::lower_bound(places.begin(), places.end(), std::make_pair(ring, to)));
    };
    auto within = placesFrom(first, std::min(end, size));
    int winding = WindingAbove(within.first, within.second, at);
    if (end > size) {
        within = placesFrom(0, end - size);
        winding += WindingAbove(within.first, within.second, at);
    }
    // Closed by the straight way back from the run's end to its start.
    const std::vector<unsigned>& edges = rings_[ring];
    const Point from = directed_[edges[first % size]].from, to = directed_[edges[(end - 1) % size]].to;
    return winding + WindingAbove(at, {to, from});
}

LocalRegion::Places LocalRegion::StripPlaces(const std::vector<unsigned>& strip, const GridBox& box) const
{
    // The strip's edges ring by ring, in each ring's order; a ring whose box
    // misses the shape's winds nothing around it and is left out whole.
    Places places;
    places.reserve(strip.size());
    for (unsigned e : strip) {
        const GridBox& ringBox = ringBoxes_[ringOf_[e]];
        if (ringBox.x1 < box.x0 || ringBox.x0 > box.x1 || ringBox.y1 < box.y0 || ringBox.y0 > box.y1) continue;
        places.push_back({ringOf_[e], placeOf_[e]});
    }
    std::sort(places.begin(), places.end());
    return places;
}

LocalRegion::Places LocalRegion::Kept(const Places& places, const GridBox& box, const Point& centre) const
{
    // Of each ring, the edges that meet the box stay; a ring none of whose
    // edges meets it stays out where it winds nothing around the box, and
    // otherwise keeps its edges in the strip.
    Places kept;
    for (size_t i = 0; i < places.size();) {
        size_t j = i;
        while (j < places.size() && places[j].first == places[i].first) ++j;
        const unsigned ring = places[i].first;
        const size_t before = kept.size();
        for (size_t k = i; k < j; ++k) {
            const Directed& d = directed_[rings_[ring][places[k].second]];
            if (MeetsBox(d.from, d.to, box)) kept.push_back(places[k]);
        }
        if (kept.size() == before && WindingAbove(places.begin() + long(i), places.begin() + long(j), centre) != 0)
            kept.insert(kept.end(), places.begin() + long(i), places.begin() + long(j));
        i = j;
    }
    return kept;
}

bool LocalRegion::Near(const std::vector<unsigned>& strip, const GridBox& box, std::vector<GridEdge>& out) const
{
    out.clear();
    if (!usable_) return false;
    // A point of the box, on the grid, that no edge outside the box can pass through.
    const Point centre{static_cast<long long>(std::floor((box.x0 + box.x1) / 2)),
                       static_cast<long long>(std::floor((box.y0 + box.y1) / 2))};
    const Places places = StripPlaces(strip, box);
    const Places kept = Kept(places, box, centre);
    // Between two of a ring's edges kept, its other edges make one run
    // outside the box: a chord stands for them.
    struct Arc {
        unsigned ring, first, end;  // the run's places, first up to end (beyond the ring's size: around)
        bool chord;
        int clear = -1;  // 1 when its chord misses the box and, with the run, winds around none of it; -1 unknown
    };
    std::vector<Arc> arcs;
    for (size_t i = 0; i < kept.size();) {
        size_t j = i;
        while (j < kept.size() && kept[j].first == kept[i].first) ++j;
        const unsigned ring = kept[i].first;
        const unsigned size = unsigned(rings_[ring].size());
        for (size_t k = i; k < j; ++k) {
            const unsigned at = kept[k].second;
            const unsigned next = (k + 1 < j) ? kept[k + 1].second : kept[i].second + size;
            if (next > at + 1) arcs.push_back({ring, at + 1, next, true, -1});
        }
        i = j;
    }
    auto chordOf = [this](const Arc& arc) {
        const std::vector<unsigned>& ring = rings_[arc.ring];
        return Directed{directed_[ring[arc.first % ring.size()]].from, directed_[ring[(arc.end - 1) % ring.size()]].to};
    };
    // A chord changes the region inside the box where it meets the box, where
    // it and its run wind around the box, or where it meets another edge
    // anywhere but at its ends: its run is halved then, each half with a
    // chord of its own, until every chord fits; a run of one edge is that edge.
    std::vector<size_t> chordAt;
    std::vector<Arc> split;
    for (bool again = true; again;) {
        chordAt.resize(arcs.size());
        out.clear();
        for (const auto& place : kept) out.push_back(edges_[rings_[place.first][place.second]]);
        for (size_t a = 0; a < arcs.size(); ++a) {
            const std::vector<unsigned>& ring = rings_[arcs[a].ring];
            chordAt[a] = out.size();
            if (arcs[a].chord) {
                const Directed chord = chordOf(arcs[a]);
                if (!(chord.from == chord.to))
                    out.push_back(EdgeWithSetOnLeft(chord.from.x, chord.from.y, chord.to.x, chord.to.y));
                continue;
            }
            for (unsigned k = arcs[a].first; k < arcs[a].end; ++k) out.push_back(edges_[ring[k % ring.size()]]);
        }
        again = false;
        split.clear();
        for (size_t a = 0; a < arcs.size(); ++a) {
            Arc arc = arcs[a];
            const Directed chord = chordOf(arc);
            const bool point = chord.from == chord.to;
            if (arc.chord && arc.clear < 0)
                arc.clear = (point || !MeetsBox(chord.from, chord.to, box)) &&
                            RunWinding(places, arc.ring, arc.first, arc.end, centre) == 0;
            if (!arc.chord || (arc.clear == 1 && (point || !Crosses(chord.from, chord.to, out, chordAt[a])))) {
                split.push_back(arc);
                continue;
            }
            again = true;
            if (arc.end - arc.first < 2) {
                arc.chord = false;
                split.push_back(arc);
                continue;
            }
            const unsigned middle = arc.first + (arc.end - arc.first) / 2;
            split.push_back({arc.ring, arc.first, middle, true, -1});
            split.push_back({arc.ring, middle, arc.end, true, -1});
        }
        arcs.swap(split);
    }
    return true;
}
