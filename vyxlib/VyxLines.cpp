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

std::string PointLine(double x, double y)
{
    std::string line;
    AppendFixed(line, x);
    line += ' ';
    AppendFixed(line, y);
    return line;
}
