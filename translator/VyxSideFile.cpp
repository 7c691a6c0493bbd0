#include <string>
#include <string_view>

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
    std::string number;  // one field at a time, so ReadDouble sees it alone
    auto read = [&number](std::string_view field) {
        number.assign(field.data(), field.size());
        return ReadDouble(number.c_str());
    };
    for (int j = 0; j < db.GetNetCount(); ++j) {
        const std::string_view netName = db.netNames.GetAt(j);
        // The lists are long: their fields are walked in place, not copied.
        std::string_view pins = db.GetNetPins(j);
        std::string_view coords = db.netPinCoords.GetAt(j);
        for (std::string_view pin = NextField(pins, ' '); !pin.empty(); pin = NextField(pins, ' ')) {
            double x = read(NextField(coords, ' '));
            double y = read(NextField(coords, ' '));
            const std::string_view storedRefdes = NextField(coords, ' ');
            // "U1-7" names its reference designator; any other pin name
            // takes the one stored beside its coordinates.
            std::string_view parts = pin;
            const std::string_view first = NextField(parts, '-');
            const std::string_view second = NextField(parts, '-');
            const bool named = !second.empty() && NextField(parts, '-').empty();
            const std::string_view refdes = named ? first : storedRefdes;
            const std::string_view pinName = named ? second : pin;
            x = x / db.grid * factor;
            y = y / db.grid * factor;
            out.Text(netName).Char('\t').Text(refdes).Char('\t').Text(pinName).Char('\t')
                .Real(x).Char('\t').Real(y).EndLine();
        }
    }
}
