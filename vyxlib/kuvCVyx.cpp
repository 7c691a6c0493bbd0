#include "vyxlib/kuvCVyx.h"

#include <cstdio>
#include <fstream>
#include <functional>

#include "vyxlib/BooleanCheck.h"
#include "vyxlib/PathsToPolygons.h"
#include "vyxlib/ProgressBarStep.h"
#include "vyxlib/VyxRead.h"
#include "vyxlib/VyxWrite.h"
#include "utility/ReplacingFile.h"

kuvCVyx::kuvCVyx() = default;
kuvCVyx::~kuvCVyx() = default;

void kuvCVyx::PreservePaths(bool preserve) { preservePaths_ = preserve; }

void kuvCVyx::SetProgressBar(CProgressCtrl* bar) { bar_ = bar; }

void kuvCVyx::Report(int percent)
{
    if (bar_) MoveProgressBar(bar_, percent);
}

int kuvCVyx::ReadVyxFile(const char* path, const KUV_Vyx_APPEND*)
{
    model_ = VyxModel();
    loaded_ = false;
    std::string name = path ? path : "";
    std::ifstream in(name, std::ios::binary | std::ios::ate);
    if (name.empty() || !in) {
        error_ = "Cannot open file \"" + name + "\" for reading";
        return 1;
    }
    Report(0);
    // The whole file in one block that the model keeps: read once, never copied.
    const std::streamoff size = in.tellg();
    VyxText text = VyxText::WithRoom(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    in.read(text.bytes.get(), static_cast<std::streamsize>(text.size));
    if (size < 0 || in.gcount() != static_cast<std::streamsize>(text.size)) {
        error_ = "Cannot read file \"" + name + "\"";
        return 1;
    }
    Report(50);
    std::string why;
    if (!ParseVyxBuffer(std::move(text), model_, why)) {
        model_ = VyxModel();
        error_ = "\"" + name + "\": " + why;
        return 1;
    }
    if (!preservePaths_)
        ConvertPathsToPolygons(model_, [this](int percent) { Report(50 + percent / 2); });
    Report(100);
    loaded_ = true;
    error_.clear();
    return 0;
}

void kuvCVyx::CheckBoolean()
{
    Report(0);
    CheckModelBooleans(model_, [this](int percent) { Report(percent); });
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
// target's place only when it is complete: a failed write leaves the target
// as it was and removes the temporary.
bool WriteBeside(const std::string& target, const std::function<void(std::ofstream&)>& write, std::string& error)
{
    CReplacingFile file(target);
    if (!file.Reserve()) {
        error = "Cannot open file \"" + target + "\" for writing";
        return false;
    }
    std::ofstream out(file.Temporary(), std::ios::binary | std::ios::trunc);
    write(out);
    out.close();
    if (!out) {
        error = "Cannot write file \"" + target + "\"";
        return false;
    }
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
    // The text streams through the writer's one buffer, never whole in memory.
    const std::string time = HistoryTimeNow();
    const auto write = [&](std::ofstream& out) { WriteVyxText(model_, description, creator, time, StreamSink(out)); };
    if (!WriteBeside(target, write, error_)) return 1;
    Report(100);
    error_.clear();
    return 0;
}
