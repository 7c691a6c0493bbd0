// Block-file mode of the talker: one numbered block of lines per tick.
#include <cstring>
#include <string>

#include "messaging/win/TlkTalk.h"
#include "utility/NumberRead.h"

void TlkTalk::ReadNextBlock()
{
    // Opened on the first tick and kept open, so each tick reads on from where the last one
    // stopped.
    if (!blockFile) {
        blockFile = std::fopen(fileName, "r+b");
        if (!blockFile) {
            StopPolling();
            return;
        }
    }
    char line[2046];
    std::string block;
    int number = -1;  // the block being read, or -1 outside any block
    while (std::fgets(line, sizeof line, blockFile)) {
        if (char* comment = std::strchr(line, '#')) {
            comment[0] = '\n';
            comment[1] = '\0';
        }
        if (number < 0) {
            // A block starts at a BOC line whose number is above lastBlock: with lastBlock 2, BOC
            // 3 starts one and BOC 2 is skipped.
            if (std::strlen(line) >= 5 && _strnicmp(line, "BOC", 3) == 0) {
                int n = ReadInt(line + 4);
                if (n > lastBlock) number = n;
            }
            continue;
        }
        if (line[strspn(line, " \t\r\n\v\f")] == '\0') continue;  // blank lines are skipped
        char end[32];
        std::snprintf(end, sizeof end, "EOC %d", number);
        // A block ends at its own EOC line or at any BOC line, which is consumed and not reread.
        bool ends = _strnicmp(line, end, std::strlen(end)) == 0 || _strnicmp(line, "BOC", 3) == 0;
        if (!ends) {
            block += line;
            continue;
        }
        lastBlock = number;
        StartPollTimer(pollWindow, kIdlePollMs);
        if (onMessage)
            onMessage(block);
        else
            OnMessage(block);
        return;
    }
    // At end of file a block without an end is dropped and polling stops.
    std::fclose(blockFile);
    blockFile = nullptr;
    StopPolling();
}
