#pragma once
// A file's text as a private view of the file: no copy into fresh memory,
// which on this platform costs more than reading the text itself.
#include "vyxlib/VyxStore.h"

// The file's text as a copy-on-write view with room after it for the line
// end and NUL that the reader may add; the file stays held against writers
// until LetGoOfFile or the end of the view. false when the file cannot be
// viewed so (empty, or no room left in its last page): then it is read.
bool ViewFile(const char* path, VyxText& text);
// Lets other programs, and a replace of the file, at the file again; the
// view stays readable until the text goes.
void LetGoOfFile(VyxText& text);
