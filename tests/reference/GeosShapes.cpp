/*
 * Turns Vyx rings and points into GEOS geometries and wraps the overlays and measures the judge
 * takes, each through the given context, whose Own frees results with it. A failed step passes
 * null along instead of throwing, and a failed measure gives 0. FarthestPoint densifies a line, or
 * an area's boundary, and measures every vertex against an area to find the one farthest out.
 */
#include "reference/GeosShapes.h"

namespace {

// The ring's points, the first again at the end when closed.
GEOSCoordSequence* Sequence(const GeosContext& geos, PointSpan ring, bool closed)
{
    // Closing adds one slot, filled by wrapping the index back to the first point: 4 points closed
    // give 5 coordinates, the fifth being ring[0].
    const unsigned size = static_cast<unsigned>(ring.size() + (closed ? 1 : 0));
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos.Handle(), size, 2);
    if (!sequence) return nullptr;
    for (unsigned i = 0; i < size; ++i) {
        const VyxPoint& p = ring[i % ring.size()];
        GEOSCoordSeq_setXY_r(geos.Handle(), sequence, i, p.x, p.y);
    }
    return sequence;
}

}  // namespace

GeosGeometry RingPolygon(const GeosContext& geos, PointSpan ring)
{
    if (ring.size() < 3) return geos.Own(nullptr);
    GEOSCoordSequence* sequence = Sequence(geos, ring, true);
    // GEOS takes over the sequence when it makes the ring, and the shell when it makes the
    // polygon.
    GEOSGeometry* shell = sequence ? GEOSGeom_createLinearRing_r(geos.Handle(), sequence) : nullptr;
    return geos.Own(shell ? GEOSGeom_createPolygon_r(geos.Handle(), shell, nullptr, 0) : nullptr);
}

GeosGeometry RingLine(const GeosContext& geos, PointSpan ring)
{
    if (ring.size() < 2) return geos.Own(nullptr);
    GEOSCoordSequence* sequence = Sequence(geos, ring, true);
    return geos.Own(sequence ? GEOSGeom_createLineString_r(geos.Handle(), sequence) : nullptr);
}

GeosGeometry PointAt(const GeosContext& geos, const VyxPoint& point)
{
    return geos.Own(GEOSGeom_createPointFromXY_r(geos.Handle(), point.x, point.y));
}

GeosGeometry EmptyArea(const GeosContext& geos) { return geos.Own(GEOSGeom_createEmptyPolygon_r(geos.Handle())); }

GeosGeometry UnionOf(const GeosContext& geos, std::vector<GeosGeometry> parts)
{
    if (parts.empty()) return EmptyArea(geos);
    std::vector<GEOSGeometry*> taken;
    for (GeosGeometry& part : parts) {
        // One null part makes the whole union null, before GEOS takes any part.
        if (!part) return geos.Own(nullptr);
        taken.push_back(part.get());
    }
    // The collection takes the parts over.
    const GeosGeometry collection = geos.Own(GEOSGeom_createCollection_r(
        geos.Handle(), GEOS_GEOMETRYCOLLECTION, taken.data(), static_cast<unsigned>(taken.size())));
    if (!collection) return geos.Own(nullptr);
    // Released only once the collection exists, since GEOS then frees the parts with it; releasing
    // earlier would lose them if creation failed, and not releasing would free them twice.
    for (GeosGeometry& part : parts) part.release();
    // The collection itself is freed on return; only the merged union is handed back.
    return geos.Own(GEOSUnaryUnion_r(geos.Handle(), collection.get()));
}

GeosGeometry Overlaid(const GeosContext& geos, const GEOSGeometry& a, const GEOSGeometry& b, Overlay overlay)
{
    switch (overlay) {
        case Overlay::Intersection: return geos.Own(GEOSIntersection_r(geos.Handle(), &a, &b));
        case Overlay::Difference: return geos.Own(GEOSDifference_r(geos.Handle(), &a, &b));
        case Overlay::SymDifference: return geos.Own(GEOSSymDifference_r(geos.Handle(), &a, &b));
    }
    // Reached only for a value outside the enum.
    return geos.Own(nullptr);
}

GeosGeometry Boundary(const GeosContext& geos, const GEOSGeometry& area)
{
    return geos.Own(GEOSBoundary_r(geos.Handle(), &area));
}

GeosGeometry Grown(const GeosContext& geos, const GEOSGeometry& area, double distance)
{
    // Eight segments per quarter circle approximate the buffer's round joins.
    constexpr int kQuadrantSegments = 8;
    return geos.Own(GEOSBuffer_r(geos.Handle(), &area, distance, kQuadrantSegments));
}

double Area(const GeosContext& geos, const GEOSGeometry& geometry)
{
    double area = 0.0;
    // A failed call gives 0, not whatever GEOS left in area.
    return GEOSArea_r(geos.Handle(), &geometry, &area) ? area : 0.0;
}

double Length(const GeosContext& geos, const GEOSGeometry& geometry)
{
    double length = 0.0;
    return GEOSLength_r(geos.Handle(), &geometry, &length) ? length : 0.0;
}

double Distance(const GeosContext& geos, const GEOSGeometry& a, const GEOSGeometry& b)
{
    double distance = 0.0;
    return GEOSDistance_r(geos.Handle(), &a, &b, &distance) ? distance : 0.0;
}

bool FarthestPoint(const GeosContext& geos, const GEOSGeometry& lines, const GEOSGeometry& area, double spacing,
                   VyxPoint& point, double& distance)
{
    // An area is measured by its boundary; a line is cloned so that both cases yield an owned
    // geometry to densify.
    const bool isArea = GEOSGeom_getDimensions_r(geos.Handle(), &lines) == 2;
    const GeosGeometry edges = isArea ? Boundary(geos, lines) : geos.Own(GEOSGeom_clone_r(geos.Handle(), &lines));
    // Only vertices are measured; every point of the lines lies within half a spacing of one, so
    // the true farthest distance exceeds the found one by at most that.
    const GeosGeometry dense = edges ? geos.Own(GEOSDensify_r(geos.Handle(), edges.get(), spacing)) : nullptr;
    if (!dense) return false;
    bool found = false;
    const int parts = GEOSGetNumGeometries_r(geos.Handle(), dense.get());
    for (int i = 0; i < parts; ++i) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(geos.Handle(), dense.get(), i);
        const GEOSCoordSequence* sequence = part ? GEOSGeom_getCoordSeq_r(geos.Handle(), part) : nullptr;
        unsigned size = 0;
        // Parts whose coordinates cannot be read are skipped.
        if (!sequence || !GEOSCoordSeq_getSize_r(geos.Handle(), sequence, &size)) continue;
        for (unsigned k = 0; k < size; ++k) {
            VyxPoint p;
            GEOSCoordSeq_getXY_r(geos.Handle(), sequence, k, &p.x, &p.y);
            const GeosGeometry at = PointAt(geos, p);
            // A sample GEOS could not make as a point counts as distance 0.
            const double d = at ? Distance(geos, *at, area) : 0.0;
            // The first sample is taken whatever its distance; after that only a strictly farther
            // one replaces it, so ties keep the earliest.
            if (found && d <= distance) continue;
            found = true;
            point = p;
            distance = d;
        }
    }
    return found;
}

bool IsEmpty(const GeosContext& geos, const GEOSGeometry& geometry)
{
    return GEOSisEmpty_r(geos.Handle(), &geometry) == 1;
}

bool IsValid(const GeosContext& geos, const GEOSGeometry& geometry)
{
    return GEOSisValid_r(geos.Handle(), &geometry) == 1;
}

bool PointOn(const GeosContext& geos, const GEOSGeometry& geometry, VyxPoint& point)
{
    // An empty geometry has no point, and GEOS is not asked for one.
    if (IsEmpty(geos, geometry)) return false;
    const GeosGeometry on = geos.Own(GEOSPointOnSurface_r(geos.Handle(), &geometry));
    // Both coordinates must be read for true; on a failed Y, point may already hold the new x.
    return on && !IsEmpty(geos, *on) && GEOSGeomGetX_r(geos.Handle(), on.get(), &point.x) &&
           GEOSGeomGetY_r(geos.Handle(), on.get(), &point.y);
}
