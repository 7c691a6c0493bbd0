#pragma once
// One extraction request: a net by name, or a clip window when the name is empty.
#include "translator/CPoint2D.h"
#include "translator/CPolygon.h"
#include "translator/CStr.h"

class CExtraction {
public:
    explicit CExtraction(const char* extractionName) : name(extractionName) {}

    void AddPoint(const CPoint2D& point) { window.AddPoint(point); }
    int GetCount() const { return window.GetCount(); }
    // The stored window point; nullptr out of range.
    const CPoint2D* GetPoint(int index) const { return window.GetPoint(index); }
    const char* GetName() const { return name.GetString(); }

    CStr name;
    CPolygon window;
};
