#pragma once
// One placed component with its attributes and pins.
#include <memory>
#include <vector>

#include "translator/CBox.h"
#include "translator/CPin.h"
#include "translator/CPoint2D.h"
#include "translator/CStr.h"
#include "translator/CStrList.h"

class CComponent {
public:
    CComponent() = default;

    void AddAttribute(const CStr& name, const CStr& value);
    int GetAttributeCount() const { return attributes.GetCount() / 2; }
    // False, with both outputs untouched, out of range.
    bool GetAttribute(int index, CStr& name, CStr& value) const;

    // Takes the pin over; returns it, still fillable.
    CPin* AddPin(std::unique_ptr<CPin> pin);
    int GetPinCount() const { return static_cast<int>(pins.size()); }
    // nullptr out of range.
    CPin* GetPin(int index) const;

    void GetExtent(CBox& out) const { out = extent; }

    int side = 0;  // below 2 top, 2 or more bottom
    CStr partName;
    CStr compName;  // selects the component definition
    CStr refdes;
    CBox extent;
    double rotation = 0.0;
    bool mirror = false;
    CPoint2D location;
    double height = 0.0;  // 0: not given
    CStrList attributes;  // name of pair i at 2i, its value at 2i+1
    std::vector<std::unique_ptr<CPin>> pins;
};
