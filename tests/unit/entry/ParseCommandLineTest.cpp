/*
 * Tests that call CTranslator::ParseCommandLine with argv arrays built from strings, then check
 * its return code, its message and the fields it sets on the translator. The Parsed helper owns
 * the argument strings for one parse and builds each case on a newly constructed translator. The
 * cases cover missing arguments, the first argument always being read as the input, case-sensitive
 * prefix matching of option words, clamped numbers and flags, dielectric options whose effect
 * depends on their order, output paths that are appended and cut to a fixed length, and log files
 * that get the echoed command line appended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPaths.h"
#include "translator/CTranslator.h"

namespace {

// Runs the option parser on a fresh root object, as the entry does once.
struct Parsed {
    // A new translator for each Parsed, so options from one case never carry into another.
    CTranslator t;
    int result = 0;
    // args is taken by value, so the strings outlive every pointer that argv holds into them
    // during the parse.
    explicit Parsed(std::vector<std::string> args)
    {
        std::vector<char*> argv;
        // &a[0] gives a writable char* into each owned string; args is not resized afterwards, so
        // these pointers stay valid.
        for (std::string& a : args) argv.push_back(&a[0]);
        // A trailing null as in a real argv; the count passed below leaves it out.
        argv.push_back(nullptr);
        result = t.ParseCommandLine(static_cast<int>(args.size()), argv.data());
    }
};

TEST(ParseCommandLine, RefusesMissingArguments)
{
    CTranslator t;
    // Both calls return -1 with argc 0, but the message depends on argv: a null argv gives an
    // error, while an argv that holds only its null terminator gives a warning about missing
    // arguments.
    EXPECT_EQ(t.ParseCommandLine(0, nullptr), -1);
    EXPECT_STREQ(t.GetMessage(), "Error: Invalid argument provided for parsing");
    char* none[1] = {nullptr};
    EXPECT_EQ(t.ParseCommandLine(0, none), -1);
    EXPECT_STREQ(t.GetMessage(), "Warning: No arguments were provided to the program");
}

TEST(ParseCommandLine, FirstArgumentIsAlwaysTheInput)
{
    // The first entry is taken as the input file even though it looks like an option, so silent
    // stays off, while the second entry is still parsed.
    Parsed p({"-silent", "-tcpinfo:x"});
    EXPECT_EQ(p.result, 0);
    EXPECT_STREQ(p.t.inputFile, "-silent");
    EXPECT_FALSE(p.t.silent);
    EXPECT_TRUE(p.t.tcpInfoGiven);
}

TEST(ParseCommandLine, OptionWordsAreCaseSensitivePrefixes)
{
    // Option words match as case-sensitive prefixes: -SILENT is ignored, -silently still sets
    // silent, and -tcpinfo: with nothing after it still marks the info file as given.
    EXPECT_FALSE(Parsed({"in", "-SILENT"}).t.silent);
    EXPECT_TRUE(Parsed({"in", "-silently"}).t.silent);
    EXPECT_TRUE(Parsed({"in", "-tcpinfo:"}).t.tcpInfoGiven);
    // -Stopfile:x fails the case-sensitive match, so only the lower-case stop file and tcp info
    // paths are stored.
    Parsed paths({"in", "-stopfile:s.txt", "-tcpinfo:t.txt", "-Stopfile:x", "-step"});
    EXPECT_STREQ(paths.t.stopFile, "s.txt");
    EXPECT_STREQ(paths.t.tcpInfoFile, "t.txt");
}

TEST(ParseCommandLine, NumbersAndFlags)
{
    struct Case {
        const char* arg;
        int arcSides;
        bool topDown;
    } cases[] = {
        {"-arc_sides:2", 4, true},   {"-arc_sides:100", 32, true}, {"-arc_sides:x", 4, true},
        {"-arc_sides:12", 12, true}, {"-topdown:1", 8, true},      {"-topdown:0", 8, false},
        {"-topdown:yes", 8, false},  {"-topdown:", 8, false},      {"-step", 8, true},
    };
    // The rows hold arc_sides within 4..32: 2 and the non-numeric x give 4, 100 gives 32 and 12 is
    // kept. Only -topdown:1 keeps top-down on; yes and an empty value turn it off. Rows that do
    // not set a value show its default, which is 8 sides with top-down on.
    for (const Case& c : cases) {
        Parsed p({"in", c.arg});
        EXPECT_EQ(p.t.arcSides, c.arcSides) << c.arg;
        EXPECT_EQ(p.t.topDown, c.topDown) << c.arg;
    }
    // Signed and exponent forms are accepted, so -0.5 and 1e-3 arrive as those doubles.
    Parsed numbers({"in", "-circz:-0.5", "-vertex_fuzz:1e-3"});
    EXPECT_EQ(numbers.t.circz, -0.5);
    EXPECT_EQ(numbers.t.vertexFuzz, 0.001);
}

TEST(ParseCommandLine, DielectricOptionsDependOnOrder)
{
    // The first -dielectric splits at commas and drops the empty item, giving 1.5 and 2 and mode
    // 1. The later -dielectric:9 leaves the list at those two entries.
    Parsed values({"in", "-dielectric:1.5,,2", "-dielectric:9"});
    EXPECT_EQ(values.t.dielectricMode, 1);
    ASSERT_TRUE(values.t.dielectricValues);
    ASSERT_EQ(values.t.dielectricValues->GetCount(), 2);
    EXPECT_STREQ(values.t.dielectricValues->GetAt(0), "1.5");
    EXPECT_STREQ(values.t.dielectricValues->GetAt(1), "2");

    // -dielectric_profile matches its value without regard to case, since YES works here and yes
    // works below. Given after the values, it sets mode 2 and keeps the list.
    Parsed profileAfter({"in", "-dielectric:1,2", "-dielectric_profile:YES"});
    EXPECT_EQ(profileAfter.t.dielectricMode, 2);
    ASSERT_TRUE(profileAfter.t.dielectricValues);
    EXPECT_EQ(profileAfter.t.dielectricValues->GetCount(), 2);

    // When the profile comes first, the later -dielectric stores no values and the list stays
    // null, with mode still 2.
    Parsed profileFirst({"in", "-dielectric_profile:yes", "-dielectric:1,2"});
    EXPECT_EQ(profileFirst.t.dielectricMode, 2);
    EXPECT_FALSE(profileFirst.t.dielectricValues);

    // Only the whole word yes turns the profile on; y leaves mode 0.
    Parsed notYes({"in", "-dielectric_profile:y"});
    EXPECT_EQ(notYes.t.dielectricMode, 0);
}

TEST(ParseCommandLine, OutputValuesConcatenateAndAreCut)
{
    // A repeated -o: appends to the stored path rather than replacing it.
    Parsed twice({"in", "-o:out", "-o:.Vyx"});
    EXPECT_STREQ(twice.t.outputFile, "out.Vyx");
    // 1500 a's behind the three-character -o: word: only the first 1023 characters of the argument
    // are used, which leaves 1020 a's, and the later -o:b adds b.
    Parsed longOne({"in", "-o:" + std::string(1500, 'a'), "-o:b"});
    // The option counts up to its first 1023 characters, its word included.
    EXPECT_TRUE(std::string(longOne.t.outputFile) == std::string(1020, 'a') + "b");
    // The input path is cut to 1023 characters in the same way.
    Parsed longInput({std::string(2000, 'i')});
    EXPECT_EQ(std::string(longInput.t.inputFile).size(), 1023u);
}

TEST(ParseCommandLine, EachLogOptionAppendsTheWholeBlock)
{
    std::string dir = ScratchDir("runlog");
    std::string first = dir + "/first.log";
    std::string second = dir + "/second.log";
    // Text already in the file shows that the log is appended to, not overwritten.
    WriteWholeFile(first, "earlier\n");
    // Each of the two -log options gets its own file, and both files receive the whole argument
    // list, including the arguments that come after that option.
    Parsed p({"board.pkg", "-log:" + first, "-silent", "-log:" + second});
    ASSERT_EQ(p.result, 0);
#ifdef _WIN32
    const std::string n = "\r\n";  // the log is a text file
#else
    const std::string n = "\n";
#endif
    // The expected ending: each argv entry on its own line, a blank line, then the end marker.
    std::string tail = "board.pkg" + n + "-log:" + first + n + "-silent" + n + "-log:" + second + n + n +
                       "<END_OF_OPERATION>" + n;
    std::string firstText = ReadWholeFile(first);
    // rfind with position 0 tests for a prefix: the earlier text, a blank line, the header line, a
    // blank line and the Command Line label.
    EXPECT_EQ(firstText.rfind("earlier\n" + n + "Apx2Vyx v1.39 [August 16, 2017]" + n + n + "Command Line: ", 0), 0u)
        << firstText;
    EXPECT_EQ(firstText.substr(firstText.size() - tail.size()), tail);
    std::string secondText = ReadWholeFile(second);
    // The second log did not exist before, so it begins directly with a line break and the header.
    EXPECT_EQ(secondText.rfind(n + "Apx2Vyx v1.39 [August 16, 2017]" + n, 0), 0u);
    EXPECT_EQ(secondText.substr(secondText.size() - tail.size()), tail);
    // A log that cannot be opened is no failure.
    EXPECT_EQ(Parsed({"in", "-log:" + dir + "/no/such/dir/x.log"}).result, 0);
}

}  // namespace
