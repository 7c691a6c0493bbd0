/*
 * The given module's file path; a truncated result is kept at 1023 characters.
 */
#include "translator/ProgramPath.h"

#include <windows.h>

std::string ProgramPath(void* instance)
{
    char path[1024] = {};
    DWORD length = GetModuleFileNameA(static_cast<HMODULE>(instance), path, 1023);
    if (length >= 1023) length = 1023;
    return std::string(path, length);
}
