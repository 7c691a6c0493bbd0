#pragma once
// Lists of names, each ended by a NUL and the whole ended by an empty name,
// turned into one line of text in place.

// The names each in double quotes, separated by one blank. The list's buffer
// must hold the quoted form; an empty list is left alone.
void QuoteNameList(char* list);

// The names separated by single blanks. Returns the NUL that ends the result
// (the list's start for an empty list).
char* SpaceSeparateNulList(char* list);
