#pragma once
// How the processing passes report their progress.
#include <cstddef>
#include <functional>

// Receives the share of the work done, 0 to 100.
using ProgressSink = std::function<void(int percent)>;

// Counts steps over all passes of one call and reports the share only when it moves.
class StepCounter {
public:
    StepCounter(const ProgressSink& sink, std::size_t total) : sink_(sink), total_(total ? total : 1) {}
    void Step()
    {
        int percent = static_cast<int>(++done_ * 100 / total_);
        if (percent != last_ && sink_) sink_(percent);
        last_ = percent;
    }

private:
    const ProgressSink& sink_;
    std::size_t total_;
    std::size_t done_ = 0;
    int last_ = -1;
};
