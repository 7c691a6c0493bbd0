#pragma once
// The region a ring encloses by a winding rule, in GEOS, which has no fill
// rule of its own and calls a ring that crosses or touches itself invalid:
// a window drawn across itself, or the engine's ring that reaches a hole
// through a slit.
#include <cstddef>

#include "reference/GeosContext.h"
#include "vyxlib/VyxModel.h"

enum class WindingRule { Positive, NonZero };

// Where the ring, as given, winds around a point as the rule asks: its edges
// noded, the faces they bound formed, and each face kept by the winding
// number around a point inside it; null when GEOS fails.
GeosGeometry WindingRegion(const GeosContext& geos, PointSpan ring, WindingRule rule);

// The union of the model's CLIP windows as the engine reads them: a window
// of negative signed area is turned round first, then its region is where
// its winding is positive. Windows of fewer than three points have none.
// windows counts those read; null when GEOS fails.
GeosGeometry WindowsRegion(const GeosContext& geos, const VyxModel& model, size_t& windows);
