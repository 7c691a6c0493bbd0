#pragma once
// What the boolean check's output must show of the windows, checked on the
// model in memory after the check (a record the net entries drop still holds
// its shapes as clipped and united). Each gives the first fault found as
// text, empty when there is none; both are silent without windows.
#include <cstddef>
#include <string>

#include "vyxlib/VyxModel.h"

// How much the checks looked at, so that a run can show they were not idle.
struct ShapeCheckCounts {
    size_t pointsPlaced = 0;  // points found within the windows
    size_t shapesHeld = 0;    // shapes found well inside them, and looked for
};

// Every polygon point and circle centre of an extruded record that is kept
// lies inside some window or within tolerance of one of its edges.
std::string PointOutsideWindows(const VyxModel& checked, double tolerance, ShapeCheckCounts* counts = nullptr);

// Every polygon or circle of an extruded input record that lies inside a
// window with more than tolerance to spare is still among the record's
// shapes after the check, with the same points. Left out are a polygon that
// crosses itself, which the engine sets down as its lobes wherever it lies,
// and one within tolerance of the record's other polygons or circles, which
// the union may merge with it (a circle that a window edge cuts becomes a
// polygon). A record where two such shapes come near each other may have
// all its polygons set down anew by the engine on the grid of scale: there a
// polygon may start at another corner or run the other way, and one with
// repeated or collinear corners, which the engine would drop, is left out.
std::string InnerShapeLost(const VyxModel& input, const VyxModel& checked, double scale, double tolerance,
                           ShapeCheckCounts* counts = nullptr);

// "record ID 100012 (number 12 of 300)": the record's ID line as a name.
std::string RecordName(const VyxModel& model, size_t record);
