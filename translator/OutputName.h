#pragma once
// The output file's name: the "-o:" value when one was given; otherwise the
// input's file name with its last dotted field replaced by "Vyx" (".Vyx"
// appended when it has no dot). The folder part is kept as given.
#include "translator/CStr.h"

CStr MakeOutputName(const char* inputFile, const char* outputOption);
