#include <algorithm>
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

// Walks the fields of a text split at one separator, empty fields skipped,
// as SplitString cuts them, but in place: the pin lists are long and every
// field copied would cost an allocation.
class FieldWalker {
public:
    FieldWalker(std::string_view text, char separator) : rest_(text), separator_(separator) {}

    // The next field, or an empty one when none is left.
    std::string_view Next()
    {
        const size_t start = rest_.find_first_not_of(separator_);
        if (start == std::string_view::npos) {
            rest_ = {};
            return {};
        }
        rest_.remove_prefix(start);
        const size_t length = std::min(rest_.find(separator_), rest_.size());
        const std::string_view field = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return field;
    }

private:
    std::string_view rest_;
    char separator_;
};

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
        FieldWalker pins(db.GetNetPins(j), ' ');
        FieldWalker coords(db.netPinCoords.GetAt(j), ' ');
        for (std::string_view pin = pins.Next(); !pin.empty(); pin = pins.Next()) {
            double x = read(coords.Next());
            double y = read(coords.Next());
            const std::string_view storedRefdes = coords.Next();
            // "U1-7" names its reference designator; any other pin name
            // takes the one stored beside its coordinates.
            FieldWalker parts(pin, '-');
            const std::string_view first = parts.Next();
            const std::string_view second = parts.Next();
            const bool named = !second.empty() && parts.Next().empty();
            const std::string_view refdes = named ? first : storedRefdes;
            const std::string_view pinName = named ? second : pin;
            x = x / db.grid * factor;
            y = y / db.grid * factor;
            out.Text(netName).Char('\t').Text(refdes).Char('\t').Text(pinName).Char('\t')
                .Real(x).Char('\t').Real(y).EndLine();
        }
    }
}
