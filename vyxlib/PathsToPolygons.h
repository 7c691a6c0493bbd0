#pragma once
// Traces as polygons, for files whose paths are not to be kept.
#include "vyxlib/ProgressSink.h"
#include "vyxlib/VyxModel.h"

// Every PATH shape becomes one polygon per connected piece of its outline;
// the record's EXTR count follows.
void ConvertPathsToPolygons(VyxModel& model, const ProgressSink& progress);
