#pragma once
// Room for the points of one polygon whose addresses never change while it
// lives. The first few points sit inside the store itself, later ones in
// chunks that double in size, so a typical polygon costs no allocation here
// and a large one a handful, instead of one allocation per point.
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

    // A copy of point in a slot of its own.
    CPoint2D* Store(const CPoint2D& point);
    // Gives every slot back; the addresses handed out become invalid.
    void Clear();

private:
    static constexpr std::size_t kInline = 4;

    CPoint2D inline_[kInline];
    std::vector<std::unique_ptr<CPoint2D[]>> chunks_;
    std::size_t used_ = 0;      // slots taken in the newest chunk (or inline)
    std::size_t capacity_ = kInline;
};
