#include "vyxlib/BooleanCheck.h"

#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

namespace {

constexpr int kCircleSides = 16;

VyxShape PolygonShape(const Ring& ring)
{
    VyxShape shape;
    shape.kind = VyxShape::Polygon;
    shape.points = ring;
    return shape;
}

Ring ShapeRing(const VyxShape& shape)
{
    if (shape.kind == VyxShape::Circle)
        return CirclePolygon(shape.cx, shape.cy, shape.radius, shape.sides >= 3 ? shape.sides : kCircleSides);
    return shape.points;
}

// Reports the share of steps done over all passes, only when it moves.
class StepCounter {
public:
    StepCounter(const ProgressSink& sink, size_t total) : sink_(sink), total_(total ? total : 1) {}
    void Step()
    {
        int percent = static_cast<int>(++done_ * 100 / total_);
        if (percent != last_ && sink_) sink_(percent);
        last_ = percent;
    }

private:
    const ProgressSink& sink_;
    size_t total_;
    size_t done_ = 0;
    int last_ = -1;
};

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
            const long long area = whole.DoubleArea();
            const long long insideArea = inside.DoubleArea();
            if (insideArea > 0 && area - insideArea <= whole.SnapTolerance()) {
                kept.push_back(shape);  // already within the windows
                continue;
            }
            changed = true;
            for (const Ring& ring : inside.Rings()) kept.push_back(PolygonShape(ring));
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
        long long separateArea = 0;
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
        for (const Ring& ring : united.Rings()) shapes.push_back(PolygonShape(ring));
        for (VyxShape& shape : record.shapes)
            if (shape.kind != VyxShape::Polygon || shape.points.size() < 3) shapes.push_back(std::move(shape));
        record.shapes = std::move(shapes);
        record.changed = true;
    }
}

}  // namespace

void ConvertPathsToPolygons(VyxModel& model, const ProgressSink& progress)
{
    const double scale = ChooseScale(LargestCoordinate(model));
    StepCounter steps(progress, model.records.size());
    for (VyxRecord& record : model.records) {
        steps.Step();
        std::vector<VyxShape> shapes;
        bool changed = false;
        for (VyxShape& shape : record.shapes) {
            if (shape.kind != VyxShape::Path) {
                shapes.push_back(std::move(shape));
                continue;
            }
            ShapeSet outline(scale);
            for (const Ring& piece : PathPieces(shape.pathPoints, ParseEndStyle(shape.endStyle))) {
                ShapeSet one(scale);
                one.Add(piece);
                outline.Unite(one);
            }
            for (const Ring& ring : outline.Rings()) shapes.push_back(PolygonShape(ring));
            changed = true;
        }
        record.shapes = std::move(shapes);
        if (changed) record.changed = true;
    }
}

void CheckModelBooleans(VyxModel& model, const ProgressSink& progress)
{
    const double scale = ChooseScale(LargestCoordinate(model));
    StepCounter steps(progress, model.records.size() * 3);
    KeepNetSurroundings(model, steps);
    ClipToWindows(model, scale, steps);
    UniteWithinRecords(model, scale, steps);
}
