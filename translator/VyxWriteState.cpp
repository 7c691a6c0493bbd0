#include "translator/VyxWriteState.h"

#include <algorithm>

#include "translator/CTranslator.h"
#include "translator/ProgressReport.h"

CVyxWriteState::CVyxWriteState(CTranslator& translator, CVyxOut& output)
    : db(translator), out(output)
{
    layerCount = translator.GetLayerCount();
    sign = translator.IsTopDown() ? 1.0 : -1.0;
    const int b = layerCount;
    z_.assign(static_cast<size_t>(b) + 1, 0.0);
    if (translator.IsTopDown()) {
        // The first listed layer is the highest: z[B] is the bottom face.
        for (int k = b - 1; k >= 0; --k) z_[k] = z_[k + 1] + translator.GetLayer(k)->thickness;
    } else {
        for (int k = 1; k <= b; ++k) z_[k] = z_[k - 1] + translator.GetLayer(k - 1)->thickness;
    }
}

double CVyxWriteState::Z(int index) const
{
    index = std::max(0, std::min(index, layerCount));
    return z_[static_cast<size_t>(index)];
}

double CVyxWriteState::ZBefore(int layer) const
{
    // layer - 1 would overflow for the smallest int; clamp first.
    return Z(std::max(0, std::min(layer, layerCount + 1)) - 1);
}

void CVyxWriteState::LayerRange(int layer, double& low, double& high) const
{
    const double a = ZBefore(layer);
    const double b = Z(layer);
    low = std::min(a, b);
    high = std::max(a, b);
}

int CVyxWriteState::NextId()
{
    ++counter;
    return 100000 + counter;
}

unsigned int CVyxWriteState::PercentOf(int count, int total)
{
    if (total == 0) return 100;
    const double percent = count * 100.0 / total;
    // The record caps at 100; capping here first keeps the cast defined.
    if (!(percent < 100.0)) return 100;
    if (percent <= 0.0) return 0;
    return static_cast<unsigned int>(percent);
}

void CVyxWriteState::ProgressStep()
{
    // The display only shows whole percents, so pumping for an unchanged
    // value would cost time on big layouts and show nothing new.
    const unsigned int percent = PercentOf(counter, progressTotal);
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    ReportPercent(db, percent);
}
