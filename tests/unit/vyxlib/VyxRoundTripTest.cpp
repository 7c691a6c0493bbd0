/*
 * Checks that reading a Vyx text and writing it back unprocessed gives the same bytes, except that
 * line two's comment is replaced and one history row is added. This holds with both LF and CR LF
 * line ends, and when the library writes over the file it read. Expected derives the wanted text
 * from the original. Samples collects every .vyx file in the test data. The file tests also check
 * which files are left in the folder afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "support/TestPaths.h"
#include "VyxTestText.h"
#include "vyxlib/kuvCVyx.h"

namespace {

// Splits at every `end`, keeping the piece after the last one. "a\nb\n" gives {"a", "b", ""},
// "a\nb" gives {"a", "b"}, and "" gives {""}. Keeping that last piece lets Expected rejoin the
// text with or without its final line end, as the original had it.
std::vector<std::string> SplitAt(const std::string& text, const std::string& end)
{
    std::vector<std::string> lines;
    size_t start = 0, at;
    while ((at = text.find(end, start)) != std::string::npos) {
        lines.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    lines.push_back(text.substr(start));  // after the last line end: usually empty
    return lines;
}

// What a write without processing must give: the comment replaced and one
// more history row after the last one.
std::string Expected(const std::string& original, const std::string& end, const std::string& row)
{
    // Piece 1 is line two, which Written's description "desc" replaces as "# desc".
    std::vector<std::string> lines = SplitAt(original, end);
    lines[1] = "# desc";
    // The scan stops at the last non-empty line after "TABLE HISTORY". The new row therefore
    // follows the last history row and comes before the empty line that ends the table. The first
    // loop has no bound, so the heading must be present.
    size_t i = 0;
    while (lines[i] != "TABLE HISTORY") ++i;
    while (i + 1 < lines.size() && !lines[i + 1].empty()) ++i;
    lines.insert(lines.begin() + static_cast<long>(i) + 1, row);
    std::string text;
    // `end` goes between pieces but not after the last. A trailing empty piece thus restores the
    // final line end, and no trailing piece means none is added.
    for (size_t k = 0; k < lines.size(); ++k) text += lines[k] + (k + 1 < lines.size() ? end : "");
    return text;
}

// Each LF becomes `end`, and every other byte is copied unchanged. With "\r\n", "a\nb" becomes
// "a\r\nb".
std::string WithLineEnd(const std::string& lfText, const std::string& end)
{
    std::string text;
    for (char c : lfText) text += c == '\n' ? end : std::string(1, c);
    return text;
}

// Only files whose extension is exactly ".vyx" in lower case are taken. directory_iterator gives
// them in no set order.
std::vector<std::string> Samples()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("tests/data/vyx")))
        if (entry.path().extension() == ".vyx") names.push_back(entry.path().string());
    return names;
}

TEST(VyxRoundTrip, EverySampleComesBackWithOnlyCommentAndHistoryRowChanged)
{
    std::vector<std::string> samples = Samples();
    // Requiring two samples keeps the loop from passing on an empty or missing data folder.
    ASSERT_GE(samples.size(), 2u);
    for (const std::string& path : samples) {
        for (const std::string end : {"\n", "\r\n"}) {
            SCOPED_TRACE(path + (end.size() == 2 ? " CRLF" : " LF"));
            std::string original = WithLineEnd(ReadWholeFile(path), end);
            VyxModel model = ParsedModel(original);
            // The row text is fixed, because Written uses the fixed creator and time.
            EXPECT_EQ(Written(model), Expected(original, end, "2 Tester v1 [Jan 01 00:00:00 2026]"));
        }
    }
}

TEST(VyxRoundTrip, ModelHoldsRecordsShapesAndBooleanEntries)
{
    VyxModel model = ParsedModel(ReadWholeFile(SourcePath("tests/data/vyx/sample.vyx")));
    ASSERT_EQ(model.records.size(), 9u);
    EXPECT_EQ(model.records[0].shapes.size(), 2u);
    EXPECT_EQ(model.records[0].net, 1);
    EXPECT_EQ(model.records[2].shapes[0].kind, VyxShape::Circle);
    EXPECT_EQ(model.records[2].shapes[0].sides, 16);
    EXPECT_TRUE(model.records[3].shapes.empty());  // the wire's 3DPL stays text
    EXPECT_FALSE(model.records[3].extruded);
    ASSERT_EQ(model.records[4].shapes.size(), 1u);
    EXPECT_EQ(model.records[4].shapes[0].kind, VyxShape::Path);
    EXPECT_EQ(model.records[4].shapes[0].endStyle, "HALF-ROUND");
    EXPECT_EQ(model.records[4].shapes[0].pathPoints.size(), 3u);
    EXPECT_TRUE(model.records[8].shapes.empty());  // a pad whose outline is missing
    ASSERT_EQ(model.booleans.size(), 2u);
    EXPECT_EQ(model.booleans[0].kind, VyxBoolEntry::Net);
    EXPECT_DOUBLE_EQ(model.booleans[0].size, 0.5);
    EXPECT_EQ(model.booleans[1].kind, VyxBoolEntry::Arcs);
}

// A text with no comment or history gets the comment line, an empty line, the table heading and
// row 1 inserted before its first line. "GEOMETRIES" still ends without a line end, as in the
// input.
TEST(VyxRoundTrip, FileWithoutHistoryOrFinalLineEndGetsBoth)
{
    VyxModel model = ParsedModel("Vyx 2.2.1 um\nGEOMETRIES");
    EXPECT_EQ(Written(model), "Vyx 2.2.1 um\n# desc\n\nTABLE HISTORY\n1 Tester v1 [Jan 01 00:00:00 2026]\nGEOMETRIES");
}

TEST(VyxRoundTrip, LibraryWritesThroughTemporaryFileAndReplacesTarget)
{
    const std::string dir = ScratchDir("vyx_roundtrip");
    const std::string target = dir + "/board.Vyx";
    const std::string original = ReadWholeFile(SourcePath("tests/data/vyx/sample.vyx"));
    WriteWholeFile(target, original);

    kuvCVyx vyx;
    ASSERT_EQ(vyx.ReadVyxFile(target.c_str(), nullptr), 0) << vyx.GetErrorText();
    ASSERT_EQ(vyx.WriteVyxFile(target.c_str(), "desc", "Tester v1"), 0) << vyx.GetErrorText();

    std::string rewritten = ReadWholeFile(target);
    std::smatch match;
    // The row carries the time of the real write, so it is captured from the output and passed to
    // Expected. It must match a three-letter month, day, clock time and four-digit year.
    ASSERT_TRUE(std::regex_search(rewritten, match, std::regex("\n2 Tester v1 \\[([A-Z][a-z]{2} \\d\\d \\d\\d:\\d\\d:\\d\\d \\d{4})\\]\n")));
    EXPECT_EQ(rewritten, Expected(original, "\n", "2 Tester v1 [" + match[1].str() + "]"));
    int files = 0;
    // Only regular files count, and one means the rewritten target alone.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "no temporary file stays behind";
}
// The file's text is a view of the file when its last page has room for the
// line end and NUL the reader adds, and a copy otherwise: both must give the
// same file, also written over the file it came from.
TEST(VyxRoundTrip, FilesFillingTheirLastPageOrNotGiveTheSameRewrite)
{
    // kPage is the page size that the file's last page is measured against.
    constexpr size_t kPage = 4096;
    const std::string dir = ScratchDir("vyx_pages");
    const std::string target = dir + "/board.Vyx";
    const std::string sample = ReadWholeFile(SourcePath("tests/data/vyx/sample.vyx"));
    for (const char* end : {"\n", "\r\n"}) {
        for (bool finalEnd : {true, false}) {
            for (size_t room : {0, 1, 2, 3, 4, 100}) {
                std::string original = WithLineEnd(sample, end);
                // A last line of padding leaves `room` bytes free in the last page.
                const std::string tail = finalEnd ? end : "";
                const size_t bare = original.size() + tail.size() + 1;
                // The file grows to bare + pad bytes, with pad chosen so that bare + pad + room is
                // a whole number of pages. For a 1000-byte LF text with a final end and room 3:
                // bare is 1002, pad is 3091, and the file is 4093 bytes, leaving 3 free. Rooms 0
                // to 4 lie around the 2 bytes (LF plus NUL) and the 3 bytes (CR LF plus NUL) the
                // reader adds.
                const size_t pad = (2 * kPage - (bare + room) % kPage) % kPage;
                original += std::string(pad + 1, 'x') + tail;
                ASSERT_EQ((kPage - original.size() % kPage) % kPage, room);
                WriteWholeFile(target, original);
                SCOPED_TRACE(std::string(end == std::string("\n") ? "LF" : "CR LF") + (finalEnd ? "" : ", no final line end") +
                             ", room " + std::to_string(room));

                kuvCVyx vyx;
                ASSERT_EQ(vyx.ReadVyxFile(target.c_str(), nullptr), 0) << vyx.GetErrorText();
                ASSERT_EQ(vyx.WriteVyxFile(target.c_str(), "desc", "Tester v1"), 0) << vyx.GetErrorText();
                const std::string rewritten = ReadWholeFile(target);
                std::smatch match;
                ASSERT_TRUE(std::regex_search(rewritten, match, std::regex("2 Tester v1 \\[[^\\]]+\\]")));
                EXPECT_EQ(rewritten, Expected(original, end, match[0].str()));
                EXPECT_TRUE(vyx.Model().records.empty()) << "written over its own file, the object lets go of it";
                // A second write must fail, because the object no longer holds a model after
                // writing over its own file.
                EXPECT_NE(vyx.WriteVyxFile(target.c_str(), "desc", "Tester v1"), 0);
            }
        }
    }
}
}  // namespace
