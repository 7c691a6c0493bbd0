#include <windows.h>

#include <cmath>
#include <string>

#include "progress/JobScope.h"
#include "progress/ProgressDialog.h"
#include "translator/CTranslator.h"
#include "translator/OutputName.h"
#include "translator/ProgramPath.h"
#include "utility/HiddenProcess.h"

namespace {

// The post-processor sits beside Apx2Vyx.exe. Naming it by that full path keeps
// a file of the same name in the start directory from being run instead.
CStr PostProcessorCommand(void* instance, const char* outputName)
{
    std::string program = ProgramPath(instance);
    size_t slash = program.find_last_of("\\/");
    program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + "vyxbool64.exe";
    CStr command;
    DWORD attributes = GetFileAttributesA(program.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        command.Format("\"%s\" \"%s\" \"-o:%s\"", program.c_str(), outputName, outputName);
    else
        command.Format("vyxbool64.exe \"%s\" \"-o:%s\"", outputName, outputName);
    return command;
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

    result = ReadInputFile(inputFile);
    if (result != 0) return result;

    CStr outputName = MakeOutputName(inputFile, outputFile);
    SetCurrentDirectoryA(startDir);

    result = WriteOutputFile(outputName.GetString());
    if (result != 0) return result;

    if (std::fabs(circz) > 1e-8) {
        CStr command = PostProcessorCommand(instance, outputName.GetString());
        std::string writable = command.Std();
        RunHiddenProcessAndWait(&writable[0]);
    }

    if (remote) EndJobScopeReporting();
    return 0;
}
