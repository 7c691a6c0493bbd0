#include "vyxlib/VyxWrite.h"

#include <ctime>

#include "vyxlib/VyxLines.h"

namespace {

class TextOut {
public:
    explicit TextOut(bool crlf) : end_(crlf ? "\r\n" : "\n") {}
    void Line(const std::string& line)
    {
        text_ += line;
        text_ += end_;
    }
    void Lines(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines) Line(line);
    }
    std::string& Text() { return text_; }

private:
    const char* end_;
    std::string text_;
};

void WriteShape(TextOut& out, const VyxShape& shape)
{
    if (!shape.lines.empty()) {
        out.Lines(shape.lines);
        return;
    }
    // Shapes made by the library are polygons.
    out.Line("2DPG " + std::to_string(shape.points.size()));
    for (const VyxPoint& p : shape.points) out.Line(PointLine(p.x, p.y));
}

void WriteRecord(TextOut& out, const VyxRecord& record)
{
    if (record.dropped) return;
    if (!record.changed) {
        out.Lines(record.lines);
        return;
    }
    out.Lines(record.head);
    if (record.extruded) {
        out.Line("EXTR " + std::to_string(record.shapes.size()) + " " + record.zFrom + " " + record.zTo);
        for (const VyxShape& shape : record.shapes) WriteShape(out, shape);
    }
    out.Lines(record.rest);
}

std::string HistoryRow(int number, const char* creator, const std::string& timeText)
{
    return std::to_string(number) + " " + (creator ? creator : "") + " [" + timeText + "]";
}

}  // namespace

std::string FormatVyxText(const VyxModel& model, const char* description, const char* creator,
                          const std::string& timeText)
{
    TextOut out(model.crlf);
    out.Line(model.firstLine);
    out.Line(std::string("# ") + (description ? description : ""));
    if (model.historyEnd < 0) {
        out.Line("");
        out.Line("TABLE HISTORY");
        out.Line(HistoryRow(1, creator, timeText));
    }
    for (size_t i = 0; i < model.items.size(); ++i) {
        const VyxModel::Item& item = model.items[i];
        if (item.record >= 0)
            WriteRecord(out, model.records[static_cast<size_t>(item.record)]);
        else
            out.Line(item.text);
        if (static_cast<int>(i) == model.historyEnd)
            out.Line(HistoryRow(model.lastHistoryNumber + 1, creator, timeText));
    }
    std::string& text = out.Text();
    if (!model.finalLineEnd) text.resize(text.size() - (model.crlf ? 2 : 1));
    return text;
}

std::string HistoryTimeNow()
{
    tzset();
    std::time_t now = std::time(nullptr);
    std::tm local = *std::localtime(&now);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%b %d %H:%M:%S %Y", &local);
    return buffer;
}
