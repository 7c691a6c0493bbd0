// Every folder of tests/golden holds one translation case: input.pkg, an
// optional "options" file (one option per line), and the expected
// expected.Vyx and expected.Vyx.txt. Set APX_UPDATE_GOLDEN=1 to rewrite the
// expected files from the current output (then review the diff).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GoldenCompare.h"
#include "TestPaths.h"
#include "translator/CTranslator.h"

namespace {

namespace fs = std::filesystem;

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, TranslatesToTheExpectedFiles)
{
    const std::string caseDir = SourcePath("tests/golden/" + GetParam());
    const std::string outDir = ScratchDir("golden_" + GetParam());
    const std::string output = outDir + "/out.Vyx";

    std::vector<std::string> args = {caseDir + "/input.pkg", "-silent"};
    for (const std::string& option : GoldenCaseOptions(caseDir)) args.push_back(option);
    args.push_back("-o:" + output);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);

    CTranslator translator;
    ASSERT_EQ(translator.ParseCommandLine(static_cast<int>(argv.size()), argv.data()), 0);
    ASSERT_EQ(translator.ReadInputFile(translator.inputFile), 0) << translator.GetMessage();
    ASSERT_EQ(translator.WriteOutputFile(output.c_str()), 0) << translator.GetMessage();

    const char* update = std::getenv("APX_UPDATE_GOLDEN");
    if (update && *update == '1') {
        WriteWholeFile(caseDir + "/expected.Vyx", NormalizedOutput(ReadWholeFile(output)));
        WriteWholeFile(caseDir + "/expected.Vyx.txt", NormalizedOutput(ReadWholeFile(output + ".txt")));
    }
    EXPECT_EQ(CompareWithGolden(output, caseDir + "/expected.Vyx"), "");
    EXPECT_EQ(CompareWithGolden(output + ".txt", caseDir + "/expected.Vyx.txt"), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(GoldenCaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

}  // namespace
