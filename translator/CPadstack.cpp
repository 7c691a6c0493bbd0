/*
 * Owns a padstack's pads and boxes them as one.
 */
#include "translator/CPadstack.h"

CPad* CPadstack::AddPad(std::unique_ptr<CPad> pad)
{
    pads.push_back(std::move(pad));
    return pads.back().get();
}

CPad* CPadstack::GetPad(int index) const
{
    if (index < 0 || index >= GetPadCount()) return nullptr;
    return pads[static_cast<size_t>(index)].get();
}

void CPadstack::GetBox(CBox& out) const
{
    // Starting empty, a padstack with no pads, or only null ones, keeps the inverted box.
    out.SetEmpty();
    for (const auto& pad : pads) {
        if (!pad) continue;
        CBox padBox;
        pad->GetBox(padBox);
        out.Union(padBox);
    }
}
