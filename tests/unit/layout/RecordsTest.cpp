/*
 * Tests of the records the translator builds: pads, pins, padstacks, paths, wires, components,
 * shape sets, vias, layers, wire models, dies and extraction windows. They check default field
 * values, wire ends that alternate as points are added, component attributes stored as name and
 * value pairs, owned elements whose addresses do not change as more are added, out-of-range
 * indexes that give null or an empty optional, and how each record fills a CBox, with the 1e12 and
 * -1e12 sentinel when there is nothing to contain.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ExpectBox.h"
#include "translator/CComponent.h"
#include "translator/CDie.h"
#include "translator/CExtraction.h"
#include "translator/CLayer.h"
#include "translator/CPad.h"
#include "translator/CPadstack.h"
#include "translator/CPath.h"
#include "translator/CPin.h"
#include "translator/CShapeSet.h"
#include "translator/CVia.h"
#include "translator/CWire.h"
#include "translator/CWireModel.h"

namespace {

// The box GetBox leaves when a record has nothing to contain.
void ExpectEmpty(const CBox& box) { ExpectBox(box, 1e12, 1e12, -1e12, -1e12); }

// An axis-aligned rectangle from (x0,y0) to (x1,y1), returned as an owned pointer so that
// AddPolygon can take it.
std::unique_ptr<CPolygon> Square(double x0, double y0, double x1, double y1)
{
    auto polygon = std::make_unique<CPolygon>();
    polygon->AddPoint(CPoint2D(x0, y0));
    polygon->AddPoint(CPoint2D(x1, y0));
    polygon->AddPoint(CPoint2D(x1, y1));
    polygon->AddPoint(CPoint2D(x0, y1));
    return polygon;
}

TEST(Records, NewRecordsHoldTheirDefaults)
{
    CPad pad;
    // A new pad's shape string starts as "C", and every size and id starts at zero.
    EXPECT_STREQ(pad.shape.GetString(), "C");
    EXPECT_EQ(pad.sides, 0);
    EXPECT_EQ(pad.layer, 0);
    EXPECT_EQ(pad.width, 0.0);
    EXPECT_EQ(pad.height, 0.0);
    EXPECT_EQ(pad.size3, 0.0);
    EXPECT_EQ(pad.pinShapeId, 0);

    CPin pin;
    // A new pin starts at net -1, while wires, shape sets and vias start at net 0.
    EXPECT_EQ(pin.net, -1);
    EXPECT_EQ(pin.padstack, nullptr);
    EXPECT_FALSE(pin.mirror);

    CPadstack padstack;
    EXPECT_EQ(padstack.id, -1);
    EXPECT_EQ(padstack.GetPadCount(), 0);

    CPath path;
    // A path starts with end style 1 and width 0.
    EXPECT_EQ(path.endStyle, 1);
    EXPECT_EQ(path.GetEndStyle(), 1);
    EXPECT_EQ(path.GetWidth(), 0.0);

    CWire wire;
    // nextEnd true means the next AddPoint writes end 1.
    EXPECT_TRUE(wire.nextEnd);
    EXPECT_EQ(wire.GetEnd1().x, 0.0);
    EXPECT_EQ(wire.GetEnd2().y, 0.0);
    EXPECT_EQ(wire.net, 0);

    CComponent component;
    EXPECT_EQ(component.side, 0);
    // A component's extent starts as the empty box sentinel.
    ExpectEmpty(component.extent);
    EXPECT_EQ(component.rotation, 0.0);
    EXPECT_FALSE(component.mirror);
    EXPECT_EQ(component.height, 0.0);
    EXPECT_EQ(component.GetPinCount(), 0);
    EXPECT_EQ(component.GetAttributeCount(), 0);

    CShapeSet set;
    EXPECT_EQ(set.net, 0);
    EXPECT_EQ(set.layer, 0);

    CVia via;
    EXPECT_EQ(via.padstack, nullptr);
    EXPECT_EQ(via.net, 0);

    CLayer layer;
    EXPECT_TRUE(layer.name.IsEmpty());
    EXPECT_TRUE(layer.material.IsEmpty());
    EXPECT_EQ(layer.number, 0);
    EXPECT_EQ(layer.thickness, 0.0);

    CWireModel model;
    EXPECT_TRUE(model.layerKey.IsEmpty());
    EXPECT_EQ(model.height2, 0.0);
    EXPECT_EQ(model.length2, 0.0);

    CDie die;
    EXPECT_TRUE(die.name.IsEmpty());
    EXPECT_EQ(die.layer, 0);
    EXPECT_EQ(die.x2, 0.0);
}

TEST(Records, WireEndsAlternate)
{
    CWire wire;
    // The ends alternate: the first point sets end 1, the second sets end 2, and the third
    // overwrites end 1 again, flipping nextEnd each time.
    wire.AddPoint(CPoint2D(1, 1));
    EXPECT_FALSE(wire.nextEnd);
    EXPECT_EQ(wire.GetEnd1().x, 1.0);
    wire.AddPoint(CPoint2D(2, 2));
    EXPECT_TRUE(wire.nextEnd);
    wire.AddPoint(CPoint2D(3, 3));
    EXPECT_EQ(wire.GetEnd1().x, 3.0);
    EXPECT_EQ(wire.GetEnd1().y, 3.0);
    EXPECT_EQ(wire.GetEnd2().x, 2.0);
    EXPECT_EQ(wire.GetEnd2().y, 2.0);
    EXPECT_FALSE(wire.nextEnd);
}

TEST(Records, ComponentAttributesArePairs)
{
    CComponent component;
    component.AddAttribute("a", "1");
    component.AddAttribute("b", "two words");
    EXPECT_EQ(component.GetAttributeCount(), 2);
    // Each attribute takes two entries in the underlying list, name then value, so two attributes
    // make four.
    EXPECT_EQ(component.attributes.GetCount(), 4);

    CStr name = "keep";
    CStr value = "these";
    // GetAttribute fills name and value by attribute index, not list index, and returns true.
    ASSERT_TRUE(component.GetAttribute(1, name, value));
    EXPECT_STREQ(name.GetString(), "b");
    EXPECT_STREQ(value.GetString(), "two words");
    ASSERT_TRUE(component.GetAttribute(0, name, value));
    EXPECT_STREQ(name.GetString(), "a");
    EXPECT_STREQ(value.GetString(), "1");

    // Out-of-range indexes return false and leave both outputs as they were.
    for (int index : {2, -1}) {
        CStr n = "keep";
        CStr v = "these";
        EXPECT_FALSE(component.GetAttribute(index, n, v)) << index;
        EXPECT_STREQ(n.GetString(), "keep");
        EXPECT_STREQ(v.GetString(), "these");
    }
}

TEST(Records, OwnedElementsStayPutAndIndexesOutsideGiveNothing)
{
    CComponent component;
    // AddPin takes ownership and returns the stored pointer, which must stay the same through 100
    // more pins.
    CPin* first = component.AddPin(std::make_unique<CPin>());
    first->name = "A1";
    for (int i = 0; i < 100; ++i) component.AddPin(std::make_unique<CPin>());
    EXPECT_EQ(component.GetPin(0), first);
    EXPECT_STREQ(component.GetPin(0)->name.GetString(), "A1");
    EXPECT_EQ(component.GetPinCount(), 101);

    CPadstack padstack;
    CPad* pad = padstack.AddPad(std::make_unique<CPad>());
    EXPECT_EQ(padstack.GetPad(0), pad);

    CShapeSet set;
    CPolygon* polygon = set.AddPolygon(Square(0, 0, 1, 1));
    EXPECT_EQ(set.GetPolygon(0), polygon);

    CPath path;
    path.AddPoint(CPoint2D(4, 5));
    // CPath::GetPoint returns an optional value rather than a pointer.
    ASSERT_TRUE(path.GetPoint(0).has_value());
    EXPECT_EQ(path.GetPoint(0)->y, 5.0);

    CExtraction window("");
    window.AddPoint(CPoint2D(1, 2));
    ASSERT_NE(window.GetPoint(0), nullptr);
    EXPECT_EQ(window.GetPoint(0)->y, 2.0);

    // Below 0 and at the count: nothing.
    EXPECT_EQ(component.GetPin(-1), nullptr);
    // An index equal to the count is past the end.
    EXPECT_EQ(component.GetPin(component.GetPinCount()), nullptr);
    EXPECT_EQ(padstack.GetPad(-1), nullptr);
    EXPECT_EQ(padstack.GetPad(padstack.GetPadCount()), nullptr);
    EXPECT_EQ(set.GetPolygon(-1), nullptr);
    EXPECT_EQ(set.GetPolygon(set.GetCount()), nullptr);
    EXPECT_FALSE(path.GetPoint(-1).has_value());
    EXPECT_FALSE(path.GetPoint(path.GetCount()).has_value());
    EXPECT_EQ(window.GetPoint(-1), nullptr);
    EXPECT_EQ(window.GetPoint(window.GetCount()), nullptr);
}

TEST(Records, ShapeSetBoxIsTheFirstPolygonsAlone)
{
    CShapeSet set;
    CBox box;
    set.GetBox(box);
    ExpectEmpty(box);

    set.AddPolygon(Square(0, 0, 1, 1));
    set.AddPolygon(Square(5, 5, 6, 6));
    // Only the first polygon counts, so the square at (5,5) does not widen the box.
    set.GetBox(box);
    ExpectBox(box, 0, 0, 1, 1);

    CShapeSet circles;
    circles.AddPolygon(std::make_unique<CPolygon>(CPoint2D(1, 2), 0.5, 8));
    circles.GetBox(box);
    // A circle polygon gives its centre plus or minus the radius.
    ExpectBox(box, 0.5, 1.5, 1.5, 2.5);
}

TEST(Records, PadPadstackAndPinBoxes)
{
    CPad pad;
    pad.width = 2;
    pad.height = 1;
    CBox box;
    pad.GetBox(box);
    // A pad's box is centred on the origin: width 2 and height 1 give x -1..1 and y -0.5..0.5.
    ExpectBox(box, -1, -0.5, 1, 0.5);

    CPadstack padstack;
    padstack.GetBox(box);
    ExpectEmpty(box);
    padstack.AddPad(std::make_unique<CPad>(pad));
    auto tall = std::make_unique<CPad>();
    tall->width = 1;
    tall->height = 4;
    padstack.AddPad(std::move(tall));
    padstack.GetBox(box);
    // The padstack box is the union of its pads: x -1..1 from the wide pad and y -2..2 from the
    // tall one.
    ExpectBox(box, -1, -2, 1, 2);

    CPin pin;
    pin.position = CPoint2D(10, 20);
    pin.rotation = 90;  // not applied
    pin.mirror = true;  // not applied
    pin.GetBox(box);
    // A pin without a padstack has no box.
    ExpectEmpty(box);
    pin.padstack = &padstack;
    pin.GetBox(box);
    // The padstack box is shifted by the pin position: (10,20) plus x -1..1 and y -2..2.
    ExpectBox(box, 9, 18, 11, 22);
}

TEST(Records, ViaAndPathBoxes)
{
    CVia via;
    via.SetPosition(CPoint2D(10, 20));
    via.diameter = 4;
    EXPECT_EQ(via.GetPosition().x, 10.0);
    EXPECT_EQ(via.GetDiameter(), 4.0);
    CBox box;
    via.GetBox(box);
    // A via's box is its position plus or minus half the diameter, so diameter 4 gives a margin of
    // 2.
    ExpectBox(box, 8, 18, 12, 22);

    CPath path;
    path.GetBox(box);
    ExpectEmpty(box);
    path.AddPoint(CPoint2D(0, 0));
    path.AddPoint(CPoint2D(10, 5));
    path.SetWidth(1);
    path.GetBox(box);
    // The box of the points is widened by the full width on every side: width 1 turns x 0..10 and
    // y 0..5 into x -1..11 and y -1..6.
    ExpectBox(box, -1, -1, 11, 6);
    EXPECT_FALSE(path.GetPoint(path.GetCount()).has_value());
}

TEST(Records, PathAddingItsOwnPointIsSafe)
{
    CPath path;
    path.AddPoint(CPoint2D(3, 4));
    // The argument is an element of the path's own points vector, and all 201 points must still
    // hold y 4 as the vector grows.
    for (int i = 0; i < 200; ++i) path.AddPoint(path.points[static_cast<size_t>(i)]);
    ASSERT_EQ(path.GetCount(), 201);
    for (int i = 0; i < path.GetCount(); ++i) EXPECT_EQ(path.GetPoint(i)->y, 4.0) << i;
}

TEST(Records, ExtractionNameAndWindow)
{
    CExtraction byName("GND");
    EXPECT_STREQ(byName.GetName(), "GND");
    EXPECT_EQ(byName.GetCount(), 0);

    CExtraction clip("");
    EXPECT_STREQ(clip.GetName(), "");
    EXPECT_EQ(clip.GetPoint(0), nullptr);
    clip.AddPoint(CPoint2D(0, 0));
    clip.AddPoint(CPoint2D(3, 4));
    EXPECT_EQ(clip.GetCount(), 2);
    // The points are kept in the window member, whose count matches GetCount.
    EXPECT_EQ(clip.window.GetCount(), 2);
    EXPECT_EQ(clip.GetPoint(1)->x, 3.0);
}

}  // namespace
