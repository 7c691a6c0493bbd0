/*
 * Turns a path of points into polygon pieces whose union is its outline. Each segment between
 * distinct points becomes a rectangle as wide as its start point's width. Each inner joint gets a
 * 16-sided circle for round ends, or two triangles. The half-square style lengthens the first and
 * last rectangles, and round ends add half circles. A path whose points all coincide yields one
 * circle, one square, or nothing for flush ends.
 */
#include "vyxlib/PathOutline.h"

#include <cmath>

namespace {

// Full circles get this many sides; the end caps take half of them, which is 8 steps through 9
// points.
constexpr int kRoundSides = 16;
const double kPi = 4.0 * std::atan(1.0);

struct Segment {
    VyxPoint a, b;
    double dx, dy;  // unit direction
    double half;    // half the width
};

// Half of a 16-sided circle on the side of (dx, dy), its flat side through the centre.
Ring HalfRound(const VyxPoint& centre, double dx, double dy, double radius)
{
    Ring ring;
    // The sweep starts a quarter turn clockwise of the direction, so it ends a half turn later on
    // the far side. For direction (1, 0) it runs from -pi/2 to pi/2 and passes through (radius,
    // 0).
    const double start = std::atan2(dy, dx) - kPi / 2.0;
    for (int k = 0; k <= kRoundSides / 2; ++k) {
        double t = start + k * (2.0 * kPi / kRoundSides);
        ring.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t)});
    }
    return ring;
}

}  // namespace

// Only these two exact words match, so an empty, lowercase or unknown word gives a round end.
EndStyle ParseEndStyle(std::string_view word)
{
    if (word == "FLUSH") return EndStyle::Flush;
    if (word == "HALF-SQUARE") return EndStyle::HalfSquare;
    return EndStyle::HalfRound;
}

Ring CirclePolygon(double cx, double cy, double radius, int sides, double startAngle)
{
    Ring ring;
    for (int k = 0; k < sides; ++k) {
        double t = startAngle + k * (2.0 * kPi / sides);
        ring.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t)});
    }
    return ring;
}

std::vector<Ring> PathPieces(Span<VyxPathPoint> points, EndStyle style)
{
    std::vector<Ring> pieces;
    std::vector<Segment> segments;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        double dx = points[i + 1].x - points[i].x;
        double dy = points[i + 1].y - points[i].y;
        double length = std::hypot(dx, dy);
        if (length == 0.0) continue;  // a repeated point has no direction
        // Each segment's half width comes from its start point; the last point's width is used
        // only when all points coincide.
        segments.push_back({{points[i].x, points[i].y}, {points[i + 1].x, points[i + 1].y}, dx / length,
                            dy / length, std::fabs(points[i].width) * 0.5});
    }
    if (segments.empty()) {
        // A path of one point: only its ends give it an outline.
        if (points.empty()) return pieces;
        const VyxPathPoint& p = points.front();
        double half = std::fabs(p.width) * 0.5;
        if (style == EndStyle::HalfRound)
            pieces.push_back(CirclePolygon(p.x, p.y, half, kRoundSides, -kPi / 2.0));
        else if (style == EndStyle::HalfSquare)
            pieces.push_back({{p.x - half, p.y - half}, {p.x + half, p.y - half}, {p.x + half, p.y + half},
                              {p.x - half, p.y + half}});
        return pieces;
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        Segment s = segments[i];
        if (style == EndStyle::HalfSquare) {
            // With width 2, a segment from (0,0) to (10,0) becomes one from (-1,0) to (11,0).
            if (i == 0) s.a = {s.a.x - s.dx * s.half, s.a.y - s.dy * s.half};
            if (i + 1 == segments.size()) s.b = {s.b.x + s.dx * s.half, s.b.y + s.dy * s.half};
        }
        // This is the left-hand normal scaled to half the width; direction (1,0) with half 1 gives
        // (0,1).
        const double nx = -s.dy * s.half, ny = s.dx * s.half;
        pieces.push_back({{s.a.x + nx, s.a.y + ny}, {s.a.x - nx, s.a.y - ny}, {s.b.x - nx, s.b.y - ny},
                          {s.b.x + nx, s.b.y + ny}});
        if (i + 1 < segments.size()) {
            const Segment& next = segments[i + 1];
            const VyxPoint& v = s.b;
            if (style == EndStyle::HalfRound) {
                // The joint circle has the next segment's half width and starts perpendicular to
                // that segment.
                pieces.push_back(CirclePolygon(v.x, v.y, next.half, kRoundSides, std::atan2(next.dy, next.dx) - kPi / 2.0));
            } else {
                // A triangle goes on each side of the joint, linking this rectangle's corner to
                // the next one's. Which side is outer depends on the turn.
                const double mx = -next.dy * next.half, my = next.dx * next.half;
                pieces.push_back({v, {v.x + nx, v.y + ny}, {v.x + mx, v.y + my}});
                pieces.push_back({v, {v.x - nx, v.y - ny}, {v.x - mx, v.y - my}});
            }
        }
    }
    if (style == EndStyle::HalfRound) {
        const Segment& first = segments.front();
        const Segment& last = segments.back();
        // The first cap points backwards, away from the second point.
        pieces.push_back(HalfRound(first.a, -first.dx, -first.dy, first.half));
        pieces.push_back(HalfRound(last.b, last.dx, last.dy, last.half));
    }
    return pieces;
}
