#include <windows.h>

/* The layout DllGetVersion callers pass: five DWORDs, 20 bytes. */
typedef struct {
    DWORD size;
    DWORD major;
    DWORD minor;
    DWORD build;
    DWORD platform;
} ProbeVersionInfo;

/* Reports 5.82, with bits above the low 16 set so that callers must mask;
   fails when APX_PROBE_FAIL is set, to show a caller's failure path. */
__declspec(dllexport) HRESULT __stdcall DllGetVersion(ProbeVersionInfo* info)
{
    if (GetEnvironmentVariableA("APX_PROBE_FAIL", NULL, 0) > 0) return E_FAIL;
    if (info->size != sizeof *info) return E_INVALIDARG;
    info->major = 0x10005;
    info->minor = 0x20052;
    info->build = 7;
    return S_OK;
}
