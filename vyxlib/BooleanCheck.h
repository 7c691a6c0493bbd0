#pragma once
// The geometric processing of a read model.
#include <functional>

#include "vyxlib/VyxModel.h"

// Receives the share of the work done, 0 to 100.
using ProgressSink = std::function<void(int percent)>;

// Every PATH shape becomes one polygon per connected piece of its outline.
void ConvertPathsToPolygons(VyxModel& model, const ProgressSink& progress);

// Net entries keep only the records that meet a net's grown box; window
// entries clip every 2-D shape to their union and drop records left empty;
// overlapping polygons of one record are united. A second run changes nothing.
void CheckModelBooleans(VyxModel& model, const ProgressSink& progress);
