// Where elements stand on the page: columns of a data field in its first row, everything else at
// its box.
#include <gtest/gtest.h>

#include <array>

#include "model/PagePlacement.h"

using namespace quillstone;

namespace {

ElementPtr add(ElementCollection& list, const char* key, int type, qRect box, const char* source = "") {
    auto e = list.Add(key);
    e->SetProperty("TYPE", std::to_string(type));
    e->SetX1(box.Left), e->SetY1(box.Top), e->SetX2(box.Right), e->SetY2(box.Bottom);
    if (*source) e->SetProperty("DATASOURCE", source);
    return e;
}

std::array<int32_t, 4> corners(const std::optional<qRect>& r) {
    return r ? std::array{r->Left, r->Top, r->Right, r->Bottom} : std::array{-1, -1, -1, -1};
}

// A data field at 156 with rows of 24, its columns, a summary aligned to it, a band and members.
struct Layout {
    ElementCollection list;
    Layout() {
        list.Add(kMainLayout);
        add(list, "Rows", qsl_DataField, {38, 156, 756, 996})->SetProperty("DATAFIELDHEIGHT", "24");
        add(list, "Qty", qsl_text, {430, 3, 500, 21}, "rows"); // the data field's key in another case
        add(list, "Frame", qsl_box, {38, 0, 756, 24}, "Rows");
        add(list, "Total", qsl_SummaryField, {38, 1000, 756, 1060}, "Rows");
        add(list, "Sum", qsl_text, {610, 1008, 750, 1030}, "Total");
        add(list, "Header", qsl_GroupHeader, {38, 200, 756, 230}, "Rows");
        add(list, "Value", qsl_text, {44, 204, 400, 226}, "Header");
        add(list, "Title", qsl_text, {175, 40, 590, 78});
        add(list, "Stray", qsl_text, {10, 10, 20, 20}, "Nowhere");
    }
};

} // namespace

TEST(PagePlacement, ColumnsStandInTheFirstRowEverythingElseAtItsBox) {
    Layout l;
    const struct {
        const char* key;
        const char* field; // "" when the element is no column
        std::array<int32_t, 4> onPage;
    } cases[] = {
        {"Qty", "Rows", {430, 159, 500, 177}}, {"Frame", "Rows", {38, 156, 756, 180}},
        {"Total", "", {38, 1000, 756, 1060}}, // a summary aligned to the field is no column
        {"Sum", "", {610, 1008, 750, 1030}},  // a summary's member stands at its box
        {"Header", "", {38, 200, 756, 230}},  // so does a band
        {"Value", "", {44, 204, 400, 226}},   // and a band's member
        {"Title", "", {175, 40, 590, 78}},    // and an element of no container
        {"Stray", "", {10, 10, 20, 20}},      // or of one that does not exist
        {"Rows", "", {38, 156, 756, 996}},    // and the data field itself
        {kMainLayout, "", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto e = l.list.Item(c.key);
        const auto field = ColumnField(l.list, *e);
        EXPECT_EQ(field ? field->Key() : std::string(), c.field);
        EXPECT_EQ(corners(PageBox(l.list, *e)), c.onPage);
    }
    EXPECT_EQ(corners(FirstRowBox(*l.list.Item("Rows"))), (std::array{38, 156, 756, 180}));

    // The row copies a preview makes stand where the engine put them.
    auto copy = cloneElement(*l.list.Item("Qty"), "ITEM-2-0");
    copy->SetDesignMark2(-1);
    l.list.AddElement(copy);
    EXPECT_EQ(ColumnField(l.list, *copy), nullptr);
    // A column whose field's box is not numeric stands at its box; one without a box nowhere.
    l.list.Item("Rows")->SetProperty("Y1", "top");
    EXPECT_EQ(corners(PageBox(l.list, *l.list.Item("Qty"))), (std::array{430, 3, 500, 21}));
    EXPECT_FALSE(FirstRowBox(*l.list.Item("Rows")));
    l.list.Item("Title")->SetProperty("X2", "wide");
    EXPECT_FALSE(PageBox(l.list, *l.list.Item("Title")));
}

TEST(PagePlacement, APlaceOnThePageIsStoredSoThatItReadsBack) {
    Layout l;
    auto qty = l.list.Item("Qty");
    SetPageBox(l.list, *qty, {440, 160, 510, 178});
    EXPECT_EQ(corners(qty->Box()), (std::array{440, 4, 510, 22})) << "across on the page, down within the row";
    EXPECT_EQ(corners(PageBox(l.list, *qty)), (std::array{440, 160, 510, 178}));
    auto title = l.list.Item("Title");
    SetPageBox(l.list, *title, {1, 2, 3, 4});
    EXPECT_EQ(corners(title->Box()), (std::array{1, 2, 3, 4}));
    EXPECT_EQ(corners(ColumnInRow({430, 3, 500, 21}, 180)), (std::array{430, 183, 500, 201}));
    EXPECT_EQ(corners(ColumnStoredBox({430, 183, 500, 201}, 180)), (std::array{430, 3, 500, 21}));

    // The field and its column moved together, the column listed first: the column ends where it
    // was asked to be, not twice as far.
    auto field = l.list.Item("Rows");
    SetPageBoxes(l.list, {{qty, {450, 260, 520, 278}}, {field, {38, 256, 756, 1096}}});
    EXPECT_EQ(corners(PageBox(l.list, *qty)), (std::array{450, 260, 520, 278}));
    EXPECT_EQ(corners(qty->Box()), (std::array{450, 4, 520, 22}));
    EXPECT_EQ(corners(field->Box()), (std::array{38, 256, 756, 1096}));
}
