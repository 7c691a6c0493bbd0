/*
 * Tests CVyxOut, which builds text either in memory or in a file opened with Open. WriteSample
 * chains each kind of piece, and SampleText is the LF text it must give. Each test then checks
 * that one sample in a different setting: memory, LF and CRLF files, the platform's text mode,
 * output many buffers long, reopening, and a failed Open. The tests expect writing to go back to
 * memory after Close or a failed Open.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestPaths.h"
#include "translator/VyxOut.h"
#include "utility/FixedFormat.h"

namespace {

// Every kind of piece once, with line ends given three ways: EndLine, a
// '\n' char and a '\n' inside a text.
void WriteSample(CVyxOut& out)
{
    out.Text("GEOM").EndLine();
    // The smallest int, spelled as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    out.Text("ID ").Int(-2147483647 - 1).Char(' ').Int(100001).EndLine();
    out.Text(CStr("NAME U1")).Char('\n');
    // Only the first 6 characters of the view are written, so "2DPG 2" ends the line and " cut"
    // never appears.
    out.Text(std::string_view("2DPG 2 cut", 6)).EndLine();
    // -0.0 keeps its sign as "-0.000000", and 1e300 must match exactly what AppendFixed makes of
    // it.
    out.Real(-0.0).Char(' ').Real(1e300).EndLine();
    out.Text("two\nlines\n");
    // A null text adds nothing, and Line("") still ends a line, which gives SampleText its final
    // empty line.
    out.Text(nullptr).Line("");
}

std::string SampleText()
{
    std::string big;
    AppendFixed(big, 1e300);
    return "GEOM\nID -2147483648 100001\nNAME U1\n2DPG 2\n-0.000000 " + big + "\ntwo\nlines\n\n";
}

std::string WithCrLf(const std::string& text)
{
    std::string crlf;
    for (char c : text) {
        // A '\r' goes before every '\n'. The sample holds no '\r' of its own, so this gives the
        // CRLF form.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

TEST(VyxOut, WithoutAFileTheTextKeepsLfLineEnds)
{
    CVyxOut out;
    WriteSample(out);
    EXPECT_EQ(out.Contents(), SampleText());
}

TEST(VyxOut, FileLineEndsAreLfOrCrLfForEveryWayOfEndingALine)
{
    const std::string dir = ScratchDir("vyxout_line_ends");
    struct Case {
        bool crlf;
        std::string expected;
    } cases[] = {{false, SampleText()}, {true, WithCrLf(SampleText())}};
    for (const Case& c : cases) {
        const std::string path = dir + (c.crlf ? "/crlf.txt" : "/lf.txt");
        CVyxOut out;
        // Open's second argument asks for CRLF, and all three ways of ending a line in the sample
        // must follow it.
        ASSERT_TRUE(out.Open(path.c_str(), c.crlf));
        WriteSample(out);
        EXPECT_TRUE(out.Close());
        EXPECT_EQ(ReadWholeFile(path), c.expected) << path;
    }
}

TEST(VyxOut, PlatformLineEndIsWhatATextModeFileHolds)
{
    const std::string path = ScratchDir("vyxout_platform") + "/out.txt";
    CVyxOut out;
    ASSERT_TRUE(out.Open(path.c_str()));
    WriteSample(out);
    EXPECT_TRUE(out.Close());
    // Open without the flag must match OnDisk applied to the LF sample.
    EXPECT_EQ(ReadWholeFile(path), OnDisk(SampleText()));
}

// Far more than one buffer: numbers and texts cut at every place a flush or
// a growth can fall, and one text longer than the whole buffer.
TEST(VyxOut, LongOutputIsWrittenWholeInMemoryAndToAFile)
{
    std::string expected;
    // Writes to out and builds expected in step, so one lambda serves the memory run and both file
    // runs; expected is cleared before each file run.
    auto fill = [&expected](CVyxOut& out) {
        const std::string longName(200000, 'n');
        for (int i = 0; i < 40000; ++i) {
            const double value = i * 1.0009765625 - 7000;
            out.Text("P ").Int(i).Char(' ').Real(value).EndLine();
            expected += "P " + std::to_string(i) + ' ';
            AppendFixed(expected, value);
            expected += '\n';
            if (i == 20000) {
                // Written once, at i == 20000, halfway through the run.
                out.Text(CStr(longName.c_str())).EndLine();
                expected += longName + '\n';
            }
        }
    };
    CVyxOut memory;
    fill(memory);
    // EXPECT_EQ would print both strings whole; this form reports only their sizes.
    EXPECT_TRUE(memory.Contents() == expected) << "in memory: " << memory.Contents().size() << " of "
                                               << expected.size() << " bytes";

    for (bool crlf : {false, true}) {
        expected.clear();
        const std::string path = ScratchDir("vyxout_long") + "/out.txt";
        CVyxOut out;
        ASSERT_TRUE(out.Open(path.c_str(), crlf));
        fill(out);
        EXPECT_TRUE(out.Close());
        // fill builds expected with '\n', so the CRLF run compares against it after conversion.
        const std::string wanted = crlf ? WithCrLf(expected) : expected;
        const std::string written = ReadWholeFile(path);
        EXPECT_TRUE(written == wanted) << "crlf " << crlf << ": " << written.size() << " of " << wanted.size()
                                       << " bytes";
    }
}

TEST(VyxOut, ReopeningStartsAFreshFile)
{
    const std::string dir = ScratchDir("vyxout_reopen");
    CVyxOut out;
    out.Text("kept in memory only");
    // Text written before Open stays in memory and never reaches a.txt.
    ASSERT_TRUE(out.Open((dir + "/a.txt").c_str(), false));
    out.Line("first");
    // Opening again ends a.txt holding just "first\n" and starts b.txt with CRLF ends.
    ASSERT_TRUE(out.Open((dir + "/b.txt").c_str(), true));
    out.Line("second");
    EXPECT_TRUE(out.Close());
    EXPECT_EQ(ReadWholeFile(dir + "/a.txt"), "first\n");
    EXPECT_EQ(ReadWholeFile(dir + "/b.txt"), "second\r\n");
    // Closed, the object writes into memory again, with '\n'.
    out.Line("third");
    EXPECT_EQ(out.Contents(), "third\n");
}

TEST(VyxOut, OpenFailsForAMissingFolder)
{
    const std::string path = ScratchDir("vyxout_missing") + "/no/such/out.txt";
    CVyxOut out;
    // After a failed Open the object keeps writing into memory.
    EXPECT_FALSE(out.Open(path.c_str()));
    out.Line("still in memory");
    EXPECT_EQ(out.Contents(), "still in memory\n");
}

}  // namespace
