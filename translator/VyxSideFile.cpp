#include "translator/CTranslator.h"
#include "translator/VyxOut.h"
#include "translator/VyxSections.h"
#include "utility/NumberRead.h"

namespace {

double MicronsPerUnit(int units)
{
    switch (units) {
    case 2: return 1000;
    case 3: return 10000;
    case 4: return 25.4;
    case 5: return 25400;
    default: return 1;
    }
}

}  // namespace

void WritePinPositions(const CTranslator& db, CVyxOut& out)
{
    const double factor = MicronsPerUnit(db.units);
    CStrList pins, coords, parts;
    for (int j = 0; j < db.GetNetCount(); ++j) {
        pins.RemoveAll();
        coords.RemoveAll();
        SplitString(db.GetNetPins(j), " ", pins);
        SplitString(db.netPinCoords.GetAt(j), " ", coords);
        const char* netName = db.netNames.GetAt(j);
        for (int m = 0; m < pins.GetCount(); ++m) {
            double x = ReadDouble(coords.GetAt(3 * m));
            double y = ReadDouble(coords.GetAt(3 * m + 1));
            // "U1-7" names its reference designator; any other pin name
            // takes the one stored beside its coordinates.
            parts.RemoveAll();
            SplitString(pins.GetAt(m), "-", parts);
            const bool named = parts.GetCount() == 2;
            const char* refdes = named ? parts.GetAt(0) : coords.GetAt(3 * m + 2);
            const char* pinName = named ? parts.GetAt(1) : pins.GetAt(m);
            x = x / db.grid * factor;
            y = y / db.grid * factor;
            out.Text(netName).Char('\t').Text(refdes).Char('\t').Text(pinName).Char('\t')
                .Real(x).Char('\t').Real(y).EndLine();
        }
    }
}
