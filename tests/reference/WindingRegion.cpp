#include "reference/WindingRegion.h"

#include <vector>

#include "reference/GeosShapes.h"
#include "unit/vyxlib/RingPlace.h"

namespace {

bool Kept(int winding, WindingRule rule) { return rule == WindingRule::Positive ? winding > 0 : winding != 0; }

// The faces of the ring's edges, split wherever two of them meet.
GeosGeometry Faces(const GeosContext& geos, PointSpan ring)
{
    const GeosGeometry line = RingLine(geos, ring);
    if (!line) return geos.Own(nullptr);
    const GeosGeometry noded = geos.Own(GEOSNode_r(geos.Handle(), line.get()));
    if (!noded) return geos.Own(nullptr);
    const GEOSGeometry* edges[] = {noded.get()};
    return geos.Own(GEOSPolygonize_r(geos.Handle(), edges, 1));
}

}  // namespace

GeosGeometry WindingRegion(const GeosContext& geos, PointSpan ring, WindingRule rule)
{
    GeosGeometry polygon = RingPolygon(geos, ring);
    if (!polygon) return ring.size() < 3 ? EmptyArea(geos) : std::move(polygon);
    // A ring that neither crosses nor touches itself winds once around its
    // inside, by the sign of its area.
    if (IsValid(geos, *polygon))
        return Kept(SignedDoubleArea(ring) > 0 ? 1 : -1, rule) ? std::move(polygon) : EmptyArea(geos);
    const GeosGeometry faces = Faces(geos, ring);
    if (!faces) return geos.Own(nullptr);
    std::vector<GeosGeometry> kept;
    const int count = GEOSGetNumGeometries_r(geos.Handle(), faces.get());
    for (int i = 0; i < count; ++i) {
        const GEOSGeometry* face = GEOSGetGeometryN_r(geos.Handle(), faces.get(), i);
        VyxPoint inside;
        // The winding number is the same all over a face: its edges are all
        // the ring has there.
        if (face && PointOn(geos, *face, inside) && Kept(Winding(inside, ring), rule))
            kept.push_back(geos.Own(GEOSGeom_clone_r(geos.Handle(), face)));
    }
    return UnionOf(geos, std::move(kept));
}

GeosGeometry WindowsRegion(const GeosContext& geos, const VyxModel& model, size_t& windows)
{
    windows = 0;
    std::vector<GeosGeometry> regions;
    for (const VyxBoolEntry& entry : model.booleans) {
        if (entry.kind != VyxBoolEntry::Window || entry.window.size() < 3) continue;
        ++windows;
        std::vector<VyxPoint> ring = entry.window;
        if (SignedDoubleArea(ring) < 0) ring.assign(entry.window.rbegin(), entry.window.rend());
        regions.push_back(WindingRegion(geos, ring, WindingRule::Positive));
    }
    return UnionOf(geos, std::move(regions));
}
