#pragma once
// Letter case in the system's ANSI code page. Windows asks the system; the
// native build knows the ASCII letters only.

bool IsAnsiLower(char c);
bool IsAnsiUpper(char c);
// Converts the text to upper case in place.
void AnsiToUpper(char* text);
