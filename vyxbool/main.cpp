// VyxBool: reads a Vyx file through the Vyx library, runs its boolean check
// and writes the result, by default beside the input as <name>_out.<ext>.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "mfc/CWinApp.h"
#include "utility/AnsiArguments.h"
#include "vyxbool/CProgressDialog.h"
#include "vyxbool/Stamp.h"
#include "vyxlib/kuvCFile.h"
#include "vyxlib/kuvCVyx.h"

CWinApp theApp;

namespace {

using vyxbool::kDate;
using vyxbool::kVersion;

const char kUsage[] =
    "VyxBool usage:\n"
    " -h            Show this help message\n"
    " -version      Show version information\n"
    " <vyx>         Input Vyx file\n"
    " -progress     Show progress bar\n"
    " -nopaths      All PATH objects will be converted to polygons\n"
    " -o:<vyx>      Output Vyx file\n";

constexpr size_t kTextSize = 2048;

// Shows the phase's text and hands the bar to the library for the next call;
// does nothing without a progress window.
void Phase(CProgressDialog& dialog, bool showProgress, kuvCVyx& vyx, const char* format, const char* path)
{
    if (!showProgress) return;
    char text[kTextSize];
    std::snprintf(text, sizeof text, format, path);
    dialog.m_message = text;
    vyx.SetProgressBar(&dialog.m_progress);
    dialog.ShowWindow(SW_SHOW);
    dialog.UpdateData(FALSE);
}

std::string DefaultOutputName(const char* input)
{
    kuvCFile file;
    file.setPath(input);
    std::string stub = file.getFileStub();
    stub += "_out";
    file.setFileStub(stub.c_str());
    return file.getPath();
}

int Fail(const kuvCVyx& vyx)
{
    std::fprintf(stderr, "Error: %s\n", vyx.GetErrorText());
    std::fflush(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv, char** /*envp*/)
{
    if (!AfxWinInit(GetModuleHandleA(nullptr), nullptr, GetCommandLineA(), 0)) {
        std::fprintf(stderr, "Fatal Error: MFC initialization failed\n");
        std::fflush(stderr);
        return 1;
    }
    if (argc < 2) {
        std::printf("VyxBool: no input specified\n%s", kUsage);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "-version") == 0) {
        std::printf("VyxBool v%s [%s]\n", kVersion, kDate);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "-h") == 0) {
        std::printf("VyxBool: help\n%s", kUsage);
        return 0;
    }

    // A name the ANSI code page cannot hold would arrive as some other name.
    if (!ArgumentsFitAnsiCodePage()) {
        std::fprintf(stderr, "Error: %s\n", kArgumentsNotAnsiText);
        std::fflush(stderr);
        return 2;
    }

    const char* input = argv[1];
    std::string output;
    bool preservePaths = true;
    bool showProgress = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "-progress") == 0)
            showProgress = true;
        else if (std::strcmp(argv[i], "-nopaths") == 0)
            preservePaths = false;
        else if (std::strncmp(argv[i], "-o:", 3) == 0)
            output = argv[i] + 3;
    }
    if (output.empty()) output = DefaultOutputName(input);

    auto dialog = std::make_unique<CProgressDialog>(nullptr);
    // Without a window (no display) the run goes on without progress.
    if (showProgress && !dialog->Create(CProgressDialog::IDD, nullptr)) showProgress = false;

    kuvCVyx vyx;
    vyx.PreservePaths(preservePaths);

    Phase(*dialog, showProgress, vyx, "Reading %s...", input);
    // A failed read must not be followed by a write: in place, that would
    // destroy the input.
    if (vyx.ReadVyxFile(input, nullptr) != 0) return Fail(vyx);

    Phase(*dialog, showProgress, vyx, "Checking %s...", input);
    vyx.CheckBoolean();

    Phase(*dialog, showProgress, vyx, "Writing %s...", output.c_str());
    if (vyx.WriteVyxFile(output.c_str(), vyxbool::Description().c_str(), vyxbool::Creator().c_str()) != 0)
        return Fail(vyx);

    if (dialog->GetSafeHwnd()) dialog->ShowWindow(SW_HIDE);
    dialog.reset();
    return 0;
}
