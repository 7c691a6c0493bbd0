/*
 * Finds a program's file, first in the given folder and then in each folder of the PATH
 * environment variable in order. It returns the absolute path of the first plain file of that
 * name, or an empty string if there is none. Only absolute folders are tried, so a relative or
 * empty entry, which would depend on the current directory, is passed over. Quotes around a PATH
 * entry are removed first.
 */
#include <windows.h>

#include <string>
#include <vector>

#include "utility/HiddenProcess.h"

namespace {

bool IsFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "C:\..." or "\\server\...": a folder that does not depend on the current
// directory or drive.
bool IsAbsoluteFolder(const std::string& folder)
{
    if (folder.size() >= 3 && folder[1] == ':' && (folder[2] == '\\' || folder[2] == '/')) return true;
    // A leading pair of matching slashes, "\\" or "//", marks a network path; a single leading
    // slash is relative to the current drive and is refused.
    return folder.size() >= 2 && (folder[0] == '\\' || folder[0] == '/') && folder[0] == folder[1];
}

std::string Joined(std::string folder, const char* name)
{
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder + name;
}

std::string FullPath(const std::string& path)
{
    char full[MAX_PATH * 4];
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return length > 0 && length < sizeof full ? std::string(full, length) : path;
}

std::string PathVariable()
{
    const DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
    if (size == 0) return std::string();
    std::vector<char> value(size);
    const DWORD length = GetEnvironmentVariableA("PATH", value.data(), size);
    // The first call, with no buffer, gives the size including the NUL. A second read shorter than
    // that size means the value came whole; a value that grew in between gives an empty string.
    return length < size ? std::string(value.data(), length) : std::string();
}

}  // namespace

std::string FindProgram(const char* folder, const char* name)
{
    if (folder && IsAbsoluteFolder(folder) && IsFile(Joined(folder, name))) return FullPath(Joined(folder, name));
    const std::string path = PathVariable();
    // Using "<=" lets a trailing ';' produce one last empty entry, which IsAbsoluteFolder then
    // rejects.
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find(';', start);
        if (end == std::string::npos) end = path.size();
        std::string entry = path.substr(start, end - start);
        if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"') entry = entry.substr(1, entry.size() - 2);
        if (IsAbsoluteFolder(entry) && IsFile(Joined(entry, name))) return FullPath(Joined(entry, name));
        start = end + 1;
    }
    return std::string();
}
