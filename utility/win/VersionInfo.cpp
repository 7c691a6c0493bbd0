/*
 * Reads a file's version resource into a movable global block and takes from it either the fixed
 * product version numbers or a named string value. Each reader either frees the block or, when the
 * caller passes block, hands it over unlocked, and the caller then owns it and must free it. On
 * failure nothing is handed out. The string reader uses a language key kept in a global, which
 * GetVersionStringForLanguage changes only for its own call.
 */
#include "utility/win/VersionInfo.h"

#include <cstdio>
#include <cstring>

#include "utility/BoundedText.h"

namespace {

const char* const kDefaultVersionLanguage = "040904e4";
const char* g_versionLanguage = kDefaultVersionLanguage;
// On only while GetVersionStringForLanguage runs.
bool g_languageGiven = false;

// The file's version data in a locked movable block, or null.
HGLOBAL ReadVersionBlock(const char* file, void** data)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(file, &ignored);
    if (size == 0) return nullptr;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) return nullptr;
    *data = GlobalLock(block);
    if (!*data || !GetFileVersionInfoA(file, 0, size, *data)) {
        if (*data) GlobalUnlock(block);
        GlobalFree(block);
        return nullptr;
    }
    return block;
}

// Unlocks the block and hands it to the caller, or frees it.
void ReleaseVersionBlock(HGLOBAL block, HGLOBAL* handOut)
{
    GlobalUnlock(block);
    if (handOut) *handOut = block;
    else GlobalFree(block);
}

void DropVersionBlock(HGLOBAL block)
{
    GlobalUnlock(block);
    GlobalFree(block);
}

}  // namespace

int GetProductVersionNumbers(const char* file, DWORD out[2], HGLOBAL* block)
{
    void* data = nullptr;
    HGLOBAL handle = ReadVersionBlock(file, &data);
    if (!handle) return 0;
    void* value = nullptr;
    UINT length = 0;
    // The root query "\" yields the VS_FIXEDFILEINFO. A shorter value is refused so that its
    // fields are never read beyond the data.
    if (!VerQueryValueA(data, "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
        DropVersionBlock(handle);
        return 0;
    }
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    out[0] = fixed->dwProductVersionMS;
    out[1] = fixed->dwProductVersionLS;
    ReleaseVersionBlock(handle, block);
    return 1;
}

int GetModuleVersionNumbers(HMODULE module, DWORD out[2], HGLOBAL* block)
{
    char file[256] = "";
    const DWORD length = GetModuleFileNameA(module, file, sizeof file);
    // If the path is too long for the buffer, the last character is forced to NUL so the cut path
    // still ends.
    if (length >= sizeof file) file[sizeof file - 1] = '\0';
    return GetProductVersionNumbers(file, out, block);
}

int GetVersionString(const char* file, const char* valueName, char* out, HGLOBAL* block)
{
    // A plain call always uses the default key, even after an earlier call chose another one.
    if (!g_languageGiven) g_versionLanguage = kDefaultVersionLanguage;
    void* data = nullptr;
    HGLOBAL handle = ReadVersionBlock(file, &data);
    if (!handle) return 0;
    char query[256];
    std::snprintf(query, sizeof query, "\\StringFileInfo\\%s\\%s", g_versionLanguage, valueName);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data, query, &value, &length) || !value) {
        DropVersionBlock(handle);
        return 0;
    }
    if (out) {
        // The reported length may count the NUL; the text never reads past it.
        const char* text = static_cast<const char*>(value);
        std::size_t size = 0;
        while (size < length && text[size] != '\0') ++size;
        // out must hold kVersionStringSize characters; a longer value is cut to fit.
        CopyText(out, size + 1 < kVersionStringSize ? size + 1 : kVersionStringSize, text);
    }
    ReleaseVersionBlock(handle, block);
    return 1;
}

int GetVersionStringForLanguage(const char* file, const char* valueName, char* out, HGLOBAL* block,
                                const char* const* language)
{
    g_languageGiven = true;
    g_versionLanguage = language ? *language : kDefaultVersionLanguage;
    const int result = GetVersionString(file, valueName, out, block);
    g_languageGiven = false;
    return result;
}
