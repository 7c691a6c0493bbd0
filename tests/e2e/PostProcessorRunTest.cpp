// Where the translator takes its post-processor from, and how the user learns
// that post-processing failed: one box naming it and the reason, exit -1.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "Apx2VyxRun.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

const unsigned long kFailed = static_cast<unsigned long>(-1);

// The translator alone in bin\, the job in work\, a folder path\ that can be
// put on the PATH; the stand-in post-processor records its start in record.txt.
class PostProcessorRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = ScratchDir("e2e_post_processor");
        bin_ = dir_ + "\\bin";
        work_ = dir_ + "\\work";
        onPath_ = dir_ + "\\path";
        record_ = dir_ + "\\record.txt";
        for (const std::string& folder : {bin_, work_, onPath_}) fs::create_directories(folder);
        fs::copy_file(BinaryPath("Apx2Vyx.exe"), bin_ + "\\Apx2Vyx.exe");
        fs::copy_file(SourcePath("examples/sample.pkg"), work_ + "\\sample.pkg");
        if (savedPath_.empty()) {
            char path[32768] = {};
            GetEnvironmentVariableA("PATH", path, sizeof path);
            savedPath_ = path;
        }
        SetEnvironmentVariableA("FAKE_VYXBOOL_RECORD", record_.c_str());
    }
    void TearDown() override
    {
        SetEnvironmentVariableA("PATH", savedPath_.c_str());
        SetEnvironmentVariableA("FAKE_VYXBOOL_RECORD", nullptr);
        SetEnvironmentVariableA("FAKE_VYXBOOL_EXIT", nullptr);
        SetEnvironmentVariableA("FAKE_VYXBOOL_ERROR", nullptr);
    }
    static std::string Fake() { return BinaryPath("tests/tools/fakevyxbool/vyxbool64.exe"); }
    void PutOnPath(const std::string& folder)
    {
        SetEnvironmentVariableA("PATH", (folder + ";" + savedPath_).c_str());
    }
    WatchedRun Translate()
    {
        return RunAnsweringMessageBoxes("\"" + bin_ + "\\Apx2Vyx.exe\" sample.pkg -silent -circz:0.5 -o:out.Vyx", work_);
    }
    // The output as the translator wrote it: whole, and not post-processed.
    void ExpectTranslatorOutput()
    {
        const std::string text = ReadWholeFile(work_ + "\\out.Vyx");
        EXPECT_NE(text.find("\r\nARCS 0.500000\r\n"), std::string::npos);
        EXPECT_NE(text.find("\r\nTABLE NET_PINS\r\n"), std::string::npos);
        EXPECT_EQ(text.find("VyxBool"), std::string::npos);
        EXPECT_TRUE(fs::exists(work_ + "\\out.Vyx.txt"));
    }
    std::string Record(const std::string& program)
    {
        return "command line: \"" + program + "\" \"out.Vyx\" \"-o:out.Vyx\"\r\ncurrent directory: " + work_ +
               "\r\nended\r\n";
    }

    std::string dir_, bin_, work_, onPath_, record_, savedPath_;
};

TEST_F(PostProcessorRun, OneInTheCurrentDirectoryIsNeverStarted)
{
    fs::copy_file(Fake(), work_ + "\\vyxbool64.exe");
    WatchedRun run = Translate();
    EXPECT_EQ(BoxList(run), "Apx2Vyx|Error: Cannot find the post-processor vyxbool64.exe in \"" + bin_ +
                                "\" or on the PATH\n");
    EXPECT_EQ(run.exitCode, kFailed);
    EXPECT_FALSE(fs::exists(record_)) << ReadWholeFile(record_);
    ExpectTranslatorOutput();
}

// The one beside the translator first, then the PATH; each is started by
// its full path.
TEST_F(PostProcessorRun, TakenFromBesideTheTranslatorOrElseFromThePath)
{
    struct Case {
        const char* name;
        bool beside;
        const char* pathEntries;  // before the folder path\, on the PATH
        bool onPathIsAProgram;     // else path\vyxbool64.exe is no program at all
        bool besideExpected;
    } cases[] = {
        {"beside wins over the PATH", true, "", false, true},
        // A relative PATH entry would be the current directory again.
        {"from the PATH, never from the current directory", false, ".;", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.beside) fs::copy_file(Fake(), bin_ + "\\vyxbool64.exe");
        fs::copy_file(c.onPathIsAProgram ? Fake() : SourcePath("examples/sample.pkg"), onPath_ + "\\vyxbool64.exe");
        fs::copy_file(Fake(), work_ + "\\vyxbool64.exe");
        PutOnPath(c.pathEntries + onPath_);
        WatchedRun run = Translate();
        EXPECT_EQ(BoxList(run), "");
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_EQ(ReadWholeFile(record_), Record((c.besideExpected ? bin_ : onPath_) + "\\vyxbool64.exe"));
    }
}

// The box gives the exit code and the last line the post-processor wrote.
TEST_F(PostProcessorRun, AFailingExitCodeFailsTheRun)
{
    struct Case {
        const char* exitCode;
        const char* error;  // what it writes to its standard error
        std::string box;
    } cases[] = {
        {"2", nullptr, "failed with exit code 2\n"},
        {"2", "Error: Cannot replace \"out.Vyx\"", "failed with exit code 2:\nError: Cannot replace \"out.Vyx\"\n"},
        {"-1073741819", nullptr, "failed with exit code 0xC0000005\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SetUp();
        fs::copy_file(Fake(), bin_ + "\\vyxbool64.exe");
        SetEnvironmentVariableA("FAKE_VYXBOOL_EXIT", c.exitCode);
        SetEnvironmentVariableA("FAKE_VYXBOOL_ERROR", c.error);
        WatchedRun run = Translate();
        EXPECT_EQ(BoxList(run), "Apx2Vyx|Error: The post-processor \"" + bin_ + "\\vyxbool64.exe\" " + c.box);
        EXPECT_EQ(run.exitCode, kFailed);
        EXPECT_EQ(ReadWholeFile(record_), Record(bin_ + "\\vyxbool64.exe"));
        ExpectTranslatorOutput();
    }
}

TEST_F(PostProcessorRun, OneThatCannotBeStartedFailsTheRun)
{
    // A file of that name that is no program.
    fs::copy_file(SourcePath("examples/sample.pkg"), bin_ + "\\vyxbool64.exe");
    WatchedRun run = Translate();
    ASSERT_EQ(run.boxes.size(), 1u) << BoxList(run);
    const std::string start = "Error: Cannot start the post-processor \"" + bin_ + "\\vyxbool64.exe\": ";
    EXPECT_EQ(run.boxes[0].text.substr(0, start.size()), start) << run.boxes[0].text;
    EXPECT_NE(run.boxes[0].text.find("(error "), std::string::npos) << run.boxes[0].text;
    EXPECT_EQ(run.exitCode, kFailed);
    ExpectTranslatorOutput();
}

}  // namespace
