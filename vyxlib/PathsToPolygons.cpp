#include "vyxlib/PathsToPolygons.h"

#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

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
            for (const Ring& ring : outline.Rings()) shapes.push_back(MadePolygon(ring));
            changed = true;
        }
        record.shapes = std::move(shapes);
        if (changed) record.changed = true;
    }
}
