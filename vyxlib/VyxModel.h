#pragma once
// The in-memory form of a Vyx 2.2.1 file. Lines the library does not need to
// understand are kept as text, so a file read and written again loses nothing.
#include <string>
#include <vector>

struct VyxPoint {
    double x = 0.0;
    double y = 0.0;
};

struct VyxPathPoint {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
};

// One entry of an EXTR block: a polygon, a circle or a trace's path.
struct VyxShape {
    enum Kind { Polygon, Circle, Path };
    Kind kind = Polygon;
    std::vector<VyxPoint> points;          // Polygon
    double cx = 0.0, cy = 0.0, radius = 0.0;  // Circle
    int sides = 0;                         // Circle: 0 when the line gives none
    std::string endStyle;                  // Path: FLUSH, HALF-SQUARE or HALF-ROUND
    std::vector<VyxPathPoint> pathPoints;  // Path
    std::vector<std::string> lines;        // the shape's lines as read
};

struct VyxRecord {
    std::vector<std::string> head;   // "GEOM" up to the geometry line
    bool extruded = false;           // has an "EXTR n z1 z2" line
    std::string zFrom, zTo;          // the EXTR line's z texts, kept as written
    std::vector<VyxShape> shapes;
    std::vector<std::string> rest;   // a 3DPL block and anything after the shapes
    std::vector<std::string> lines;  // every line as read
    int net = 0;
    bool hasNet = false;
    bool changed = false;            // written from the fields, not from lines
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
    // The file in order: a text line, or a reference to records[record].
    struct Item {
        std::string text;
        int record = -1;
    };
    std::string firstLine;
    std::vector<Item> items;   // everything after the first line and the comment
    std::vector<VyxRecord> records;
    std::vector<VyxBoolEntry> booleans;
    int historyEnd = -1;       // item after which a new history row goes; -1: no table
    int lastHistoryNumber = 0;
    bool crlf = false;         // line ends as read
    bool finalLineEnd = true;  // the last line had its line end
};

// The largest absolute x or y of any shape, path (with its width), polyline
// or window; 0 for a model without geometry.
double LargestCoordinate(const VyxModel& model);
// Corners of every shape of a record (paths grown by half their width, 3-D
// polylines by their x and y); false when the record has none.
bool RecordBox(const VyxRecord& record, double box[4]);
