#include <charconv>
#include <cmath>
#include <cstring>

#include "utility/BoundedText.h"
#include "utility/NumberText.h"

namespace {

// Written out, not computed: 0.1 * 0.1 is not the double nearest 0.01, and a
// tolerance given as 0.01 must meet the table's 0.01 exactly.
const double kPowersOfTen[16] = {1.0,  1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                 1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};

int DecimalsFor(double tolerance)
{
    int decimals = 0;
    while (decimals < 16 && kPowersOfTen[decimals] > tolerance) ++decimals;
    return decimals;
}

// Fixed notation of any double; false for infinities and NaN.
bool FormatFixedDecimals(double value, int decimals, char* buffer, std::size_t size)
{
    auto result = std::to_chars(buffer, buffer + size - 1, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return false;
    *result.ptr = '\0';
    return true;
}

}  // namespace

char* FormatByTolerance(double value, double tolerance, char* out, unsigned outSize)
{
    if (outSize == 0) return out;
    std::size_t room = outSize - 1;
    char* text = out;
    if (value < 0) {
        if (room == 0) {
            out[0] = '\0';
            return out;
        }
        *text++ = '-';
        --room;
        value = -value;
    }

    // Room for every finite double in fixed notation with 16 decimals.
    char work[400];
    const int decimals = DecimalsFor(tolerance);
    if (!std::isfinite(value)) {
        CopyText(work, sizeof work, std::isnan(value) ? "nan" : "inf");
    } else if (decimals == 0) {
        // Rounded half up by cutting value + 0.5; printed in full even beyond
        // the int range.
        FormatFixedDecimals(std::trunc(value + 0.5), 0, work, sizeof work);
    } else {
        FormatFixedDecimals(value, decimals, work, sizeof work);
        std::size_t length = std::strlen(work);
        while (length > 0 && work[length - 1] == '0') work[--length] = '\0';
        if (length > 0 && work[length - 1] == '.') work[--length] = '\0';
        if (std::strcmp(work, "0") == 0) {
            // A negative value that rounds to zero loses its sign.
            CopyText(out, outSize, "0");
            return out;
        }
    }
    CopyText(text, room + 1, work);
    return out;
}
