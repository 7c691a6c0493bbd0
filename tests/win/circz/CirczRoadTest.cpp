/*
 * Runs the built Apx2Vyx.exe as a separate process on the sample layout with a -circz value, and
 * checks whether it starts vyxbool64.exe and how. Prepare lays out a scratch folder with the
 * translator in bin, the job in work, and a fake or the real vyxbool64.exe beside the translator
 * or in work. The file named by FAKE_VYXBOOL_RECORD is compared with what Record builds. Translate
 * runs in work, so relative names such as out.Vyx resolve there.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "support/ProcessRun.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// A translator in bin\ and a job folder work\ with the sample layout; the
// post-processor's record goes to record.txt beside them.
class CirczRoad : public ::testing::Test {
protected:
    // copy_file with default options throws if the target exists, so calling this once per loop
    // pass needs ScratchDir to give back an empty folder each time.
    void Prepare(const std::string& name, bool fakeBesideTranslator, bool fakeInWork, bool realBesideTranslator)
    {
        dir_ = ScratchDir(name);
        bin_ = dir_ + "\\bin";
        work_ = dir_ + "\\work";
        record_ = dir_ + "\\record.txt";
        fs::create_directories(bin_);
        fs::create_directories(work_);
        fs::copy_file(BinaryPath("Apx2Vyx.exe"), bin_ + "\\Apx2Vyx.exe");
        if (fakeBesideTranslator) fs::copy_file(Fake(), bin_ + "\\vyxbool64.exe");
        if (realBesideTranslator) fs::copy_file(BinaryPath("vyxbool64.exe"), bin_ + "\\vyxbool64.exe");
        if (fakeInWork) fs::copy_file(Fake(), work_ + "\\vyxbool64.exe");
        fs::copy_file(SourcePath("examples/sample.pkg"), work_ + "\\sample.pkg");
        // The child processes inherit this setting; TearDown clears it.
        SetEnvironmentVariableA("FAKE_VYXBOOL_RECORD", record_.c_str());
    }
    void TearDown() override { SetEnvironmentVariableA("FAKE_VYXBOOL_RECORD", nullptr); }

    ProcessResult Translate(const std::string& circz, const std::string& output = "out.Vyx")
    {
        // The whole "-o:" argument is quoted, so an output path with spaces stays one argument.
        return RunProcess(Quoted(bin_ + "\\Apx2Vyx.exe") + " sample.pkg -silent -circz:" + circz + " " +
                              Quoted("-o:" + output), work_);
    }
    static std::string Fake() { return BinaryPath("tests/tools/fakevyxbool/vyxbool64.exe"); }
    std::string Record(const std::string& commandLine)
    {
        // CRLF line ends and a closing "ended" line, as recorded for a program that ran to its
        // end.
        return "command line: " + commandLine + "\r\ncurrent directory: " + work_ + "\r\nended\r\n";
    }

    std::string dir_, bin_, work_, record_;
};

TEST_F(CirczRoad, PostProcessorBesideTheTranslatorGetsTheOutputTwice)
{
    // Positive, negative, and just above 1e-8 in size: each must start the post-processor.
    for (const char* circz : {"0.5", "-0.5", "2e-8"}) {
        SCOPED_TRACE(circz);
        Prepare("circz_beside", true, false, false);
        ProcessResult run = Translate(circz);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(fs::exists(work_ + "\\out.Vyx"));
        // The copy beside the translator runs, by its full path, with the output named both as
        // input and as the -o: target.
        EXPECT_EQ(ReadWholeFile(record_),
                  Record(Quoted(bin_ + "\\vyxbool64.exe") + " \"out.Vyx\" \"-o:out.Vyx\""));
    }
}

TEST_F(CirczRoad, NoPostProcessingAtOrBelowTheLimit)
{
    // Sizes of 1e-8 or less, of either sign, start nothing, even with a copy both beside the
    // translator and in work.
    for (const char* circz : {"0", "1e-9", "1e-8", "-1e-8"}) {
        SCOPED_TRACE(circz);
        Prepare("circz_none", true, true, false);
        ProcessResult run = Translate(circz);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(fs::exists(work_ + "\\out.Vyx"));
        // If a record does exist, the message shows what ran.
        EXPECT_FALSE(fs::exists(record_)) << ReadWholeFile(record_);
    }
}

// Also with an output path of 255 characters, where the post-processor's
// temporary file must not make a longer one.
TEST_F(CirczRoad, RealPostProcessorRewritesTheOutputInPlace)
{
    // 0 keeps the default out.Vyx; 255 builds a full path of exactly that length.
    for (size_t length : {0u, 255u}) {
        SCOPED_TRACE(length);
        Prepare("circz_real", false, false, true);
        std::string output = "out.Vyx";
        // The 5 covers the '\\' and ".Vyx", so work_ plus the run of 'o' plus those 5 comes to
        // 255.
        if (length > 0) output = work_ + "\\" + std::string(length - work_.size() - 5, 'o') + ".Vyx";
        ASSERT_TRUE(length == 0 || output.size() == length);
        ProcessResult run = Translate("0.5", output);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u);
        const std::string text = ReadWholeFile(length > 0 ? output : work_ + "\\out.Vyx");
        // The post-processor's header and history rows 1 and 2 show that both programs wrote the
        // file with CRLF ends, and the ARCS line holds the 0.5 given to -circz.
        EXPECT_NE(text.find("\r\n# Vyx file created by VyxBool v1.25 [August 7, 2017]\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\r\n1 Apx2Vyx v1.39 ["), std::string::npos);
        EXPECT_NE(text.find("\r\n2 VyxBool v1.25 ["), std::string::npos);
        EXPECT_NE(text.find("\r\nARCS 0.500000\r\n"), std::string::npos);
        // Nothing but the input and the two outputs: no temporary is left.
        EXPECT_EQ(std::distance(fs::directory_iterator(work_), {}), 3);
    }
}
}  // namespace
