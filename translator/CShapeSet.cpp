/*
 * Stores a set's polygons as owned pointers in insertion order and hands out raw pointers to them.
 */
#include "translator/CShapeSet.h"

CPolygon* CShapeSet::AddPolygon(std::unique_ptr<CPolygon> polygon)
{
    polygons.push_back(std::move(polygon));
    return polygons.back().get();
}

CPolygon* CShapeSet::GetPolygon(int index) const
{
    if (index < 0 || index >= GetCount()) return nullptr;
    return polygons[static_cast<size_t>(index)].get();
}

void CShapeSet::GetBox(CBox& out) const
{
    // The first polygon alone decides the box.
    out.SetEmpty();
    // A null first entry leaves the box empty.
    if (!polygons.empty() && polygons.front()) polygons.front()->GetBox(out);
}
