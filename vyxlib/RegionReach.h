#pragma once
// Whether a shape lies within snapping's reach of a clean region everywhere:
// the test a shape must pass to be kept whole rather than clipped. Its
// corners alone do not tell: an edge between two corners inside can pass
// over a notch where two windows' outlines cross, and a corner of the region
// can lie deep inside the shape.
#include <vector>

#include "vyxlib/EdgeGrid.h"

// ring: the shape in grid units, finite. True when every point of every edge
// of the ring lies inside the region or within the grid's margin of one of
// its edges, and no corner of the region lies inside the ring farther than
// the margin from the ring's edges. scratch is working space.
bool WithinReachOfRegion(const EdgeGrid& grid, PointSpan ring, std::vector<unsigned>& scratch);
