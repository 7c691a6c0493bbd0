#include "vyxlib/kuvCVyx.h"

#include <cstdio>
#include <fstream>
#include <functional>

#include "vyxlib/BooleanCheck.h"
#include "vyxlib/PathsToPolygons.h"
#include "vyxlib/ProgressBarStep.h"
#include "vyxlib/VyxRead.h"
#include "vyxlib/VyxWrite.h"
#include "utility/FilePrimitives.h"
#include "utility/ReplacingFile.h"
#include "vyxlib/FileView.h"

kuvCVyx::kuvCVyx() = default;
kuvCVyx::~kuvCVyx() = default;

void kuvCVyx::PreservePaths(bool preserve) { preservePaths_ = preserve; }

void kuvCVyx::SetProgressBar(CProgressCtrl* bar) { bar_ = bar; }

void kuvCVyx::Report(int percent)
{
    if (bar_) MoveProgressBar(bar_, percent);
}

namespace {

// The whole file in one block that the model keeps, read once and never copied.
bool ReadWholeFile(const std::string& name, VyxText& text, std::string& error)
{
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    if (name.empty() || !in) {
        error = "Cannot open file \"" + name + "\" for reading";
        return false;
    }
    const std::streamoff size = in.tellg();
    text = VyxText::WithRoom(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    in.read(text.bytes.get(), static_cast<std::streamsize>(text.size));
    if (size < 0 || in.gcount() != static_cast<std::streamsize>(text.size)) {
        error = "Cannot read file \"" + name + "\"";
        return false;
    }
    return true;
}

}  // namespace

int kuvCVyx::ReadVyxFile(const char* path, const KUV_Vyx_APPEND*)
{
    model_ = VyxModel();
    loaded_ = false;
    source_ = path ? path : "";
    Report(0);
    // A view of the file spares copying it into fresh memory; a file that
    // cannot be viewed is read.
    VyxText text;
    if (source_.empty() || !ViewFile(source_.c_str(), text)) {
        if (!ReadWholeFile(source_, text, error_)) return 1;
    }
    Report(50);
    std::string why;
    if (!ParseVyxBuffer(std::move(text), model_, why)) {
        model_ = VyxModel();
        error_ = "\"" + source_ + "\": " + why;
        return 1;
    }
    if (!preservePaths_)
        ConvertPathsToPolygons(model_, [this](int percent) { Report(50 + percent / 2); });
    Report(100);
    loaded_ = true;
    error_.clear();
    return 0;
}

void kuvCVyx::CheckBoolean() { CheckBoolean(BooleanPaths::Fast); }

void kuvCVyx::CheckBoolean(BooleanPaths paths)
{
    Report(0);
    CheckModelBooleans(model_, [this](int percent) { Report(percent); }, paths, &counts_);
    Report(100);
}

namespace {

// Hands the writer's pieces to a file stream.
VyxSink StreamSink(std::ofstream& out)
{
    return [&out](const char* data, size_t size) {
        out.write(data, static_cast<std::streamsize>(size));
        return static_cast<bool>(out);
    };
}

// The text goes to a new file beside the target, which takes the
// target's place only when it is complete and on the disk: a failed write
// leaves the target as it was and removes the temporary. beforeReplace runs
// between the two.
bool WriteBeside(const std::string& target, const std::function<void(std::ofstream&)>& write,
                 const std::function<void()>& beforeReplace, std::string& error)
{
    CReplacingFile file(target);
    if (!file.Reserve()) {
        error = "Cannot open file \"" + target + "\" for writing";
        return false;
    }
    std::ofstream out(file.Temporary(), std::ios::binary | std::ios::trunc);
    write(out);
    out.close();
    // Text that may not have reached the disk is not written.
    if (!out || !file.Flush()) {
        error = "Cannot write file \"" + target + "\"";
        return false;
    }
    beforeReplace();
    if (!file.Replace()) {
        error = "Cannot replace \"" + target + "\"";
        return false;
    }
    return true;
}

}  // namespace

int kuvCVyx::WriteVyxFile(const char* path, const char* description, const char* creator)
{
    std::string target = path ? path : "";
    if (!loaded_) {
        error_ = "Nothing was read, so \"" + target + "\" is not written";
        return 1;
    }
    if (target.empty()) {
        error_ = "Invalid output file name";
        return 1;
    }
    Report(0);
    // Written over the file it was read from, the model's text is that
    // file's view, which must let go of the file before it can be replaced;
    // the object is then empty, as before a read.
    const bool inPlace = IsSameFile(target.c_str(), source_.c_str());
    if (inPlace) LetGoOfFile(model_.source);
    const auto release = [&]() {
        if (!inPlace) return;
        model_ = VyxModel();
        loaded_ = false;
    };
    // The text streams through the writer's one buffer, never whole in memory.
    const std::string time = HistoryTimeNow();
    const auto write = [&](std::ofstream& out) { WriteVyxText(model_, description, creator, time, StreamSink(out)); };
    if (!WriteBeside(target, write, release, error_)) return 1;
    Report(100);
    error_.clear();
    return 0;
}
