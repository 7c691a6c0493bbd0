/*
 * Case follows the system's ANSI code page through the user32 character functions.
 */
#include <windows.h>

#include "utility/AnsiCase.h"

bool IsAnsiLower(char c) { return IsCharLowerA(c) != FALSE; }
bool IsAnsiUpper(char c) { return IsCharUpperA(c) != FALSE; }
void AnsiToUpper(char* text) { CharUpperA(text); }
