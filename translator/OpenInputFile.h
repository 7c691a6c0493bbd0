#pragma once
// Opening of the package-layout file, shared by the reader and the scan.
#include <cstdint>
#include <cstdio>

class CTranslator;

// Opens path in binary, finds its size and starts the reading phase. Returns
// nullptr, with the root object's message set, for a missing name or a file
// that cannot be opened; no progress is reported then.
std::FILE* OpenInputFile(CTranslator& translator, const char* path, std::int64_t& size);
