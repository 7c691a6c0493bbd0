#include <cmath>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"

namespace {

// The rotation's pi is written out; the shapes compute theirs. Both are the
// same double.
constexpr double kRotationPi = 3.14159265358979323846;

constexpr int kEllipsePoints = 32;
constexpr int kArcPoints = 16;

// The points on the unit circle the built-in outlines use, worked out once
// with the same calls on the same angles a pad would make, so every pad gets
// the very doubles it would compute itself.
struct UnitTurns {
    double ellipseCos[kEllipsePoints];
    double ellipseSin[kEllipsePoints];
    // The oblong's two half circles: from 0 and pi when it stands upright,
    // from -pi/2 and pi/2 when it lies.
    double arcCos[4][kArcPoints];
    double arcSin[4][kArcPoints];
};

const UnitTurns& Turns()
{
    static const UnitTurns turns = [] {
        UnitTurns t{};
        const double pi = 4.0 * std::atan(1.0);
        for (int i = 0; i < kEllipsePoints; ++i) {
            const double angle = i * (2 * pi * 0.03125);
            t.ellipseCos[i] = std::cos(angle);
            t.ellipseSin[i] = std::sin(angle);
        }
        const double d = pi * 0.0625;
        const double half = pi * 0.5;
        for (int i = 0; i < kArcPoints; ++i) {
            const double angles[4] = {i * d, i * d + pi, i * d - half, i * d + half};
            for (int k = 0; k < 4; ++k) {
                t.arcCos[k][i] = std::cos(angles[k]);
                t.arcSin[k][i] = std::sin(angles[k]);
            }
        }
        return t;
    }();
    return turns;
}

}  // namespace

void CTranslator::WritePadOutline(CVyxOut& out, char shape, double width, double height,
                                  double cx, double cy, double rotation, bool mirror,
                                  const CPolygon* pinShape)
{
    const double a = width / 2;
    const double b = height / 2;

    if (shape == 'C') {
        // A circle is neither turned nor mirrored, and its height is unused.
        out.Text("2DCR ").Real(cx).Char(' ').Real(cy).Char(' ').Real(a).EndLine();
        return;
    }

    int count = 0;
    switch (shape) {
    case 'E': count = kEllipsePoints; break;
    case 'O': count = 2 * kArcPoints + 2; break;
    case 'R':
    case 'S': count = 4; break;
    case 'P':
        if (!pinShape) return;
        for (int i = 0; i < pinShape->GetCount(); ++i)
            if (pinShape->GetPoint(i)) ++count;
        break;
    default:
        return;
    }
    out.Text("2DPG ").Int(count).EndLine();

    // Each point is worked out, turned about the centre, mirrored and
    // written: a pin shape shared by many pads is never changed.
    // NaN compares unequal to 0 and so turns the outline, as any other angle.
    const bool rotate = !(rotation == 0);
    double cosT = 1, sinT = 0;
    if (rotate) {
        const double theta = rotation / 180 * kRotationPi;
        cosT = std::cos(theta);
        sinT = std::sin(theta);
    }
    auto put = [&](double x, double y) {
        if (rotate) {
            const double dx = x - cx;
            const double dy = y - cy;
            x = cx + dx * cosT - dy * sinT;
            y = cy + dx * sinT + dy * cosT;
        }
        // Mirroring follows the turn: a mirrored pin's pad is turned first.
        if (mirror) x = cx - (x - cx);
        out.Real(x).Char(' ').Real(y).EndLine();
    };

    switch (shape) {
    case 'E': {
        const UnitTurns& t = Turns();
        for (int i = 0; i < kEllipsePoints; ++i) put(cx + a * t.ellipseCos[i], cy + b * t.ellipseSin[i]);
        break;
    }
    case 'O': {
        const UnitTurns& t = Turns();
        if (height > width) {
            const double r = a;
            const double e = b - a;
            for (int i = 0; i < kArcPoints; ++i) put(cx + r * t.arcCos[0][i], cy + e + r * t.arcSin[0][i]);
            put(cx - r, cy + e);
            for (int i = 0; i < kArcPoints; ++i) put(cx + r * t.arcCos[1][i], cy - e + r * t.arcSin[1][i]);
            put(cx + r, cy - e);
        } else {
            const double r = b;
            const double e = a - b;
            for (int i = 0; i < kArcPoints; ++i) put(cx + e + r * t.arcCos[2][i], cy + r * t.arcSin[2][i]);
            put(cx + e, cy + r);
            for (int i = 0; i < kArcPoints; ++i) put(cx - e + r * t.arcCos[3][i], cy + r * t.arcSin[3][i]);
            put(cx - e, cy - r);
        }
        break;
    }
    case 'P':
        for (int i = 0; i < pinShape->GetCount(); ++i)
            if (const CPoint2D* p = pinShape->GetPoint(i)) put(cx + p->x, cy + p->y);
        break;
    default:  // 'R' and 'S'
        put(cx - a, cy - b);
        put(cx - a, cy + b);
        put(cx + a, cy + b);
        put(cx + a, cy - b);
        break;
    }
}
