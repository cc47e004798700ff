// The columns of a data field edited as a table's: where a heading and the totals of a column are,
// and how inserting, closing a gap and moving a column keep the row in order.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "designer/ColumnEdits.h"
#include "designer/Quillstone.h"
#include "model/DocumentCommands.h"
#include "model/PagePlacement.h"

using namespace quillstone;

namespace {

using Span = std::array<int, 2>;

// Adds an element of the given type to the layout under key and places it by its page box.
// DATASOURCE is set only when source is non-empty.
ElementPtr add(const ElementCollectionPtr& layout, const std::string& key, int type, qRect box,
               const std::string& source = {}) {
    auto e = addElement(layout, key);
    e->SetProperty("TYPE", std::to_string(type));
    if (!source.empty()) e->SetProperty("DATASOURCE", source);
    SetPageBox(*layout, *e, box);
    return e;
}

// An A4 page with 38-unit margins: a title, a heading row over a data field of 20-unit rows with
// the given columns (their spans across; the last one AMOUNT), and under it a summary and a group
// footer that total AMOUNT under its column.
struct Table {
    // Each Table owns a fresh layout, and field is the data field that the column edits work on.
    ElementCollectionPtr layout = newLayout();
    ElementPtr field;
    // The page is 794 wide with 38-unit margins, so content runs from 38 to 794 − 38 = 756. That
    // is the default right edge of the field and of the summary and footer bands that match it.
    explicit Table(const std::vector<Span>& columns, int fieldRight = 756) {
        auto page = layout->Item("MAINLAYOUT");
        for (const auto& [name, value] : {std::pair{"WIDTH", "794"},
                                          {"HEIGHT", "1123"},
                                          {"MARGINLEFT", "38"},
                                          {"MARGINRIGHT", "38"},
                                          {"MARGINTOP", "38"},
                                          {"MARGINBOTTOM", "38"}})
            page->SetProperty(name, value);
        add(layout, "Title", qsl_text, {38, 38, 756, 72});
        // The data field starts at 112 with rows 20 high, so the columns at 114..130 sit inside
        // its first row.
        field = add(layout, "Rows", qsl_DataField, {38, 112, fieldRight, 900});
        field->SetProperty("DATAFIELDHEIGHT", "20");
        add(layout, "Totals", qsl_SummaryField, {38, 910, fieldRight, 940});
        add(layout, "Footer", qsl_GroupFooter, {38, 950, fieldRight, 974});
        // Column n gets a heading text at 87..105, 7 units above the field, and a member text at
        // 114..130 tied to Rows by DATASOURCE. Only the last column carries the key AMOUNT.
        for (size_t i = 0; i < columns.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            const bool amount = i + 1 == columns.size();
            add(layout, "Head" + n, qsl_text, {columns[i][0], 87, columns[i][1], 105})
                ->SetProperty("CAPTION", amount ? "AMOUNT" : "Key" + n);
            add(layout, "Col" + n, qsl_text, {columns[i][0], 114, columns[i][1], 130}, "Rows")
                ->SetProperty("DATAKEY", amount ? "AMOUNT" : "Key" + n);
        }
        // The totals follow the last column. Sum shares only its right edge and starts 20 further
        // left, Subtotal spans the column exactly, and Label is 96 wide and ends 4 units short of
        // the column's left edge.
        const Span last = columns.back();
        add(layout, "Sum", qsl_text, {last[0] - 20, 914, last[1], 934}, "Totals")
            ->SetProperty("CAPTION", "[SUM:AMOUNT]");
        add(layout, "Subtotal", qsl_text, {last[0], 954, last[1], 970}, "Footer")
            ->SetProperty("CAPTION", "{[sum:amount]*1.2}");
        add(layout, "Label", qsl_text, {last[0] - 100, 954, last[0] - 4, 970}, "Footer")
            ->SetProperty("CAPTION", "Total");
    }
    // Reads an element's left and right edges in page units.
    Span span(const std::string& key) const {
        const auto box = PageBox(*layout, *layout->Item(key));
        return {box->Left, box->Right};
    }
    // Spans and keys come in the order RowColumns gives, and the tests expect that order to run
    // left to right.
    std::vector<Span> columns() const {
        std::vector<Span> spans;
        for (const auto& c : RowColumns(*layout, *field)) spans.push_back(span(c->Key()));
        return spans;
    }
    std::vector<std::string> order() const {
        std::vector<std::string> keys;
        for (const auto& c : RowColumns(*layout, *field)) keys.push_back(c->Key());
        return keys;
    }
};

} // namespace

// The heading of Col2 (150..250, top 114) is Head2 at 87..105.
TEST(ColumnEdits, AHeadingIsTheTextJustAboveTheRowLinedUpWithTheColumn) {
    Table t({{40, 140}, {150, 250}, {260, 360}});
    auto layout = t.layout;
    EXPECT_EQ(ColumnHeading(*layout, *layout->Item("Col2")), layout->Item("Head2"));
    // Not a heading: the page-wide title (too wide), a text too far above, a member of a band, one
    // beside the column, one below the row's top.
    struct Case {
        const char* why;
        int type;
        qRect box;
        const char* source;
    };
    // The title is 360 wide against a 100-wide column. The second text ends at 70, 42 above the
    // field's top at 112. The fourth covers only 200..250 of its 120 units over the column. The
    // last ends at 120, below the field's top.
    const Case notHeadings[] = {
        {"wider than twice the column", qsl_text, {40, 90, 400, 108}, ""},
        {"more than 40 units above the row", qsl_text, {150, 40, 250, 70}, ""},
        {"a member of the summary", qsl_text, {150, 90, 250, 110}, "Totals"},
        {"half of it beside the column", qsl_text, {200, 90, 320, 109}, ""},
        {"a box", qsl_box, {150, 90, 250, 111}, ""},
        {"reaching into the row", qsl_text, {150, 100, 250, 120}, ""},
    };
    for (const Case& c : notHeadings) {
        // Each case uses a fresh table with Head2 removed, so the added text is the only
        // candidate.
        Table u({{40, 140}, {150, 250}, {260, 360}});
        u.layout->Remove("Head2");
        add(u.layout, "Other", c.type, c.box, c.source);
        EXPECT_EQ(ColumnHeading(*u.layout, *u.layout->Item("Col2")), nullptr) << c.why;
    }
    // Of two lined-up texts, the one nearer the row; a column of no data field has none.
    add(layout, "Higher", qsl_text, {150, 70, 250, 84});
    EXPECT_EQ(ColumnHeading(*layout, *layout->Item("Col2")), layout->Item("Head2"));
    // Title is no member of a data field, so it has no heading.
    EXPECT_EQ(ColumnHeading(*layout, *layout->Item("Title")), nullptr);

    // The companions: the heading and the totals of the column's data key under it (not the label
    // beside them, nor a total of the key elsewhere on the page).
    add(layout, "Elsewhere", qsl_text, {40, 914, 140, 934}, "Totals")->SetProperty("CAPTION", "[SUM:AMOUNT]");
    std::vector<std::string> keys;
    // Sum counts even though it starts 20 left of the column, because its right edge is the
    // column's. Label, beside the column, does not count.
    for (const auto& e : ColumnCompanions(*layout, *layout->Item("Col3"))) keys.push_back(e->Key());
    EXPECT_EQ(keys, (std::vector<std::string>{"Head3", "Sum", "Subtotal"}));
}

// MakeColumnRoom shifts or narrows the existing columns, along with their headings and totals, and
// returns the box for a new column without adding one. x picks the place, width sets the new
// column's width, and the mode decides what happens when the row is full.
TEST(ColumnEdits, RoomForANewColumnIsMadeByMovingOrNarrowingTheOthers) {
    struct Case {
        const char* why;
        std::vector<Span> columns;
        std::optional<int> x;
        int width;
        ColumnRoom full;
        std::vector<Span> after; // the columns left to right, the new one included
        Span added;
        int fieldBefore, fieldAfter; // the data field's right edge
    };
    // At x = 200 the new 80-wide column takes Col2's place, 150..230, and Col2 and Col3 move right
    // by 80 + 10 = 90. At x = 10 it goes first and all columns move 60 + 10 = 70. In a full row
    // with gaps of 14, every width is scaled by about 0.76: 200 → 152 and 288 → 219. With cr_Move
    // the columns move 30 + 10 = 40, so the last ends at 780, past the margin. Where even the
    // page's edge at 794 is too little, the widths are narrowed to end there.
    const Case cases[] = {
        {"between two columns: the ones right of it move",
         {{40, 140}, {150, 250}, {260, 360}},
         200,
         80,
         cr_Narrow,
         {{40, 140}, {150, 230}, {240, 340}, {350, 450}},
         {150, 230},
         756,
         756},
        {"on a column's left half: before it",
         {{40, 140}, {150, 250}, {260, 360}},
         170,
         50,
         cr_Narrow,
         {{40, 140}, {150, 200}, {210, 310}, {320, 420}},
         {150, 200},
         756,
         756},
        {"without a point: after the last column",
         {{40, 140}, {150, 250}},
         std::nullopt,
         100,
         cr_Narrow,
         {{40, 140}, {150, 250}, {260, 360}},
         {260, 360},
         756,
         756},
        {"before the first column",
         {{40, 140}, {150, 250}},
         10,
         60,
         cr_Narrow,
         {{40, 100}, {110, 210}, {220, 320}},
         {40, 100},
         756,
         756},
        {"a narrow field widens to the margin for it",
         {{40, 140}, {150, 250}},
         std::nullopt,
         100,
         cr_Narrow,
         {{40, 140}, {150, 250}, {260, 360}},
         {260, 360},
         300,
         360},
        {"a full row: every column narrows by the same share, the gaps stay",
         {{40, 240}, {254, 454}, {468, 756}},
         247,
         200,
         cr_Narrow,
         {{40, 192}, {206, 358}, {372, 523}, {537, 756}},
         {206, 358},
         756,
         756},
        {"a full row with the columns moving on: past the margin to the page's edge",
         {{40, 140}, {150, 250}, {260, 740}},
         145,
         30,
         cr_Move,
         {{40, 140}, {150, 180}, {190, 290}, {300, 780}},
         {150, 180},
         756,
         780},
        {"moving on, but past the page's edge: narrowed to it",
         {{40, 240}, {254, 454}, {468, 756}},
         std::nullopt,
         200,
         cr_Move,
         {{40, 200}, {214, 375}, {389, 620}, {634, 794}},
         {634, 794},
         756,
         794},
    };
    for (const Case& c : cases) {
        // Each case builds its table from the case's columns and the field's starting right edge.
        Table t(c.columns, c.fieldBefore);
        const auto slot = MakeColumnRoom(*t.layout, *t.field, c.x, c.width, c.full);
        ASSERT_TRUE(slot) << c.why;
        EXPECT_EQ((Span{slot->Box.Left, slot->Box.Right}), c.added) << c.why;
        EXPECT_EQ(slot->Box.Top, 114) << c.why << ": in line with its neighbour";
        EXPECT_EQ(slot->Box.Bottom, 130) << c.why;
        // The new column is not in the layout: the others, and the slot, make up the row.
        std::vector<Span> row = t.columns();
        row.push_back(c.added);
        std::sort(row.begin(), row.end());
        EXPECT_EQ(row, c.after) << c.why;
        // Headings and totals stay with their columns.
        const size_t n = c.columns.size();
        // Every heading keeps its column's span, and so does Subtotal. Sum is compared on its
        // right edge only, since it starts 20 units further left.
        for (size_t i = 1; i <= n; ++i)
            EXPECT_EQ(t.span("Head" + std::to_string(i)), t.span("Col" + std::to_string(i))) << c.why << " " << i;
        EXPECT_EQ(t.span("Subtotal"), t.span("Col" + std::to_string(n))) << c.why;
        EXPECT_EQ(t.span("Sum")[1], t.span("Col" + std::to_string(n))[1]) << c.why;
        ASSERT_TRUE(slot->HeadingBox) << c.why;
        EXPECT_EQ((Span{slot->HeadingBox->Left, slot->HeadingBox->Right}), c.added) << c.why;
        EXPECT_EQ(slot->HeadingBox->Top, 87) << c.why;
        // The field's right edge, and the footer's with it, ends where the case says: it grows
        // from 300 to 360 for the narrow field, and to 780 or 794 when columns move on.
        EXPECT_EQ(t.span("Rows")[1], c.fieldAfter) << c.why;
        EXPECT_EQ(t.span("Footer")[1], c.fieldAfter) << c.why << ": as wide as the field";
        EXPECT_EQ(t.span("Title"), (Span{38, 756})) << c.why << ": not a heading";
    }

    // An empty row: at the field's left, inside its first row; a row that would have to be
    // narrower than four units a column makes no room at all.
    Table empty({{40, 140}});
    // With its only column removed the row is empty. The slot then starts at the field's left, 38,
    // and comes without a heading box.
    empty.layout->Remove("Col1");
    const auto first = MakeColumnRoom(*empty.layout, *empty.field, 500, 120, cr_Narrow);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Box.Left, 38);
    EXPECT_EQ(first->Box.Top, 114);
    EXPECT_EQ(first->Box.Bottom, 130);
    EXPECT_FALSE(first->HeadingBox);
    std::vector<Span> many;
    // These are 30 columns, each 20 wide with gaps of 4, filling 40..756. A 5000-wide column
    // cannot fit, so the call returns nothing and leaves the columns as they were.
    for (int x = 40; x + 20 <= 756; x += 24) many.push_back({x, x + 20});
    Table crowded(many);
    const auto before = crowded.columns();
    EXPECT_FALSE(MakeColumnRoom(*crowded.layout, *crowded.field, 100, 5000, cr_Narrow));
    EXPECT_EQ(crowded.columns(), before) << "nothing moved";
}

TEST(ColumnEdits, ClosingTheGapAndMovingAColumnKeepWidthsAndGaps) {
    Table t({{40, 140}, {150, 230}, {244, 344}, {350, 500}});
    // Col3 moves left by Col2's width plus the gap after it, 80 + 14 = 94, to 150..250. Col4 moves
    // by the same 94 to 256..406, and its heading and Subtotal move with it.
    CloseColumnGap(*t.layout, *t.layout->Item("Col2"));
    EXPECT_EQ(t.span("Col3"), (Span{150, 250})) << "the next one stands where the closed one stood";
    EXPECT_EQ(t.span("Col4"), (Span{256, 406})) << "the gap before it stays";
    EXPECT_EQ(t.span("Head4"), t.span("Col4"));
    EXPECT_EQ(t.span("Subtotal"), t.span("Col4"));
    EXPECT_EQ(t.span("Col1"), (Span{40, 140}));
    CloseColumnGap(*t.layout, *t.layout->Item("Col4")); // the last one: nothing to close
    EXPECT_EQ(t.span("Col4"), (Span{256, 406}));

    struct Case {
        const char* why;
        const char* moved;
        int x;
        std::vector<std::string> order;
        std::vector<Span> spans;
    };
    // Widths travel with the columns while the gaps 10, 14 and 6 stay in place. Moving Col1 to x =
    // 420 gives Col2 40..120, Col3 130..230 and Col1 244..344. Moving Col4 to x = 0 puts its width
    // of 150 at 40..190, and the others follow with the same gaps. Dropping a column on its own
    // place returns false and changes nothing.
    const Case cases[] = {
        {"the first to between the third and fourth",
         "Col1",
         420,
         {"Col2", "Col3", "Col1", "Col4"},
         {{40, 120}, {130, 230}, {244, 344}, {350, 500}}},
        {"the last to the front",
         "Col4",
         0,
         {"Col4", "Col1", "Col2", "Col3"},
         {{40, 190}, {200, 300}, {314, 394}, {400, 500}}},
        {"onto its own place",
         "Col2",
         190,
         {"Col1", "Col2", "Col3", "Col4"},
         {{40, 140}, {150, 230}, {244, 344}, {350, 500}}},
    };
    for (const Case& c : cases) {
        Table u({{40, 140}, {150, 230}, {244, 344}, {350, 500}});
        const bool moved = MoveColumn(*u.layout, *u.layout->Item(c.moved), c.x);
        EXPECT_EQ(moved, std::string(c.why) != "onto its own place") << c.why;
        EXPECT_EQ(u.order(), c.order) << c.why;
        EXPECT_EQ(u.columns(), c.spans) << c.why;
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(u.span("Head" + std::to_string(i)), u.span("Col" + std::to_string(i))) << c.why << " " << i;
        EXPECT_EQ(u.span("Subtotal"), u.span("Col4")) << c.why;
        // Label stays at 250..346 in every case, even when Col4 moves to the front.
        EXPECT_EQ(u.span("Label"), (Span{250, 346})) << c.why << ": the label is no companion";
    }
}

// EditAsOneStep gathers everything the lambda does into one undo step, including a command such as
// Delete that would otherwise record its own.
TEST(ColumnEdits, EditsOfTheHostAreOneUndoStepTogether) {
    Quillstone q;
    q.SetState(rs_Design);
    Table t({{40, 140}, {150, 250}});
    q.SetElementItems(t.layout);
    EXPECT_FALSE(q.Undo()) << "the layout as handed over is where the history starts";
    q.EditItem("Col1")->SetProperty("CAPTION", "before"); // a host's edit before: a step of its own
    q.EditAsOneStep([&] {
        auto field = q.EditItem("Rows");
        // x = 145 lies in the gap after Col1, and the undo below is expected to bring Col2's Left
        // back to 150.
        const auto slot = MakeColumnRoom(*q.GetElementItems(), *field, 145, 60, cr_Narrow);
        ASSERT_TRUE(slot);
        q.AddItem("New");
        auto e = q.EditItem("New");
        e->SetProperty("TYPE", "1");
        e->SetProperty("DATASOURCE", "Rows");
        SetPageBox(*q.GetElementItems(), *e, slot->Box);
        q.Delete("Head1"); // a command inside records no step of its own
    });
    ASSERT_TRUE(q.ElementExist("New"));
    EXPECT_FALSE(q.ElementExist("Head1"));
    // One undo removes New and restores Head1 and Col2's place together, while the earlier caption
    // edit stays.
    ASSERT_TRUE(q.Undo());
    EXPECT_FALSE(q.ElementExist("New"));
    EXPECT_TRUE(q.ElementExist("Head1"));
    EXPECT_EQ(PageBox(*q.GetElementItems(), *q.EditItem("Col2"))->Left, 150);
    EXPECT_EQ(q.EditItem("Col1")->GetProperty("CAPTION"), "before") << "the edit before stays";
    // A second undo takes back the caption edit, and the two redos replay both steps in order.
    ASSERT_TRUE(q.Undo());
    EXPECT_EQ(q.EditItem("Col1")->GetProperty("CAPTION"), "");
    ASSERT_TRUE(q.Redo());
    ASSERT_TRUE(q.Redo());
    EXPECT_TRUE(q.ElementExist("New"));
    EXPECT_FALSE(q.ElementExist("Head1"));
}
