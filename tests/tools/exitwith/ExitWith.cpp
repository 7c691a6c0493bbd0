// exitwith CODE [FILE [MILLISECONDS]]
// Writes its current directory into FILE (when given), sleeps, and exits with CODE.
#include <windows.h>

#include <cstdio>

#include "utility/NumberRead.h"

int main(int argc, char** argv)
{
    const int code = argc > 1 ? ReadInt(argv[1]) : 0;
    if (argc > 2) {
        char directory[MAX_PATH] = "";
        GetCurrentDirectoryA(sizeof directory, directory);
        if (FILE* file = std::fopen(argv[2], "wb")) {
            std::fputs(directory, file);
            std::fclose(file);
        }
    }
    if (argc > 3) Sleep(static_cast<DWORD>(ReadInt(argv[3])));
    return code;
}
