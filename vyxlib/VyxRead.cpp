#include "vyxlib/VyxRead.h"

#include <algorithm>

#include "utility/NumberRead.h"
#include "vyxlib/VyxLines.h"

namespace {

// Enough for every line the reader looks into: "SIZE s NET n", "2DCR x y r n".
constexpr int kMaxTokens = 6;

struct Tokens {
    explicit Tokens(const std::string& line) : count(VyxTokens(line, token, kMaxTokens)) {}
    bool Is(int i, const char* word) const { return i < count && token[i] == word; }
    double Real(int i) const { return i < count ? ReadDouble(token[i].data()) : 0.0; }
    int Int(int i, int missing) const { return i < count ? ReadInt(token[i].data()) : missing; }
    std::string Text(int i) const { return i < count ? std::string(token[i]) : std::string(); }
    std::string_view token[kMaxTokens];
    int count;
};

bool IsSectionStart(const Tokens& t)
{
    return t.Is(0, "TABLE") || t.Is(0, "BOOLEAN") || t.Is(0, "GEOMETRIES") || t.Is(0, "COMPONENTS") ||
           t.Is(0, "WIRE_MODELS") || t.Is(0, "BOUNDARIES");
}

std::string LineError(size_t lineIndex, const std::string& what)
{
    return "Line " + std::to_string(lineIndex + 1) + ": " + what;
}

// Reads the count of a "KEYWORD n ..." line and checks that n lines follow.
bool ReadCount(const Tokens& t, size_t available, size_t lineIndex, int& count, std::string& error)
{
    count = t.Int(1, -1);
    if (count < 0) {
        error = LineError(lineIndex, t.Text(0) + " without a valid count");
        return false;
    }
    if (static_cast<size_t>(count) > available) {
        error = LineError(lineIndex, t.Text(0) + " " + std::to_string(count) + " runs past the end of its block");
        return false;
    }
    return true;
}

class RecordParser {
public:
    RecordParser(std::vector<std::string>& lines, size_t begin, size_t end, std::string& error)
        : lines_(lines), begin_(begin), pos_(begin), end_(end), error_(error)
    {
    }

    bool Parse(VyxRecord& record)
    {
        for (; pos_ < end_; ++pos_) {
            Tokens t(lines_[pos_]);
            if (t.Is(0, "EXTR") || t.Is(0, "3DPL")) break;
            if (t.Is(0, "NET") && t.count >= 2) {
                record.net = t.Int(1, 0);
                record.hasNet = true;
            }
            record.head.push_back(lines_[pos_]);
        }
        if (pos_ < end_ && Tokens(lines_[pos_]).Is(0, "EXTR")) {
            Tokens t(lines_[pos_]);
            if (t.count < 4) {
                error_ = LineError(pos_, "EXTR needs a count and two z values");
                return false;
            }
            record.extruded = true;
            record.zFrom = t.Text(2);
            record.zTo = t.Text(3);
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
        record.lines.reserve(end_ - begin_);
        for (size_t i = begin_; i < end_; ++i) record.lines.push_back(std::move(lines_[i]));
        return true;
    }

private:
    // 1 with a shape read, 0 when the line is no shape, -1 on an error.
    int ReadShape(VyxShape& shape)
    {
        const size_t first = pos_;
        Tokens t(lines_[pos_]);
        if (t.Is(0, "2DCR")) {
            if (t.count < 4) {
                error_ = LineError(pos_, "2DCR needs a centre and a radius");
                return -1;
            }
            shape.kind = VyxShape::Circle;
            shape.cx = t.Real(1);
            shape.cy = t.Real(2);
            shape.radius = t.Real(3);
            shape.sides = t.Int(4, 0);
            ++pos_;
        } else if (t.Is(0, "2DPG") || t.Is(0, "PATH")) {
            int count = 0;
            if (!ReadCount(t, end_ - pos_ - 1, pos_, count, error_)) return -1;
            const bool path = t.Is(0, "PATH");
            shape.kind = path ? VyxShape::Path : VyxShape::Polygon;
            if (path) shape.endStyle = t.Text(2);
            ++pos_;
            const int needed = path ? 3 : 2;
            for (int k = 0; k < count; ++k, ++pos_) {
                Tokens xy(lines_[pos_]);
                if (xy.count < needed) {
                    error_ = LineError(pos_, "a point line needs " + std::string(path ? "x, y and width" : "x and y"));
                    return -1;
                }
                if (path)
                    shape.pathPoints.push_back({xy.Real(0), xy.Real(1), xy.Real(2)});
                else
                    shape.points.push_back({xy.Real(0), xy.Real(1)});
            }
        } else {
            return 0;
        }
        shape.firstLine = static_cast<int>(first - begin_);
        shape.lineCount = static_cast<int>(pos_ - first);
        return 1;
    }

    std::vector<std::string>& lines_;
    size_t begin_;
    size_t pos_;
    size_t end_;
    std::string& error_;
};

std::vector<std::string> SplitLines(const std::string& text, bool& crlf, bool& finalLineEnd)
{
    std::vector<std::string> lines;
    lines.reserve(text.size() / 16);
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
        lines.emplace_back(text, start, cut - start);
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
    // Each line goes to exactly one place, so it is moved there.
    auto addLine = [&](size_t index) { model.items.push_back({std::move(lines[index]), -1}); };
    while (i < lines.size()) {
        Tokens t(lines[i]);
        if (IsSectionStart(t)) {
            mode = None;
            if (t.Is(0, "BOOLEAN")) mode = Boolean;
            if (t.Is(0, "GEOMETRIES")) mode = Geometries;
            if (t.Is(0, "TABLE") && t.Is(1, "HISTORY") && model.historyEnd < 0) {
                mode = History;
                model.historyEnd = static_cast<int>(model.items.size());
            }
            addLine(i++);
            continue;
        }
        if (mode == History) {
            if (t.count == 0) {
                mode = None;
            } else {
                model.historyEnd = static_cast<int>(model.items.size());
                model.lastHistoryNumber = std::max(model.lastHistoryNumber, t.Int(0, 0));
            }
        } else if (mode == Boolean && t.count > 0) {
            if (t.Is(0, "BOOL") || model.booleans.empty()) model.booleans.push_back(VyxBoolEntry());
            VyxBoolEntry& entry = model.booleans.back();
            if (t.Is(0, "SIZE")) {
                entry.kind = VyxBoolEntry::Net;
                entry.size = t.Real(1);
                entry.net = t.Int(3, 0);
            } else if (t.Is(0, "ARCS")) {
                entry.kind = VyxBoolEntry::Arcs;
            } else if (t.Is(0, "CLIP")) {
                int count = 0;
                if (!ReadCount(t, lines.size() - i - 1, i, count, error)) return false;
                entry.kind = VyxBoolEntry::Window;
                addLine(i);
                for (int k = 0; k < count; ++k) {
                    Tokens xy(lines[++i]);
                    if (xy.count < 2) {
                        error = LineError(i, "a window point needs x and y");
                        return false;
                    }
                    entry.window.push_back({xy.Real(0), xy.Real(1)});
                    addLine(i);
                }
                ++i;
                continue;
            }
        } else if (mode == Geometries && t.Is(0, "GEOM")) {
            size_t end = i + 1;
            while (end < lines.size()) {
                Tokens next(lines[end]);
                if (next.count == 0 || next.Is(0, "GEOM") || IsSectionStart(next)) break;
                ++end;
            }
            VyxRecord record;
            if (!RecordParser(lines, i, end, error).Parse(record)) return false;
            model.items.push_back({std::string(), static_cast<int>(model.records.size())});
            model.records.push_back(std::move(record));
            i = end;
            continue;
        }
        addLine(i++);
    }
    return true;
}
