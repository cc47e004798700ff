// What each element of a page is for a reader that cannot see it: the table of the data field
// with its header row, the title, page furniture, figures.
#include <gtest/gtest.h>

#include "model/ElementClass.h"
#include "model/ElementCollection.h"
#include "render/StructureRoles.h"

using namespace quillstone;

namespace {
ElementPtr add(ElementCollection& list, const std::string& key, int type, int x1, int y1, int x2, int y2,
               std::vector<std::pair<std::string, std::string>> properties = {}) {
    auto e = list.Add(key);
    e->SetProperty("TYPE", std::to_string(type));
    e->SetProperty("X1", std::to_string(x1));
    e->SetProperty("Y1", std::to_string(y1));
    e->SetProperty("X2", std::to_string(x2));
    e->SetProperty("Y2", std::to_string(y2));
    for (const auto& [name, value] : properties) e->SetProperty(name, value);
    return e;
}

// A report as the example invoice lays it out: a logo, a title and a line under it, an address,
// the header row over the data field's columns, a row of copies, a band's copy, a summary copy, a
// page number, a barcode.
ElementCollection layout() {
    ElementCollection list;
    list.Add("MAINLAYOUT");
    add(list, "Logo", 3, 38, 38, 158, 118, {{"ALTTEXT", "Quillstone Outfitters"}});
    add(list, "Deco", 3, 600, 38, 700, 60);
    add(list, "Title", 1, 175, 40, 590, 78, {{"CAPTION", "Invoice"}, {"FONTSIZE", "22"}});
    add(list, "Sub", 1, 175, 82, 590, 102, {{"CAPTION", "Outfitters"}, {"FONTSIZE", "10"}});
    add(list, "Band", 2, 38, 128, 756, 152);
    add(list, "HItem", 1, 42, 132, 88, 150, {{"CAPTION", "No."}, {"FONTSIZE", "10"}});
    add(list, "HAmount", 1, 610, 132, 750, 150, {{"CAPTION", "Amount"}, {"FONTSIZE", "10"}});
    add(list, "Lines", 4, 38, 156, 756, 996);
    add(list, "colItem", 1, 42, 3, 88, 21, {{"DATASOURCE", "Lines"}, {"DATAKEY", "ITEM"}});
    add(list, "colAmount", 1, 610, 3, 750, 21, {{"DATASOURCE", "Lines"}, {"DATAKEY", "AMOUNT"}});
    add(list, "ITEM-3-1", 1, 610, 231, 750, 249);
    add(list, "ITEM-3-0", 1, 42, 231, 88, 249);
    add(list, "_BAND2-RegionName", 1, 42, 300, 300, 320);
    add(list, "_DYNCPYTotal", 1, 610, 400, 750, 420);
    add(list, "PageNo", 1, 38, 1062, 756, 1082, {{"CAPTION", "Page [PAGE] / [MAXPAGES]"}});
    add(list, "Code", 6, 600, 1000, 756, 1050);
    return list;
}
} // namespace

TEST(StructureRoles, EachElementItsPart) {
    ElementCollection list = layout();
    StructureRoles roles;
    struct Case {
        const char* key;
        DrawnRole::Kind page1, page2;
        int row;
        const char* alt;
    } cases[] = {
        {"Logo", DrawnRole::Figure, DrawnRole::Figure, 0, "Quillstone Outfitters"},
        {"Deco", DrawnRole::Artifact, DrawnRole::Artifact, 0, ""},       // a picture without words is decoration
        {"Title", DrawnRole::Heading, DrawnRole::Artifact, 0, ""},       // the largest text above the table
        {"Sub", DrawnRole::Paragraph, DrawnRole::Artifact, 0, ""},       // on every page: said on the first
        {"Band", DrawnRole::Artifact, DrawnRole::Artifact, 0, ""},       // a box
        {"HItem", DrawnRole::HeaderCell, DrawnRole::HeaderCell, -1, ""}, // right above a column
        {"HAmount", DrawnRole::HeaderCell, DrawnRole::HeaderCell, -1, ""},
        {"ITEM-3-1", DrawnRole::Cell, DrawnRole::Cell, 3, ""}, // row 3 of the page
        {"ITEM-3-0", DrawnRole::Cell, DrawnRole::Cell, 3, ""},
        {"_BAND2-RegionName", DrawnRole::Cell, DrawnRole::Cell, 1000002, ""}, // a row of its own
        {"_DYNCPYTotal", DrawnRole::Paragraph, DrawnRole::Paragraph, 0, ""},
        {"PageNo", DrawnRole::Artifact, DrawnRole::Artifact, 0, ""},
        {"Code", DrawnRole::Figure, DrawnRole::Figure, 0, "QS-2026-0042"}, // a barcode says its data
    };
    for (int page : {1, 2}) {
        roles.prepare(list, page);
        for (const Case& c : cases) {
            const auto e = list.Item(c.key);
            const DrawnRole role = roles.roleOf(*e, e->snapshot(), c.key == std::string("Code") ? "QS-2026-0042" : "");
            EXPECT_EQ(role.kind, page == 1 ? c.page1 : c.page2) << c.key << " on page " << page;
            if (role.kind == DrawnRole::Cell || role.kind == DrawnRole::HeaderCell) {
                EXPECT_EQ(role.row, c.row) << c.key;
                EXPECT_EQ(role.column, e->snapshot().X1) << c.key << ": cells read left to right";
            }
            EXPECT_EQ(role.alt, c.alt) << c.key;
        }
    }
}

// One text over one column of several is a text, not a header row; without a data field the
// title is the largest text of the page.
TEST(StructureRoles, NoHeaderRowOfOneAndTitleWithoutTable) {
    ElementCollection list;
    list.Add("MAINLAYOUT");
    add(list, "Note", 1, 42, 132, 88, 150, {{"CAPTION", "Note"}, {"FONTSIZE", "10"}});
    add(list, "Lines", 4, 38, 156, 756, 996);
    add(list, "a", 1, 42, 3, 88, 21, {{"DATASOURCE", "Lines"}});
    add(list, "b", 1, 610, 3, 750, 21, {{"DATASOURCE", "Lines"}});
    StructureRoles roles;
    roles.prepare(list, 1);
    auto note = list.Item("Note");
    EXPECT_EQ(roles.roleOf(*note, note->snapshot(), "").kind, DrawnRole::Heading);

    ElementCollection plain;
    plain.Add("MAINLAYOUT");
    add(plain, "Small", 1, 40, 40, 400, 60, {{"CAPTION", "small"}, {"FONTSIZE", "9"}});
    add(plain, "Big", 1, 40, 600, 400, 640, {{"CAPTION", "big"}, {"FONTSIZE", "18"}});
    roles.prepare(plain, 1);
    auto big = plain.Item("Big"), small = plain.Item("Small");
    EXPECT_EQ(roles.roleOf(*big, big->snapshot(), "").kind, DrawnRole::Heading);
    EXPECT_EQ(roles.roleOf(*small, small->snapshot(), "").kind, DrawnRole::Paragraph);
}
