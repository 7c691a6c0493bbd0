/*
 * Only the ASCII letters count as lower or upper case; AnsiToUpper leaves every other byte
 * unchanged.
 */
#include "utility/AnsiCase.h"

bool IsAnsiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAnsiUpper(char c) { return c >= 'A' && c <= 'Z'; }

void AnsiToUpper(char* text)
{
    for (; *text; ++text)
        if (IsAnsiLower(*text)) *text = static_cast<char>(*text - 'a' + 'A');
}
