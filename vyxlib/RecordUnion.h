#pragma once
// The union of overlapping polygons within each record.
#include <vector>

#include "vyxlib/BooleanCheck.h"
#include "vyxlib/ProgressSink.h"
#include "vyxlib/VyxModel.h"

// A record whose polygons come within a grid step of each other, and
// overlap, gets the engine's union of them in their place, followed by its
// other shapes; other records stay as they are. Looks at the records
// numbered in which; one step for each.
void UniteWithinRecords(VyxModel& model, const std::vector<size_t>& which, double scale, BooleanPaths paths,
                        StepCounter& steps);
