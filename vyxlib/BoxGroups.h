#pragma once
// Boxes in groups of neighbours: two boxes that come within a margin of each
// other share a group, and so do their neighbours in turn. Shapes of
// different groups lie too far apart for the boolean engine to let one change
// another, so each group can go to the engine on its own.
#include <cstddef>
#include <vector>

#include "vyxlib/VyxModel.h"

// Groups of indices into boxes, in the order of each group's first box, each
// group in the boxes' order. Boxes must be numbers.
std::vector<std::vector<size_t>> GroupsOfNearBoxes(const std::vector<VyxBox>& boxes, double margin);
