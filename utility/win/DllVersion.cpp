/*
 * Reads a DLL's version through its DllGetVersion export, packing major into the high 16 bits and
 * minor into the low ones, and initializes common controls only when that version is high enough.
 */
#include "utility/win/VersionInfo.h"

#include <commctrl.h>

namespace {

// The argument of DllGetVersion: five DWORDs, its size in the first.
struct DllVersionRecord {
    // Set to the record's size before the call.
    DWORD size;
    DWORD major;
    DWORD minor;
    DWORD build;
    DWORD platform;
};
using DllGetVersionFunction = HRESULT(CALLBACK*)(DllVersionRecord*);

// InitCommonControlsEx came with common controls 4.71.
constexpr unsigned int kFirstVersionWithInitEx = 0x00040047;

}  // namespace

unsigned int GetDllVersion(const char* dllName)
{
    HMODULE module = LoadLibraryA(dllName);
    // A DLL that will not load, or lacks the export, gives version 0.
    if (!module) return 0;
    unsigned int version = 0;
    auto function = reinterpret_cast<DllGetVersionFunction>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetVersion")));
    if (function) {
        DllVersionRecord record = {};
        record.size = sizeof record;
        // A non-negative HRESULT is success.
        if (function(&record) >= 0) version = ((record.major & 0xFFFFu) << 16) | (record.minor & 0xFFFFu);
    }
    FreeLibrary(module);
    return version;
}

bool IsCommonControlsVersionEnough(unsigned int version) { return version >= kFirstVersionWithInitEx; }

BOOL InitCommonControlsIfAvailable(DWORD classes)
{
    // Returns 0 without initializing when the DLL is missing or older.
    if (!IsCommonControlsVersionEnough(GetDllVersion("comctl32.dll"))) return 0;
    INITCOMMONCONTROLSEX controls;
    controls.dwSize = sizeof controls;
    controls.dwICC = classes;
    return InitCommonControlsEx(&controls);
}
