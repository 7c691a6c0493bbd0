#pragma once
// Version numbers and texts from a file's version resource, and the version
// that a DLL reports through its DllGetVersion export. When a block pointer
// is given the caller receives the version data and frees it with GlobalFree.
#include <windows.h>

// Room that GetVersionString's out must have; a longer value is cut.
constexpr int kVersionStringSize = 256;

// Product version: out[0] major and minor, out[1] build and revision. 1 or 0.
int GetProductVersionNumbers(const char* file, DWORD out[2], HGLOBAL* block);
int GetModuleVersionNumbers(HMODULE module, DWORD out[2], HGLOBAL* block);

// A value of the string table of the version language (US English, code
// page 1252: "040904e4"). out may be null. 1 read, 0 not (out unchanged).
int GetVersionString(const char* file, const char* valueName, char* out, HGLOBAL* block);
// As GetVersionString from the table *language ("040904e4" when null); the
// next GetVersionString goes back to "040904e4".
int GetVersionStringForLanguage(const char* file, const char* valueName, char* out, HGLOBAL* block,
                                const char* const* language);

// Major in the high 16 bits, minor in the low 16 bits, or 0.
unsigned int GetDllVersion(const char* dllName);

// Whether a common-controls version packed as by GetDllVersion has
// InitCommonControlsEx (4.71 on).
bool IsCommonControlsVersionEnough(unsigned int version);
// InitCommonControlsEx for the classes where the library is new enough, else 0.
BOOL InitCommonControlsIfAvailable(DWORD classes);
