// Opening, line reading, tokens, progress and the end of reading.
#include <cstring>
#include <filesystem>
#include <string>

#include "ReaderFixture.h"
#include "progress/ProgressRecord.h"
#include "translator/InputLineReader.h"
#include "translator/LineTokens.h"

namespace {

using ReaderFrame = ReaderFixture;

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

    EXPECT_EQ(Read(""), -1);
    EXPECT_STREQ(t.GetMessage(), "Warning: The input file is empty");

    // The scan opens and judges the file the same way.
    EXPECT_EQ(t.ScanInputFile(""), -1);
    EXPECT_STREQ(t.GetMessage(), "Error: Invalid input file name");
    EXPECT_EQ(t.ScanInputFile(missing.c_str()), -1);
    EXPECT_EQ(t.GetMessage(), "Error: Cannot open file \"" + missing + "\" for reading");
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
    EXPECT_EQ(std::string(t.GetMessage()).rfind("Error: ", 0), 0u) << t.GetMessage();
}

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
        ASSERT_TRUE(input.ReadLine(line));
        EXPECT_EQ(std::strlen(line), e.length);
        EXPECT_EQ(input.Position(), e.position);
    }
    EXPECT_STREQ(line, "last");
    EXPECT_FALSE(input.ReadLine(line));
    EXPECT_TRUE(input.AtEnd());
    std::fclose(file);
}

TEST(LineReading, SizesBeyondTwoGibibytes)
{
    const std::string path = ScratchDir("reader/LargeSize") + "/sparse.pkg";
    WriteWholeFile(path, "B_UNITS\n");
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

    EXPECT_TRUE(IsWord("b_Units", "B_UNITS"));
    EXPECT_FALSE(IsWord("B_UNIT", "B_UNITS"));
    EXPECT_FALSE(IsWord("B_UNITSS", "B_UNITS"));
    EXPECT_TRUE(IsExactly("N", "N"));
    EXPECT_FALSE(IsExactly("n", "N"));
}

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
        ASSERT_EQ(r.ScanInputFile(ScratchFile("input.pkg").c_str()), 0);
        EXPECT_EQ(g_dialogProgress.percent, c.dialog ? 100 : -5);
        EXPECT_EQ(g_jobScopeProgress.percent, c.jobScope ? 100 : -5);
    }
    g_dialogProgress = CProgressRecord();
    g_jobScopeProgress = CProgressRecord();
}

}  // namespace
