#include "vyxlib/VyxLines.h"

#include "utility/FixedFormat.h"

std::vector<std::string> SplitVyxLine(const std::string& line)
{
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

int VyxTokens(const std::string& line, std::string_view* tokens, int max)
{
    int count = 0;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n && count < max) {
        while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < n && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) tokens[count++] = std::string_view(line.data() + start, i - start);
    }
    return count;
}

std::string PointLine(double x, double y)
{
    std::string line;
    AppendFixed(line, x);
    line += ' ';
    AppendFixed(line, y);
    return line;
}
