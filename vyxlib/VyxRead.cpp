#include "vyxlib/VyxRead.h"

#include <algorithm>

#include "utility/NumberRead.h"
#include "vyxlib/VyxLines.h"

namespace {

bool IsSectionStart(const std::vector<std::string>& tokens)
{
    if (tokens.empty()) return false;
    const std::string& t = tokens[0];
    return t == "TABLE" || t == "BOOLEAN" || t == "GEOMETRIES" || t == "COMPONENTS" || t == "WIRE_MODELS" ||
           t == "BOUNDARIES";
}

std::string LineError(size_t lineIndex, const std::string& what)
{
    return "Line " + std::to_string(lineIndex + 1) + ": " + what;
}

// Reads the count of a "KEYWORD n ..." line and checks that n lines follow.
bool ReadCount(const std::vector<std::string>& tokens, size_t available, size_t lineIndex, int& count,
               std::string& error)
{
    count = tokens.size() > 1 ? ReadInt(tokens[1].c_str()) : -1;
    if (count < 0) {
        error = LineError(lineIndex, tokens[0] + " without a valid count");
        return false;
    }
    if (static_cast<size_t>(count) > available) {
        error = LineError(lineIndex, tokens[0] + " " + std::to_string(count) + " runs past the end of its block");
        return false;
    }
    return true;
}

class RecordParser {
public:
    RecordParser(const std::vector<std::string>& lines, size_t begin, size_t end, std::string& error)
        : lines_(lines), pos_(begin), end_(end), error_(error)
    {
    }

    bool Parse(VyxRecord& record)
    {
        record.lines.assign(lines_.begin() + static_cast<long>(pos_), lines_.begin() + static_cast<long>(end_));
        for (; pos_ < end_; ++pos_) {
            std::vector<std::string> tokens = SplitVyxLine(lines_[pos_]);
            if (!tokens.empty() && (tokens[0] == "EXTR" || tokens[0] == "3DPL")) break;
            if (tokens.size() >= 2 && tokens[0] == "NET") {
                record.net = ReadInt(tokens[1].c_str());
                record.hasNet = true;
            }
            record.head.push_back(lines_[pos_]);
        }
        if (pos_ < end_ && SplitVyxLine(lines_[pos_])[0] == "EXTR") {
            std::vector<std::string> tokens = SplitVyxLine(lines_[pos_]);
            if (tokens.size() < 4) {
                error_ = LineError(pos_, "EXTR needs a count and two z values");
                return false;
            }
            record.extruded = true;
            record.zFrom = tokens[2];
            record.zTo = tokens[3];
            ++pos_;
            while (pos_ < end_) {
                VyxShape shape;
                int read = ReadShape(shape);
                if (read < 0) return false;
                if (read == 0) break;
                record.shapes.push_back(std::move(shape));
            }
        }
        record.rest.assign(lines_.begin() + static_cast<long>(pos_), lines_.begin() + static_cast<long>(end_));
        return true;
    }

private:
    // 1 with a shape read, 0 when the line is no shape, -1 on an error.
    int ReadShape(VyxShape& shape)
    {
        const size_t first = pos_;
        std::vector<std::string> tokens = SplitVyxLine(lines_[pos_]);
        if (tokens.empty()) return 0;
        int count = 0;
        if (tokens[0] == "2DCR") {
            if (tokens.size() < 4) {
                error_ = LineError(pos_, "2DCR needs a centre and a radius");
                return -1;
            }
            shape.kind = VyxShape::Circle;
            shape.cx = ReadDouble(tokens[1].c_str());
            shape.cy = ReadDouble(tokens[2].c_str());
            shape.radius = ReadDouble(tokens[3].c_str());
            shape.sides = tokens.size() > 4 ? ReadInt(tokens[4].c_str()) : 0;
            ++pos_;
        } else if (tokens[0] == "2DPG" || tokens[0] == "PATH") {
            if (!ReadCount(tokens, end_ - pos_ - 1, pos_, count, error_)) return -1;
            const bool path = tokens[0] == "PATH";
            shape.kind = path ? VyxShape::Path : VyxShape::Polygon;
            if (path) shape.endStyle = tokens.size() > 2 ? tokens[2] : "";
            ++pos_;
            for (int k = 0; k < count; ++k, ++pos_) {
                std::vector<std::string> xy = SplitVyxLine(lines_[pos_]);
                if (xy.size() < (path ? 3u : 2u)) {
                    error_ = LineError(pos_, "a point line needs " + std::string(path ? "x, y and width" : "x and y"));
                    return -1;
                }
                if (path)
                    shape.pathPoints.push_back({ReadDouble(xy[0].c_str()), ReadDouble(xy[1].c_str()),
                                                ReadDouble(xy[2].c_str())});
                else
                    shape.points.push_back({ReadDouble(xy[0].c_str()), ReadDouble(xy[1].c_str())});
            }
        } else {
            return 0;
        }
        shape.lines.assign(lines_.begin() + static_cast<long>(first), lines_.begin() + static_cast<long>(pos_));
        return 1;
    }

    const std::vector<std::string>& lines_;
    size_t pos_;
    size_t end_;
    std::string& error_;
};

std::vector<std::string> SplitLines(const std::string& text, bool& crlf, bool& finalLineEnd)
{
    std::vector<std::string> lines;
    size_t start = 0;
    crlf = false;
    finalLineEnd = true;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            finalLineEnd = false;
            break;
        }
        size_t cut = end;
        if (cut > start && text[cut - 1] == '\r') {
            --cut;
            if (lines.empty()) crlf = true;
        }
        lines.push_back(text.substr(start, cut - start));
        start = end + 1;
    }
    if (!finalLineEnd && !lines.empty() && !lines.back().empty() && lines.back().back() == '\r')
        lines.back().pop_back();
    return lines;
}

}  // namespace

bool ParseVyxText(const std::string& text, VyxModel& model, std::string& error)
{
    model = VyxModel();
    std::vector<std::string> lines = SplitLines(text, model.crlf, model.finalLineEnd);
    if (lines.empty() || lines[0].compare(0, 4, "Vyx ") != 0) {
        error = "not a Vyx file: the first line does not begin with \"Vyx \"";
        return false;
    }
    model.firstLine = lines[0];
    size_t i = 1;
    // The comment line is the description, which every write replaces.
    if (i < lines.size() && !lines[i].empty() && lines[i][0] == '#') ++i;

    enum Mode { None, History, Boolean, Geometries } mode = None;
    auto addLine = [&](const std::string& line) { model.items.push_back({line, -1}); };
    while (i < lines.size()) {
        const std::string& line = lines[i];
        std::vector<std::string> tokens = SplitVyxLine(line);
        if (IsSectionStart(tokens)) {
            mode = None;
            if (tokens[0] == "BOOLEAN") mode = Boolean;
            if (tokens[0] == "GEOMETRIES") mode = Geometries;
            if (tokens[0] == "TABLE" && tokens.size() > 1 && tokens[1] == "HISTORY" && model.historyEnd < 0) {
                mode = History;
                model.historyEnd = static_cast<int>(model.items.size());
            }
            addLine(line);
            ++i;
            continue;
        }
        if (mode == History) {
            if (tokens.empty()) {
                mode = None;
            } else {
                model.historyEnd = static_cast<int>(model.items.size());
                model.lastHistoryNumber = std::max(model.lastHistoryNumber, ReadInt(tokens[0].c_str()));
            }
        } else if (mode == Boolean && !tokens.empty()) {
            if (tokens[0] == "BOOL" || model.booleans.empty()) model.booleans.push_back(VyxBoolEntry());
            VyxBoolEntry& entry = model.booleans.back();
            if (tokens[0] == "SIZE") {
                entry.kind = VyxBoolEntry::Net;
                entry.size = tokens.size() > 1 ? ReadDouble(tokens[1].c_str()) : 0.0;
                entry.net = tokens.size() > 3 ? ReadInt(tokens[3].c_str()) : 0;
            } else if (tokens[0] == "ARCS") {
                entry.kind = VyxBoolEntry::Arcs;
            } else if (tokens[0] == "CLIP") {
                int count = 0;
                if (!ReadCount(tokens, lines.size() - i - 1, i, count, error)) return false;
                entry.kind = VyxBoolEntry::Window;
                addLine(line);
                for (int k = 0; k < count; ++k) {
                    std::vector<std::string> xy = SplitVyxLine(lines[++i]);
                    if (xy.size() < 2) {
                        error = LineError(i, "a window point needs x and y");
                        return false;
                    }
                    entry.window.push_back({ReadDouble(xy[0].c_str()), ReadDouble(xy[1].c_str())});
                    addLine(lines[i]);
                }
                ++i;
                continue;
            }
        } else if (mode == Geometries && !tokens.empty() && tokens[0] == "GEOM") {
            size_t end = i + 1;
            while (end < lines.size()) {
                std::vector<std::string> next = SplitVyxLine(lines[end]);
                if (next.empty() || next[0] == "GEOM" || IsSectionStart(next)) break;
                ++end;
            }
            VyxRecord record;
            if (!RecordParser(lines, i, end, error).Parse(record)) return false;
            model.items.push_back({std::string(), static_cast<int>(model.records.size())});
            model.records.push_back(std::move(record));
            i = end;
            continue;
        }
        addLine(line);
        ++i;
    }
    return true;
}
