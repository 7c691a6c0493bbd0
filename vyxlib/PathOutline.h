#pragma once
// Outlines of traces and circles as polygons.
#include <string_view>
#include <vector>

#include "vyxlib/ShapeSet.h"

enum class EndStyle { Flush, HalfSquare, HalfRound };

// The writer's words; any other word is a round end, as the writer maps them.
EndStyle ParseEndStyle(std::string_view word);

// A regular polygon through the circle, its first vertex at startAngle (radians).
Ring CirclePolygon(double cx, double cy, double radius, int sides, double startAngle = 0.0);

// Pieces whose union is the path's outline: one rectangle per segment with the
// segment's width, the ends as the style asks (round parts with 16 sides) and
// the joints filled (bevelled, or rounded for round ends).
std::vector<Ring> PathPieces(Span<VyxPathPoint> points, EndStyle style);
