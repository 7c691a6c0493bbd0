#include "vyxlib/VyxModel.h"

#include <algorithm>
#include <cmath>

#include "utility/NumberRead.h"
#include "vyxlib/VyxLines.h"

namespace {

void Grow(double box[4], double x, double y, double margin)
{
    box[0] = std::min(box[0], x - margin);
    box[1] = std::min(box[1], y - margin);
    box[2] = std::max(box[2], x + margin);
    box[3] = std::max(box[3], y + margin);
}

}  // namespace

bool RecordBox(const VyxRecord& record, double box[4])
{
    box[0] = box[1] = 1e300;
    box[2] = box[3] = -1e300;
    for (const VyxShape& shape : record.shapes) {
        if (shape.kind == VyxShape::Polygon)
            for (const VyxPoint& p : shape.points) Grow(box, p.x, p.y, 0.0);
        else if (shape.kind == VyxShape::Circle)
            Grow(box, shape.cx, shape.cy, std::fabs(shape.radius));
        else
            for (const VyxPathPoint& p : shape.pathPoints) Grow(box, p.x, p.y, std::fabs(p.width) * 0.5);
    }
    // A 3-D polyline's points follow its "3DPL n" line.
    bool inPolyline = false;
    for (const std::string& line : record.rest) {
        std::vector<std::string> tokens = SplitVyxLine(line);
        if (!tokens.empty() && tokens[0] == "3DPL") {
            inPolyline = true;
        } else if (inPolyline && tokens.size() >= 2) {
            Grow(box, ReadDouble(tokens[0].c_str()), ReadDouble(tokens[1].c_str()), 0.0);
        }
    }
    return box[0] <= box[2];
}

double LargestCoordinate(const VyxModel& model)
{
    double largest = 0.0;
    double box[4];
    for (const VyxRecord& record : model.records)
        if (!record.dropped && RecordBox(record, box))
            for (double v : box) largest = std::max(largest, std::fabs(v));
    for (const VyxBoolEntry& entry : model.booleans)
        for (const VyxPoint& p : entry.window) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    return largest;
}
