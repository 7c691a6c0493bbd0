/*
 * Writes each component twice. The first pass writes a body record (code 8) followed by pad
 * records for every pad of each pin's padstack. The second pass writes a COMP entry with
 * placement, attributes and a pin list. The body's z-span runs from the board's outer faces, taken
 * from state.Z, by the component height. Its layer is state.componentTopLayer or
 * componentBottomLayer, which AppendComponentLayers sets, so that call must come first. Both
 * passes take one progress step per component.
 */
#include <cmath>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

namespace {

void WriteAttributes(CVyxOut& out, const CComponent& component)
{
    // name and value are reused for every attribute, and each pair is written as one line.
    CStr name, value;
    for (int i = 0; i < component.GetAttributeCount(); ++i) {
        component.GetAttribute(i, name, value);
        out.Text(name).Char(' ').Text(value).EndLine();
    }
}

// Top side for 0, 1 and any negative side; bottom from 2 on.
bool IsBottom(const CComponent& component) { return component.side > 1; }

// The body: the definition's polygons placed on the board, or else the
// extent box turned about its centre.
void WriteBody(CVyxWriteState& state, const CComponent& component, double low, double high)
{
    CVyxOut& out = state.out;
    const double pi = 4 * std::atan(1.0);
    // Degrees become radians: 90 gives pi/2, which turns (1,0) into (0,1).
    const double a = pi * component.rotation / 180;
    const double cosA = std::cos(a);
    const double sinA = std::sin(a);

    // The definition is found by compName, and the extrusion count is its polygon count.
    if (const CShapeSet* definition = state.db.FindCompDef(component.compName.GetString())) {
        WriteExtrusion(out, definition->GetCount(), low, high);
        for (int p = 0; p < definition->GetCount(); ++p) {
            const CPolygon& polygon = *definition->GetPolygon(p);
            out.Text("2DPG ").Int(polygon.GetCount()).EndLine();
            for (int i = 0; i < polygon.GetCount(); ++i) {
                const CPoint2D* point = polygon.GetPoint(i);
                // Mirrored first, then turned, then placed.
                const double x = component.mirror ? -point->x : point->x;
                const double y = point->y;
                out.Real(cosA * x - sinA * y + component.location.x).Char(' ')
                    .Real(sinA * x + cosA * y + component.location.y).EndLine();
            }
        }
        return;
    }

    const CBox& box = component.extent;
    // These are the untouched extent bounds, which means the box was never grown.
    if (box.xmin == 1e12 && box.ymin == 1e12 && box.xmax == -1e12 && box.ymax == -1e12) {
        // Nothing gave the body a size: a record without a shape.
        WriteExtrusion(out, 0, low, high);
        return;
    }
    WriteExtrusion(out, 1, low, high);
    out.Line("2DPG 4");
    // Example: a box 0..4 by 0..2 turned 90 degrees about its centre (2,1) moves corner (-2,-1) to
    // (3,-1).
    const double cx = (box.xmin + box.xmax) / 2;
    const double cy = (box.ymin + box.ymax) / 2;
    const double hw = (box.xmax - box.xmin) / 2;
    const double hh = (box.ymax - box.ymin) / 2;
    const double corners[4][2] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
    for (const auto& d : corners)
        out.Real(cx + d[0] * cosA - d[1] * sinA).Char(' ').Real(cy + d[0] * sinA + d[1] * cosA).EndLine();
}

void WritePinPads(CVyxWriteState& state, const CComponent& component, const CPin& pin, int id)
{
    // A pin without a padstack writes nothing, but its ID was already taken by the caller.
    if (!pin.padstack) return;
    CVyxOut& out = state.out;
    const CPadstack& padstack = *pin.padstack;
    for (int i = 0; i < padstack.GetPadCount(); ++i) {
        const CPad& pad = *padstack.GetPad(i);
        // Every pad record of one pin shares that pin's ID.
        WriteRecordStart(out, id, 1);
        out.Text("PADSTACK ").Text(padstack.name).EndLine();
        out.Text("NAME ").Text(component.refdes).Char('.').Text(pin.name).EndLine();
        out.Text("LAYER ").Int(pad.layer).EndLine();
        out.Text("NET ").Int(pin.net).EndLine();
        out.Text("NET_PINS ").Int(pin.net).EndLine();
        out.Text("COLOR ").Int(pad.layer).EndLine();
        // Uses the pin's own position, rotation and mirror; the component's placement is not
        // applied here.
        WritePadGeometry(state, pad, pin.position, pin.rotation, pin.mirror);
    }
}

}  // namespace

void WriteComponentRecords(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    CVyxOut& out = state.out;
    const double z0 = state.Z(0);
    // zb is the face after the last of the B layers.
    const double zb = state.Z(state.layerCount);
    for (int c = 0; c < db.GetComponentCount(); ++c) {
        const CComponent& component = *db.GetComponent(c);
        const int id = state.NextId();
        const int pinCount = component.GetPinCount();
        double h = component.height;
        if (!(std::fabs(h) > 1e-12)) {
            // The default stands on the board's face, so it takes the sign;
            // a given height is used as it stands.
            h = state.sign * std::fabs(z0 - state.Z(1)) * (pinCount > 2 ? 20 : 10);
        }
        const bool bottom = IsBottom(component);
        // A bottom body hangs from zb and a top body rises from z0. The ends are then sorted,
        // because h or the sign can be negative.
        const double from = bottom ? zb - h : z0;
        const double to = bottom ? zb : z0 + h;
        const double low = from < to ? from : to;
        const double high = from < to ? to : from;
        const int layer = bottom ? state.componentBottomLayer : state.componentTopLayer;

        WriteRecordStart(out, id, 8);
        out.Text("REFDES ").Text(component.refdes).EndLine();
        out.Text("NAME ").Text(component.partName).EndLine();
        out.Text("PINS ").Int(pinCount).EndLine();
        WriteAttributes(out, component);
        out.Text("LAYER ").Int(layer).EndLine();
        out.Text("COLOR ").Int(layer).EndLine();
        WriteBody(state, component, low, high);

        // IDs go in order: a body with ID n and three pins gives the pins n+1 to n+3.
        for (int p = 0; p < pinCount; ++p) WritePinPads(state, component, *component.GetPin(p), state.NextId());
        state.ProgressStep();
    }
}

void WriteComponentEntries(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    CVyxOut& out = state.out;
    for (int c = 0; c < db.GetComponentCount(); ++c) {
        const CComponent& component = *db.GetComponent(c);
        out.Line("COMP");
        out.Text("REFDES ").Text(component.refdes).EndLine();
        out.Text("NAME ").Text(component.partName).EndLine();
        out.Text("XY ").Real(component.location.x).Char(' ').Real(component.location.y).EndLine();
        out.Text("ROTATION ").Real(component.rotation).EndLine();
        // A mirrored component writes GEOMETRY, any other writes NO.
        out.Text("MIRROR ").Text(component.mirror ? "GEOMETRY" : "NO").EndLine();
        WriteAttributes(out, component);
        const int pinCount = component.GetPinCount();
        out.Text("PINS ").Int(pinCount).EndLine();
        for (int p = 0; p < pinCount; ++p) {
            const CPin& pin = *component.GetPin(p);
            out.Text("PIN ").Text(pin.name).Char(' ').Real(pin.position.x).Char(' ')
                .Real(pin.position.y).Char(' ').Int(pin.net).EndLine();
        }
        // The pins count once more, for progress only.
        state.counter += pinCount;
        state.ProgressStep();
    }
}
