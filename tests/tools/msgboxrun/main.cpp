// msgboxrun DIR PROGRAM [ARGUMENTS...]
// Runs PROGRAM in folder DIR (use . for the current one) with the rest of this
// command line as it stands, prints each message box it shows as
//   Caption: <caption>
//   Text: <text>
// answers it with OK, and exits with the program's exit code.
#include <windows.h>

#include <cstdio>
#include <string>

#include "MessageBoxWatch.h"

namespace {

// Skips one command-line token, quoted or not, and the blanks after it.
const char* SkipToken(const char* p)
{
    while (*p == ' ' || *p == '\t') ++p;
    bool quoted = false;
    for (; *p; ++p) {
        if (*p == '"') quoted = !quoted;
        else if (!quoted && (*p == ' ' || *p == '\t')) break;
    }
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

std::string Unquoted(const char* begin, const char* end)
{
    std::string token(begin, end);
    while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.pop_back();
    std::string out;
    for (char c : token)
        if (c != '"') out += c;
    return out;
}

}  // namespace

int main()
{
    const char* line = GetCommandLineA();
    const char* dirStart = SkipToken(line);
    const char* programStart = SkipToken(dirStart);
    if (!*dirStart || !*programStart) {
        std::fprintf(stderr, "usage: msgboxrun DIR PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    std::string dir = Unquoted(dirStart, programStart);
    if (dir == ".") dir.clear();
    WatchedRun run = RunAnsweringMessageBoxes(programStart, dir, 600000);
    if (!run.started) {
        std::fprintf(stderr, "msgboxrun: cannot start %s (error %lu)\n", programStart, GetLastError());
        return 2;
    }
    for (const SeenMessageBox& box : run.boxes)
        std::printf("Caption: %s\nText: %s\n", box.caption.c_str(), box.text.c_str());
    std::fflush(stdout);
    return static_cast<int>(run.exitCode);
}
