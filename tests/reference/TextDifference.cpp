/*
 * Compares two texts through FirstDifferingLine. When they differ, it splits both into lines,
 * finds where they first part, and walks back through the expected text to the enclosing record's
 * GEOM line. It then adds that record's ID line to the report.
 */
#include "reference/TextDifference.h"

#include <string_view>
#include <vector>

#include "GoldenCompare.h"

namespace {

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // This steps past the newline, so a text ending in '\n' adds no empty last line, while a
        // blank line in the middle gives an empty entry.
        start = end + 1;
    }
    return lines;
}

// The ID line of the record that line `at` belongs to; empty outside records.
std::string_view RecordId(const std::vector<std::string_view>& lines, size_t at)
{
    // i counts down from at to 0 inclusive; the unsigned test i-- > 0 stops after index 0.
    for (size_t i = at + 1; i-- > 0;) {
        if (lines[i] == "GEOM") return i + 1 < lines.size() && lines[i + 1].substr(0, 3) == "ID " ? lines[i + 1] : "";
        if (lines[i].empty()) return "";  // records follow each other without blank lines
    }
    return "";
}

}  // namespace

std::string TextDifference(const std::string& actual, const std::string& expected, const std::string& name)
{
    const std::string report = FirstDifferingLine(actual, expected, name);
    if (report.empty()) return report;
    const std::vector<std::string_view> a = Lines(actual), e = Lines(expected);
    size_t at = 0;
    while (at < a.size() && at < e.size() && a[at] == e[at]) ++at;
    if (e.empty()) return report;
    // When one text is a prefix of the other, at reaches e.size(), and the last expected line is
    // used instead.
    const std::string_view id = RecordId(e, at < e.size() ? at : e.size() - 1);
    return id.empty() ? report : report + "\n  in the record of " + std::string(id);
}
