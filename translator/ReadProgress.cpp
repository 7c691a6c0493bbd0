#include "translator/ReadProgress.h"

#include "translator/ProgressReport.h"

namespace {

unsigned int PercentAt(std::int64_t position, std::int64_t fileSize)
{
    return static_cast<unsigned int>(static_cast<double>(position) * 100.0 / static_cast<double>(fileSize));
}

// Below this size a position at least two bytes short of the exact threshold
// of the next percentage cannot round up to it in PercentAt.
constexpr std::int64_t kSpanSizeLimit = std::int64_t(1) << 40;

}  // namespace

CReadProgress::CReadProgress(const CTranslator& translator, std::int64_t fileSize)
    : translator_(translator), fileSize_(fileSize)
{
    KnowSpan(0);
}

void CReadProgress::Update(std::int64_t position)
{
    if (fileSize_ <= 0) return;
    // A file that grew while it was read stops at 100.
    if (position > fileSize_) position = fileSize_;
    const unsigned int percent = PercentAt(position, fileSize_);
    if (percent != shown_) {
        shown_ = percent;
        ReportPercent(translator_, percent);
    }
    KnowSpan(position);
}

// position gives shown_; everything from it up to a safe margin below the
// first position of the next percentage gives shown_ too.
void CReadProgress::KnowSpan(std::int64_t position)
{
    sameFrom_ = position;
    sameBelow_ = position;
    if (fileSize_ <= 0 || fileSize_ >= kSpanSizeLimit || shown_ >= 100) return;
    // Exact first position of the next percentage: ceil(size * (shown_ + 1) / 100).
    const std::int64_t next = (fileSize_ * (shown_ + 1) + 99) / 100;
    if (next - 2 > position) sameBelow_ = next - 2;
}
