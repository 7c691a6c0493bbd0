#pragma once
// Vyx rings as GEOS geometries, and the few operations and measures the
// judge takes of them. A function that makes a geometry returns null when
// GEOS fails; its context then holds why.
#include <vector>

#include "reference/GeosContext.h"
#include "vyxlib/VyxModel.h"

// The ring as a polygon, closed for GEOS; null for fewer than three points.
GeosGeometry RingPolygon(const GeosContext& geos, PointSpan ring);
// The ring's edges as one closed line; null for fewer than two points.
GeosGeometry RingLine(const GeosContext& geos, PointSpan ring);
GeosGeometry PointAt(const GeosContext& geos, const VyxPoint& point);
GeosGeometry EmptyArea(const GeosContext& geos);
// The union of the parts; an empty polygon for none.
GeosGeometry UnionOf(const GeosContext& geos, std::vector<GeosGeometry> parts);

enum class Overlay { Intersection, Difference, SymDifference };
GeosGeometry Overlaid(const GeosContext& geos, const GEOSGeometry& a, const GEOSGeometry& b, Overlay overlay);
GeosGeometry Boundary(const GeosContext& geos, const GEOSGeometry& area);
GeosGeometry Grown(const GeosContext& geos, const GEOSGeometry& area, double distance);

// Measures; 0 when GEOS fails.
double Area(const GeosContext& geos, const GEOSGeometry& geometry);
double Length(const GeosContext& geos, const GEOSGeometry& geometry);
double Distance(const GeosContext& geos, const GEOSGeometry& a, const GEOSGeometry& b);
// The point of the lines (or of an area's edges) farthest from the area,
// sampled at least every spacing along them; false when there is none.
bool FarthestPoint(const GeosContext& geos, const GEOSGeometry& lines, const GEOSGeometry& area, double spacing,
                   VyxPoint& point, double& distance);
bool IsEmpty(const GeosContext& geos, const GEOSGeometry& geometry);
bool IsValid(const GeosContext& geos, const GEOSGeometry& geometry);
// A point inside an area (on a line: one of its points); false when there is none.
bool PointOn(const GeosContext& geos, const GEOSGeometry& geometry, VyxPoint& point);
