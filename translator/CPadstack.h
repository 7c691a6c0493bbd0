#pragma once
// One padstack with its pads. Pins and vias refer to it by its 1-based
// position in the root object's list, not by id.
#include <memory>
#include <vector>

#include "translator/CBox.h"
#include "translator/CPad.h"
#include "translator/CStr.h"

class CPadstack {
public:
    CPadstack() = default;

    // Takes the pad over; returns it, still fillable.
    CPad* AddPad(std::unique_ptr<CPad> pad);
    int GetPadCount() const { return static_cast<int>(pads.size()); }
    // nullptr out of range.
    CPad* GetPad(int index) const;
    // The union of the pad boxes, relative to the padstack's origin.
    void GetBox(CBox& out) const;

    int id = -1;
    CStr name;
    std::vector<std::unique_ptr<CPad>> pads;
};
