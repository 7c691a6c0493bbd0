// Opening, line reading, tokens, progress and the end of reading.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "progress/ProgressRecord.h"
#include "translator/InputLineReader.h"
#include "translator/LineTokens.h"
#include "translator/ReadProgress.h"

namespace {

using ReaderFrame = ReaderFixture;

// The message is set to old first, so each check shows that the call wrote a new one; a missing
// file's message quotes the path exactly as given.
TEST_F(ReaderFrame, MessagesOfTheFrame)
{
    t.message = "old";
    EXPECT_EQ(t.ReadInputFile(nullptr), -1);
    EXPECT_STREQ(t.GetMessage(), "Error: Invalid input file name");
    t.message = "old";
    EXPECT_EQ(t.ReadInputFile(""), -1);
    EXPECT_STREQ(t.GetMessage(), "Error: Invalid input file name");

    const std::string missing = ScratchFile("missing.pkg");
    EXPECT_EQ(t.ReadInputFile(missing.c_str()), -1);
    EXPECT_EQ(t.GetMessage(), "Error: Cannot open file \"" + missing + "\" for reading");

    // An existing but empty file still returns -1, with a warning in place of an error.
    EXPECT_EQ(Read(""), -1);
    EXPECT_STREQ(t.GetMessage(), "Warning: The input file is empty");

    // The scan opens and judges the file the same way.
    EXPECT_EQ(t.ScanInputFile(""), -1);
    EXPECT_STREQ(t.GetMessage(), "Error: Invalid input file name");
    EXPECT_EQ(t.ScanInputFile(missing.c_str()), -1);
    EXPECT_EQ(t.GetMessage(), "Error: Cannot open file \"" + missing + "\" for reading");
    // input.pkg still holds the empty text from the Read above, so the scan meets an empty file.
    EXPECT_EQ(t.ScanInputFile(ScratchFile("input.pkg").c_str()), -1);
    EXPECT_STREQ(t.GetMessage(), "Warning: The input file is empty");
}

TEST_F(ReaderFrame, AFolderIsNeverReadAsAFile)
{
    // Depending on the platform the folder cannot be opened or cannot be
    // read; either way the read fails with an error.
    const std::string folder = ScratchFile("folder");
    std::filesystem::create_directories(folder);
    t.message = "old";
    EXPECT_EQ(t.ReadInputFile(folder.c_str()), -1);
    // rfind from position 0 checks only that the message begins with Error:, whichever error the
    // platform hits.
    EXPECT_EQ(std::string(t.GetMessage()).rfind("Error: ", 0), 0u) << t.GetMessage();
}

// Blank lines, a block left open at the end and unknown words all return 0 without setting the
// message.
TEST_F(ReaderFrame, BlankFilesAndUnfinishedBlocksReadWithoutError)
{
    const char* texts[] = {"\n", " \t\r\n", "\n\n\n", "B_LAYERS\n1 TOP METAL 1\n", "unknown words only\n"};
    for (const char* text : texts) {
        CTranslator& r = Fresh();
        r.message = "untouched";
        EXPECT_EQ(ReadInto(r, text), 0) << text;
        EXPECT_STREQ(r.GetMessage(), "untouched");
    }
    CTranslator& r = Fresh();
    ASSERT_EQ(ReadInto(r, "B_LAYERS\n1 TOP METAL 1\n"), 0);
    EXPECT_EQ(r.GetLayerCount(), 1);  // no E_LAYERS: no VIA and DIE
}

// first is padded to exactly 1022 bytes with no line feed, so the reader cuts its first piece
// right before 2 BOT and the two layer lines arrive apart. E_LAYERS then adds two more, for 4 in
// all, and CU inside the padded piece stays the first layer's material.
TEST_F(ReaderFrame, LongLineArrivesInPiecesOf1022Bytes)
{
    std::string first = "1 TOP METAL 0.5 CU";
    first.append(1022 - first.size(), ' ');
    const std::string text = "B_LAYERS\n" + first + "2 BOT METAL 0.7\nE_LAYERS\n";
    ASSERT_EQ(Read(text), 0);
    ASSERT_EQ(t.GetLayerCount(), 4);
    EXPECT_STREQ(t.GetLayer(0)->name.GetString(), "TOP");
    EXPECT_STREQ(t.GetLayer(0)->material.GetString(), "CU");
    EXPECT_STREQ(t.GetLayer(1)->name.GetString(), "BOT");

    // One byte shorter, the whole line is one piece and one layer.
    CTranslator& r = Fresh();
    ASSERT_EQ(ReadInto(r, "B_LAYERS\n" + first.substr(1) + "2 BOT METAL 0.7\nE_LAYERS\n"), 0);
    EXPECT_EQ(r.GetLayerCount(), 3);
}

// CR LF and the unterminated E_LAYERS both end lines, while a lone CR inside 2, C METAL, 2 only
// separates tokens, giving layer C with thickness 2; the byte 0x1A stays inside the first layer's
// name.
TEST_F(ReaderFrame, BinaryBytesAreOrdinaryAndCrSeparates)
{
    ASSERT_EQ(Read(std::string("B_UNITS\r\nUNITS\tmm\r\nE_UNITS\r\n"
                               "B_LAYERS\r\n1 A\x1A" "B METAL 1\r\n2\rC METAL\r2\r\nE_LAYERS")),
              0);
    EXPECT_EQ(t.units, 2);
    ASSERT_EQ(t.GetLayerCount(), 4);
    EXPECT_STREQ(t.GetLayer(0)->name.GetString(), "A\x1A" "B");
    EXPECT_STREQ(t.GetLayer(1)->name.GetString(), "C");
    EXPECT_DOUBLE_EQ(t.GetLayer(1)->thickness, 2.0);
}

TEST(LineReading, PiecesAndPositions)
{
    const std::string dir = ScratchDir("reader/LineReading");
    const std::string path = dir + "/lines.txt";
    std::string text = "ab\n\n";
    text += std::string(1500, 'x');
    text += "\nlast";
    WriteWholeFile(path, text);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(InputFileSize(file), static_cast<std::int64_t>(text.size()));
    CInputLineReader input(file);
    char line[kInputLineBufferSize];
    const struct {
        size_t length;
        std::int64_t position;
    } expected[] = {{3, 3}, {1, 4}, {1022, 1026}, {479, 1505}, {4, 1509}};
    for (const auto& e : expected) {
        const size_t length = input.ReadLine(line);
        ASSERT_TRUE(length > 0);
        EXPECT_EQ(length, e.length);
        EXPECT_EQ(std::strlen(line), e.length);
        EXPECT_EQ(input.Position(), e.position);
    }
    EXPECT_STREQ(line, "last");
    // After the last piece ReadLine returns 0 and AtEnd turns true.
    EXPECT_FALSE(input.ReadLine(line));
    EXPECT_TRUE(input.AtEnd());
    std::fclose(file);
}

TEST(LineReading, SizesBeyondTwoGibibytes)
{
    const std::string path = ScratchDir("reader/LargeSize") + "/sparse.pkg";
    WriteWholeFile(path, "B_UNITS\n");
    // 3 GiB plus 5 bytes lies past what a 32-bit signed offset holds, so InputFileSize must report
    // it as a 64-bit value.
    const std::uintmax_t size = (std::uintmax_t(3) << 30) + 5;
    std::error_code ec;
    std::filesystem::resize_file(path, size, ec);  // sparse: no disk space used
    ASSERT_FALSE(ec) << ec.message();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(InputFileSize(file), static_cast<std::int64_t>(size));
    // The size is found without moving the start of reading.
    char line[kInputLineBufferSize];
    CInputLineReader input(file);
    ASSERT_TRUE(input.ReadLine(line));
    EXPECT_STREQ(line, "B_UNITS\n");
    std::fclose(file);
    std::filesystem::remove(path, ec);
}

TEST(LineReading, TokensAndTrimmedLine)
{
    CLineTokens tokens;
    // Spaces, tabs, CR and LF separate tokens; an index out of range, negative or past the count,
    // gives an empty string, and Line gives the text trimmed at both ends with inner blanks kept.
    tokens.Split(" \t A  bb\tc\r\n");
    EXPECT_EQ(tokens.Count(), 3);
    EXPECT_STREQ(tokens.Token(0), "A");
    EXPECT_STREQ(tokens.Token(2), "c");
    EXPECT_STREQ(tokens.Token(3), "");
    EXPECT_STREQ(tokens.Token(-1), "");
    EXPECT_STREQ(tokens.Line(), "A  bb\tc");
    // The lists do not carry over from the line before.
    tokens.Split("z");
    EXPECT_EQ(tokens.Count(), 1);
    EXPECT_STREQ(tokens.Token(1), "");
    tokens.Split(" \r\n");
    EXPECT_EQ(tokens.Count(), 0);
    EXPECT_STREQ(tokens.Line(), "");

    // IsWord compares whole words in any letter case; IsExactly also needs the same case.
    EXPECT_TRUE(IsWord("b_Units", "B_UNITS"));
    EXPECT_FALSE(IsWord("B_UNIT", "B_UNITS"));
    EXPECT_FALSE(IsWord("B_UNITSS", "B_UNITS"));
    EXPECT_TRUE(IsExactly("N", "N"));
    EXPECT_FALSE(IsExactly("n", "N"));
}

TEST(LineReading, NulInsideALineCountsButEndsItsText)
{
    const std::string path = ScratchDir("reader/LineZeroByte") + "/zero-byte.txt";
    WriteWholeFile(path, std::string("ab\0cd\nef", 8));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    CInputLineReader input(file);
    char line[kInputLineBufferSize];
    // The count 6 covers ab, the NUL, cd and the line feed, yet the tokens stop at the NUL,
    // leaving only ab.
    EXPECT_EQ(input.ReadLine(line), 6u);
    CLineTokens tokens;
    tokens.Split(line, 6);
    ASSERT_EQ(tokens.Count(), 1);
    EXPECT_STREQ(tokens.Token(0), "ab");
    EXPECT_EQ(input.ReadLine(line), 2u);
    EXPECT_EQ(input.ReadLine(line), 0u);
    std::fclose(file);
}

TEST(LineReading, NextLineGivesWhatReadLineGives)
{
    // Lines of every length around the 1022-byte limit and the 64 KiB reads,
    // with NULs and CRs, and a last line with no line feed.
    std::mt19937 random(11);
    std::string text;
    while (text.size() < 300000) {
        const size_t length = random() % 8 == 0 ? random() % 2600 : random() % 40;
        for (size_t i = 0; i < length; ++i) {
            const unsigned pick = random() % 50;
            text += pick == 0 ? '\0' : pick == 1 ? '\r' : static_cast<char>('a' + pick % 26);
        }
        text += '\n';
    }
    text += "tail";
    const std::string path = ScratchDir("reader/NextLine") + "/lines.txt";
    WriteWholeFile(path, text);
    std::FILE* copied = std::fopen(path.c_str(), "rb");
    std::FILE* pointed = std::fopen(path.c_str(), "rb");
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(pointed, nullptr);
    CInputLineReader byCopy(copied);
    CInputLineReader byPointer(pointed);
    char line[kInputLineBufferSize];
    size_t lines = 0;
    for (;; ++lines) {
        const size_t length = byCopy.ReadLine(line);
        const char* at = nullptr;
        // NextLine must give the same length and advance Position by the same amount as ReadLine,
        // with at pointing to the same bytes.
        ASSERT_EQ(byPointer.NextLine(at), length) << "line " << lines;
        ASSERT_EQ(byPointer.Position(), byCopy.Position()) << "line " << lines;
        if (length == 0) break;
        ASSERT_EQ(std::string(at, length), std::string(line, length)) << "line " << lines;
    }
    EXPECT_EQ(byCopy.Position(), static_cast<std::int64_t>(text.size()));
    // Every line feed ends a line, and long lines came in more pieces.
    EXPECT_GT(lines, static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    EXPECT_TRUE(byPointer.AtEnd());
    std::fclose(copied);
    std::fclose(pointed);
}

TEST(LineReading, TokensOfACountedLine)
{
    const struct {
        std::string line;  // may hold NULs; given by its length, not terminated
        std::vector<std::string> tokens;
        const char* trimmed;
    } cases[] = {
        {"A  bb\tc", {"A", "bb", "c"}, "A  bb\tc"},
        {"\t\r\n", {}, ""},
        {"", {}, ""},
        {" x\r \t y \r\n", {"x", "y"}, "x\r \t y"},
        {std::string("p q\0r s", 7), {"p", "q"}, "p q"},
        {std::string("\0abc", 4), {}, ""},
        {"one", {"one"}, "one"},
        {"a\x1A" "b\t\xFF", {"a\x1A" "b", "\xFF"}, "a\x1A" "b\t\xFF"},
    };
    CLineTokens tokens;
    // Leftover tokens from this longer line would show if a later Split did not reset the lists.
    tokens.Split("left over from the line before");
    for (const auto& c : cases) {
        // An exact-size buffer: reading past its end would be caught by the sanitizer.
        std::vector<char> buffer(c.line.begin(), c.line.end());
        // Split with a length reads only that many bytes; a NUL ends the text early, so p q
        // followed by a NUL gives only p and q, and a CR between tokens stays inside the trimmed
        // line.
        tokens.Split(buffer.data(), buffer.size());
        // The tokens are copies: the caller's buffer may change at once.
        std::fill(buffer.begin(), buffer.end(), 'Z');
        ASSERT_EQ(tokens.Count(), static_cast<int>(c.tokens.size())) << c.trimmed;
        for (size_t i = 0; i < c.tokens.size(); ++i)
            EXPECT_EQ(tokens.Token(static_cast<int>(i)), c.tokens[i]) << c.trimmed;
        EXPECT_STREQ(tokens.Token(tokens.Count()), "");
        EXPECT_STREQ(tokens.Line(), c.trimmed);
        // Asking twice gives the same, and leaves the tokens whole.
        EXPECT_STREQ(tokens.Line(), c.trimmed);
        if (!c.tokens.empty()) {
            EXPECT_EQ(tokens.Token(0), c.tokens[0]);
        }
    }
}

// CountProgressPump, installed as g_progressPump, counts each time progress calls the pump.
int g_progressPumps = 0;
void CountProgressPump() { ++g_progressPumps; }

// The expected percentage is the whole part of position times 100 over size, with position clamped
// to size, and the pump must run once per change: size 3 shows 33, 66 and 100 at positions 1, 2
// and 3, for three calls. With silent and tcpInfoGiven set, the percent lands in
// g_jobScopeProgress.
TEST(LineReading, ProgressReportsEachChangeOfTheWholePercentage)
{
    const ProgressPump saved = g_progressPump;
    g_progressPump = CountProgressPump;
    CTranslator translator;
    translator.silent = true;
    translator.tcpInfoGiven = true;
    std::mt19937_64 random(7);
    // Small sizes step byte by byte; large ones, past where the cheap test
    // stops, in random strides; a file that grew overshoots its size.
    const std::int64_t sizes[] = {1, 3, 99, 100, 101, 199, 12345, 1000003, std::int64_t(1) << 40,
                                  (std::int64_t(1) << 40) - 1, (std::int64_t(1) << 52) + 17};
    for (const std::int64_t size : sizes) {
        g_jobScopeProgress = CProgressRecord();
        g_progressPumps = 0;
        CReadProgress progress(translator, size);
        unsigned int shown = 0;
        int expectedPumps = 0;
        // Sizes under 200000 step one byte at a time; larger ones take random steps of 1 to 2
        // times size/50000, and the loop runs up to two strides past the size to check that
        // overshoot stays at 100.
        const std::int64_t stride = size < 200000 ? 1 : size / 50000;
        for (std::int64_t position = 0; position <= size + 2 * stride;) {
            progress.Report(position);
            const std::int64_t clamped = position > size ? size : position;
            const unsigned int percent =
                static_cast<unsigned int>(static_cast<double>(clamped) * 100.0 / static_cast<double>(size));
            if (percent != shown) {
                shown = percent;
                ++expectedPumps;
            }
            ASSERT_EQ(g_progressPumps, expectedPumps) << size << " at " << position;
            ASSERT_EQ(g_jobScopeProgress.percent, static_cast<int>(shown)) << size << " at " << position;
            position += stride == 1 ? 1 : 1 + static_cast<std::int64_t>(random() % (2 * stride));
        }
        EXPECT_EQ(g_jobScopeProgress.percent, 100) << size;
    }
    // Each whole percentage crossed one byte at a time shows just once.
    g_progressPumps = 0;
    // From 0 to 1000 each whole percentage from 1 to 100 is crossed once, so the pump runs exactly
    // 100 times; position 0 shows 0, which is no change.
    CReadProgress progress(translator, 1000);
    for (std::int64_t position = 0; position <= 1000; ++position) progress.Report(position);
    EXPECT_EQ(g_progressPumps, 100);
    // Restoring the hook and clearing the record keep later tests from seeing this test's state.
    g_progressPump = saved;
    g_jobScopeProgress = CProgressRecord();
}

// The dialog record is used only when neither silent nor tcpInfoGiven is set, the job-scope record
// only when both are, and mixed flags update neither. The value -5 marks a record the read did not
// touch.
TEST_F(ReaderFrame, ProgressGoesToTheChannelOfTheFlags)
{
    const struct {
        bool silent;
        bool tcpInfo;
        bool dialog;
        bool jobScope;
    } cases[] = {
        {false, false, true, false},
        {true, true, false, true},
        {true, false, false, false},
        {false, true, false, false},
    };
    for (const auto& c : cases) {
        g_dialogProgress = CProgressRecord();
        g_jobScopeProgress = CProgressRecord();
        g_dialogProgress.percent = g_jobScopeProgress.percent = -5;
        CTranslator& r = Fresh();
        r.silent = c.silent;
        r.tcpInfoGiven = c.tcpInfo;
        ASSERT_EQ(ReadInto(r, "B_UNITS\nUNITS mm\nE_UNITS\n\n"), 0);
        EXPECT_EQ(g_dialogProgress.percent, c.dialog ? 100 : -5);
        EXPECT_EQ(g_jobScopeProgress.percent, c.jobScope ? 100 : -5);
        const CProgressRecord& used = c.dialog ? g_dialogProgress : g_jobScopeProgress;
        if (c.dialog || c.jobScope) {
            EXPECT_STREQ(used.phaseText, "Reading input file...");
        }

        // An empty file still opens the phase.
        g_dialogProgress.percent = g_jobScopeProgress.percent = -5;
        ASSERT_EQ(ReadInto(r, ""), -1);
        EXPECT_EQ(g_dialogProgress.percent, c.dialog ? 0 : -5);
        EXPECT_EQ(g_jobScopeProgress.percent, c.jobScope ? 0 : -5);

        g_dialogProgress.percent = g_jobScopeProgress.percent = -5;
        ASSERT_EQ(ReadInto(r, std::string(5000, '\n')), 0);
        // The scan of the same 5000 blank lines reports through the same channel and leaves it at
        // 100.
        ASSERT_EQ(r.ScanInputFile(ScratchFile("input.pkg").c_str()), 0);
        EXPECT_EQ(g_dialogProgress.percent, c.dialog ? 100 : -5);
        EXPECT_EQ(g_jobScopeProgress.percent, c.jobScope ? 100 : -5);
    }
    g_dialogProgress = CProgressRecord();
    g_jobScopeProgress = CProgressRecord();
}

}  // namespace
