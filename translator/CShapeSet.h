#pragma once
// Polygons that belong together: net boundaries, mask geometry, pin shapes,
// component definitions, dielectric sets.
#include <memory>
#include <vector>

#include "translator/CBox.h"
#include "translator/CPolygon.h"

class CShapeSet {
public:
    CShapeSet() = default;

    // Takes the polygon over; returns it, still fillable.
    CPolygon* AddPolygon(std::unique_ptr<CPolygon> polygon);
    int GetCount() const { return static_cast<int>(polygons.size()); }
    // nullptr out of range.
    CPolygon* GetPolygon(int index) const;
    // The box of the first polygon alone; empty without polygons.
    void GetBox(CBox& out) const;

    int net = 0;
    int layer = 0;  // in a pin-shape set: the shape's id
    std::vector<std::unique_ptr<CPolygon>> polygons;
};
