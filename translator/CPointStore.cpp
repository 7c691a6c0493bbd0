#include "translator/CPointStore.h"

namespace {
// Chunks stop growing here: a huge polygon wastes at most this much.
constexpr std::size_t kLargestChunk = 4096;
}  // namespace

CPoint2D* CPointStore::Store(const CPoint2D& point)
{
    if (used_ == capacity_) {
        // The caller's point may live in this store; it stays put, as chunks never move.
        std::size_t size = capacity_ * 2 < kLargestChunk ? capacity_ * 2 : kLargestChunk;
        chunks_.push_back(std::make_unique<CPoint2D[]>(size));
        capacity_ = size;
        used_ = 0;
    }
    CPoint2D* slot = chunks_.empty() ? &inline_[used_] : &chunks_.back()[used_];
    *slot = point;
    ++used_;
    return slot;
}

void CPointStore::Clear()
{
    chunks_.clear();
    used_ = 0;
    capacity_ = kInline;
}
