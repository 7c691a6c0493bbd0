/*
 * POSIX versions of the file primitives that CReplacingFile uses: creating a new file only,
 * probing whether a target may be replaced, syncing, renaming, removing and comparing paths.
 */
#include "utility/FilePrimitives.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "utility/NoCase.h"

bool CreateNewFile(const char* path)
{
    // O_EXCL makes the call fail when the path exists, so a success claims a name nobody held.
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool CanReplaceFile(const char* path)
{
    struct stat info;
    // A target that does not exist yet may be created in place.
    if (stat(path, &info) != 0) return errno == ENOENT || errno == ENOTDIR;
    // A folder, a device or a pipe is never swapped for a plain file.
    if (!S_ISREG(info.st_mode)) return false;
    // Opening for writing is the probe for write permission.
    const int fd = open(path, O_WRONLY);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool FlushFileToDisk(const char* path)
{
    // fsync writes the file's data from whichever descriptor wrote it.
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int synced;
    do {
        synced = fsync(fd);
    } while (synced != 0 && errno == EINTR);
    const bool closed = close(fd) == 0;
    // A failed close is also reported as a failed flush.
    return synced == 0 && closed;
}

// rename replaces an existing target in one step on POSIX.
bool MoveFileOver(const char* source, const char* target) { return std::rename(source, target) == 0; }

bool RemoveFile(const char* path) { return std::remove(path) == 0; }

bool IsSameFile(const char* first, const char* second)
{
    struct stat a, b;
    // The same device and inode mean the same file, even under different paths.
    if (stat(first, &a) == 0 && stat(second, &b) == 0) return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // When either cannot be stat'ed, the normalized absolute paths are compared, case ignored.
    std::error_code error;
    const auto full = [&error](const char* path) {
        return std::filesystem::absolute(path, error).lexically_normal().string();
    };
    return EqualsNoCase(full(first).c_str(), full(second).c_str());
}
