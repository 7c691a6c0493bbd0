// Dielectric shape sets: one set per layer position each time a profile or
// the rectangle of "-dielectric:" is stored.
#include <memory>

#include "translator/CLayer.h"
#include "translator/CTranslator.h"
#include "translator/CVia.h"
#include "translator/LayoutReader.h"
#include "utility/NumberRead.h"

void AppendDielectricSets(CTranslator& translator, const CShapeSet& polygons)
{
    if (!translator.dielectricSets) return;
    for (int i = 0; i < translator.GetLayerCount(); ++i) {
        const CLayer* layer = translator.GetLayer(i);
        auto set = std::make_unique<CShapeSet>();
        if (layer->type == kLayerDielectric) {
            set->layer = layer->number;
            for (int k = 0; k < polygons.GetCount(); ++k)
                set->AddPolygon(std::make_unique<CPolygon>(*polygons.GetPolygon(k)));
        }
        translator.dielectricSets->push_back(std::move(set));
    }
}

void AddDielectricRectangle(CTranslator& translator)
{
    CBox box;
    for (int i = 0; i < translator.GetNetShapeSetCount(); ++i) {
        CBox part;
        translator.GetNetShapeSet(i)->GetBox(part);
        box.Union(part);
    }
    for (int i = 0; i < translator.GetViaCount(); ++i) {
        CBox part;
        translator.GetVia(i)->GetBox(part);
        box.Union(part);
    }

    // Nothing to bound leaves the box at its empty sentinels.
    const bool bounded = box.xmin != kBoxEmptyMin || box.ymin != kBoxEmptyMin || box.xmax != kBoxEmptyMax ||
                         box.ymax != kBoxEmptyMax;

    const CStrList* values = translator.dielectricValues.get();
    const int count = values ? values->GetCount() : 0;
    auto value = [values](int i) { return ReadDouble(values->GetAt(i)); };
    if (count == 1) {
        const double v = value(0);
        box.xmin -= v;
        box.ymin -= v;
        box.xmax += v;
        box.ymax += v;
    } else if (count == 2) {
        const double dx = value(0);
        const double dy = value(1);
        box.xmin -= dx;
        box.ymin -= dy;
        box.xmax += dx;
        box.ymax += dy;
    } else if (count == 4) {
        const double a = value(0), b = value(1), c = value(2), d = value(3);
        if (a < box.xmin) box.xmin = a;
        if (b < box.ymin) box.ymin = b;
        if (c > box.xmax) box.xmax = c;
        if (d > box.ymax) box.ymax = d;
    }
    // Only four values give corners of their own; otherwise an unbounded box
    // would turn the empty box's sentinels into a board outline.
    if (!bounded && count != 4) return;

    CShapeSet rectangle;
    auto polygon = std::make_unique<CPolygon>();
    polygon->AddPoint(CPoint2D(box.xmin, box.ymin));
    polygon->AddPoint(CPoint2D(box.xmin, box.ymax));
    polygon->AddPoint(CPoint2D(box.xmax, box.ymax));
    polygon->AddPoint(CPoint2D(box.xmax, box.ymin));
    rectangle.AddPolygon(std::move(polygon));
    AppendDielectricSets(translator, rectangle);
}
