#include <gtest/gtest.h>

#include "model/ElementCollection.h"
#include "model/ElementSnapshot.h"
#include "model/HashTable.h"
#include "platform/Error.h"

using namespace quillstone;

namespace {
ElementPtr box(ElementCollection& list, const std::string& key, int x1, int y1, int x2, int y2, int type = 2) {
    auto e = list.Add(key);
    e->SetProperty("TYPE", std::to_string(type));
    e->SetX1(x1);
    e->SetY1(y1);
    e->SetX2(x2);
    e->SetY2(y2);
    return e;
}
} // namespace

TEST(ElementClass, GeometryLivesInTheBag) {
    ElementClass e("E");
    e.SetX1(15);
    EXPECT_EQ(e.GetProperty("X1"), "15");
    e.SetY1(0);
    e.SetX2(30);
    e.SetY2(10);
    EXPECT_TRUE(e.IntersectsRect(qRect{16, 1, 20, 5}));
    EXPECT_FALSE(e.IntersectsRect(qRect{10, 1, 15, 5})); // ends at the left edge
    // Lower-case name: the bag entry changes, the cached bounds do not.
    EXPECT_TRUE(e.SetProperty("x1", "20"));
    EXPECT_EQ(e.X1(), 20);
    EXPECT_EQ(e.Bounds().Left, 15);
}

TEST(ElementClass, NonNumericGeometry) {
    ElementClass e("E");
    e.SetX1(7);
    EXPECT_FALSE(e.SetProperty("X1", "abc"));
    EXPECT_EQ(e.GetProperty("X1"), "abc");
    EXPECT_EQ(e.Bounds().Left, 7);
    EXPECT_THROW(e.X1(), Error);
    EXPECT_TRUE(e.SetProperty("X2", "2.5"));
    EXPECT_EQ(e.Bounds().Right, 2); // halves go to even
    // Hosts read the box without an exception: nothing while a coordinate is not a number.
    EXPECT_FALSE(e.Box().has_value());
    e.SetProperty("X1", "3");
    e.SetProperty("Y2", "40");
    const auto box = e.Box();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Left, 3);
    EXPECT_EQ(box->Top, 0) << "an absent coordinate reads as 0";
    EXPECT_EQ(box->Right, 2);
    EXPECT_EQ(box->Bottom, 40);
}

TEST(ElementClass, AMoveWritesTheCoordinateTextsThatEveryReaderSees) {
    ElementClass e("E");
    e.SetProperty("Y1", "10.0");
    e.SetY2(20);
    EXPECT_EQ(e.Y1(), 10);
    // A move leaves the bag's settings as they were: no other setting is read again.
    const uint64_t revision = e.Properties()->revision();
    e.SetY1(10); // the same number, written as the element writes numbers
    EXPECT_EQ(e.GetProperty("Y1"), "10");
    e.SetY1(35);
    e.SetY2(-4);
    EXPECT_EQ(e.Properties()->revision(), revision);
    EXPECT_EQ(e.GetProperty("Y1"), "35");
    EXPECT_EQ(e.GetProperties()->GetProperty("Y2"), "-4");
    EXPECT_EQ(e.Y1(), 35);
    EXPECT_EQ(e.Box()->Bottom, -4);
    EXPECT_EQ(e.Bounds().Top, 35);
    EXPECT_EQ(e.snapshot().Y1, 35);

    // Texts changed any other way are read again: through the bag, its live list, a whole state.
    e.SetProperty("y1", "12");
    EXPECT_EQ(e.Y1(), 12);
    auto items = e.Properties()->GetItems();
    items->Item("Y2")->SetValue("50");
    EXPECT_EQ(e.Y2(), 50);
    e.SetY2(51);
    EXPECT_EQ(items->Item("Y2")->Value(), "51");
    items->Item("Y2")->SetValue("60"); // behind the element's back: the revision stays
    e.SetY2(51);
    EXPECT_EQ(e.GetProperty("Y2"), "51");
    EXPECT_EQ(e.Y2(), 51);
    e.SetProperty("Y1", "abc");
    EXPECT_THROW(e.Y1(), Error);
    EXPECT_FALSE(e.Box().has_value());
    e.SetY1(8); // a coordinate that was no number becomes one
    EXPECT_EQ(e.GetProperty("Y1"), "8");
    EXPECT_EQ(e.Y1(), 8);
    e.assignProperties({{"Y1", "7"}, {"X2", "9"}});
    EXPECT_EQ(e.Y1(), 7);
    EXPECT_EQ(e.Y2(), 0) << "an absent coordinate reads as 0";
    e.SetY2(70);
    EXPECT_EQ(e.GetProperty("Y2"), "70");
    e.Clear();
    EXPECT_EQ(e.Y1(), 0);
    e.SetX1(3);
    EXPECT_EQ(e.GetProperty("X1"), "3");
}

TEST(ElementClass, KeyFallsBackToCreationKey) {
    ElementClass e("Text1");
    EXPECT_EQ(e.GetProperties()->GetItems()->Item(1)->Key(), "NAME");
    e.SetProperty("NAME", "");
    EXPECT_EQ(e.Key(), "Text1");
    ElementClass bare;
    EXPECT_EQ(bare.GetProperty("ANY"), "");
    EXPECT_EQ(bare.GetProperty("ANY", "dflt"), "");
}

TEST(ElementClass, HasPropertyByType) {
    struct Case {
        int type;
        const char* name;
        bool expected;
    } cases[] = {
        {1, "caption", true},   {2, "caption", false},    {2, "BACKCOLOR", true}, {3, "CLIPPICTURE", true},
        {6, "ALIGNMENT", true}, {4, "DATASOURCE", false}, {5, "NAME", true},      {0, "NAME", true},
        {1, "X", false},        {1, "AUTOWIDTH", true},
    };
    for (const auto& c : cases) {
        ElementClass e("E");
        if (c.type) e.SetProperty("TYPE", std::to_string(c.type));
        EXPECT_EQ(e.HasProperty(c.name), c.expected) << c.type << " " << c.name;
    }
}

TEST(ElementClass, GeometryTextHitTestsAndSavedBox) {
    ElementCollection list;
    auto e = box(list, "E", -5, 0, 10, 10);
    EXPECT_EQ(e->GeometryText(), "-5-0-10-10");
    EXPECT_TRUE(e->PtInElement(10, 10));
    EXPECT_FALSE(e->PtInElement(10.5f, 10));
    EXPECT_TRUE(e->OverlapsBox(5, 5, 20, 20));
    EXPECT_FALSE(e->OverlapsBox(11, 0, 20, 20));
    e->SaveGeometry();
    e->SetX1(100);
    EXPECT_EQ(e->SavedCoordinate("X1"), "-5");
    EXPECT_EQ(e->SavedCoordinate("x1"), "");
    e->SetOnPage(3);
    EXPECT_EQ(e->GetProperty("ONPAGE"), "3");
    e->SetFocus();
    EXPECT_EQ(e->GetProperty("SETFOCUS"), "1");
}

TEST(ElementClass, SummaryFieldAlignsUnderItsDataFieldOnce) {
    auto list = std::make_shared<ElementCollection>();
    box(*list, "Data", 10, 100, 200, 140, 4);
    auto sum = box(*list, "Sum", 0, 0, 50, 30, 5);
    auto member = box(*list, "Total", 5, 5, 45, 25, 1);
    member->SetProperty("DATASOURCE", "Sum");
    sum->SetParentItems(list);
    sum->SetProperty("DATASOURCE", "Data");
    EXPECT_EQ(sum->GeometryText(), "10-110-200-140");
    // The member keeps its offset to the summary field.
    EXPECT_EQ(member->GeometryText(), "15-115-55-135");
    sum->SetY1(0);
    sum->SetProperty("DATASOURCE", "Data"); // the parent reference is gone: no second move
    EXPECT_EQ(sum->Y1(), 0);
}

TEST(ElementCollection, AddRemoveAndClear) {
    ElementCollection list;
    ASSERT_NE(list.Add("A"), nullptr);
    EXPECT_EQ(list.Add("a"), nullptr);
    list.Add("B");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item("b")->Key(), "B");
    list.Remove(""); // nothing happens
    EXPECT_THROW(list.Remove("C"), Error);
    list.Remove("A");
    EXPECT_EQ(list.Item(1)->Key(), "B");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_NE(list.Add("A"), nullptr);
}

TEST(HashTable, HashesProbesAndGrowth) {
    HashTable t;
    t.SetMaxSize(10);
    EXPECT_EQ(t.GetHashCode("A"), "5");
    EXPECT_EQ(t.GetHashCode("AB"), "1");
    // "A" and "K" (75) both hash to 5: consecutive slots, both found.
    t.PutItem("A", "va", "");
    t.PutItem("K", "vk", "");
    EXPECT_EQ(t.GetValue("K"), "vk");
    EXPECT_EQ(t.ReturnPos(), 6);
    EXPECT_EQ(t.GetValue("A"), "va");
    // Same key twice: two slots, the first is found.
    t.PutItem("A", "second", "tag");
    EXPECT_EQ(t.GetValue("A"), "va");
    EXPECT_EQ(t.Count(), 3);
    bool found = false;
    t.IsInCollection("A", "second", true, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(t.ReturnTag(), "tag");
    t.IsInCollection("a", "", false, found);
    EXPECT_FALSE(found);
    for (int i = 0; i < 30; ++i) t.PutItem("key" + std::to_string(i), std::to_string(i), "");
    EXPECT_GE(t.MaxSize(), 40);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(t.GetValue("key" + std::to_string(i)), std::to_string(i)) << i;
}
