/*
 * Runs the translator in this process on a package file from the build tree and returns the Vyx
 * text it wrote. The calls go in the order ParseCommandLine, ReadInputFile with the parsed input
 * name, then WriteOutputFile.
 */
#include "TranslatedLayout.h"

#include <stdexcept>
#include <vector>

#include "TestPaths.h"
#include "translator/CTranslator.h"

std::string TranslatedLayout(const std::string& name, const std::string& scratch)
{
    const std::string output = ScratchDir(scratch + "_" + name) + "/out.Vyx";
    std::vector<std::string> args = {BinaryPath(name + ".pkg"), "-silent", "-o:" + output};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must outlive the translator calls below.
    for (std::string& a : args) argv.push_back(&a[0]);
    CTranslator translator;
    if (translator.ParseCommandLine(static_cast<int>(argv.size()), argv.data()) != 0 ||
        translator.ReadInputFile(translator.inputFile) != 0 || translator.WriteOutputFile(output.c_str()) != 0)
        throw std::runtime_error(name + ": " + translator.GetMessage());
    return ReadWholeFile(output);
}
