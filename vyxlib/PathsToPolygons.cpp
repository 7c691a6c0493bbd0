#include "vyxlib/PathsToPolygons.h"

#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

namespace {

// Beyond this many pieces, some 30 points, a path is united in one sweep.
constexpr size_t kPiecesUnitedInTurn = 64;

}  // namespace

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
            // The pieces are united in turn, as they always were; a long
            // path's in one sweep, as in turn costs time growing with the
            // square of its points. The two differ only where pieces cross,
            // by a grid step at most.
            const std::vector<Ring> pieces = PathPieces(shape.pathPoints, ParseEndStyle(shape.endStyle));
            const bool oneSweep = pieces.size() > kPiecesUnitedInTurn;
            ShapeSet outline(scale);
            for (const Ring& piece : pieces) {
                if (oneSweep) {
                    outline.Add(piece);
                    continue;
                }
                ShapeSet one(scale);
                one.Add(piece);
                outline.Unite(one);
            }
            for (const Ring& ring : outline.Rings()) shapes.push_back(MadePolygon(model, ring));
            changed = true;
        }
        if (!changed) continue;
        SetShapes(model, record, shapes);
        record.changed = true;
    }
}
