#pragma once
// Reading progress as a whole percentage of the file. Every report pumps the
// message queue, so a report goes out only when the whole percentage changes:
// the display shows the same and a big file is not slowed by it.
#include <cstdint>

class CTranslator;

class CReadProgress {
public:
    CReadProgress(const CTranslator& translator, std::int64_t fileSize);
    // Called for every line: positions inside the span known to show the
    // same percentage cost two comparisons.
    void Report(std::int64_t position)
    {
        if (position >= sameFrom_ && position < sameBelow_) return;
        Update(position);
    }

private:
    void Update(std::int64_t position);
    void KnowSpan(std::int64_t position);

    const CTranslator& translator_;
    std::int64_t fileSize_;
    unsigned int shown_ = 0;  // the phase start has shown 0
    // Positions in [sameFrom_, sameBelow_) are known to give shown_.
    std::int64_t sameFrom_ = 0;
    std::int64_t sameBelow_ = 0;
};
