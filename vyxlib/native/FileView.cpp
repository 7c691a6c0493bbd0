#include "vyxlib/FileView.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reader may add CR, LF and a NUL after the text.
constexpr size_t kTailRoom = 3;

void CloseView(char* data, size_t length, void*) { munmap(data, length); }

}  // namespace

bool ViewFile(const char* path, VyxText& text)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info;
    const long pageSize = sysconf(_SC_PAGESIZE);
    const size_t page = pageSize > 0 ? static_cast<size_t>(pageSize) : 0;
    const bool fits = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && page > 0;
    const size_t length = fits ? static_cast<size_t>(info.st_size) : 0;
    // The bytes after the end, up to the page's end, are zero and ours to
    // write in a private mapping; a text that fills its last page has none.
    if (!fits || length % page == 0 || page - length % page < kTailRoom) {
        close(fd);
        return false;
    }
    void* view = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    close(fd);  // the mapping keeps the file; nothing here holds writers off
    if (view == MAP_FAILED) return false;
    TextRelease release;
    release.release = CloseView;
    release.length = length;
    text.bytes = std::unique_ptr<char[], TextRelease>(static_cast<char*>(view), release);
    text.size = length;
    return true;
}

void LetGoOfFile(VyxText&) {}
