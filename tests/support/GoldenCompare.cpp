/*
 * Supports the golden-file tests. It finds the case folders under tests/golden that hold an
 * input.pkg, reads each case's options file and compares output with expected text. Both texts
 * pass through NormalizedOutput, which drops the CR of each CR LF pair and masks the history time.
 * FirstDifferingLine then splits them into lines and reports the first mismatch or a difference in
 * length.
 */
#include "GoldenCompare.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "TestPaths.h"

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<std::string> GoldenCaseNames()
{
    std::vector<std::string> names;
    // The error_code overload keeps a missing tests/golden folder from throwing; the loop then
    // sees no entries and the list is empty.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath("tests/golden"), ec))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "input.pkg"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> GoldenCaseOptions(const std::string& caseDir)
{
    std::vector<std::string> options;
    std::ifstream in(caseDir + "/options");
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) options.push_back(line);
    }
    return options;
}

std::string NormalizedOutput(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    // "1 Apx2Vyx v1.39 [<time>]" directly after "TABLE HISTORY".
    const std::string marker = "TABLE HISTORY\n1 Apx2Vyx v1.39 [";
    size_t at = out.find(marker);
    if (at != std::string::npos) {
        size_t open = at + marker.size();
        size_t close = out.find("]\n", open);
        // Only the first match is masked, and only when "]\n" closes it; "[x]\n" after the marker
        // becomes "[<time>]\n".
        if (close != std::string::npos) out.replace(open, close - open, "<time>");
    }
    return out;
}

std::string CompareWithGolden(const std::string& actualPath, const std::string& expectedPath)
{
    if (!std::ifstream(expectedPath)) return "missing expected file " + expectedPath;
    if (!std::ifstream(actualPath)) return "missing output file " + actualPath;
    return FirstDifferingLine(NormalizedOutput(ReadWholeFile(actualPath)), NormalizedOutput(ReadWholeFile(expectedPath)),
                              actualPath);
}

std::string FirstDifferingLine(const std::string& actualText, const std::string& expectedText, const std::string& name)
{
    std::vector<std::string> actual = Lines(actualText);
    std::vector<std::string> expected = Lines(expectedText);
    size_t n = actual.size() < expected.size() ? actual.size() : expected.size();
    for (size_t i = 0; i < n; ++i) {
        if (actual[i] != expected[i]) {
            std::ostringstream report;
            report << name << " line " << (i + 1) << " differs\n  expected: " << expected[i]
                   << "\n  actual:   " << actual[i];
            return report.str();
        }
    }
    if (actual.size() != expected.size()) {
        std::ostringstream report;
        report << name << " has " << actual.size() << " lines, expected " << expected.size() << "; first extra: "
               << (actual.size() > n ? actual[n] : expected[n]);
        return report.str();
    }
    return "";
}
