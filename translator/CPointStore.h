#pragma once
// Room for the points of one polygon whose addresses never change while it
// lives. Slots are numbered in the order they were taken: the first few sit
// inside the store itself, later ones in chunks that double in size, so a
// typical outline costs no allocation here and a large one a handful.
#include <cstddef>
#include <memory>
#include <vector>

#include "translator/CPoint2D.h"

class CPointStore {
public:
    CPointStore() = default;
    // The addresses handed out belong to this object: neither copied nor moved.
    CPointStore(const CPointStore&) = delete;
    CPointStore& operator=(const CPointStore&) = delete;

    // A copy of point in the next slot.
    CPoint2D* Store(const CPoint2D& point);
    // Slot number slot (below Size()).
    CPoint2D& At(std::size_t slot);
    const CPoint2D& At(std::size_t slot) const;
    std::size_t Size() const { return size_; }
    // Gives the newest slot back; the next Store takes it again.
    void DropLast();
    // Gives every slot back; the addresses handed out become invalid.
    void Clear();

private:
    static constexpr std::size_t kInline = 8;

    CPoint2D inline_[kInline];
    // Chunk k holds the slots from kInline << k up to kInline << (k + 1).
    std::vector<std::unique_ptr<CPoint2D[]>> chunks_;
    std::size_t size_ = 0;
};
