#include "utility/FilePrimitives.h"

#include <windows.h>

namespace {

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// A handle only for asking what file it is; folders open too.
HANDLE OpenForIdentity(const char* path)
{
    return CreateFileA(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool SameFullPath(const char* first, const char* second)
{
    char firstFull[MAX_PATH * 4];
    char secondFull[MAX_PATH * 4];
    const DWORD a = GetFullPathNameA(first, sizeof firstFull, firstFull, nullptr);
    const DWORD b = GetFullPathNameA(second, sizeof secondFull, secondFull, nullptr);
    if (a == 0 || a >= sizeof firstFull || b == 0 || b >= sizeof secondFull) return false;
    return lstrcmpiA(firstFull, secondFull) == 0;
}

}  // namespace

bool CreateNewFile(const char* path)
{
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool CanReplaceFile(const char* path)
{
    // Renaming over the file needs delete access, which a program holding it
    // without FILE_SHARE_DELETE denies; a folder does not open as a file.
    HANDLE file = CreateFileA(path, GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        // A device (NUL, CON, a pipe) is never swapped for a plain file.
        const bool onDisk = GetFileType(file) == FILE_TYPE_DISK;
        CloseHandle(file);
        return onDisk;
    }
    return IsMissing(GetLastError()) && GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES;
}

bool FlushFileToDisk(const char* path)
{
    // The system's cache of the file is written out through any handle that
    // may write the file, not only through the one that wrote it.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool flushed = FlushFileBuffers(file) != FALSE;
    const bool closed = CloseHandle(file) != FALSE;
    return flushed && closed;
}

bool MoveFileOver(const char* source, const char* target)
{
    return MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

bool RemoveFile(const char* path) { return DeleteFileA(path) != FALSE; }

bool IsSameFile(const char* first, const char* second)
{
    HANDLE a = OpenForIdentity(first);
    HANDLE b = OpenForIdentity(second);
    bool same = false;
    if (a != INVALID_HANDLE_VALUE && b != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION infoA, infoB;
        same = GetFileInformationByHandle(a, &infoA) && GetFileInformationByHandle(b, &infoB) &&
               infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
               infoA.nFileIndexHigh == infoB.nFileIndexHigh && infoA.nFileIndexLow == infoB.nFileIndexLow;
    } else {
        same = SameFullPath(first, second);
    }
    if (a != INVALID_HANDLE_VALUE) CloseHandle(a);
    if (b != INVALID_HANDLE_VALUE) CloseHandle(b);
    return same;
}
