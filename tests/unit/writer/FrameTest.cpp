/*
 * Tests for the Vyx writer's frame. One group writes whole files through `WriteFiles` or
 * `WriteOutputFile` and checks the exact text, line ends and failure handling. The other group
 * drives single section writers through `SectionProbe` and reads the text it collects.
 * `FillSmallStackUp` builds the database that most whole-file tests share. Failure cases check
 * both the returned -1 and the text from `GetMessage`, and they check that earlier outputs on disk
 * are left as they were. The progress tests reset two global progress records before each case and
 * again at the end, so no state carries over between tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <vector>

#if !defined(_WIN32)
#include <sys/resource.h>

#include <csignal>
#endif

#include "WriterFixture.h"
#include "progress/ProgressRecord.h"
#include "tests/support/TestPaths.h"
#include "translator/VyxSections.h"

namespace {

// Builds a four-layer database with one wire model and one net that has a single pin. Only TOP and
// CORE have thickness, so the stack-up table lists just those two between its AIR surfaces.
void FillSmallStackUp(CTranslator& db)
{
    // Units 2 come out as "mm" in the header, and side-file coordinates are multiplied by 1000, so
    // the pin at "10 20" is written as 10000 and 20000.
    db.units = 2;
    // Colour 0xFF8000 with alpha 200 becomes the colour row "1 255 128 0 200". CORE sets no alpha,
    // and its row ends in 255.
    CLayer& top = AddLayer(db, 1, "TOP", 1, 0.1);
    top.colour = 0xFF8000;
    top.alpha = 200;
    top.material = "COPPER";
    CLayer& core = AddLayer(db, 2, "CORE", 3, 0.4);
    core.colour = 0x00FF00;
    core.material = "FR4";
    // VIA and DIE get rows in TABLE LAYER and TABLE COLOR, but TABLE STACK-UP leaves them out.
    AddLayer(db, 3, "VIA", 8, 0);
    AddLayer(db, 4, "DIE", 9, 0);
    db.soldermaskTop->name = "SM_TOP";
    db.soldermaskBottom->name = "SM_BOT";
    db.silkscreenTop->name = "SS_TOP";
    db.silkscreenBottom->name = "SS_BOT";
    auto model = std::make_unique<CWireModel>();
    model->name = "W1";
    model->layerKey = "TOP";
    // The diameter is written as the radius 0.012500. Profile 1 gives a four-point model: a step
    // straight up by height1, then a step across by length1.
    model->diameter = 0.025;
    model->profile = 1;
    model->height1 = 0.2;
    model->length1 = 0.05;
    db.wireModels.push_back(std::move(model));
    db.netNames.Add("GND");
    // Pin lists end in a blank. "U1-1" splits into component U1 and pin 1 in the side file.
    db.netPinNames.Add("U1-1 ");
    db.netPinCoords.Add("10 20 U1");
    db.netCount = 1;
}

// With no geometry, every section and table is still written, in a fixed order, and the side file
// holds one row per pin.
TEST(VyxFile, StackUpWithoutObjectsGivesEverySectionInOrder)
{
    CTranslator db;
    FillSmallStackUp(db);
    std::string vyx, side;
    ASSERT_EQ(WriteFiles(db, "writer_frame", vyx, side), 0) << db.GetMessage();
    EXPECT_EQ(vyx, R"(Vyx 2.2.1 mm
# Vyx file produced by Apx2Vyx

TABLE HISTORY
1 Apx2Vyx v1.39 [TIME]

BOOLEAN

TABLE OBJECT
TABLE LAYER
TABLE LAYER_TYPE
TABLE COLOR
TABLE NET
TABLE NET_PINS

WIRE_MODELS

WIRE_MODEL 1
W1 0.012500 4 FORWARD
STEP
HOR 0.0
VER 0.200000
STEP
HOR 0.050000
VER 0.0


GEOMETRIES



COMPONENTS


TABLE OBJECT
1 PIN
2 FINGER
3 VIA
4 SHAPE
5 TRACE
6 WIRE
7 BALL
8 SUBSTRATE
9 DRC_ERROR
10 BOARD
11 SOLDERMASK
12 SILKSCREEN
13 VIA_PLUGS

TABLE LAYER
1 TOP
2 CORE
3 VIA
4 DIE
9 SM_TOP
10 SM_BOT
21 SS_TOP
22 SS_BOT
23 COMPONENT TOP
24 COMPONENT BOTTOM

TABLE LAYER_TYPE
1 CONDUCTOR
2 DIELECTRIC

TABLE STACK-UP
0 UNNAMED SURFACE AIR 0.0 0.0 0 0.0
1 TOP CONDUCTOR COPPER 0.100000 0.0 0 0.0
2 CORE DIELECTRIC FR4 0.400000 0.0 0 0.0
3 UNNAMED SURFACE AIR 0.0 0.0 0 0.0

TABLE COLOR
1 255 128 0 200
2 0 255 0 255
3 255 255 255 255
4 255 255 255 255
9 255 255 255 255
10 255 255 255 255
21 255 255 255 255
22 255 255 255 255
23 0 0 255 128
24 0 0 255 128

TABLE NET
1 GND

TABLE NET_PINS
1 U1-1 

)");
    // Side-file fields are tab-separated: net, component, pin, x, y.
    EXPECT_EQ(side, "GND\tU1\t1\t10000.000000\t20000.000000\n");
}

TEST(VyxFile, BothFilesUseThePlatformsLineEnds)
{
    CTranslator db;
    FillSmallStackUp(db);
    const std::string path = ScratchDir("writer_line_ends") + "/out.Vyx";
    db.silent = true;
    // The side file is written next to the Vyx file, at the same path with ".txt" added.
    ASSERT_EQ(db.WriteOutputFile(path.c_str()), 0);
    for (const std::string& file : {path, path + ".txt"}) {
        const std::string raw = ReadWholeFile(file);
        size_t lines = 0, crlf = 0;
        // Counts every LF, and separately the LFs that directly follow a CR, to tell the two
        // line-end styles apart.
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\n') continue;
            ++lines;
            if (i > 0 && raw[i - 1] == '\r') ++crlf;
        }
        EXPECT_GT(lines, 0u) << file;
#if defined(_WIN32)
        EXPECT_EQ(crlf, lines) << file;
#else
        EXPECT_EQ(crlf, 0u) << file;
#endif
    }
}

TEST(VyxFile, OpenFailuresLeaveTheirMessageAndNoFile)
{
    CTranslator db;
    // Null and empty names fail with the same message. The message is cleared in between so the
    // second check proves the empty name sets it again.
    EXPECT_EQ(db.WriteOutputFile(nullptr), -1);
    EXPECT_STREQ(db.GetMessage(), "Error: Invalid output file name");
    db.message = "";
    EXPECT_EQ(db.WriteOutputFile(""), -1);
    EXPECT_STREQ(db.GetMessage(), "Error: Invalid output file name");

    const std::string dir = ScratchDir("writer_open_error");
    // The parent directory does not exist, so opening fails and no file may appear.
    const std::string path = dir + "/missing/out.Vyx";
    EXPECT_EQ(db.WriteOutputFile(path.c_str()), -1);
    EXPECT_EQ(std::string(db.GetMessage()), "Error: Cannot open file \"" + path + "\" for writing");
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The side file belongs to the result: when its place is taken, nothing is
// written and whatever was there stays.
TEST(VyxFile, SideFileThatCannotBeCreatedFailsTheWholeWrite)
{
    // Runs once with no earlier output and once with an earlier Vyx file that must keep its text.
    for (bool previous : {false, true}) {
        SCOPED_TRACE(previous ? "a previous Vyx file" : "no previous Vyx file");
        CTranslator db;
        FillSmallStackUp(db);
        const std::string dir = ScratchDir("writer_no_side");
        const std::string path = dir + "/out.Vyx";
        if (previous) WriteWholeFile(path, "previous run");
        // A directory sitting at the side file's path makes opening that file fail.
        std::filesystem::create_directory(path + ".txt");  // the side file's name is taken
        db.silent = true;
        EXPECT_EQ(db.WriteOutputFile(path.c_str()), -1);
        EXPECT_EQ(std::string(db.GetMessage()), "Error: Cannot open file \"" + path + ".txt\" for writing");
        // The Vyx file exists afterwards only if it existed before.
        EXPECT_EQ(std::filesystem::exists(path), previous);
        if (previous) {
            EXPECT_EQ(ReadWholeFile(path), "previous run");
        }
        EXPECT_TRUE(std::filesystem::is_directory(path + ".txt"));
        // The entry count shows that no extra file is left behind: just the blocking directory,
        // plus the earlier Vyx file when there was one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), previous ? 2 : 1);
    }
}

// A full disk, as the native build can make one: a file-size limit makes the
// system refuse the writes. Wine reports writes to its view of /dev/full as
// done, so only the native build can see one.
#if !defined(_WIN32)
class FileSizeLimit {
public:
    // Lowers only the soft file-size limit for as long as the object lives. Exceeding that limit
    // then makes writes fail, which stands in for a full disk.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saves both limits so the destructor can restore them exactly.
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignoring SIGXFSZ turns a write past the limit into a failed write instead of a signal
        // that would end the test process.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first and then the old signal handler, reversing the constructor's steps.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_ = {};
    void (*oldHandler_)(int) = nullptr;
};

TEST(VyxFile, WriteErrorLeavesThePreviousOutputs)
{
    const std::string dir = ScratchDir("writer_full_disk");
    const std::string path = dir + "/out.Vyx";
    // Both earlier outputs are written before the limit is applied, so they are complete.
    WriteWholeFile(path, "previous Vyx file");
    WriteWholeFile(path + ".txt", "previous side file");
    CTranslator db;
    FillSmallStackUp(db);
    db.silent = true;
    int result = 0;
    {
        // 100 bytes is less than the Vyx text this database produces, so some write must fail
        // partway.
        FileSizeLimit limit(100);
        result = db.WriteOutputFile(path.c_str());
    }
    EXPECT_EQ(result, -1);
    EXPECT_EQ(std::string(db.GetMessage()), "Error: Cannot write file \"" + path + "\"");
    EXPECT_EQ(ReadWholeFile(path), "previous Vyx file");
    EXPECT_EQ(ReadWholeFile(path + ".txt"), "previous side file");
    // Exactly two entries remain, so no partial or extra files are left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}
#endif

TEST(VyxFile, UnitsWordsAndSideFileFactors)
{
    // The per-unit factors behind these cases are: um 1, mm 1000, cm 10000, mils 25.4 (2 × 25.4 =
    // 50.8) and in 25400.
    struct Case {
        int units;
        const char* word;
        const char* x;  // the side file's x for a coordinate of 2.0, grid 1
    } cases[] = {
        {1, "um", "2.000000"},   {2, "mm", "2000.000000"}, {3, "cm", "20000.000000"},
        {4, "mils", "50.800000"}, {5, "in", "50800.000000"}, {0, "um", "2.000000"},
        {7, "um", "2.000000"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CTranslator::UnitsName(c.units), c.word) << c.units;
        CTranslator db;
        db.units = c.units;
        db.netNames.Add("N");
        db.netPinNames.Add("U1-7 ");
        db.netPinCoords.Add("2.0 4 U9");
        db.netCount = 1;
        std::string vyx, side;
        ASSERT_EQ(WriteFiles(db, "writer_units", vyx, side), 0);
        EXPECT_EQ(vyx.substr(0, vyx.find('\n')), std::string("Vyx 2.2.1 ") + c.word);
        // "N\tU1\t7\t" is 7 characters long, so searching for a tab from index 7 finds the tab
        // that ends the x field.
        EXPECT_EQ(side.substr(0, side.find('\t', 7)), std::string("N\tU1\t7\t") + c.x) << c.units;
    }
}

TEST(VyxFile, SideFileTakesNamesFromThePinOrItsCoordinates)
{
    CTranslator db;
    // Side-file coordinates are divided by the grid. With these units "100 200" becomes 50 and
    // 100.
    db.grid = 2;
    db.netNames.Add("A");
    // In these rows, a name that splits at dashes into exactly two non-empty fields gives the
    // component and the pin. Any other name is kept whole and takes the component from its
    // coordinate triple, for example GND7 with U3 and -X with U6.
    db.netPinNames.Add("U1-7 GND7 A-B-C -X U2--5 ");
    db.netPinCoords.Add("100 200 U9 1.5 2 U3 4 6 U5 8 10 U6 12 14 U7");
    db.netNames.Add("B");
    db.netPinNames.Add("P1 P2 ");
    // A pin with no coordinate triple gets 0 0 and an empty component.
    db.netPinCoords.Add("2 2");  // the second pin has no coordinates
    db.netCount = 2;
    std::string vyx, side;
    ASSERT_EQ(WriteFiles(db, "writer_side", vyx, side), 0);
    EXPECT_EQ(side,
              "A\tU1\t7\t50.000000\t100.000000\n"
              "A\tU3\tGND7\t0.750000\t1.000000\n"
              "A\tU5\tA-B-C\t2.000000\t3.000000\n"
              "A\tU6\t-X\t4.000000\t5.000000\n"
              "A\tU2\t5\t6.000000\t7.000000\n"  // empty fields between dashes drop out
              "B\t\tP1\t1.000000\t1.000000\n"
              "B\t\tP2\t0.000000\t0.000000\n");
}

// A NET_PINS row longer than 1014 characters is cut back to the last whole pin name and "..." is
// appended. A row with no blank to cut at keeps only "...".
TEST(VyxFile, NetPinsRowIsCutBackToAWholePinName)
{
    // Pin names of 9 characters and a blank: 1014 characters end in a blank.
    std::string exact;
    while (exact.size() < 1010) exact += "PIN" + std::to_string(100000 + exact.size()).substr(0, 6) + " ";
    // The loop builds 101 names of 10 characters each, 1010 in all. "ABC " brings the total to
    // exactly 1014.
    exact = exact.substr(0, 1010) + "ABC ";
    ASSERT_EQ(exact.size(), 1014u);
    // One character over the limit: "D" is dropped whole and "..." follows the full 1014
    // characters.
    const std::string longer = exact + "D";  // 1015: the last name is cut off whole
    const std::string noBlank(1015, 'x');

    CTranslator db;
    for (const std::string* pins : std::vector<const std::string*>{&exact, &longer, &noBlank}) {
        db.netNames.Add("N");
        db.netPinNames.Add(pins->c_str());
        db.netPinCoords.Add("");
        ++db.netCount;
    }
    SectionProbe probe(db);
    WriteVyxClosingTables(probe.state);
    const std::string rows = TableRows(probe.Text(), "TABLE NET_PINS");
    // Each net gets its own row, numbered 1 to 3 in the order it was added.
    EXPECT_EQ(rows, "1 " + exact + "\n" + "2 " + exact + "...\n" + "3 ...\n");
}

// Z(k) is the height at the boundary below layer k. Top-down stacks start from the total thickness
// and subtract; bottom-up stacks start at 0 and add.
TEST(VyxFile, ZStackRunsFromTheFirstLayerDownOrUp)
{
    struct Case {
        bool topDown;
        double z[4];
        double layer2[2];  // the range of layer 2, smaller first
    } cases[] = {{true, {6, 5, 3, 0}, {3, 5}}, {false, {0, 1, 3, 6}, {1, 3}}};
    for (const Case& c : cases) {
        CTranslator db;
        db.topDown = c.topDown;
        AddLayer(db, 1, "A", 1, 1);
        AddLayer(db, 2, "B", 3, 2);
        AddLayer(db, 3, "C", 1, 3);
        SectionProbe probe(db);
        for (int k = 0; k <= 3; ++k) EXPECT_DOUBLE_EQ(probe.state.Z(k), c.z[k]) << c.topDown << k;
        // Layer numbers outside 1..B use the nearest end of the stack.
        EXPECT_DOUBLE_EQ(probe.state.Z(-5), c.z[0]);
        EXPECT_DOUBLE_EQ(probe.state.Z(99), c.z[3]);
        double low, high;
        probe.state.LayerRange(2, low, high);
        EXPECT_DOUBLE_EQ(low, c.layer2[0]);
        EXPECT_DOUBLE_EQ(high, c.layer2[1]);
        // Layer 0 sits at the first end of the stack, so its range shrinks to the single value
        // z[0].
        probe.state.LayerRange(0, low, high);
        EXPECT_DOUBLE_EQ(low, c.z[0]);
        EXPECT_DOUBLE_EQ(high, c.z[0]);
        // The extreme int values must clamp to the ends without overflow.
        probe.state.LayerRange(-2147483647 - 1, low, high);
        EXPECT_DOUBLE_EQ(high, c.z[0]);
        probe.state.LayerRange(2147483647, low, high);
        EXPECT_DOUBLE_EQ(low, c.z[3]);
        // The sign flips wire and die heights in bottom-up stacks.
        EXPECT_EQ(probe.state.sign, c.topDown ? 1.0 : -1.0);
    }
}

// Each extraction becomes a numbered BOOL entry. A named extraction gives a SIZE line with the
// expansion and a net number. An unnamed one gives a CLIP polygon. A nonzero circz adds an Arc
// Recovery entry last.
TEST(VyxFile, BooleanEntriesForNamesWindowsAndArcRecovery)
{
    CTranslator db;
    db.expansion = 0.25;
    db.netNames.Add("VCC");
    db.netNames.Add("GND");
    // With the name "GND" added twice, the extraction takes the first match, net 2.
    db.netNames.Add("GND");
    db.netCount = 3;
    db.extractions.push_back(std::make_unique<CExtraction>("GND"));
    // Name matching is case-sensitive: "gnd" finds no net and is written as NET 0.
    db.extractions.push_back(std::make_unique<CExtraction>("gnd"));
    auto window = std::make_unique<CExtraction>("");
    for (XY p : {XY{0, 0}, XY{4, 0}, XY{4, 3}, XY{0, 3}}) window->AddPoint(CPoint2D(p.x, p.y));
    db.extractions.push_back(std::move(window));
    db.circz = 0.5;
    SectionProbe probe(db);
    WriteVyxBooleans(probe.state);
    EXPECT_EQ(probe.Text(),
              "\nBOOLEAN\n"
              "\nBOOL 1 Apx2Vyx Extraction 1\nSIZE 0.250000 NET 2\n"
              "\nBOOL 2 Apx2Vyx Extraction 2\nSIZE 0.250000 NET 0\n"
              "\nBOOL 3 Apx2Vyx Extraction 3\nCLIP 4\n"
              "0.000000 0.000000\n4.000000 0.000000\n4.000000 3.000000\n0.000000 3.000000\n"
              "BOOL 4 Arc Recovery\nARCS 0.500000\n");

    struct Case {
        double circz;
        const char* text;
    } arcCases[] = {
        {0, "\nBOOLEAN\n"},
        {1e-8, "\nBOOLEAN\n"},
        {-1e-8, "\nBOOLEAN\n"},
        {-0.25, "\nBOOLEAN\nBOOL 1 Arc Recovery\nARCS -0.250000\n"},
    };
    for (const Case& c : arcCases) {
        CTranslator empty;
        empty.circz = c.circz;
        SectionProbe arcs(empty);
        WriteVyxBooleans(arcs.state);
        EXPECT_EQ(arcs.Text(), c.text) << c.circz;
    }
}

// Profile 2 adds a third step. Its VER is height2 − height1 = 0.25 − 0.3 = −0.05. The bottom-up
// stack does not change any sign in the model.
TEST(VyxFile, WireModelsOfBothProfilesIgnoreTheStackingSign)
{
    CTranslator db;
    db.topDown = false;
    for (int profile : {1, 2}) {
        auto model = std::make_unique<CWireModel>();
        model->name = profile == 1 ? "PLAIN" : "JEDEC";
        model->diameter = 0.03;
        model->profile = profile;
        model->height1 = 0.3;
        model->length1 = 0.1;
        model->height2 = 0.25;
        model->length2 = 1.0;
        db.wireModels.push_back(std::move(model));
    }
    SectionProbe probe(db);
    WriteVyxWireModels(probe.state);
    EXPECT_EQ(probe.Text(),
              "\nWIRE_MODELS\n\n"
              "WIRE_MODEL 1\nPLAIN 0.015000 4 FORWARD\nSTEP\nHOR 0.0\nVER 0.300000\nSTEP\n"
              "HOR 0.100000\nVER 0.0\n"
              "WIRE_MODEL 2\nJEDEC 0.015000 5 FORWARD\nSTEP\nHOR 0.0\nVER 0.300000\nSTEP\n"
              "HOR 0.100000\nVER -0.050000\nSTEP\nHOR 1.000000\nVER 0.0\n\n");
}

// Only the first dielectric set that has polygons becomes the boundary. Set 1 is empty, set 2 is
// written with both its polygon and its circle, and set 3 is skipped.
TEST(VyxFile, BoundariesTakeTheFirstFilledDielectricSetOnly)
{
    CTranslator db;
    AddStackOfSix(db);
    db.dielectricMode = 1;
    db.CreateDielectricSets();
    AddSet(*db.dielectricSets, 1, 0, {});
    CShapeSet& second = AddSet(*db.dielectricSets, 2, 0, {{0, 0}, {10, 0}, {10, 5}});
    second.AddPolygon(std::make_unique<CPolygon>(CPoint2D(3, 2), 0.5, 0));
    AddSet(*db.dielectricSets, 3, 0, {{1, 1}, {2, 2}, {3, 1}});
    SectionProbe probe(db);
    WriteVyxBoundaries(probe.state);
    EXPECT_EQ(probe.Text(),
              "BOUNDARIES\n\nBOUNDARY\nTYPE DIELECTRIC\nCOUNT 2\n2DPG 3\n"
              "0.000000 0.000000\n10.000000 0.000000\n10.000000 5.000000\n"
              "2DCR 3.000000 2.000000 0.500000\n");

    // No filled set, or no dielectric mode: no block at all.
    CTranslator none;
    AddStackOfSix(none);
    none.dielectricMode = 1;
    none.CreateDielectricSets();
    // With only an empty set there is nothing to write, not even the BOUNDARIES heading.
    AddSet(*none.dielectricSets, 1, 0, {});
    SectionProbe empty(none);
    WriteVyxBoundaries(empty.state);
    EXPECT_EQ(empty.Text(), "");
}

// Each colour is split as colour/65536, (colour/256)%256 and colour%256. Alpha comes from the
// layer and is 255 when not set.
TEST(VyxFile, ColourTableSplitsTheColourIntoBytes)
{
    CTranslator db;
    AddLayer(db, 1, "A", 1, 0).colour = 0x123456;
    CLayer& b = AddLayer(db, 2, "B", 1, 0);
    b.colour = 0;
    b.alpha = 0;
    // Truncating division gives -65794/65536 = -1, -65794/256 = -257 with -257%256 = -1, and
    // -65794%256 = -2.
    AddLayer(db, 3, "C", 1, 0).colour = -65794;  // a negative value divides toward zero
    SectionProbe probe(db);
    WriteVyxClosingTables(probe.state);
    EXPECT_EQ(TableRows(probe.Text(), "TABLE COLOR"), "1 18 52 86 255\n2 0 0 0 0\n3 -1 -1 -2 255\n");
}

// Truncated percent, capped at 100. A total of 0 counts as finished. The extreme values must not
// overflow.
TEST(VyxProgress, PercentIsTheWholePartOfCounterOverTotal)
{
    struct Case {
        int counter;
        int total;
        unsigned int percent;
    } cases[] = {
        {0, 3, 0},     {1, 3, 33},    {2, 3, 66},         {3, 3, 100},
        {7, 3, 100},   {0, 0, 100},   {5, 0, 100},        {2147483647, 1, 100},
        {1, 2147483647, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CVyxWriteState::PercentOf(c.counter, c.total), c.percent) << c.counter << "/" << c.total;
}

}  // namespace

namespace {

// silent together with tcpInfoGiven reports to the job-scope record, and neither reports to the
// dialog record. Either one alone reports nothing.
TEST(VyxProgress, WriterReportsToTheRecordTheOptionsChoose)
{
    struct Case {
        bool silent;
        bool tcpInfo;
        CProgressRecord* chosen;  // nullptr: no progress at all
    } cases[] = {
        {true, true, &g_jobScopeProgress},
        {false, false, &g_dialogProgress},
        {true, false, nullptr},
        {false, true, nullptr},
    };
    for (const Case& c : cases) {
        // Both records are global, so each case starts them from a fresh value.
        g_jobScopeProgress = CProgressRecord();
        g_dialogProgress = CProgressRecord();
        CTranslator db;
        AddStackOfSix(db);
        // Three net shapes give the writer counted work, so a chosen record ends at 100 percent.
        for (int i = 0; i < 3; ++i) AddSet(db.netShapes, 1, 1, {{0, 0}, {1, 0}, {1, 1}});
        db.silent = c.silent;
        db.tcpInfoGiven = c.tcpInfo;
        const std::string path = ScratchDir("writer_progress") + "/out.Vyx";
        ASSERT_EQ(db.WriteOutputFile(path.c_str()), 0);
        for (CProgressRecord* record : {&g_jobScopeProgress, &g_dialogProgress}) {
            if (record == c.chosen) {
                EXPECT_STREQ(record->phaseText, "Building 3D database...");
                EXPECT_EQ(record->phaseCount, 1);
                EXPECT_EQ(record->percent, 100);
            } else {
                EXPECT_EQ(record->phaseCount, 0) << c.silent << c.tcpInfo;
                EXPECT_EQ(record->percent, 0);
            }
        }
    }
    // Leaves the global records cleared for any later test.
    g_jobScopeProgress = CProgressRecord();
    g_dialogProgress = CProgressRecord();
}

}  // namespace
