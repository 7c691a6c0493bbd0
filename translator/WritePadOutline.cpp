#include <cmath>
#include <vector>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"

namespace {

struct OutlinePoint {
    double x;
    double y;
};

// The rotation's pi is written out; the shapes compute theirs. Both are the
// same double.
constexpr double kRotationPi = 3.14159265358979323846;

}  // namespace

void CTranslator::WritePadOutline(CVyxOut& out, char shape, double width, double height,
                                  double cx, double cy, double rotation, bool mirror,
                                  const CPolygon* pinShape)
{
    const double pi = 4.0 * std::atan(1.0);
    const double a = width / 2;
    const double b = height / 2;

    if (shape == 'C') {
        // A circle is neither turned nor mirrored, and its height is unused.
        out.Text("2DCR ").Real(cx).Char(' ').Real(cy).Char(' ').Real(a).EndLine();
        return;
    }

    // The outline is built in a copy, so a pin shape shared by many pads is
    // never changed by writing one of them.
    std::vector<OutlinePoint> points;
    points.reserve(34);  // the longest built-in outline: no regrowth
    switch (shape) {
    case 'E':
        for (int i = 0; i < 32; ++i) {
            const double t = i * (2 * pi * 0.03125);
            points.push_back({cx + a * std::cos(t), cy + b * std::sin(t)});
        }
        break;
    case 'O': {
        const double d = pi * 0.0625;
        if (height > width) {
            const double r = a;
            const double e = b - a;
            for (int i = 0; i < 16; ++i)
                points.push_back({cx + r * std::cos(i * d), cy + e + r * std::sin(i * d)});
            points.push_back({cx - r, cy + e});
            for (int i = 0; i < 16; ++i)
                points.push_back({cx + r * std::cos(i * d + pi), cy - e + r * std::sin(i * d + pi)});
            points.push_back({cx + r, cy - e});
        } else {
            const double r = b;
            const double e = a - b;
            const double half = pi * 0.5;
            for (int i = 0; i < 16; ++i)
                points.push_back({cx + e + r * std::cos(i * d - half), cy + r * std::sin(i * d - half)});
            points.push_back({cx + e, cy + r});
            for (int i = 0; i < 16; ++i)
                points.push_back({cx - e + r * std::cos(i * d + half), cy + r * std::sin(i * d + half)});
            points.push_back({cx - e, cy - r});
        }
        break;
    }
    case 'P':
        if (!pinShape) return;
        for (int i = 0; i < pinShape->GetCount(); ++i) {
            if (const CPoint2D* p = pinShape->GetPoint(i)) points.push_back({cx + p->x, cy + p->y});
        }
        break;
    case 'R':
    case 'S':
        points = {{cx - a, cy - b}, {cx - a, cy + b}, {cx + a, cy + b}, {cx + a, cy - b}};
        break;
    default:
        return;
    }

    out.Text("2DPG ").Int(static_cast<int>(points.size())).EndLine();
    // NaN compares unequal to 0 and so turns the outline, as any other angle.
    const bool rotate = !(rotation == 0);
    const double theta = rotation / 180 * kRotationPi;
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    for (OutlinePoint& p : points) {
        if (rotate) {
            const double dx = p.x - cx;
            const double dy = p.y - cy;
            p.x = cx + dx * cosT - dy * sinT;
            p.y = cy + dx * sinT + dy * cosT;
        }
        // Mirroring follows the turn: a mirrored pin's pad is turned first.
        if (mirror) p.x = cx - (p.x - cx);
        out.Real(p.x).Char(' ').Real(p.y).EndLine();
    }
}
