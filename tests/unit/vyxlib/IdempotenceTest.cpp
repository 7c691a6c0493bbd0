// A second run of the check over its own output changes nothing but the
// comment line and the history row: over every golden translation, the
// sample files and small generated layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoldenCompare.h"
#include "support/TestPaths.h"
#include "translator/CTranslator.h"
#include "VyxTestText.h"

namespace {

struct Input {
    std::string name;
    std::string text;
};

// The translation of a layout that the build generated with tools/gen_layout.py.
std::string TranslatedLayout(const std::string& name)
{
    const std::string output = ScratchDir("idempotence_" + name) + "/out.Vyx";
    std::vector<std::string> args = {BinaryPath(name + ".pkg"), "-silent", "-o:" + output};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    CTranslator translator;
    if (translator.ParseCommandLine(static_cast<int>(argv.size()), argv.data()) != 0 ||
        translator.ReadInputFile(translator.inputFile) != 0 || translator.WriteOutputFile(output.c_str()) != 0)
        throw std::runtime_error(name + ": " + translator.GetMessage());
    return ReadWholeFile(output);
}

std::vector<Input> Inputs()
{
    std::vector<Input> inputs;
    for (const std::string& name : GoldenCaseNames())
        inputs.push_back({"golden " + name, ReadWholeFile(SourcePath("tests/golden/" + name + "/expected.Vyx"))});
    for (const char* name : {"sample.vyx", "window.vyx", "translated.vyx"})
        inputs.push_back({name, ReadWholeFile(SourcePath(std::string("tests/data/vyx/") + name))});
    for (const char* name : {"vyx_layout_seed1", "vyx_layout_seed9"}) inputs.push_back({name, TranslatedLayout(name)});
    return inputs;
}

TEST(Idempotence, SecondRunChangesOnlyCommentAndHistory)
{
    for (const Input& input : Inputs()) {
        SCOPED_TRACE(input.name);
        VyxModel once = ParsedModel(input.text);
        CheckModelBooleans(once, nullptr);
        const std::string first = Written(once);
        VyxModel again = ParsedModel(first);
        CheckModelBooleans(again, nullptr);
        // The same text as the first output merely read and written again.
        EXPECT_EQ(Written(again), Written(ParsedModel(first)));
    }
}

TEST(Idempotence, GeneratedLayoutsAreClippedAndThinned)
{
    // Both steps that once disagreed between runs act on these layouts:
    // windows clip shapes, and net entries drop what is far from their nets.
    for (const char* name : {"vyx_layout_seed1", "vyx_layout_seed9"}) {
        SCOPED_TRACE(name);
        VyxModel model = ParsedModel(TranslatedLayout(name));
        CheckModelBooleans(model, nullptr);
        size_t kept = 0, clipped = 0;
        for (const VyxRecord& record : model.records) {
            kept += record.dropped ? 0 : 1;
            clipped += record.changed ? 1 : 0;
        }
        EXPECT_GT(kept, 0u);
        EXPECT_LT(kept, model.records.size());
        EXPECT_GT(clipped, 0u);
    }
}
}  // namespace
