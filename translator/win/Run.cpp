#include <windows.h>

#include <cmath>
#include <string>

#include "progress/JobScope.h"
#include "progress/ProgressDialog.h"
#include "translator/CTranslator.h"
#include "translator/OutputName.h"
#include "translator/ProgramPath.h"
#include "utility/FilePrimitives.h"
#include "utility/HiddenProcess.h"

namespace {

const char kPostProcessor[] = "vyxbool64.exe";

std::string ProgramFolder(void* instance)
{
    std::string program = ProgramPath(instance);
    const size_t slash = program.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

// The last line a program wrote that is not empty, which holds its reason
// when it fails.
std::string LastLine(const std::string& text)
{
    const size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return std::string();
    const size_t newline = text.find_last_of("\r\n", end);
    const size_t start = newline == std::string::npos ? 0 : newline + 1;
    return text.substr(start, end + 1 - start);
}

// The post-processor is taken from the translator's own folder, or else from
// the PATH, never from the current directory, and started by that full path.
// Any way it fails ends the run with a message naming it.
int RunPostProcessor(void* instance, const char* outputName, CStr& message)
{
    const std::string folder = ProgramFolder(instance);
    const std::string program = FindProgram(folder.c_str(), kPostProcessor);
    if (program.empty()) {
        message.Format("Error: Cannot find the post-processor %s in \"%s\" or on the PATH", kPostProcessor,
                       folder.c_str());
        return -1;
    }
    CStr command;
    command.Format("\"%s\" \"%s\" \"-o:%s\"", program.c_str(), outputName, outputName);
    std::string writable = command.Std();
    unsigned long exitCode = 0;
    std::string output;
    if (!RunHiddenProgram(program.c_str(), &writable[0], &exitCode, &output)) {
        const unsigned long error = GetLastError();
        message.Format("Error: Cannot start the post-processor \"%s\": %s (error %lu)", program.c_str(),
                       SystemErrorText(error, kPostProcessor).c_str(), error);
        return -1;
    }
    if (exitCode != 0) {
        // Small codes are the program's own; large ones are system status codes.
        CStr code;
        if (exitCode < 0x10000)
            code.Format("%lu", exitCode);
        else
            code.Format("0x%08lX", exitCode);
        message.Format("Error: The post-processor \"%s\" failed with exit code %s", program.c_str(), code.GetString());
        const std::string said = LastLine(output);
        if (!said.empty()) message += (":\n" + said).c_str();
        return -1;
    }
    return 0;
}

// The same file however either path is spelt. An input that is not there is
// left to the reader to report.
int CheckOutputsAreNotInput(const char* input, const char* output, CStr& message)
{
    if (GetFileAttributesA(input) == INVALID_FILE_ATTRIBUTES) return 0;
    const std::string side = std::string(output) + ".txt";
    for (const char* written : {output, side.c_str()}) {
        if (IsSameFile(written, input)) {
            message.Format("Error: The output file \"%s\" would overwrite the input file \"%s\"", written, input);
            return -1;
        }
    }
    return 0;
}

}  // namespace

int CTranslator::Run(int argc, char** argv)
{
    int result = ParseCommandLine(argc, argv);
    if (result != 0) return result;

    const bool remote = tcpInfoGiven && silent;
    if (remote) {
        if (InitJobScope(tcpInfoFile) != 0) {
            message = "Error: Cannot intialise jobscope";
            return -1;
        }
    } else if (!tcpInfoGiven && !silent) {
        CreateProgressDialog();
    }

    char found[kPathBufferSize] = {};
    DWORD length = SearchPathA(startDir, inputFile, nullptr, kPathBufferSize - 1, found, nullptr);
    if (length > 0 && length < kPathBufferSize - 1) CopyToPathBuffer(inputFile, found);

    // Checked before the long read: neither output may overwrite the input.
    CStr outputName = MakeOutputName(inputFile, outputFile);
    result = CheckOutputsAreNotInput(inputFile, outputName.GetString(), message);
    if (result != 0) return result;

    result = ReadInputFile(inputFile);
    if (result != 0) return result;

    SetCurrentDirectoryA(startDir);

    result = WriteOutputFile(outputName.GetString());
    if (result != 0) return result;

    if (std::fabs(circz) > 1e-8) {
        result = RunPostProcessor(instance, outputName.GetString(), message);
        if (result != 0) return result;
    }

    if (remote) EndJobScopeReporting();
    return 0;
}
