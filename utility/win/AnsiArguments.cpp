#include "utility/AnsiArguments.h"

#include <windows.h>

#include <string>

namespace {

// The arguments of a command line: after the program name, which the C
// runtime ends at the closing quote or at the first blank.
const wchar_t* ArgumentsOf(const wchar_t* line)
{
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    while (*line == L' ' || *line == L'\t') ++line;
    return line;
}

}  // namespace

bool ArgumentsFitAnsiCodePage()
{
    const std::wstring given = ArgumentsOf(GetCommandLineW());
    if (given.empty()) return true;
    const int wideLength = static_cast<int>(given.size());
    const int ansiLength = WideCharToMultiByte(CP_ACP, 0, given.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (ansiLength <= 0) return false;
    std::string ansi(static_cast<size_t>(ansiLength), '\0');
    WideCharToMultiByte(CP_ACP, 0, given.data(), wideLength, &ansi[0], ansiLength, nullptr, nullptr);
    // A look-alike or a default character does not come back as it went.
    const int backLength = MultiByteToWideChar(CP_ACP, 0, ansi.data(), ansiLength, nullptr, 0);
    std::wstring back(static_cast<size_t>(backLength > 0 ? backLength : 0), L'\0');
    if (backLength > 0) MultiByteToWideChar(CP_ACP, 0, ansi.data(), ansiLength, &back[0], backLength);
    return back == given;
}
