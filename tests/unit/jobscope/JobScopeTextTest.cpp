/*
 * Tests for ParseTcpInfoFile, which reads a port and a stop-file path from a text file, and for
 * FlattenPhaseText, which turns multi-line text into one line inside a bounded buffer. The Parse
 * helper presets the port to 12345 and a 260-byte stop-file buffer to an optional value, so the
 * tests can see what the parser overwrites, and copies the result code and error text into Parsed.
 * A table of file contents fixes the keyword, repetition, line-end and quoting rules. Further
 * tests cover a stop file already set by the caller, overlong names, a missing file, and how the
 * flattened text is cut to the given size.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "TestPaths.h"
#include "progress/JobScopeJob.h"

namespace {

// Plain copies of everything the parser reports, so that each case can compare std::string values.
struct Parsed {
    int result;
    int port;
    std::string stopFile;
    std::string error;
};

Parsed Parse(const std::string& path, const char* presetStopFile = "")
{
    Parsed parsed{};
    // 260 bytes hold 259 characters plus the terminator, and that is the length at which a long
    // STOPFILE name is cut.
    char stopFile[260] = {};
    std::snprintf(stopFile, sizeof stopFile, "%s", presetStopFile);
    char error[1024] = {};
    // A value that no case expects, so a port left unchanged would show up; the missing-file test
    // shows the parser sets -1 even when it fails.
    parsed.port = 12345;
    parsed.result = ParseTcpInfoFile(path.c_str(), &parsed.port, stopFile, error, sizeof error);
    parsed.stopFile = stopFile;
    parsed.error = error;
    return parsed;
}

TEST(TcpInfoFile, PortAndStopFileLines)
{
    struct Case {
        const char* name;
        std::string text;
        int port;              // -1: the file counts as having no port
        const char* stopFile;
    } cases[] = {
        {"plain", "PORT 5000\n", 5000, ""},
        {"last port wins", "PORT 5000\nPORT 5001\n", 5001, ""},
        {"port keyword is case-sensitive", "port 5000\n", -1, ""},
        {"lower case after a good line", "PORT 5000\nport 6000\n", 5000, ""},
        {"port -1 is no port", "PORT -1\n", -1, ""},
        {"later -1 undoes a port", "PORT 5000\nPORT -1\n", -1, ""},
        {"empty file", "", -1, ""},
        {"keyword alone keeps its line feed", "PORT\n", -1, ""},
        {"only the blank separates", "PORT\t5000\n", -1, ""},
        {"extra words are ignored", "PORT 5000 and more\n", 5000, ""},
        {"windows line ends", "PORT 5000\r\nSTOPFILE s.stp\r\n", 5000, "s.stp"},
        {"first stop file wins, any case", "STOPFILE first.stp\nstopFile second.stp\nPORT 7\n", 7, "first.stp"},
        {"quoted stop file", "PORT 7\nSTOPFILE \"C:\\a b\\s.stp\" x\n", 7, "C:\\a b\\s.stp"},
        {"unquoted last word loses its line feed", "STOPFILE C:\\t\\stop.flag\nPORT 7", 7, "C:\\t\\stop.flag"},
        {"a read ends after 1023 characters", std::string(1023, 'x') + "PORT 8\n", 8, ""},
    };
    std::string dir = ScratchDir("tcpinfo_cases");
    int index = 0;
    // In the table, PORT must be upper case and the last valid PORT line wins, while -1 clears an
    // earlier port. The first STOPFILE wins and matches in any case. A single blank must separate
    // the value, so a tab does not. Quotes keep the spaces in a name. PORT is still found directly
    // after a 1023-character line that has no line end.
    for (const Case& c : cases) {
        // An indexed file for each case, so no case reads the text of another.
        std::string path = dir + "/info" + std::to_string(index++) + ".txt";
        WriteWholeFile(path, c.text);
        Parsed parsed = Parse(path);
        EXPECT_EQ(parsed.port, c.port) << c.name;
        EXPECT_EQ(parsed.stopFile, c.stopFile) << c.name;
        // Port -1 always goes with result 1 and a "Cannot find PORT" message naming the path; any
        // other port goes with result 0 and an empty message.
        if (c.port == -1) {
            EXPECT_EQ(parsed.result, 1) << c.name;
            EXPECT_EQ(parsed.error, "Cannot find PORT in TCP info file: " + path) << c.name;
        } else {
            EXPECT_EQ(parsed.result, 0) << c.name;
            EXPECT_EQ(parsed.error, "") << c.name;
        }
    }
}

TEST(TcpInfoFile, StopFileIsKeptWhenAlreadySetAndCutToItsBuffer)
{
    std::string dir = ScratchDir("tcpinfo_stop");
    std::string path = dir + "/info.txt";
    WriteWholeFile(path, "STOPFILE from.file\nPORT 1\n");
    // A stop file already set by the caller is kept over the one named in the file.
    EXPECT_EQ(Parse(path, "given.stp").stopFile, "given.stp");

    std::string longName(400, 'n');
    WriteWholeFile(path, "STOPFILE " + longName + "\nPORT 1\n");
    // 400 characters are cut to the 259 that fit in the buffer with its terminator.
    EXPECT_EQ(Parse(path).stopFile, longName.substr(0, 259));
}

TEST(TcpInfoFile, MissingFileIsNamed)
{
    std::string path = ScratchDir("tcpinfo_missing") + "/none.txt";
    Parsed parsed = Parse(path);
    // A file that cannot be opened gives result 1, port -1 and a message naming the path.
    EXPECT_EQ(parsed.result, 1);
    EXPECT_EQ(parsed.port, -1);
    EXPECT_EQ(parsed.error, "Cannot open TCP info file: " + path);
}

TEST(FlattenPhaseText, LineEndsBecomeOneTab)
{
    struct Case {
        const char* text;
        int size;
        const char* expected;
    } cases[] = {
        {"Reading nets", 1024, "Reading nets"},
        {"first\r\nsecond", 1024, "first\tsecond"},
        {"a\nb\nc", 1024, "a\tb\tc"},
        {"", 1024, ""},
        {"abcdef", 4, "abc"},
        {"ab\r\r\rcd", 5, "abcd"},  // dropped carriage returns take no room
        {"x", 1, ""},
    };
    for (const Case& c : cases) {
        // Larger than the largest size in the table, so the guard byte out[size] lies inside the
        // array.
        char out[1100];
        // Filling with '#' makes any byte written at or past size visible.
        std::memset(out, '#', sizeof out);
        // size counts the terminator, so 4 keeps "abc" and 1 keeps nothing. Each line end, either
        // CR LF or LF, becomes one tab, and a lone carriage return is dropped without using space,
        // so "ab\r\r\rcd" fits in 5.
        FlattenPhaseText(c.text, out, c.size);
        EXPECT_STREQ(out, c.expected) << c.text;
        EXPECT_EQ(out[c.size], '#') << c.text;  // nothing written past size
    }
}

}  // namespace
