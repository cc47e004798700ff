// The authoring rules beneath the studio's window, on a control of their own: what a drawn or
// added element becomes, and the layout edits of the studio's commands.
#include <gtest/gtest.h>

#include <QPointF>
#include <array>
#include <quillstone.h>

#include "DataRows.h"
#include "GroupBands.h"
#include "LayoutEdits.h"
#include "NewElements.h"
#include "ReportFromData.h"

using namespace quillstone;
using namespace quillstone::studio;

namespace {

// A control in design state with three data columns, of which only Amount is numeric; the column
// order decides which key a new column gets.
class AuthoringRules : public ::testing::Test {
protected:
    Quillstone q;
    DataRows data;

    void SetUp() override {
        q.SetState(rs_Design);
        data.columns = {"Item", "Amount", "Code"};
        data.numeric = {false, true, false};
    }
    // Returns a marker text instead of failing when the key has no element, so a missing element
    // shows up in the assertion message.
    std::string property(const std::string& key, const std::string& name) {
        auto e = q.EditItem(key);
        return e ? e->GetProperty(name) : std::string("(no element)");
    }
    // Where the element stands on the page: a column in its data field's first row.
    std::array<int, 4> box(const std::string& key) {
        // PageBox places the element using the whole element list; a missing result reads as all
        // zeros.
        auto b = PageBox(*q.GetElementItems(), *q.EditItem(key));
        return b ? std::array{b->Left, b->Top, b->Right, b->Bottom} : std::array{0, 0, 0, 0};
    }
};

TEST_F(AuthoringRules, ANewElementGetsWhatItsKindNeedsAndJoinsTheSummaryItIsDrawnIn) {
    // A summary field from 40,600 to 700,700: Total lies wholly inside it, while Across starts
    // left of it at 20.
    addElement(q, "Totals", qsl_SummaryField, 40, 600, 700, 700);
    struct Case {
        const char* key;
        int kind;
        std::array<int, 4> at;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    const Case cases[] = {
        {"Text", qsl_text, {40, 40, 200, 60}, {{"CAPTION", "Text"}, {"FONTFACE", "Arial"}, {"DATASOURCE", ""}}},
        {"Box", qsl_box, {40, 80, 200, 160}, {{"LEFTBORDER", "1"}, {"BOTTOMBORDER", "1"}, {"BORDERSIZE", "1"}}},
        {"Barcode", qsl_barcode, {40, 200, 240, 260}, {{"CAPTION", "12345678"}, {"BARLABEL", "1"}}},
        {"DataField", qsl_DataField, {40, 300, 700, 500}, {{"DATAFIELDHEIGHT", "20"}}},
        {"Total", qsl_text, {60, 620, 200, 640}, {{"CAPTION", "Text"}, {"DATASOURCE", "Totals"}}},
        {"Across", qsl_text, {20, 620, 200, 640}, {{"DATASOURCE", ""}}}, // not wholly inside the summary
    };
    for (const Case& c : cases) {
        // ONPRINTER is set to 0 first, so the check below shows that applying the defaults turns
        // it on for every kind.
        addElement(q, c.key, c.kind, c.at[0], c.at[1], c.at[2], c.at[3])->SetProperty("ONPRINTER", "0");
        applyNewElementDefaults(q, c.key, c.kind, false, data);
        EXPECT_EQ(property(c.key, "ONPRINTER"), "1") << c.key;
        for (const auto& [name, value] : c.expected) EXPECT_EQ(property(c.key, name), value) << c.key << " " << name;
        EXPECT_EQ(box(c.key), c.at) << c.key << " stays where it was drawn";
    }
    // A box that is no number keeps its text and gets no defaults, but still prints.
    addElement(q, "Odd", qsl_text, 0, 0, 10, 10)->SetProperty("X1", "left");
    applyNewElementDefaults(q, "Odd", qsl_text, false, data);
    EXPECT_EQ(property("Odd", "X1"), "left");
    EXPECT_EQ(property("Odd", "CAPTION"), "");
    EXPECT_EQ(property("Odd", "ONPRINTER"), "1");
}

TEST_F(AuthoringRules, ADrawnColumnMovesIntoTheFirstRowAndShowsTheNextUnusedKey) {
    // A data field 40 to 700 wide, starting at 300, with rows 24 high.
    addElement(q, "Rows", qsl_DataField, 40, 300, 700, 500)->SetProperty("DATAFIELDHEIGHT", "24");
    // Drawn lower than the first row and wider than the field: into the row, within the field.
    addElement(q, "Column", qsl_text, 20, 400, 160, 420);
    applyNewElementDefaults(q, "Column", qsl_text, true, data);
    // Drawn at 20 to 160 and 400 to 420: the left edge is pulled in to the field's 40, and the
    // 20-unit height is kept 2 units into the first row, at 302 to 322.
    EXPECT_EQ(box("Column"), (std::array{40, 302, 160, 322}));
    EXPECT_EQ(property("Column", "Y1") + " " + property("Column", "Y2"), "2 22") << "stored within its row";
    EXPECT_EQ(property("Column", "DATASOURCE"), "Rows");
    // Item is the first data column no element uses yet; it also becomes the caption, and this
    // text column gets ALIGNMENT 3 where the numeric Amount gets 2.
    EXPECT_EQ(property("Column", "DATAKEY"), "Item");
    EXPECT_EQ(property("Column", "CAPTION"), "Item");
    EXPECT_EQ(property("Column", "ALIGNMENT"), "3");
    addElement(q, "Column2", qsl_text, 200, 305, 300, 318);
    applyNewElementDefaults(q, "Column2", qsl_text, true, data);
    EXPECT_EQ(property("Column2", "DATAKEY"), "Amount") << "the first key no column shows yet";
    EXPECT_EQ(property("Column2", "ALIGNMENT"), "2") << "numbers align right";
    EXPECT_EQ(box("Column2"), (std::array{200, 305, 300, 318})) << "drawn inside the first row: kept";
    // A text drawn in a data field (true) and an ordinary text (false) get different base names.
    EXPECT_EQ(baseNameFor(qsl_text, true), "Column");
    EXPECT_EQ(baseNameFor(qsl_text, false), "Text");
    EXPECT_EQ(baseNameFor(qsl_SummaryField, false), "Summary");
}

TEST_F(AuthoringRules, AColumnOfTheDataIsInsertedIntoTheRowOrSaysWhyNot) {
    // With no data field yet, the call refuses with NoDataField.
    EXPECT_EQ(addDataColumn(q, data, "Item").problem, ColumnAdded::Problem::NoDataField);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "300"); // room for a few columns only
    addElement(q, "Rows", qsl_DataField, 40, 300, 200, 500)->SetProperty("DATAFIELDHEIGHT", "20");
    // Point 250 lies to the right of the field's right edge at 200.
    EXPECT_EQ(addDataColumn(q, data, "Item", QPointF(250, 310)).problem, ColumnAdded::Problem::OutsideDataField);
    // The two elements are the page and Rows.
    EXPECT_EQ(q.GetElementItems()->Count(), 2) << "nothing added";

    const ColumnAdded first = addDataColumn(q, data, "Item");
    ASSERT_EQ(first.problem, ColumnAdded::Problem::None);
    // The key is Col followed by the data column's name.
    EXPECT_EQ(first.key, "ColItem");
    EXPECT_TRUE(first.heading.empty()) << "no heading where its neighbours have none";
    const int itemWidth = columnContentWidth(data, "Item");
    EXPECT_EQ(box(first.key), (std::array{40, 302, 40 + itemWidth, 318})) << "in the first row, as wide as it needs";
    EXPECT_EQ(property(first.key, "DATAKEY"), "Item");
    EXPECT_EQ(property(first.key, "DATASOURCE"), "Rows");
    // Dropped on the left half of a column: before it; the column moves on by the new one's width.
    const ColumnAdded second = addDataColumn(q, data, "Amount", QPointF(42, 310));
    const int amountWidth = columnContentWidth(data, "Amount");
    EXPECT_EQ(box(second.key), (std::array{40, 302, 40 + amountWidth, 318}));
    // The new column's width plus a gap of 4 units.
    EXPECT_EQ(box(first.key)[0], 40 + amountWidth + 4) << "moved on, with a gap";
    EXPECT_EQ(property(second.key, "ALIGNMENT"), "2") << "numbers align right";
    const ColumnAdded again = addDataColumn(q, data, "Item");
    EXPECT_EQ(again.key, "ColItem2") << "a free key";
    EXPECT_EQ(box(again.key)[0], box(first.key)[2] + 4) << "without a point: after the last column";
    EXPECT_EQ(box("Rows")[2], std::max(200, box(again.key)[2])) << "the field reaches as far as its row";

    // A full row narrows its columns to make room, until they would be narrower than four units.
    ColumnAdded added;
    // count starts at 3 for the three columns already added; each Code column that is added adds
    // one, and 100 stops a loop that never ends.
    int count = 3;
    while ((added = addDataColumn(q, data, "Code")).problem == ColumnAdded::Problem::None && count < 100) ++count;
    EXPECT_EQ(added.problem, ColumnAdded::Problem::NoRoom);
    // More than eight columns fit on a 300-wide page before NoRoom, so the earlier columns were
    // narrowed to make space.
    EXPECT_GT(count, 8);
    std::vector<std::array<int, 4>> columns;
    const auto members = q.getDataFieldMembers();
    for (const auto& m : *members) columns.push_back(box(m->Key()));
    ASSERT_EQ(columns.size(), static_cast<size_t>(count));
    // Every column ends within the page, is at least 4 wide, and overlaps no other; a pair passes
    // when one ends at or before the start of the other.
    for (size_t i = 0; i < columns.size(); ++i) {
        EXPECT_LE(columns[i][2], 300) << "within the page " << i;
        EXPECT_GE(columns[i][2] - columns[i][0], 4) << i;
        for (size_t j = i + 1; j < columns.size(); ++j)
            EXPECT_TRUE(columns[i][2] <= columns[j][0] || columns[j][2] <= columns[i][0]) << "no overlap " << i << j;
    }
}

TEST_F(AuthoringRules, PicturesAndDroppedImages) {
    const std::string key = "Logo";
    // Asked for 640 by 48 at 10,20, the element becomes 400 by 48: the width is held to 400, and
    // the height, already under the limit, stays.
    addImageElement(q, key, 10, 20, 640, 48);
    EXPECT_EQ(box(key), (std::array{10, 20, 410, 68})) << "at most 400 units a side";
    EXPECT_EQ(property(key, "AUTOFIT"), "1");
    // A file that is not a picture is refused, and IMAGEKEY stays empty.
    EXPECT_FALSE(setPicture(q, key, QStringLiteral(QS_SOURCE_DIR "/README.md"))) << "not a picture";
    EXPECT_EQ(property(key, "IMAGEKEY"), "");
    // A key with no element is refused as well.
    EXPECT_FALSE(setPicture(q, "Nobody", QString()));
}

TEST_F(AuthoringRules, SameSizePageSizeRenameAndSelectAll) {
    addElement(q, "A", qsl_box, 10, 10, 110, 60);
    addElement(q, "B", qsl_box, 200, 10, 220, 30);
    addElement(q, "C", qsl_box, 300, 10, 320, 30)->SetProperty("HIDDEN", "1");
    // true copies A's width of 100, so B spans 200 to 300 and stays 20 high; false then copies A's
    // height of 50, giving 10 to 60.
    makeSameSize(q, {"A", "B"}, true);
    EXPECT_EQ(box("B"), (std::array{200, 10, 300, 30}));
    makeSameSize(q, {"A", "B"}, false);
    EXPECT_EQ(box("B"), (std::array{200, 10, 300, 60}));
    EXPECT_EQ(selectableKeys(q), (std::vector<std::string>{"A", "B"})) << "neither the page nor hidden elements";

    // PAPERNAME is set to 0 first; setting ORIENTATION to 1 then swaps the stored width and
    // height.
    setPageProperty(q, "PAPERNAME", "0");
    const std::string width = property("MAINLAYOUT", "WIDTH"), height = property("MAINLAYOUT", "HEIGHT");
    setPageProperty(q, "ORIENTATION", "1");
    EXPECT_EQ(property("MAINLAYOUT", "WIDTH"), height);
    EXPECT_EQ(property("MAINLAYOUT", "HEIGHT"), width);

    // The refused names are an empty name, one holding <, an existing key, and the page's own key;
    // the page itself cannot be renamed either.
    for (const char* refused : {"", "a<b", "B", "MAINLAYOUT"}) EXPECT_FALSE(renameElement(q, "A", refused)) << refused;
    EXPECT_FALSE(renameElement(q, "MAINLAYOUT", "Page"));
    EXPECT_TRUE(renameElement(q, "A", "Frame"));
    EXPECT_TRUE(q.ElementExist("Frame"));
}

} // namespace
