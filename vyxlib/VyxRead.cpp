#include "vyxlib/VyxRead.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "utility/NumberRead.h"
#include "vyxlib/LargePages.h"
#include "vyxlib/VyxLines.h"

namespace {

// Enough for every line the reader looks into: "SIZE s NET n", "2DCR x y r n".
constexpr int kMaxTokens = 6;

struct Tokens {
    explicit Tokens(const VyxLine& line) : count(VyxTokens(line.Content(), token, kMaxTokens)), end(line.end) {}
    bool Is(int i, const char* word) const { return i < count && token[i] == word; }
    double Real(int i) const { return i < count ? VyxNumber(token[i].data(), end) : 0.0; }
    int Int(int i, int missing) const { return i < count ? VyxInt(token[i].data(), end) : missing; }
    std::string_view View(int i) const { return i < count ? token[i] : std::string_view(); }
    std::string_view token[kMaxTokens];
    int count;
    const char* end;
};

bool IsSectionStart(const Tokens& t)
{
    return t.Is(0, "TABLE") || t.Is(0, "BOOLEAN") || t.Is(0, "GEOMETRIES") || t.Is(0, "COMPONENTS") ||
           t.Is(0, "WIRE_MODELS") || t.Is(0, "BOUNDARIES");
}

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+'; }

// A line that ends a record: empty, the next record, or a section.
bool EndsRecord(const Tokens& t) { return t.count == 0 || t.Is(0, "GEOM") || IsSectionStart(t); }

bool EndsRecord(const VyxLine& line)
{
    const char* p = line.begin;
    while (p < line.end && (*p == ' ' || *p == '\t')) ++p;
    if (p < line.end && StartsNumber(*p)) return false;  // the common point line
    return EndsRecord(Tokens(line));
}

std::string LineError(size_t lineIndex, const std::string& what)
{
    return "Line " + std::to_string(lineIndex + 1) + ": " + what;
}

std::string PastTheEnd(const Tokens& t, int count, size_t lineIndex)
{
    return LineError(lineIndex, std::string(t.View(0)) + " " + std::to_string(count) + " runs past the end of its block");
}

class Parser {
public:
    Parser(VyxModel& model, std::string& error) : model_(model), cursor_(model.source, model.crlf), error_(error) {}

    bool Parse()
    {
        if (cursor_.AtEnd() || cursor_.Peek().Content().compare(0, 4, "Vyx ") != 0) {
            error_ = "not a Vyx file: the first line does not begin with \"Vyx \"";
            return false;
        }
        const VyxLine first = cursor_.Peek();
        model_.firstLine = first.Content();
        cursor_.Advance(first);
        // The comment line is the description, which every write replaces.
        if (!cursor_.AtEnd()) {
            VyxLine comment = cursor_.Peek();
            if (comment.end > comment.begin && *comment.begin == '#') cursor_.Advance(comment);
        }
        spanStart_ = cursor_.Position();
        enum Mode { None, History, Boolean, Geometries } mode = None;
        while (!cursor_.AtEnd()) {
            const VyxLine line = cursor_.Peek();
            Tokens t(line);
            if (IsSectionStart(t)) {
                mode = None;
                if (t.Is(0, "BOOLEAN")) mode = Boolean;
                if (t.Is(0, "GEOMETRIES")) mode = Geometries;
                cursor_.Advance(line);
                if (t.Is(0, "TABLE") && t.Is(1, "HISTORY") && model_.historyEnd < 0) {
                    mode = History;
                    EndHistoryLine();
                }
                continue;
            }
            if (mode == History) {
                if (t.count == 0) {
                    mode = None;
                } else {
                    const std::string_view number = VyxPositiveDigits(t.token[0].data(), t.end);
                    if (VyxDigitsAbove(number, model_.lastHistoryNumber)) model_.lastHistoryNumber = number;
                    cursor_.Advance(line);
                    EndHistoryLine();
                    continue;
                }
            } else if (mode == Boolean && t.count > 0) {
                if (!BooleanLine(line, t)) return false;
                continue;
            } else if (mode == Geometries && t.Is(0, "GEOM")) {
                FlushText();
                if (!Record()) return false;
                spanStart_ = cursor_.Position();
                continue;
            }
            cursor_.Advance(line);
        }
        FlushText();
        model_.mixedLineEnds = cursor_.MixedLineEnds();
        return true;
    }

private:
    // The lines since the last item become one text item.
    void FlushText()
    {
        const char* here = cursor_.Position();
        if (here > spanStart_) model_.items.push_back({std::string_view(spanStart_, static_cast<size_t>(here - spanStart_)), -1});
        spanStart_ = here;
    }

    // A new history row goes after the line just passed.
    void EndHistoryLine()
    {
        FlushText();
        model_.historyEnd = static_cast<int>(model_.items.size()) - 1;
    }

    bool BooleanLine(const VyxLine& line, const Tokens& t)
    {
        if (t.Is(0, "BOOL") || model_.booleans.empty()) model_.booleans.push_back(VyxBoolEntry());
        VyxBoolEntry& entry = model_.booleans.back();
        const size_t lineIndex = cursor_.Index();
        cursor_.Advance(line);
        if (t.Is(0, "SIZE")) {
            entry.kind = VyxBoolEntry::Net;
            entry.size = t.Real(1);
            entry.net = t.Int(3, 0);
        } else if (t.Is(0, "ARCS")) {
            entry.kind = VyxBoolEntry::Arcs;
        } else if (t.Is(0, "CLIP")) {
            const int count = t.Int(1, -1);
            if (count < 0) {
                error_ = LineError(lineIndex, "CLIP without a valid count");
                return false;
            }
            entry.kind = VyxBoolEntry::Window;
            for (int k = 0; k < count; ++k) {
                if (cursor_.AtEnd()) {
                    error_ = PastTheEnd(t, count, lineIndex);
                    return false;
                }
                const VyxLine pointLine = cursor_.Peek();
                double xy[2];
                if (!VyxPointNumbers(pointLine, xy, 2)) {
                    // A count beyond the file is the first fault.
                    error_ = static_cast<size_t>(count - k) > LinesLeft(false) ? PastTheEnd(t, count, lineIndex)
                                                                   : LineError(cursor_.Index(), "a window point needs x and y");
                    return false;
                }
                entry.window.push_back({xy[0], xy[1]});
                cursor_.Advance(pointLine);
            }
        }
        return true;
    }

    // The record at the cursor's "GEOM" line, up to an empty line, the next
    // record or a section.
    bool Record()
    {
        VyxRecord record;
        const char* start = cursor_.Position();
        cursor_.Advance(cursor_.Peek());  // the GEOM line
        // Each line is split once: its tokens decide where the head ends.
        bool extruded = false;
        while (!cursor_.AtEnd()) {
            const VyxLine line = cursor_.Peek();
            Tokens t(line);
            if (EndsRecord(t) || t.Is(0, "3DPL")) break;
            if (t.Is(0, "EXTR")) {
                if (t.count < 4) {
                    error_ = LineError(cursor_.Index(), "EXTR needs a count and two z values");
                    return false;
                }
                extruded = true;
                break;
            }
            if (t.Is(0, "NET") && t.count >= 2) {
                record.net = t.Int(1, 0);
                record.hasNet = true;
            }
            cursor_.Advance(line);
        }
        record.head = TextLines(std::string_view(start, static_cast<size_t>(cursor_.Position() - start)));
        if (extruded) {
            const VyxLine line = cursor_.Peek();
            record.extruded = true;
            record.extr = line.Content();
            cursor_.Advance(line);
            shapes_.clear();
            while (!cursor_.AtEnd()) {
                VyxShape shape;
                const int read = Shape(shape, record.box);
                if (read < 0) return false;
                if (read == 0) break;
                shapes_.push_back(shape);
            }
            record.shapes = model_.shapes.Copy(shapes_.data(), shapes_.size());
        }
        const char* restStart = cursor_.Position();
        while (!cursor_.AtEnd()) {
            const VyxLine line = cursor_.Peek();
            if (EndsRecord(line)) break;
            cursor_.Advance(line);
        }
        const char* end = cursor_.Position();
        record.rest = TextLines(std::string_view(restStart, static_cast<size_t>(end - restStart)));
        record.box.Add(PolylineBox(record.rest));
        record.text = std::string_view(start, static_cast<size_t>(end - start));
        model_.items.push_back({std::string_view(), static_cast<int>(model_.records.size())});
        model_.records.push_back(record);
        return true;
    }

    // 1 with a shape read, 0 when the line is no shape, -1 on an error.
    int Shape(VyxShape& shape, VyxBox& box)
    {
        const char* start = cursor_.Position();
        const VyxLine line = cursor_.Peek();
        Tokens t(line);
        if (EndsRecord(t)) return 0;
        if (t.Is(0, "2DCR")) {
            if (t.count < 4) {
                error_ = LineError(cursor_.Index(), "2DCR needs a centre and a radius");
                return -1;
            }
            shape.kind = VyxShape::Circle;
            shape.cx = t.Real(1);
            shape.cy = t.Real(2);
            shape.radius = t.Real(3);
            shape.sides = t.Int(4, 0);
            box.Add(shape.cx, shape.cy, std::fabs(shape.radius));
            cursor_.Advance(line);
        } else if (t.Is(0, "2DPG") || t.Is(0, "PATH")) {
            const bool path = t.Is(0, "PATH");
            shape.kind = path ? VyxShape::Path : VyxShape::Polygon;
            if (path) shape.endStyle = t.View(2);
            if (!PointBlock(t, shape, box)) return -1;
        } else {
            return 0;
        }
        shape.text = std::string_view(start, static_cast<size_t>(cursor_.Position() - start));
        return 1;
    }

    // The "2DPG n" or "PATH n style" line at the cursor and its n point lines.
    bool PointBlock(const Tokens& t, VyxShape& shape, VyxBox& box)
    {
        const size_t countLine = cursor_.Index();
        const int count = t.Int(1, -1);
        if (count < 0) {
            error_ = LineError(countLine, std::string(t.View(0)) + " without a valid count");
            return false;
        }
        cursor_.Advance(cursor_.Peek());
        const bool path = shape.kind == VyxShape::Path;
        const int needed = path ? 3 : 2;
        // A point line takes at least four bytes: a count beyond that cannot be
        // whole, and is not given room.
        const size_t n = static_cast<size_t>(count);
        if (n > cursor_.BytesLeft() / 4) return PointBlockError(t, count, countLine, needed, 0);
        // A polygon's points stay in the text; only its box is kept.
        VyxPathPoint* pathPoints = path ? model_.pathPoints.Take(n) : nullptr;
        for (size_t k = 0; k < n; ++k) {
            double v[3];
            if (!cursor_.TakePointLine(v, needed)) {
                if (cursor_.AtEnd()) return PointBlockError(t, count, countLine, needed, k);
                const VyxLine line = cursor_.Peek();
                if (!VyxPointNumbers(line, v, needed) || EndsRecord(line))
                    return PointBlockError(t, count, countLine, needed, k);
                cursor_.Advance(line);
            }
            if (path) {
                pathPoints[k] = {v[0], v[1], v[2]};
                box.Add(v[0], v[1], std::fabs(v[2]) * 0.5);
            } else {
                box.Add(v[0], v[1]);
            }
        }
        if (path) shape.pathPoints = Span<VyxPathPoint>(pathPoints, n);
        return true;
    }

    // Names the first fault of a point block that failed at its point k: a
    // count beyond the record, or else the first short point line from there.
    bool PointBlockError(const Tokens& t, int count, size_t countLine, int needed, size_t k)
    {
        size_t left = static_cast<size_t>(count) - k;
        if (left > LinesLeft(true)) {
            error_ = PastTheEnd(t, count, countLine);
            return false;
        }
        VyxCursor scan = cursor_;
        double v[3];
        for (; left > 0 && !scan.AtEnd(); --left) {
            const VyxLine line = scan.Peek();
            if (!VyxPointNumbers(line, v, needed)) break;
            scan.Advance(line);
        }
        error_ = LineError(scan.Index(), std::string("a point line needs ") + (needed == 3 ? "x, y and width" : "x and y"));
        return false;
    }

    // Lines from the cursor to the end of the text, or of the record.
    size_t LinesLeft(bool inRecord) const
    {
        VyxCursor scan = cursor_;
        size_t lines = 0;
        for (; !scan.AtEnd(); ++lines) {
            const VyxLine line = scan.Peek();
            if (inRecord && EndsRecord(line)) break;
            scan.Advance(line);
        }
        return lines;
    }

    VyxModel& model_;
    VyxCursor cursor_;
    std::string& error_;
    const char* spanStart_ = nullptr;
    std::vector<VyxShape> shapes_;    // one record's shapes, reused
};

}  // namespace

bool ParseVyxBuffer(VyxText text, VyxModel& model, std::string& error)
{
    model = VyxModel();
    model.source = std::move(text);
    char* bytes = model.source.bytes.get();
    size_t& size = model.source.size;
    const char* firstEnd = static_cast<const char*>(std::memchr(bytes, '\n', size));
    model.crlf = firstEnd && firstEnd > bytes && firstEnd[-1] == '\r';
    // Every line gets its line end, so records and text items are whole
    // lines; the writer leaves the added one out again.
    model.finalLineEnd = size == 0 || bytes[size - 1] == '\n';
    if (!model.finalLineEnd) {
        if (bytes[size - 1] != '\r' && model.crlf) bytes[size++] = '\r';
        bytes[size++] = '\n';
    }
    bytes[size] = '\0';
    // Room for more records than a file of this size holds in practice, so
    // the list is not copied while it grows; pages never used cost nothing.
    model.records.reserve(size / 160 + 16);
    model.items.reserve(size / 160 + 16);
    AdviseLargePages(model.records.data(), model.records.capacity() * sizeof(VyxRecord));
    AdviseLargePages(model.items.data(), model.items.capacity() * sizeof(VyxModel::Item));
    Parser parser(model, error);
    if (!parser.Parse()) {
        model = VyxModel();
        return false;
    }
    return true;
}

bool ParseVyxText(const std::string& text, VyxModel& model, std::string& error)
{
    VyxText copy = VyxText::WithRoom(text.size());
    std::memcpy(copy.bytes.get(), text.data(), text.size());
    return ParseVyxBuffer(std::move(copy), model, error);
}
