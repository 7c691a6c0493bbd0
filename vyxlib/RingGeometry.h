#pragma once
// Tests of rings and segments that the boolean check makes before it trusts a
// shape to be clear of others: closeness within a margin, and winding.
#include "vyxlib/VyxModel.h"

// The corners of a ring's points.
VyxBox RingBox(PointSpan ring);
// Whether every coordinate of the ring is a finite number.
bool FiniteRing(PointSpan ring);
// The distance from p to the segment ab.
double DistanceToSegment(const VyxPoint& p, const VyxPoint& a, const VyxPoint& b);
// Whether segments ab and cd come within margin of each other.
bool SegmentsWithin(const VyxPoint& a, const VyxPoint& b, const VyxPoint& c, const VyxPoint& d, double margin);
// The ring's winding number around p, for a point not on the ring.
int WindingAround(PointSpan ring, const VyxPoint& p);
// Whether inner lies within outer, as the engine fills outer (non-zero
// winding), with no edge of one within margin of an edge of the other.
bool RingWithin(PointSpan inner, const VyxBox& innerBox, PointSpan outer, const VyxBox& outerBox, double margin);
