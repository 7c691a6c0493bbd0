#include "translator/CPointStore.h"

namespace {

// The chunk that holds slot (at least inlineCount, a power of two): how far
// the slot's highest bit lies above the inline part's.
std::size_t ChunkOf(std::size_t slot, std::size_t inlineCount)
{
    const int highest = 63 - __builtin_clzll(static_cast<unsigned long long>(slot / inlineCount));
    return static_cast<std::size_t>(highest);
}

}  // namespace

CPoint2D& CPointStore::At(std::size_t slot)
{
    if (slot < kInline) return inline_[slot];
    const std::size_t k = ChunkOf(slot, kInline);
    return chunks_[k][slot - (kInline << k)];
}

const CPoint2D& CPointStore::At(std::size_t slot) const
{
    return const_cast<CPointStore*>(this)->At(slot);
}

CPoint2D* CPointStore::Store(const CPoint2D& point)
{
    if (size_ >= kInline) {
        const std::size_t k = ChunkOf(size_, kInline);
        // The caller's point may live in this store; it stays put, as chunks never move.
        if (k == chunks_.size()) chunks_.push_back(std::make_unique<CPoint2D[]>(kInline << k));
    }
    CPoint2D& slot = At(size_);
    slot = point;
    ++size_;
    return &slot;
}

void CPointStore::DropLast()
{
    if (size_ > 0) --size_;
}

void CPointStore::Clear()
{
    chunks_.clear();
    size_ = 0;
}
