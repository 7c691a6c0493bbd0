/*
 * The running program's path from /proc/self/exe, empty when unreadable.
 */
#include "translator/ProgramPath.h"

#include <unistd.h>

std::string ProgramPath(void*)
{
    char path[1024] = {};
    ssize_t length = readlink("/proc/self/exe", path, 1023);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}
