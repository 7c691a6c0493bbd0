#pragma once
// Opening of the package-layout file and the frame of a pass over it, shared
// by the reader and the scan.
#include <cstdint>
#include <cstdio>
#include <functional>

class CTranslator;
class CInputLineReader;
class CReadProgress;

// Opens path in binary, finds its size and starts the reading phase. Returns
// nullptr, with the root object's message set, for a missing name or a file
// that cannot be opened; no progress is reported then.
std::FILE* OpenInputFile(CTranslator& translator, const char* path, std::int64_t& size);

// Runs pass over the file OpenInputFile gave, then closes it. An empty file
// gets the warning instead of the pass; reading that did not stop at the end
// of the file (a read error, or a pass that stopped early) gets the reading
// error. 0, or -1 with the message set.
int RunInputPass(CTranslator& translator, std::FILE* file, std::int64_t size,
                 const std::function<void(CInputLineReader&, CReadProgress&)>& pass);
