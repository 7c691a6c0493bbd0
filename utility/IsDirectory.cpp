#include <sys/stat.h>

#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"

int IsDirectory(const char* path)
{
    char work[kPathBufferSize];
    CopyText(work, sizeof work, path);
    std::size_t length = std::strlen(work);
    if (length > 0 && work[length - 1] == '\\') work[--length] = '\0';
    // A bare drive is asked about as "C:.", the drive's current directory.
    if (length > 0 && work[length - 1] == ':') AppendText(work, sizeof work, ".");
    if (work[0] == '\0') return 0;

    struct stat status;
    if (stat(work, &status) != 0) return 0;
    return static_cast<int>(status.st_mode & 0x4000);
}
