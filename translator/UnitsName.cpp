/*
 * Maps a units code to its unit name; any other code gives um.
 */
#include "translator/CTranslator.h"

const char* CTranslator::UnitsName(int unitsCode)
{
    switch (unitsCode) {
    case 2: return "mm";
    case 3: return "cm";
    case 4: return "mils";
    case 5: return "in";
    default: return "um";
    }
}
