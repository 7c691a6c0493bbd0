// progressdisplay INFOFILE RECORDFILE [options]: a progress display for tests.
//   -infotemplate:FILE  text of the info file, {PORT} standing for the port
//   -connect:TEXT     sent right after the accept
//   -ackmodeon:TEXT   sent when ACKMODE ON arrives
//   -close            close the connection after that reply
//   -flood:BYTES      size of the \F flood
//   -listendelay:MS   listen only after this pause (the info file is there before)
//   -timeout:MS       give up after this long (default 60000)
// TEXT takes the escapes \n \r \\, \p (300 ms pause) and \F (flood).
// Exit code: 0 the client closed, 1 the display closed first, 2 timed out,
// 3 set-up failed, 4 bad arguments.
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "ProgressDisplay.h"

namespace {

// A whole decimal number, or false.
bool ReadNumber(const std::string& text, long long* value)
{
    if (text.empty() || text.size() > 15) return false;
    *value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        *value = *value * 10 + (c - '0');
    }
    return true;
}

bool TakeOption(const char* arg, const char* name, std::string* value)
{
    size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0) return false;
    *value = arg + length;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return 4;
    DisplayScript script;
    script.infoFile = argv[1];
    script.recordFile = argv[2];
    std::string text;
    long long number = 0;
    for (int i = 3; i < argc; ++i) {
        const char* arg = argv[i];
        if (TakeOption(arg, "-infotemplate:", &text)) {
            std::ifstream in(text, std::ios::binary);
            if (!in) return 4;
            std::ostringstream whole;
            whole << in.rdbuf();
            script.infoText = whole.str();
            continue;
        }
        if (TakeOption(arg, "-connect:", &script.onConnect) ||
            TakeOption(arg, "-ackmodeon:", &script.onAckModeOn))
            continue;
        if (std::strcmp(arg, "-close") == 0) {
            script.closeAfterAckModeOn = true;
            continue;
        }
        bool flood = TakeOption(arg, "-flood:", &text);
        bool delay = !flood && TakeOption(arg, "-listendelay:", &text);
        bool timeout = !flood && !delay && TakeOption(arg, "-timeout:", &text);
        if (!(flood || delay || timeout) || !ReadNumber(text, &number)) return 4;
        if (flood) script.floodBytes = number;
        else if (delay) script.listenDelayMs = static_cast<int>(number);
        else script.timeLimitMs = static_cast<int>(number);
    }
    return RunProgressDisplay(script);
}
