/*
 * Groups boxes with a union-find over their indices: a sweep in order of left edge links each box
 * to the later boxes its margin-grown copy meets, then the roots get group numbers in index order.
 */
#include "vyxlib/BoxGroups.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

std::vector<std::vector<size_t>> GroupsOfNearBoxes(const std::vector<VyxBox>& boxes, double margin)
{
    std::vector<size_t> parent(boxes.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&parent](size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    // A sweep from left to right meets only boxes that overlap in x.
    std::vector<size_t> byLeft(boxes.size());
    std::iota(byLeft.begin(), byLeft.end(), 0);
    std::sort(byLeft.begin(), byLeft.end(), [&boxes](size_t a, size_t b) { return boxes[a].x0 < boxes[b].x0; });
    for (size_t i = 0; i < byLeft.size(); ++i) {
        VyxBox grown = boxes[byLeft[i]];
        grown.Add(grown.x0, grown.y0, margin);
        grown.Add(grown.x1, grown.y1, margin);
        // Since boxes come in order of left edge, once one starts past the grown right edge every
        // later one does too, and the scan stops.
        for (size_t j = i + 1; j < byLeft.size() && boxes[byLeft[j]].x0 <= grown.x1; ++j)
            if (grown.Meets(boxes[byLeft[j]])) parent[root(byLeft[j])] = root(byLeft[i]);
    }
    std::vector<std::vector<size_t>> groups;
    // SIZE_MAX marks a root with no group yet; a root gets its group number when its first box
    // comes up.
    std::vector<size_t> groupOf(boxes.size(), SIZE_MAX);
    for (size_t i = 0; i < boxes.size(); ++i) {
        size_t& g = groupOf[root(i)];
        if (g == SIZE_MAX) {
            g = groups.size();
            groups.emplace_back();
        }
        groups[g].push_back(i);
    }
    return groups;
}
