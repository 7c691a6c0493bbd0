#include "vyxlib/FileView.h"

#include <windows.h>

namespace {

// The reader may add CR, LF and a NUL after the text.
constexpr size_t kTailRoom = 3;

void CloseView(char* data, size_t, void* hold)
{
    UnmapViewOfFile(data);
    if (hold) CloseHandle(static_cast<HANDLE>(hold));
}

}  // namespace

bool ViewFile(const char* path, VyxText& text)
{
    // Others may read the file, but not write it, while the view is its text.
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    LARGE_INTEGER size;
    const bool fits = GetFileSizeEx(file, &size) && GetFileType(file) == FILE_TYPE_DISK && size.QuadPart > 0 &&
                      static_cast<unsigned long long>(size.QuadPart) < (static_cast<size_t>(-1) >> 1);
    const size_t length = fits ? static_cast<size_t>(size.QuadPart) : 0;
    const size_t page = system.dwPageSize;
    // The bytes after the end, up to the page's end, are zero and ours to
    // write in a copy-on-write view; a text that fills its last page has none.
    if (!fits || length % page == 0 || page - length % page < kTailRoom) {
        CloseHandle(file);
        return false;
    }
    HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_WRITECOPY, 0, 0, nullptr);
    void* view = mapping ? MapViewOfFile(mapping, FILE_MAP_COPY, 0, 0, 0) : nullptr;
    if (mapping) CloseHandle(mapping);
    if (!view) {
        CloseHandle(file);
        return false;
    }
    TextRelease release;
    release.release = CloseView;
    release.length = length;
    release.hold = file;
    text.bytes = std::unique_ptr<char[], TextRelease>(static_cast<char*>(view), release);
    text.size = length;
    return true;
}

void LetGoOfFile(VyxText& text)
{
    TextRelease& release = text.bytes.get_deleter();
    if (release.release == CloseView && release.hold) {
        CloseHandle(static_cast<HANDLE>(release.hold));
        release.hold = nullptr;
    }
}
