#include "vyxlib/PathsToPolygons.h"

#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

void ConvertPathsToPolygons(VyxModel& model, const ProgressSink& progress)
{
    const double scale = ChooseScale(LargestCoordinate(model));
    StepCounter steps(progress, model.records.size());
    std::vector<VyxShape> shapes;
    for (VyxRecord& record : model.records) {
        steps.Step();
        shapes.clear();
        bool changed = false;
        for (const VyxShape& shape : record.shapes) {
            if (shape.kind != VyxShape::Path) {
                shapes.push_back(shape);
                continue;
            }
            // All pieces go into one set, which the engine unites in one
            // sweep; uniting them one at a time costs time growing with the
            // square of the path's points.
            ShapeSet outline(scale);
            for (const Ring& piece : PathPieces(shape.pathPoints, ParseEndStyle(shape.endStyle))) outline.Add(piece);
            for (const Ring& ring : outline.Rings()) shapes.push_back(MadePolygon(model, ring));
            changed = true;
        }
        if (!changed) continue;
        SetShapes(model, record, shapes);
        record.changed = true;
    }
}
