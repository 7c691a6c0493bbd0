// What a run does to the files a user already has: the input and previous
// outputs survive every failure, a stopped run and a name that cannot be
// read as given.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "Apx2VyxRun.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

const unsigned long kFailed = static_cast<unsigned long>(-1);

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const std::string& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files[entry.path().filename().string()] =
            entry.is_directory() ? "<folder>" : ReadWholeFile(entry.path().string());
    return files;
}

std::string OverwriteBox(const std::string& written, const std::string& input)
{
    return "Apx2Vyx|Error: The output file \"" + written + "\" would overwrite the input file \"" + input + "\"\n";
}

TEST(Apx2VyxSafeOutput, OutputsNeverOverwriteTheInput)
{
    struct Case {
        const char* input;  // copied from the sample
        const char* arguments;
        const char* written;  // the output that is the input
    } cases[] = {
        {"same.pkg", "same.pkg -silent -o:same.pkg", "same.pkg"},
        {"same.pkg", "same.pkg -silent -o:SAME.PKG", "SAME.PKG"},
        {"same.pkg", "same.pkg -silent -o:sub\\..\\same.pkg", "sub\\..\\same.pkg"},
        // The default output name of this input is its own name.
        {"layout.Vyx", "layout.Vyx -silent", nullptr},
        // The side file would be the input.
        {"board.Vyx.txt", "board.Vyx.txt -silent -o:board.Vyx", "board.Vyx.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string dir = ScratchDir("e2e_same_file");
        fs::create_directory(dir + "\\sub");
        const std::string input = dir + "\\" + c.input;
        fs::copy_file(SourcePath("examples/sample.pkg"), input);
        const auto before = Contents(dir);
        WatchedRun run = RunApx2Vyx(c.arguments, dir);
        EXPECT_EQ(BoxList(run), OverwriteBox(c.written ? c.written : input, input));
        EXPECT_EQ(run.exitCode, kFailed);
        EXPECT_TRUE(Contents(dir) == before) << "the input and its folder stay as they were";
    }
}

// The previous pair of outputs, each with its own text.
void WritePreviousOutputs(const std::string& dir)
{
    WriteWholeFile(dir + "\\out.Vyx", "previous Vyx file");
    WriteWholeFile(dir + "\\out.Vyx.txt", "previous side file");
}

TEST(Apx2VyxSafeOutput, AnOutputThatCannotBeOpenedLeavesThePreviousPair)
{
    struct Case {
        const char* name;
        const char* held;  // held open by this process without sharing
        bool sideIsFolder;
        const char* box;
    } cases[] = {
        {"side file held open", "out.Vyx.txt", false,
         "Apx2Vyx|Error: Cannot open file \"out.Vyx.txt\" for writing\n"},
        {"side file is a folder", nullptr, true, "Apx2Vyx|Error: Cannot open file \"out.Vyx.txt\" for writing\n"},
        {"Vyx file held open", "out.Vyx", false, "Apx2Vyx|Error: Cannot open file \"out.Vyx\" for writing\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = ScratchDir("e2e_held_output");
        WritePreviousOutputs(dir);
        if (c.sideIsFolder) {
            fs::remove(dir + "\\out.Vyx.txt");
            fs::create_directory(dir + "\\out.Vyx.txt");
        }
        const auto before = Contents(dir);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.held) {
            held = CreateFileA((dir + "\\" + c.held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        WatchedRun run = RunApx2Vyx(Quoted(SourcePath("examples/sample.pkg")) + " -silent -o:out.Vyx", dir);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_EQ(BoxList(run), c.box);
        EXPECT_EQ(run.exitCode, kFailed);
        EXPECT_TRUE(Contents(dir) == before) << "no output and no temporary changed or left";
    }
}

// The files of dir that are not in known, with their sizes.
std::map<std::string, uintmax_t> NewFiles(const std::string& dir, const std::set<std::string>& known)
{
    std::map<std::string, uintmax_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (!known.count(name)) found[name] = entry.file_size(error);
    }
    return found;
}

// A run ended by force while it writes leaves the previous outputs as they
// were; at most its temporaries stay, and none of them has an output's name.
TEST(Apx2VyxSafeOutput, RunStoppedWhileWritingLeavesThePreviousPair)
{
    const std::string input = BinaryPath("e2e_layout.pkg");
    ASSERT_TRUE(fs::exists(input)) << "generated at build time";
    const std::string dir = ScratchDir("e2e_killed");
    WritePreviousOutputs(dir);
    const auto before = Contents(dir);
    const std::set<std::string> known = {"out.Vyx", "out.Vyx.txt"};

    std::string command = Quoted(BinaryPath("Apx2Vyx.exe")) + " " + Quoted(input) + " -silent -o:out.Vyx";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &startup,
                               &process));
    // Stopped once part of the new Vyx file is on disk: in a new file, or in
    // the old one's place.
    bool writing = false;
    const DWORD deadline = GetTickCount() + 120000;
    while (!writing && WaitForSingleObject(process.hProcess, 2) == WAIT_TIMEOUT && GetTickCount() < deadline) {
        for (const auto& file : NewFiles(dir, known)) writing = writing || file.second > 0;
        std::error_code error;
        writing = writing || fs::file_size(dir + "\\out.Vyx", error) != before.at("out.Vyx").size();
    }
    TerminateProcess(process.hProcess, 9);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    ASSERT_TRUE(writing) << "the run ended before it was seen writing";
    auto after = Contents(dir);
    for (const auto& stray : NewFiles(dir, known)) {
        EXPECT_EQ(stray.first[0], '~') << stray.first;
        after.erase(stray.first);
    }
    EXPECT_TRUE(after == before) << "the previous outputs are byte for byte the same";
}

// A name that the ANSI code page cannot hold would reach the program as a
// look-alike: here "Omega\s.pkg", which exists and would be translated.
TEST(Apx2VyxSafeOutput, NameOutsideTheAnsiCodePageIsRefusedBeforeAnythingIsOpened)
{
    const std::string dir = ScratchDir("e2e_not_ansi");
    fs::create_directory(dir + "\\Omega");
    fs::copy_file(SourcePath("examples/sample.pkg"), dir + "\\Omega\\s.pkg");
    const auto before = Contents(dir + "\\Omega");
    const std::string exePath = BinaryPath("Apx2Vyx.exe");
    const std::wstring exe(exePath.begin(), exePath.end());
    const std::wstring wideDir(dir.begin(), dir.end());
    const wchar_t* cases[] = {L"\"\u03A9mega\\s.pkg\" -silent", L"Omega\\s.pkg -silent -log:\u03A9.log",
                              L"Omega\\s.pkg -silent -o:\u03A9mega\\s.Vyx"};
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(i);
        const wchar_t* arguments = cases[i];
        WatchedRun run = RunAnsweringMessageBoxes(L"\"" + exe + L"\" " + arguments, wideDir);
        EXPECT_EQ(BoxList(run),
                  "Apx2Vyx|Error: The command line holds a character that the system's ANSI code page cannot "
                  "represent; use names without it\n");
        EXPECT_EQ(run.exitCode, kFailed);
        EXPECT_TRUE(Contents(dir + "\\Omega") == before);
        EXPECT_EQ(Contents(dir).size(), 1u) << "no log and no output";
    }
}

}  // namespace
