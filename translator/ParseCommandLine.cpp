/*
 * Fills the root object's settings from the arguments. The first argument is stored as the input
 * file, and each later one is tried against the option words in turn; the first match takes it and
 * anything unmatched is ignored.
 */
#include <cstring>
#include <string>

#include "translator/CTranslator.h"
#include "translator/ProgramPath.h"
#include "translator/RunLog.h"
#include "utility/NoCase.h"
#include "utility/NumberRead.h"

namespace {

// An option word matches as a case-sensitive prefix; the rest is its value.
const char* OptionValue(const char* arg, const char* word)
{
    size_t length = std::strlen(word);
    return std::strncmp(arg, word, length) == 0 ? arg + length : nullptr;
}

}  // namespace

int CTranslator::ParseCommandLine(int argc, char** argv)
{
    if (!argv) {
        message = "Error: Invalid argument provided for parsing";
        return -1;
    }
    if (argc <= 0) {
        message = "Warning: No arguments were provided to the program";
        return -1;
    }
    CopyToPathBuffer(inputFile, argv[0]);

    for (int i = 1; i < argc; ++i) {
        // An option counts only up to its first 1023 characters.
        std::string arg(argv[i] ? argv[i] : "");
        if (arg.size() > kPathBufferSize - 1) arg.resize(kPathBufferSize - 1);
        const char* a = arg.c_str();
        const char* value;
        // Prefix matching means "-silentx" also turns silent on.
        if (OptionValue(a, "-silent")) {
            silent = true;
        } else if ((value = OptionValue(a, "-tcpinfo:"))) {
            CopyToPathBuffer(tcpInfoFile, value);
            tcpInfoGiven = true;
        } else if ((value = OptionValue(a, "-stopfile:"))) {
            CopyToPathBuffer(stopFile, value);
        } else if ((value = OptionValue(a, "-log:"))) {
            CopyToPathBuffer(logFile, value);
            // The log entry is written as soon as the option is seen, with every argument.
            AppendRunLog(logFile, ProgramPath(instance).c_str(), argc, argv);
        } else if ((value = OptionValue(a, "-topdown:"))) {
            // Only a leading '1' sets it: "-topdown:yes" and "-topdown:" both clear it.
            topDown = (value[0] == '1');
        } else if ((value = OptionValue(a, "-dielectric:"))) {
            // Only the first "-dielectric:" counts; its comma-separated values are kept to widen
            // the dielectric rectangle.
            if (dielectricMode == 0) {
                dielectricMode = 1;
                dielectricValues = std::make_unique<CStrList>();
                CreateDielectricSets();
                SplitString(value, ",", *dielectricValues);
            }
        } else if ((value = OptionValue(a, "-dielectric_profile:"))) {
            // Any case of "yes" switches to mode 2 even after "-dielectric:", keeping its values;
            // the sets are created only if no earlier option created them.
            if (EqualsNoCase(value, "yes")) {
                if (dielectricMode == 0) CreateDielectricSets();
                dielectricMode = 2;
            }
        } else if ((value = OptionValue(a, "-arc_sides:"))) {
            int sides = ReadInt(value);
            // For example, 2 becomes 4 and 40 becomes 32.
            arcSides = sides < 4 ? 4 : (sides > 32 ? 32 : sides);
        } else if ((value = OptionValue(a, "-circz:"))) {
            circz = ReadDouble(value);
        } else if ((value = OptionValue(a, "-vertex_fuzz:"))) {
            vertexFuzz = ReadDouble(value);
        } else if ((value = OptionValue(a, "-o:"))) {
            AppendToPathBuffer(outputFile, value);
        }
        // "-step" and anything else: no effect.
    }
    return 0;
}
