/*
 * Writes the opening parts of a Vyx file, each appended to state.out from the database in the
 * write state. These parts are the header with units, a history table stamped with the local time,
 * the boolean operations, the list of table names, the wire model profiles and the dielectric
 * boundary.
 */
#include <ctime>

#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "translator/VyxWriteState.h"

void WriteVyxHeader(CVyxWriteState& state)
{
    // The units name comes from UnitsName: code 4 gives "mils", and unknown codes give "um".
    state.out.Text("Vyx 2.2.1 ").Text(state.db.UnitsName(state.db.units)).EndLine();
    state.out.Line("# Vyx file produced by Apx2Vyx");
}

void WriteVyxHistory(CVyxWriteState& state)
{
#if defined(_WIN32)
    // Loads the time zone settings so that localtime below uses them.
    _tzset();
#else
    tzset();
#endif
    const std::time_t now = std::time(nullptr);
    char when[64] = "";
    // If localtime gives null, the time stays an empty string.
    if (const std::tm* local = std::localtime(&now))
        std::strftime(when, sizeof when, "%b %d %H:%M:%S %Y", local);
    CStr line;
    line.Format("1 %s v%s [%s]", "Apx2Vyx", "1.39", when);
    state.out.EndLine();
    state.out.Line("TABLE HISTORY");
    state.out.Line(line.GetString());
}

void WriteVyxBooleans(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    CTranslator& db = state.db;
    out.EndLine();
    out.Line("BOOLEAN");
    int i = 0;
    // Extractions are numbered from 1 in list order. A named one becomes a SIZE line with the
    // expansion and its net number, and an unnamed one becomes a CLIP polygon of its points.
    for (const auto& extraction : db.extractions) {
        ++i;
        out.EndLine();
        out.Text("BOOL ").Int(i).Text(" Apx2Vyx Extraction ").Int(i).EndLine();
        if (!extraction->name.IsEmpty()) {
            out.Text("SIZE ").Real(db.expansion).Text(" NET ")
                .Int(db.FindNetNumber(extraction->name.GetString())).EndLine();
        } else {
            const int count = extraction->GetCount();
            out.Text("CLIP ").Int(count).EndLine();
            for (int v = 0; v < count; ++v) {
                const CPoint2D* p = extraction->GetPoint(v);
                out.Real(p->x).Char(' ').Real(p->y).EndLine();
            }
        }
    }
    // Arc recovery is written only when circz is beyond 1e-8 either way. It takes the next number,
    // so two extractions give BOOL 3.
    if (db.circz > 1e-8 || db.circz < -1e-8) {
        out.Text("BOOL ").Int(i + 1).Text(" Arc Recovery").EndLine();
        out.Text("ARCS ").Real(db.circz).EndLine();
    }
}

void WriteVyxTableNames(CVyxWriteState& state)
{
    state.out.EndLine();
    for (const char* name : {"TABLE OBJECT", "TABLE LAYER", "TABLE LAYER_TYPE", "TABLE COLOR",
                             "TABLE NET", "TABLE NET_PINS"})
        state.out.Line(name);
}

void WriteVyxWireModels(CVyxWriteState& state)
{
    CVyxOut& out = state.out;
    out.EndLine();
    out.Line("WIRE_MODELS");
    out.EndLine();
    int k = 0;
    for (const auto& model : state.db.wireModels) {
        ++k;
        out.Text("WIRE_MODEL ").Int(k).EndLine();
        // The radius is half the diameter. Profile 1 writes 4 and any other profile writes 5.
        out.Text(model->name).Char(' ').Real(model->diameter * 0.5).Char(' ')
            .Int(model->profile == 1 ? 4 : 5).Text(" FORWARD").EndLine();
        // Heights go in as stored: the table describes the profile, not its place.
        out.Line("STEP");
        out.Line("HOR 0.0");
        out.Text("VER ").Real(model->height1).EndLine();
        out.Line("STEP");
        out.Text("HOR ").Real(model->length1).EndLine();
        if (model->profile == 2) {
            // The second step rises from height1 to height2: 0.2 and 0.3 give VER 0.1.
            out.Text("VER ").Real(model->height2 - model->height1).EndLine();
            out.Line("STEP");
            out.Text("HOR ").Real(model->length2).EndLine();
        }
        out.Line("VER 0.0");
    }
    out.EndLine();
}

void WriteVyxBoundaries(CVyxWriteState& state)
{
    CTranslator& db = state.db;
    // Without dielectric, no BOUNDARIES section is written.
    if (!db.HasDielectric()) return;
    for (int k = 0; k < state.layerCount; ++k) {
        const CShapeSet* set = db.GetDielectricSet(k);
        if (!set || set->GetCount() == 0) continue;
        CVyxOut& out = state.out;
        out.Line("BOUNDARIES");
        out.EndLine();
        out.Line("BOUNDARY");
        out.Line("TYPE DIELECTRIC");
        out.Text("COUNT ").Int(set->GetCount()).EndLine();
        for (int i = 0; i < set->GetCount(); ++i) WriteOutlineForm(out, *set->GetPolygon(i));
        return;  // only the first filled set bounds the model
    }
}
