#pragma once
// Reading progress as a whole percentage of the file. Every report pumps the
// message queue, so a report goes out only when the whole percentage changes:
// the display shows the same and a big file is not slowed by it.
#include <cstdint>

class CTranslator;

class CReadProgress {
public:
    CReadProgress(const CTranslator& translator, std::int64_t fileSize);
    void Report(std::int64_t position);

private:
    const CTranslator& translator_;
    std::int64_t fileSize_;
    unsigned int shown_ = 0;  // the phase start has shown 0
};
