/*
 * Puts the source file in the target's place with std::rename; true when it succeeds.
 */
#include "vyxlib/FileReplace.h"

#include <cstdio>

bool ReplaceFileWith(const char* source, const char* target) { return std::rename(source, target) == 0; }
