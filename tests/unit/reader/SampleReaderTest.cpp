// The shipped sample layout reads completely, in both dielectric modes that
// read something from it.
#include "ReaderFixture.h"

namespace {

using SampleReader = ReaderFixture;

// Mode 2 is the mode in which a B_PROFILE block is stored, and CreateDielectricSets has to run
// before the read for anything to be kept; the layout comes from the source tree through
// SourcePath rather than from a scratch file.
TEST_F(SampleReader, EverySectionOfTheSampleArrives)
{
    t.dielectricMode = 2;
    t.CreateDielectricSets();
    ASSERT_EQ(t.ReadInputFile(SourcePath("examples/sample.pkg").c_str()), 0) << t.GetMessage();

    EXPECT_EQ(t.units, 1);
    EXPECT_DOUBLE_EQ(t.grid, 1000.0);
    // As in the stackup tests, E_LAYERS appends VIA and DIE entries after the layers in the file,
    // which accounts for six positions with the DIE entry last.
    ASSERT_EQ(t.GetLayerCount(), 6);
    EXPECT_STREQ(t.GetLayer(5)->name.GetString(), "DIE");
    EXPECT_EQ(t.GetLayer(2)->alpha, 0x80);
    EXPECT_EQ(t.soldermaskTop->number, 21);
    EXPECT_EQ(t.soldermaskBottom->number, 22);
    EXPECT_EQ(t.silkscreenTop->number, 12);
    EXPECT_EQ(t.wireModels.size(), 2u);
    EXPECT_EQ(t.wireModels[1]->profile, 2);
    EXPECT_EQ(t.GetPadstackCount(), 5);
    EXPECT_STREQ(t.GetPadstack(3)->GetPad(0)->shape.GetString(), "P");
    EXPECT_STREQ(t.GetDie().name.GetString(), "DEMO_DIE");

    EXPECT_EQ(t.GetNetCount(), 3);
    // Every pin is followed by one space, hence the trailing blank.
    EXPECT_STREQ(t.GetNetPins(1), "C1-2 A2 ");
    EXPECT_EQ(t.GetNetShapeSetCount(), 2);
    EXPECT_EQ(t.GetNetShapeSet(1)->GetCount(), 2);
    EXPECT_EQ(t.GetPathCount(), 2);
    EXPECT_EQ(t.GetViaCount(), 3);
    EXPECT_DOUBLE_EQ(t.GetVia(0)->diameter, 200.0);
    EXPECT_EQ(t.GetWireCount(), 2);
    EXPECT_DOUBLE_EQ(t.GetWire(1)->GetEnd2().x, 4800.0);
    EXPECT_EQ(t.GetSoldermaskSetCount(), 1);
    EXPECT_EQ(t.GetSilkscreenSetCount(), 1);
    EXPECT_EQ(t.GetSilkscreenSet(0)->GetCount(), 2);

    ASSERT_EQ(t.GetComponentCount(), 2);
    EXPECT_EQ(t.GetComponent(0)->GetPinCount(), 2);
    EXPECT_EQ(t.GetComponent(0)->GetAttributeCount(), 3);
    EXPECT_DOUBLE_EQ(t.GetComponent(0)->height, 500.0);
    EXPECT_EQ(t.GetTotalPinCount(), 5);
    EXPECT_TRUE(t.GetComponent(1)->mirror);
    EXPECT_EQ(t.extractions.size(), 3u);
    EXPECT_DOUBLE_EQ(t.expansion, 50.0);
    EXPECT_NE(t.FindCompDef("CAP0402"), nullptr);
    ASSERT_NE(t.FindPinShape(5), nullptr);
    EXPECT_EQ(t.FindPinShape(5)->GetCount(), 2);

    // There is one dielectric set per layer position, the same six as the layer list.
    ASSERT_EQ(t.GetDielectricSetCount(), 6);
    EXPECT_EQ(t.GetDielectricSet(1)->layer, 2);
    EXPECT_EQ(t.GetDielectricSet(1)->GetCount(), 1);
}

TEST_F(SampleReader, RectangleModeBoundsTheSampleNets)
{
    // Mode 1 needs a dielectricValues list, and a single value widens every side by that amount.
    // So bounds of 0,0 to 6000,5200 become the -100,-100 to 6100,5300 checked below.
    t.dielectricMode = 1;
    t.CreateDielectricSets();
    t.dielectricValues = std::make_unique<CStrList>();
    t.dielectricValues->Add("100");
    ASSERT_EQ(t.ReadInputFile(SourcePath("examples/sample.pkg").c_str()), 0) << t.GetMessage();
    ASSERT_EQ(t.GetDielectricSetCount(), 6);
    const CPolygon* rect = t.GetDielectricSet(1)->GetPolygon(0);
    ASSERT_NE(rect, nullptr);
    // The first polygon of each set and the vias decide the box: the GND
    // group's second polygon, which reaches y 6000, does not count.
    EXPECT_DOUBLE_EQ(rect->GetPoint(0)->x, -100.0);
    EXPECT_DOUBLE_EQ(rect->GetPoint(0)->y, -100.0);
    EXPECT_DOUBLE_EQ(rect->GetPoint(2)->x, 6100.0);
    EXPECT_DOUBLE_EQ(rect->GetPoint(2)->y, 5300.0);
}

}  // namespace
