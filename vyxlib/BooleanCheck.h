#pragma once
// The geometric processing of a read model.
#include <cstddef>

#include "vyxlib/ProgressSink.h"
#include "vyxlib/VyxModel.h"

// Window entries clip every 2-D shape to their union and drop records left
// empty; overlapping polygons of one record are united; then net entries keep
// only the records that meet a net's grown box, the boxes taken from the
// shapes as clipped. A second run changes nothing.
// EngineOnly gives every shape and every record's polygons to the boolean
// engine, with the whole region: the reference the quick paths must match.
enum class BooleanPaths { Fast, EngineOnly };
// How often the check went over the records: passes (the first included)
// and the records it took again after the first.
struct BooleanCheckCounts {
    int passes = 0;
    size_t recordsPassedAgain = 0;
};
// The grid the check rounds on: coordinates times this scale are whole
// numbers. It depends only on what a second run reads again unchanged, so
// every run of the check rounds alike.
double CheckGridScale(const VyxModel& model);
void CheckModelBooleans(VyxModel& model, const ProgressSink& progress, BooleanPaths paths = BooleanPaths::Fast,
                        BooleanCheckCounts* counts = nullptr);
