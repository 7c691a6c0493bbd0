/*
 * Reads a Vyx file into a model and writes a model back through a temporary beside the target.
 * Reading first tries a view of the file and falls back to reading it whole into one buffer, then
 * parses that text. Writing lets go of the model's view when target and source are the same file,
 * reserves the temporary and streams the text into it through a sink. It then flushes and puts the
 * temporary in place.
 */
#include "tools/bench/VyxModelFile.h"

#include <fstream>

#include "utility/FilePrimitives.h"
#include "utility/ReplacingFile.h"
#include "vyxlib/FileView.h"
#include "vyxlib/VyxRead.h"
#include "vyxlib/VyxWrite.h"

namespace {

// False when the file cannot be opened, its size is unknown, or fewer bytes arrive than that size.
bool ReadWholeFile(const char* path, VyxText& text)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    text = VyxText::WithRoom(static_cast<size_t>(size));
    in.seekg(0);
    in.read(text.bytes.get(), static_cast<std::streamsize>(text.size));
    return in.gcount() == static_cast<std::streamsize>(text.size);
}

}  // namespace

bool ReadVyxModelFile(const char* path, VyxModel& model, std::string& error)
{
    // Reset first, so nothing of an earlier model carries into this read.
    model = VyxModel();
    VyxText text;
    // A view spares copying the file into fresh memory, as in the program.
    if (!ViewFile(path, text) && !ReadWholeFile(path, text)) {
        error = std::string("cannot read ") + path;
        return false;
    }
    std::string why;
    if (!ParseVyxBuffer(std::move(text), model, why)) {
        error = std::string(path) + ": " + why;
        return false;
    }
    return true;
}

bool WriteVyxModelFile(VyxModel& model, const char* source, const char* path, const char* description,
                       const char* creator, std::string& error)
{
    // The view of the file read holds it against its own replacement.
    if (IsSameFile(path, source)) LetGoOfFile(model.source);
    CReplacingFile file(path);
    if (!file.Reserve()) {
        error = std::string("cannot open ") + path + " for writing";
        return false;
    }
    std::ofstream out(file.Temporary(), std::ios::binary | std::ios::trunc);
    // The sink returns the stream's state after each write, so a failed write reaches WriteVyxText
    // as false.
    const auto sink = [&out](const char* data, size_t size) {
        out.write(data, static_cast<std::streamsize>(size));
        return static_cast<bool>(out);
    };
    const bool written = WriteVyxText(model, description, creator, HistoryTimeNow(), sink);
    // Closing pushes out the buffered bytes, so a failure there shows in !out before Flush and
    // Replace run.
    out.close();
    // Short-circuit order reaches Replace only after the text, the close and the flush all
    // succeeded.
    if (!written || !out || !file.Flush() || !file.Replace()) {
        error = std::string("cannot write ") + path;
        return false;
    }
    return true;
}
