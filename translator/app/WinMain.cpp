/*
 * Windows entry point: it splits the command line, records the start directory and instance in the
 * global translator, and runs it. On failure it shows the message in a box and returns the failure
 * code.
 */
#include <windows.h>

#include "translator/CTranslator.h"
#include "utility/AnsiArguments.h"
#include "utility/CommandLine.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    char* args[64] = {};
    int count = SplitCommandLine(commandLine, args, 64);

    char directory[kPathBufferSize] = {};
    DWORD length = GetCurrentDirectoryA(kPathBufferSize, directory);
    // A failed or truncated read leaves the start directory empty rather than partial.
    if (length == 0 || length >= kPathBufferSize) directory[0] = '\0';
    CopyToPathBuffer(g_translator.startDir, directory);
    g_translator.instance = instance;

    // A name the ANSI code page cannot hold would arrive as some other name.
    int result = -1;
    if (ArgumentsFitAnsiCodePage())
        result = g_translator.Run(count, args);
    else
        g_translator.message.Format("Error: %s", kArgumentsNotAnsiText);
    if (result != 0) {
        MessageBoxA(nullptr, g_translator.GetMessage(), "Apx2Vyx", MB_ICONERROR);
        return result;
    }
    return 0;
}
