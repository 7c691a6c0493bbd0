#include "translator/CPath.h"

std::optional<CPoint2D> CPath::GetPoint(int index) const
{
    if (index < 0 || index >= GetCount()) return std::nullopt;
    return points[static_cast<size_t>(index)];
}

void CPath::GetBox(CBox& out) const
{
    // The full width on each side, not half of it.
    out.SetEmpty();
    for (const CPoint2D& p : points) {
        CBox around;
        around.xmin = p.x - width;
        around.ymin = p.y - width;
        around.xmax = p.x + width;
        around.ymax = p.y + width;
        out.Union(around);
    }
}
