/*
 * Sorts the running Windows into a platform code from what GetVersionExA reports.
 */
#include "utility/win/WindowHelpers.h"

int GetWindowsPlatform()
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    // A failed query gives 0, as does an unknown platform id.
    if (!GetVersionExA(&version)) return 0;
    switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        return 1;
    case VER_PLATFORM_WIN32_WINDOWS:
        return 2;
    case VER_PLATFORM_WIN32_NT:
        return version.dwMajorVersion < 4 ? 3 : 4;
    default:
        return 0;
    }
}
