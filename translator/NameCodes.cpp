// The code numbers of the input's layer-type and unit words.
#include "translator/CTranslator.h"
#include "translator/LineTokens.h"

int CTranslator::LayerTypeFromName(const char* name)
{
    // A missing name gets code 1, the same as METAL or any unknown word.
    if (!name) return 1;
    if (IsWord(name, "WIREBOND")) return 2;
    if (IsWord(name, "DIELECTRIC")) return 3;
    return 1;  // METAL and every unknown word
}

int CTranslator::UnitsFromName(const char* name)
{
    struct UnitWord {
        const char* word;
        int code;
    };
    // Each spelling is matched whole and without regard to case, so "mm" and "Millimetres" both
    // give 2; a missing or unknown word gives 1, the micron code.
    static const UnitWord kWords[] = {
        {"UM", 1},          {"MICRON", 1},      {"MICRONS", 1},
        {"MM", 2},          {"MILLIMETER", 2},  {"MILLIMETRE", 2},  {"MILLIMETERS", 2},
        {"MILLIMETRES", 2}, {"CM", 3},          {"CENTIMETER", 3},  {"CENTIMETRE", 3},
        {"CENTIMETERS", 3}, {"CENTIMETRES", 3}, {"ML", 4},          {"MIL", 4},
        {"MILS", 4},        {"IN", 5},          {"INCH", 5},        {"INCHES", 5},
    };
    if (!name) return 1;
    for (const UnitWord& w : kWords)
        if (IsWord(name, w.word)) return w.code;
    return 1;
}
