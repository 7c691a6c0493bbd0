/*
 * Writes the lines that geometry records share: the record start, the "EXTR" line, a pad's
 * extruded outline, and a polygon as a point list or a circle. Each function writes into the
 * CVyxOut it is given. The pad form also reads the pin shape and the layer's z range from the
 * write state.
 */
#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

namespace {

void WritePoints(CVyxOut& out, const CPolygon& polygon)
{
    const int count = polygon.GetCount();
    // The count line comes first, so the count point lines that follow can be read against it.
    out.Text("2DPG ").Int(count).EndLine();
    for (int i = 0; i < count; ++i) {
        const CPoint2D* p = polygon.GetPoint(i);
        out.Real(p->x).Char(' ').Real(p->y).EndLine();
    }
}

}  // namespace

void WriteRecordStart(CVyxOut& out, int id, int objectCode)
{
    out.Line("GEOM");
    out.Text("ID ").Int(id).EndLine();
    out.Text("OBJECT ").Int(objectCode).EndLine();
}

void WriteExtrusion(CVyxOut& out, int count, double from, double to)
{
    out.Text("EXTR ").Int(count).Char(' ').Real(from).Char(' ').Real(to).EndLine();
}

void WritePadGeometry(CVyxWriteState& state, const CPad& pad, const CPoint2D& centre,
                      double rotation, bool mirror)
{
    const CShapeSet* shape = state.db.FindPinShape(pad.pinShapeId);
    double low, high;
    state.LayerRange(pad.layer, low, high);
    // Without a pin shape the count is 1, matching the single outline written below; with one, the
    // count is one per polygon.
    WriteExtrusion(state.out, shape ? shape->GetCount() : 1, low, high);
    const char letter = pad.shape.GetAt(0);
    if (!shape) {
        state.db.WritePadOutline(state.out, letter, pad.width, pad.height, centre.x, centre.y,
                                 rotation, mirror, nullptr);
        return;
    }
    for (int p = 0; p < shape->GetCount(); ++p)
        state.db.WritePadOutline(state.out, letter, pad.width, pad.height, centre.x, centre.y,
                                 rotation, mirror, shape->GetPolygon(p));
}

void WriteOutlineForm(CVyxOut& out, const CPolygon& polygon)
{
    // A polygon with no points but a positive radius stands for a circle. For example, centre
    // (1,2) and radius 0.5 give "2DCR 1.000000 2.000000 0.500000".
    if (polygon.GetCount() == 0 && polygon.GetRadius() > 0) {
        const CPoint2D& c = polygon.GetCentre();
        out.Text("2DCR ").Real(c.x).Char(' ').Real(c.y).Char(' ').Real(polygon.GetRadius()).EndLine();
        return;
    }
    WritePoints(out, polygon);
}

void WriteFuzzForm(CVyxOut& out, CPolygon& polygon, double fuzz)
{
    // This changes the caller's polygon itself, so the thinning outlasts this call.
    polygon.RemoveFuzzVertices(fuzz);
    WritePoints(out, polygon);
}
