/*
 * Both pass null for the high part, handling only the low 32 bits.
 */
#include "utility/win/FileHelpers.h"

DWORD SeekFileHandle(HANDLE file, LONG distance, DWORD moveMethod)
{
    return SetFilePointer(file, distance, nullptr, moveMethod);
}

DWORD FileSizeOfHandle(HANDLE file) { return GetFileSize(file, nullptr); }
