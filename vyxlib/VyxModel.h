#pragma once
// The in-memory form of a Vyx 2.2.1 file. The model owns the file's text;
// records, shapes and the lines the library does not need to understand are
// views into it, so a file read and written again loses nothing and an
// untouched record is written back as its own bytes. Points live in the
// model's stores, not in a container per shape.
#include <string>
#include <string_view>
#include <vector>

#include "vyxlib/VyxStore.h"

struct VyxPoint {
    double x = 0.0;
    double y = 0.0;
};

struct VyxPathPoint {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
};

using PointSpan = Span<VyxPoint>;

// An axis-aligned box: x0, y0, x1, y1; empty while x0 > x1.
struct VyxBox {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    bool Empty() const { return x0 > x1; }
    void Add(double x, double y, double margin = 0.0);
    void Add(const VyxBox& other);
    bool Meets(const VyxBox& other) const
    {
        return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
    }
};


// Whole lines of the model's text, each with its line end.
class TextLines {
public:
    TextLines() = default;
    explicit TextLines(std::string_view text) : text_(text) {}
    std::string_view Text() const { return text_; }
    size_t size() const;
    // Line i without its line end.
    std::string_view operator[](size_t i) const;

private:
    std::string_view text_;
};

// One entry of an EXTR block: a polygon, a circle or a trace's path.
struct VyxShape {
    enum Kind { Polygon, Circle, Path };
    Kind kind = Polygon;
    int sides = 0;                            // Circle: 0 when the line gives none
    // Polygon: a made polygon's points; a polygon as read keeps its points
    // in its text, where ShapePoints reads them when they are needed.
    PointSpan points;
    double cx = 0.0, cy = 0.0, radius = 0.0;  // Circle
    std::string_view endStyle;                // Path: FLUSH, HALF-SQUARE or HALF-ROUND
    Span<VyxPathPoint> pathPoints;            // Path
    // The shape's lines as read; empty for a shape the library made.
    std::string_view text;
};

struct VyxRecord {
    TextLines head;                   // "GEOM" up to the geometry line
    std::string_view extr;            // the EXTR line, whose z texts are kept as written
    Span<VyxShape> shapes;
    TextLines rest;                   // a 3DPL block and anything after the shapes
    VyxBox box;                       // of every shape and of the 3DPL block's x and y
    std::string_view text;            // every line as read
    int net = 0;
    bool extruded = false;            // has an "EXTR n z1 z2" line
    bool hasNet = false;
    bool changed = false;             // written from the fields, not from text
    bool dropped = false;
};

// One entry of the BOOLEAN section.
struct VyxBoolEntry {
    enum Kind { Net, Window, Arcs, Other };
    Kind kind = Other;
    double size = 0.0;  // Net: growth of the net's box
    int net = 0;        // Net
    std::vector<VyxPoint> window;  // Window
};

struct VyxModel {
    // The file in order: lines of text, or a reference to records[record].
    struct Item {
        std::string_view text;
        int record = -1;
    };
    VyxText source;            // the file's text, which every view points into
    std::string_view firstLine;
    std::vector<Item> items;   // everything after the first line and the comment
    std::vector<VyxRecord> records;
    std::vector<VyxBoolEntry> booleans;
    int historyEnd = -1;       // item after which a new history row goes; -1: no table
    // The digits of the highest history row number, of any length, so the
    // next row's number is always one more; empty while none is above 0.
    std::string_view lastHistoryNumber;
    bool crlf = false;         // line ends as read
    bool mixedLineEnds = false;  // some line ends differ from the first line's
    bool finalLineEnd = true;  // the last line had its line end
    Store<VyxPoint> points;
    Store<VyxPathPoint> pathPoints;
    Store<VyxShape> shapes;
};

// A polygon shape made by the library, its points kept in the model.
VyxShape MadePolygon(VyxModel& model, PointSpan points);
// Puts the shapes in the model's store as the record's shapes; the record's box follows.
void SetShapes(VyxModel& model, VyxRecord& record, const std::vector<VyxShape>& shapes);
// A polygon's points: its own when made, else read from its text into scratch.
PointSpan ShapePoints(const VyxShape& shape, std::vector<VyxPoint>& scratch);

// Corners of one shape (a path grown by half its widths).
VyxBox ShapeBox(const VyxShape& shape, std::vector<VyxPoint>& scratch);
// Corners of the x and y of the 3-D polyline in a record's rest: the points
// that follow its "3DPL n" line.
VyxBox PolylineBox(const TextLines& rest);
// Corners of every shape of a record and of its 3-D polyline's x and y;
// empty when the record has none.
inline const VyxBox& RecordBox(const VyxRecord& record) { return record.box; }
// The largest absolute x or y of any shape, path (with its width), polyline
// or window; 0 for a model without geometry.
double LargestCoordinate(const VyxModel& model);
