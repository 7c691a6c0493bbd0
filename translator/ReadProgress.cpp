#include "translator/ReadProgress.h"

#include "translator/ProgressReport.h"

CReadProgress::CReadProgress(const CTranslator& translator, std::int64_t fileSize)
    : translator_(translator), fileSize_(fileSize)
{
}

void CReadProgress::Report(std::int64_t position)
{
    if (fileSize_ <= 0) return;
    // A file that grew while it was read stops at 100.
    if (position > fileSize_) position = fileSize_;
    const unsigned int percent = static_cast<unsigned int>(static_cast<double>(position) * 100.0 / static_cast<double>(fileSize_));
    if (percent == shown_) return;
    shown_ = percent;
    ReportPercent(translator_, percent);
}
