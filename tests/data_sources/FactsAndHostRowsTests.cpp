/*
 * Tests the column facts a DataTable keeps over its rows: a count of filled cells for every
 * column, plus sum, minimum, maximum and mean for numeric columns. These facts come out as system
 * texts such as "[SUM:AMOUNT]". It also tests host-built rows: rows made with AddCell and
 * AddImageCell are handed to a report from buildReport through AddDataItems. The preview then
 * shows their cells, and the summary line shows its placeholders replaced by the facts.
 */
#include <gtest/gtest.h>

#include <set>

#include "DataTestSupport.h"
#include "data/DataCells.h"
#include "designer/Quillstone.h"
#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "page/TextItem.h"
#include "support/TestSupport.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {
using Texts = std::vector<std::pair<std::string, std::string>>;

// Every text caption the report shows on any page.
std::set<std::string> shownCaptions(Quillstone& q) {
    std::set<std::string> out;
    q.SetPrintingMode(qpm_Wysiwyg); // every element, whether it goes on paper or not
    auto pages = q.ExportItems();
    // A report that exports no pages yields an empty set. Because the result is a set, duplicate
    // captions collapse and page order is lost.
    if (!pages) return out;
    for (const auto& page : *pages)
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == PageItem::Text) out.insert(item->TextElements()->Caption());
    return out;
}

} // namespace

// Expected values: AMOUNT sums 0.1+0.2+0.3+1000 to 1000.6, with mean 1000.6/4 = 250.15. QTY skips
// its empty cell, so its count is 3 and its sum is 1-2+4.5 = 3.5; the mean 3.5/3 is written to ten
// decimals. NAME and MIXED get only a count, because one cell of MIXED is a word. BLANK gets every
// fact: sum 0, and empty min, max and mean.
TEST(ColumnFacts, NumericColumnsGetSumsCountsAndRanges) {
    // AMOUNT: decimals whose binary sum is not exact; QTY: one empty cell; NAME: text; MIXED: a
    // number and a word; BLANK: nothing at all.
    const std::string csv = "AMOUNT,QTY,NAME,MIXED,BLANK\n"
                            "0.10,1,a,1,\n"
                            "0.20,-2,b,x,\n"
                            "0.30,,c,2,\n"
                            "1e3,4.5,d,3,\n";
    const DataTable table = DataSource::OpenBytes(csv, "facts.csv")->ReadAll();
    ASSERT_TRUE(table.Ok()) << table.Error();
    EXPECT_EQ(table.Facts().SystemTexts(), (Texts{
                                               {"[COUNT:AMOUNT]", "4"},
                                               {"[SUM:AMOUNT]", "1000.6"},
                                               {"[MIN:AMOUNT]", "0.1"},
                                               {"[MAX:AMOUNT]", "1000"},
                                               {"[AVG:AMOUNT]", "250.15"},
                                               {"[COUNT:QTY]", "3"},
                                               {"[SUM:QTY]", "3.5"},
                                               {"[MIN:QTY]", "-2"},
                                               {"[MAX:QTY]", "4.5"},
                                               {"[AVG:QTY]", "1.1666666667"},
                                               {"[COUNT:NAME]", "4"},
                                               {"[COUNT:MIXED]", "4"},
                                               {"[COUNT:BLANK]", "0"},
                                               {"[SUM:BLANK]", "0"},
                                               {"[MIN:BLANK]", ""},
                                               {"[MAX:BLANK]", ""},
                                               {"[AVG:BLANK]", ""},
                                           }));
}

// 100000 cells of 0.01 must total exactly 1000. Index 1 is the SUM entry, since each column's
// facts come as COUNT, SUM, MIN, MAX, AVG.
TEST(ColumnFacts, TotalsOfManyDecimalAmountsStayExact) {
    DataTable table;
    for (int i = 0; i < 100000; ++i) {
        auto row = std::make_shared<DataItemCollection>();
        AddCell(*row, "AMOUNT", "0.01");
        table.Append(row);
    }
    EXPECT_EQ(table.Facts().SystemTexts()[1], (std::pair<std::string, std::string>{"[SUM:AMOUNT]", "1000"}));
}

// The cells show their text as written ("120.50"), while the facts use the numbers: 120.5+35+4.5 =
// 160, min 4.5, max 120.5, mean 160/3 = 53.3333333333.
TEST(HostRows, RowsBuiltWithTheHelperAreRendered) {
    Quillstone q;
    buildReport(q, "[SUM:AMOUNT] in [COUNT:NAME] rows, [MIN:AMOUNT] to [MAX:AMOUNT], mean [AVG:AMOUNT]");
    DataTable table;
    for (auto [name, amount] : {std::pair{"Tent", "120.50"}, {"Stove", "35"}, {"Map", "4.50"}}) {
        auto row = std::make_shared<DataItemCollection>();
        AddCell(*row, "NAME", name);
        AddCell(*row, "AMOUNT", amount, 0x00FFFF);
        table.Append(row);
    }
    // The rows are handed over in design state, and the preview built afterwards uses them.
    q.AddDataItems(table);
    q.SetState(rs_Preview);
    const auto shown = shownCaptions(q);
    for (const char* text :
         {"Tent", "Stove", "Map", "120.50", "35", "4.50", "160 in 3 rows, 4.5 to 120.5, mean 53.3333333333"})
        EXPECT_TRUE(shown.count(text)) << text;

    // A second table replaces the facts of the first.
    q.SetState(rs_Design);
    DataTable other;
    auto row = std::make_shared<DataItemCollection>();
    AddCell(*row, "NAME", "Rope");
    AddCell(*row, "AMOUNT", "9");
    other.Append(row);
    // The second AddDataItems replaces the first table, so the summary counts only Rope: one row,
    // 9 in every fact.
    q.AddDataItems(other);
    q.SetState(rs_Preview);
    EXPECT_TRUE(shownCaptions(q).count("9 in 1 rows, 9 to 9, mean 9"));
}

// AddImageCell keeps the file name in the DataItem's Value with an empty caption, while a later
// AddCell under the same key replaces the cell, leaving Count() at 1.
TEST(HostRows, ImageCellsNameAPicture) {
    auto row = std::make_shared<DataItemCollection>();
    AddImageCell(*row, "PHOTO", "tent.png");
    AddCell(*row, "PHOTO", "replaced"); // the same key again replaces the cell
    ASSERT_EQ(row->Count(), 1);
    EXPECT_EQ(row->Item("PHOTO")->TagObject()->Caption(), "replaced");
    auto image = std::make_shared<DataItemCollection>();
    AddImageCell(*image, "PHOTO", "tent.png");
    EXPECT_EQ(image->Item("PHOTO")->TagObject()->Value(), "tent.png");
    EXPECT_EQ(image->Item("PHOTO")->TagObject()->Caption(), "");
}
