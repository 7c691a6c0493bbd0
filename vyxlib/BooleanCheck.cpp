#include "vyxlib/BooleanCheck.h"

#include <algorithm>

#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

namespace {

constexpr int kCircleSides = 16;

Ring ShapeRing(const VyxShape& shape)
{
    if (shape.kind == VyxShape::Circle)
        return CirclePolygon(shape.cx, shape.cy, shape.radius, shape.sides >= 3 ? shape.sides : kCircleSides);
    return shape.points;
}

bool BoxesMeet(const double a[4], const double b[4])
{
    return a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3];
}

void KeepNetSurroundings(VyxModel& model, StepCounter& steps)
{
    std::vector<std::vector<double>> boxes;
    bool anyNetEntry = false;
    for (const VyxBoolEntry& entry : model.booleans) {
        if (entry.kind != VyxBoolEntry::Net) continue;
        anyNetEntry = true;
        double netBox[4] = {1e300, 1e300, -1e300, -1e300};
        double box[4];
        for (const VyxRecord& record : model.records) {
            if (record.dropped || !record.hasNet || record.net != entry.net || !RecordBox(record, box)) continue;
            netBox[0] = std::min(netBox[0], box[0]);
            netBox[1] = std::min(netBox[1], box[1]);
            netBox[2] = std::max(netBox[2], box[2]);
            netBox[3] = std::max(netBox[3], box[3]);
        }
        if (netBox[0] <= netBox[2])
            boxes.push_back({netBox[0] - entry.size, netBox[1] - entry.size, netBox[2] + entry.size,
                             netBox[3] + entry.size});
    }
    for (VyxRecord& record : model.records) {
        steps.Step();
        if (!anyNetEntry || record.dropped) continue;
        double box[4];
        bool meets = false;
        if (RecordBox(record, box))
            for (const std::vector<double>& netBox : boxes) meets = meets || BoxesMeet(box, netBox.data());
        if (!meets) record.dropped = true;
    }
}

void ClipToWindows(VyxModel& model, double scale, StepCounter& steps)
{
    ShapeSet windows(scale);
    bool anyWindow = false;
    for (const VyxBoolEntry& entry : model.booleans) {
        if (entry.kind != VyxBoolEntry::Window) continue;
        ShapeSet one(scale);
        one.Add(entry.window);
        windows.Unite(one);
        anyWindow = true;
    }
    for (VyxRecord& record : model.records) {
        steps.Step();
        if (!anyWindow || record.dropped || !record.extruded) continue;
        std::vector<VyxShape> kept;
        bool changed = false;
        for (VyxShape& shape : record.shapes) {
            if (shape.kind == VyxShape::Path) {
                kept.push_back(shape);
                continue;
            }
            ShapeSet whole(scale);
            whole.Add(ShapeRing(shape));
            ShapeSet inside = whole;
            inside.Intersect(windows);
            const GridArea area = whole.DoubleArea();
            const GridArea insideArea = inside.DoubleArea();
            if (insideArea > 0 && area - insideArea <= whole.SnapTolerance()) {
                kept.push_back(shape);  // already within the windows
                continue;
            }
            changed = true;
            for (const Ring& ring : inside.Rings()) kept.push_back(MadePolygon(ring));
        }
        if (!changed) continue;
        record.shapes = std::move(kept);
        record.changed = true;
        if (record.shapes.empty()) record.dropped = true;
    }
}

void UniteWithinRecords(VyxModel& model, double scale, StepCounter& steps)
{
    for (VyxRecord& record : model.records) {
        steps.Step();
        if (record.dropped || !record.extruded) continue;
        ShapeSet united(scale);
        GridArea separateArea = 0;
        int polygons = 0;
        for (const VyxShape& shape : record.shapes) {
            if (shape.kind != VyxShape::Polygon || shape.points.size() < 3) continue;
            ShapeSet one(scale);
            one.Add(shape.points);
            separateArea += one.DoubleArea();
            united.Unite(one);
            ++polygons;
        }
        if (polygons < 2 || separateArea <= united.DoubleArea()) continue;  // nothing overlaps
        std::vector<VyxShape> shapes;
        for (const Ring& ring : united.Rings()) shapes.push_back(MadePolygon(ring));
        for (VyxShape& shape : record.shapes)
            if (shape.kind != VyxShape::Polygon || shape.points.size() < 3) shapes.push_back(std::move(shape));
        record.shapes = std::move(shapes);
        record.changed = true;
    }
}

}  // namespace

void CheckModelBooleans(VyxModel& model, const ProgressSink& progress)
{
    const double scale = ChooseScale(LargestCoordinate(model));
    StepCounter steps(progress, model.records.size() * 3);
    // Net boxes are taken from the shapes as they leave: clipped and united
    // first, so that a second run finds the same boxes and keeps the same records.
    ClipToWindows(model, scale, steps);
    UniteWithinRecords(model, scale, steps);
    KeepNetSurroundings(model, steps);
}
