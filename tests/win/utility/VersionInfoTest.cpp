/*
 * Tests the version-resource readers and a few neighbouring helpers against three binaries: a
 * probe DLL with known fixed and string version data, and the two program files.
 * GetProductVersionNumbers and GetModuleVersionNumbers fill a two-DWORD array with the high and
 * low halves of the fixed product version. GetVersionString reads one value from a string table,
 * by default the US English one. Each of these can hand the loaded version block to the caller,
 * who then frees it with GlobalFree. FileSizeOfHandle, GetDllVersion and the common controls check
 * are covered too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TestPaths.h"
#include "utility/win/FileHelpers.h"
#include "utility/win/VersionInfo.h"

#include <commctrl.h>

namespace {

// Product version 2.7.3.11; string tables 040904e4 and 040704b0.
std::string Probe() { return BinaryPath("tests/tools/versionprobe/VersionProbe.dll"); }
std::string Translator() { return BinaryPath("Apx2Vyx.exe"); }
std::string PostProcessor() { return BinaryPath("vyxbool64.exe"); }
// Path of the running test program, used as a file that carries no version data.
std::string ThisProgram()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

TEST(GetProductVersionNumbers, ReadsTheFixedProductVersion)
{
    const struct {
        std::string file;
        DWORD high;
        DWORD low;
    } cases[] = {
        {Translator(), 0x00010027, 0x00000000},
        {PostProcessor(), 0x00010019, 0x00000000},
        {Probe(), 0x00020007, 0x0003000B},
    };
    // The high DWORD packs the first two parts, so 0x00010027 is 1.39 and 0x00010019 is 1.25,
    // matching the ProductVersion strings read below; 0x0003000B is the probe's 3.11.
    for (const auto& c : cases) {
        DWORD out[2] = {0xDEAD, 0xBEEF};
        ASSERT_EQ(GetProductVersionNumbers(c.file.c_str(), out, nullptr), 1) << c.file;
        EXPECT_EQ(out[0], c.high) << c.file;
        EXPECT_EQ(out[1], c.low) << c.file;
    }
}

TEST(GetProductVersionNumbers, FailsWithoutVersionDataAndLeavesOutAlone)
{
    for (const std::string& file : {ThisProgram(), std::string("Z:\\no\\such\\file.dll")}) {
        // The preset values show that out is left alone on failure, and block must stay null.
        DWORD out[2] = {0xDEAD, 0xBEEF};
        HGLOBAL block = nullptr;
        EXPECT_EQ(GetProductVersionNumbers(file.c_str(), out, &block), 0) << file;
        EXPECT_EQ(out[0], 0xDEADu);
        EXPECT_EQ(out[1], 0xBEEFu);
        EXPECT_EQ(block, nullptr);
    }
}

TEST(GetProductVersionNumbers, HandsOutTheVersionBlockWhenAsked)
{
    DWORD out[2] = {};
    HGLOBAL block = nullptr;
    ASSERT_EQ(GetProductVersionNumbers(Probe().c_str(), out, &block), 1);
    ASSERT_NE(block, nullptr);
    DWORD ignored = 0;
    // The block is exactly as large as the size GetFileVersionInfoSizeA reports, and GlobalFree
    // returning null confirms the caller can free it.
    EXPECT_EQ(GlobalSize(block), GetFileVersionInfoSizeA(Probe().c_str(), &ignored));
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GetModuleVersionNumbers, ReadsTheModulesFile)
{
    HMODULE probe = LoadLibraryA(Probe().c_str());
    ASSERT_NE(probe, nullptr);
    DWORD out[2] = {};
    EXPECT_EQ(GetModuleVersionNumbers(probe, out, nullptr), 1);
    EXPECT_EQ(out[0], 0x00020007u);
    EXPECT_EQ(out[1], 0x0003000Bu);
    FreeLibrary(probe);

    DWORD unchanged[2] = {1, 2};
    // A null module gives 0 without touching out.
    EXPECT_EQ(GetModuleVersionNumbers(nullptr, unchanged, nullptr), 0);
    EXPECT_EQ(unchanged[0], 1u);
}

std::string ReadString(const std::string& file, const char* name, int* result)
{
    // Presetting "unchanged" shows whether the call wrote anything.
    char out[kVersionStringSize] = "unchanged";
    *result = GetVersionString(file.c_str(), name, out, nullptr);
    return out;
}

std::string ReadStringFor(const std::string& file, const char* name, const char* language, int* result)
{
    // A null language becomes a null pointer-to-pointer, which selects the default table.
    char out[kVersionStringSize] = "unchanged";
    *result = GetVersionStringForLanguage(file.c_str(), name, out, nullptr, language ? &language : nullptr);
    return out;
}

TEST(GetVersionString, ReadsTheUsEnglishTableUnlessALanguageIsGiven)
{
    int result = -1;
    EXPECT_EQ(ReadString(Probe(), "ProductName", &result), "Version probe");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadStringFor(Probe(), "ProductName", "040704b0", &result), "Versionsprobe");
    EXPECT_EQ(result, 1);
    // The plain call goes back to the US English table.
    EXPECT_EQ(ReadString(Probe(), "Comments", &result), "English table");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadStringFor(Probe(), "ProductName", nullptr, &result), "Version probe");
    EXPECT_EQ(result, 1);
}

TEST(GetVersionString, ReadsTheProgramsOwnResources)
{
    // The programs' strings are in the Unicode table 040904b0 only.
    const struct {
        std::string file;
        const char* version;
        const char* name;
    } cases[] = {
        {Translator(), "1.39", "Apx2Vyx"},
        {PostProcessor(), "1.25", "VyxBool"},
    };
    // The plain call looks only in the default table, so it misses these strings and reports 0,
    // while naming 040904b0 finds them.
    for (const auto& c : cases) {
        int result = -1;
        EXPECT_EQ(ReadString(c.file, "ProductVersion", &result), "unchanged") << c.file;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ReadStringFor(c.file, "ProductVersion", "040904b0", &result), c.version) << c.file;
        EXPECT_EQ(result, 1);
        EXPECT_EQ(ReadStringFor(c.file, "ProductName", "040904b0", &result), c.name) << c.file;
        EXPECT_EQ(ReadString(c.file, "ProductName", &result), "unchanged") << c.file;
        EXPECT_EQ(result, 0);
    }
}

TEST(GetVersionString, FailsWithoutTheValueOrTheDataAndLeavesOutAlone)
{
    int result = -1;
    EXPECT_EQ(ReadString(Probe(), "NoSuchValue", &result), "unchanged");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadString(ThisProgram(), "ProductName", &result), "unchanged");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadStringFor(Probe(), "ProductName", "041104b0", &result), "unchanged");
    EXPECT_EQ(result, 0);
    // With a null out buffer the lookup still reports success.
    EXPECT_EQ(GetVersionString(Probe().c_str(), "ProductName", nullptr, nullptr), 1);
}

TEST(GetVersionString, CutsALongValueToTheBuffer)
{
    struct {
        char out[kVersionStringSize];
        char guard[8];
    } frame;
    // The 'G' fill shows that the copy stops at the buffer. out holds kVersionStringSize - 1
    // letters plus a terminator, and guard, which follows out with no padding between the char
    // arrays, stays untouched.
    std::memset(&frame, 'G', sizeof frame);
    HGLOBAL block = nullptr;
    ASSERT_EQ(GetVersionString(Probe().c_str(), "LongText", frame.out, &block), 1);
    EXPECT_EQ(std::string(frame.out), std::string(kVersionStringSize - 1, 'L'));
    EXPECT_EQ(std::string(frame.guard, sizeof frame.guard), std::string(8, 'G'));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(FileSizeOfHandle, GivesTheSizeOrThePlatformsFailure)
{
    const std::string path = ScratchDir("FileSizeOfHandle") + "\\data.bin";
    WriteWholeFile(path, std::string(1234, 'x'));
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSizeOfHandle(file), 1234u);
    CloseHandle(file);
    // An invalid handle yields INVALID_FILE_SIZE rather than 0.
    EXPECT_EQ(FileSizeOfHandle(INVALID_HANDLE_VALUE), INVALID_FILE_SIZE);
}

TEST(GetDllVersion, PacksTheLow16BitsOfMajorAndMinor)
{
    // Major and minor sit in the high and low 16 bits, so 0x00050052 is 5.82. A missing file, a
    // DLL without the export and a probe made to fail through APX_PROBE_FAIL all give 0.
    EXPECT_EQ(GetDllVersion(Probe().c_str()), 0x00050052u);
    EXPECT_EQ(GetDllVersion("Z:\\no\\such\\library.dll"), 0u);
    // A DLL without the export.
    EXPECT_EQ(GetDllVersion("version.dll"), 0u);

    SetEnvironmentVariableA("APX_PROBE_FAIL", "1");
    EXPECT_EQ(GetDllVersion(Probe().c_str()), 0u);
    // Passing null deletes the variable, so later calls see the probe succeed.
    SetEnvironmentVariableA("APX_PROBE_FAIL", nullptr);
    // The library is unloaded after each call.
    EXPECT_EQ(GetModuleHandleA("VersionProbe.dll"), nullptr);
}

TEST(InitCommonControlsIfAvailable, NeedsVersion471)
{
    const struct {
        unsigned int version;
        bool enough;
    } cases[] = {
        {0, false}, {0x00040046, false}, {0x00040047, true}, {0x00050052, true}, {0x00060000, true},
    };
    // The threshold is 4.71: 0x00040046, which is 4.70, is not enough, while 0x00040047 is.
    for (const auto& c : cases) EXPECT_EQ(IsCommonControlsVersionEnough(c.version), c.enough) << c.version;

    const unsigned int installed = GetDllVersion("comctl32.dll");
    // Checked first, so a too-old installed control library stops the test before
    // InitCommonControlsIfAvailable is called.
    ASSERT_TRUE(IsCommonControlsVersionEnough(installed)) << installed;
    EXPECT_NE(InitCommonControlsIfAvailable(ICC_PROGRESS_CLASS | ICC_BAR_CLASSES), 0);
}

}  // namespace
