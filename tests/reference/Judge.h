#pragma once
// An independent judge of the boolean check's output: what each record
// should hold is worked out with GEOS from the input alone, never with the
// boolean engine or the library's geometry, and held against what the check
// left in the record of the same ID.
#include <cstddef>
#include <string>

#include "vyxlib/VyxModel.h"

// How much the judge looked at, so that a run shows it was not idle.
struct JudgeCounts {
    size_t windows = 0;          // windows of three or more points
    size_t recordsJudged = 0;
    size_t recordsLeftOut = 0;   // with a circle, a path, or a ring that crosses or touches itself
    size_t recordsDroppedByNets = 0;  // judged on the shapes they held when dropped
    size_t findings = 0;         // all of them, whether reported or not
    double areaJudged = 0.0;     // of the inputs as clipped, summed
};

// The first findings (one a line), empty when the output is sound. checked
// is the model as the check left it in memory, before a write: a record the
// net entries dropped still holds its shapes as clipped and united. For each
// extruded input record of polygons only:
// - its polygons united and clipped to the windows' region (WindingRegion.h)
//   cover what the record's output polygons cover, but for at most 1e-6 plus
//   their perimeter times four grid steps;
// - no part of the output lies farther than four grid steps outside the
//   windows, along its edges as well as at its corners;
// - a record whose clipped input has more area than that is not lost.
std::string JudgeChecked(const VyxModel& input, const VyxModel& checked, JudgeCounts* counts = nullptr);

// Reads the text, runs the check on it through the library as VyxBool does
// and judges what it left; a file that cannot be read, or a check that
// throws, is a finding too.
std::string JudgeVyxText(const std::string& vyxText, JudgeCounts* counts = nullptr);
