/*
 * Writes a model back as Vyx text through a sink: the first line, a new description comment, then
 * each item in order, adding a history row after the item at historyEnd, or a new history table
 * first when the model has none. Unchanged records and text items go out as their read bytes;
 * changed records are rebuilt from their head, EXTR line, shapes and rest. TextOut batches the
 * output in one buffer of 1 << 20 bytes and always holds back the last line end when the read file
 * had none, so that Finish can drop it.
 */
#include "vyxlib/VyxWrite.h"

#include <cstring>
#include <ctime>
#include <vector>

#include "utility/FixedFormat.h"
#include "vyxlib/VyxLines.h"

namespace {

// Collects the text in one reused buffer and hands it to the sink when full.
class TextOut {
public:
    // keep_ is the number of trailing bytes Flush holds back: one line end when the file ended
    // without one, else 0.
    TextOut(const VyxModel& model, const VyxSink& sink)
        : end_(model.crlf ? "\r\n" : "\n"), endSize_(model.crlf ? 2 : 1), mixed_(model.mixedLineEnds),
          keep_(model.finalLineEnd ? 0 : endSize_), sink_(sink)
    {
        buffer_.resize(kSize);
    }

    void Put(const char* data, size_t size)
    {
        while (size > 0) {
            // Text longer than the buffer is passed on piece by piece, flushing whenever the
            // buffer fills.
            if (used_ == kSize) Flush();
            const size_t piece = std::min(size, kSize - used_);
            std::memcpy(buffer_.data() + used_, data, piece);
            used_ += piece;
            data += piece;
            size -= piece;
        }
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    void Line(std::string_view content)
    {
        Put(content);
        Put(end_, endSize_);
    }
    // Whole lines as read, each with its line end: as they are, unless the
    // file mixed its line ends, which come out as the first line's.
    void Lines(std::string_view text)
    {
        // With consistent line ends the text is copied byte for byte.
        if (!mixed_) {
            Put(text);
            return;
        }
        size_t start = 0;
        while (start < text.size()) {
            // Each line's own end is cut and the first line's end written instead: with CRLF,
            // "a\n" becomes "a\r\n".
            size_t feed = text.find('\n', start);
            size_t cut = feed;
            if (cut > start && text[cut - 1] == '\r') --cut;
            Line(text.substr(start, cut - start));
            start = feed + 1;
        }
    }
    // Room for up to size characters, to be ended with Used.
    char* Room(size_t size)
    {
        // The caller writes at most size bytes at the returned pointer and then passes its end to
        // Used.
        if (kSize - used_ < size) Flush();
        return buffer_.data() + used_;
    }
    void Used(char* end) { used_ = static_cast<size_t>(end - buffer_.data()); }
    void LineEnd() { Put(end_, endSize_); }

    // The rest to the sink, without the last line end when the file had none.
    bool Finish()
    {
        // The held-back bytes are the final line end, which the read file did not have, so they
        // are removed before the last flush.
        if (keep_ > 0 && used_ >= keep_) used_ -= keep_;
        keep_ = 0;
        Flush();
        return ok_;
    }

private:
    static constexpr size_t kSize = size_t(1) << 20;

    // Hands over all but what a missing final line end may have to take back.
    void Flush()
    {
        // The last keep_ bytes stay behind, and the memmove brings them to the front, so Finish
        // can still take them back.
        const size_t out = used_ > keep_ ? used_ - keep_ : 0;
        if (out == 0) return;
        // After the sink fails once, later output is dropped while flushing goes on, and Finish
        // returns false.
        if (ok_) ok_ = sink_(buffer_.data(), out);
        std::memmove(buffer_.data(), buffer_.data() + out, used_ - out);
        used_ -= out;
    }

    const char* end_;
    size_t endSize_;
    bool mixed_;
    size_t keep_;
    const VyxSink& sink_;
    std::vector<char> buffer_;
    size_t used_ = 0;
    bool ok_ = true;
};

void PutNumber(TextOut& out, size_t value)
{
    std::string text = std::to_string(value);
    out.Put(text);
}

void WritePolygon(TextOut& out, const VyxShape& shape)
{
    out.Put("2DPG ");
    PutNumber(out, shape.points.size());
    out.LineEnd();
    for (const VyxPoint& p : shape.points) {
        // Room for two fixed-format numbers, the space between them and a few bytes to spare.
        char* at = out.Room(2 * kFixedBufferSize + 4);
        at = WriteFixed(p.x, at);
        *at++ = ' ';
        out.Used(WriteFixed(p.y, at));
        out.LineEnd();
    }
}

void WriteRecord(TextOut& out, const VyxRecord& record)
{
    if (record.dropped) return;
    // An unchanged record is written back as its own bytes.
    if (!record.changed) {
        out.Lines(record.text);
        return;
    }
    out.Lines(record.head.Text());
    if (record.extruded) {
        out.Put("EXTR ");
        // The count comes from the current shapes, while the two z texts come from the EXTR line
        // as written; the reader rejects EXTR lines with fewer than four tokens.
        PutNumber(out, record.shapes.size());
        out.Put(" ");
        std::string_view tokens[4];
        VyxTokens(record.extr, tokens, 4);
        out.Put(tokens[2]);
        out.Put(" ");
        out.Put(tokens[3]);
        out.LineEnd();
        // Shapes as read keep their lines; shapes made by the library are polygons.
        for (const VyxShape& shape : record.shapes) {
            if (!shape.text.empty())
                out.Lines(shape.text);
            else
                WritePolygon(out, shape);
        }
    }
    out.Lines(record.rest.Text());
}

void HistoryRow(TextOut& out, const std::string& number, const char* creator, const std::string& timeText)
{
    out.Line(number + " " + (creator ? creator : "") + " [" + timeText + "]");
}

}  // namespace

bool WriteVyxText(const VyxModel& model, const char* description, const char* creator, const std::string& timeText,
                  const VyxSink& sink)
{
    TextOut out(model, sink);
    out.Line(model.firstLine);
    out.Line(std::string("# ") + (description ? description : ""));
    // Without a history table, a blank line, the table heading and row "1" come before every item.
    if (model.historyEnd < 0) {
        out.Line("");
        out.Line("TABLE HISTORY");
        HistoryRow(out, "1", creator, timeText);
    }
    for (size_t i = 0; i < model.items.size(); ++i) {
        const VyxModel::Item& item = model.items[i];
        if (item.record >= 0)
            WriteRecord(out, model.records[static_cast<size_t>(item.record)]);
        else
            out.Lines(item.text);
        // The new row's number is one more than the highest read, so its digits can grow, as from
        // "99" to "100".
        if (static_cast<int>(i) == model.historyEnd)
            HistoryRow(out, VyxDigitsPlusOne(model.lastHistoryNumber), creator, timeText);
    }
    return out.Finish();
}

std::string FormatVyxText(const VyxModel& model, const char* description, const char* creator,
                          const std::string& timeText)
{
    std::string text;
    // This sink never fails, so the result of the write is not needed.
    WriteVyxText(model, description, creator, timeText, [&text](const char* data, size_t size) {
        text.append(data, size);
        return true;
    });
    return text;
}

std::string HistoryTimeNow()
{
    // tzset makes localtime follow the current time zone setting; the text gives the month's short
    // name, day, time and year.
    tzset();
    std::time_t now = std::time(nullptr);
    std::tm local = *std::localtime(&now);
    char buffer[64];
    std::strftime(buffer, sizeof buffer, "%b %d %H:%M:%S %Y", &local);
    return buffer;
}
