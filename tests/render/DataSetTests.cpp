/*
 * Exercises the row store behind a data field: DataItemCollection holds one row's cells by key or
 * by 1-based position, and DataMetric turns each key into the position of the layout member
 * showing it, then keeps cells by that column and a row number. The tests cover lookups that
 * throw, rows failing part way, the last page index and the registry filled by fileSelf.
 */
#include <gtest/gtest.h>

#include "model/ElementCollection.h"
#include "platform/Error.h"
#include "platform/MessageHook.h"
#include "render/DataItemCollection.h"
#include "render/DataMetric.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
// A data field "DF" with members showing the keys given, in this order.
ElementCollection layoutWithMembers(const std::vector<std::string>& dataKeys) {
    // Members get the keys M0, M1, ... in vector order, so a data key's position follows its place
    // in the vector.
    ElementCollection list;
    list.Add("MAINLAYOUT");
    auto field = list.Add("DF");
    field->SetProperty("TYPE", "4");
    for (size_t i = 0; i < dataKeys.size(); ++i) {
        auto m = list.Add("M" + std::to_string(i));
        m->SetProperty("TYPE", "1");
        m->SetProperty("DATASOURCE", "DF");
        m->SetProperty("DATAKEY", dataKeys[i]);
    }
    return list;
}

using test::MessageLog;
} // namespace

TEST(DataItemCollection, CellsWithoutKeyAreReachableByPositionOnly) {
    DataItemCollection row;
    row.Add("name", "Ann");
    // A cell with an empty key still counts toward Count and is reached as position 2, but asking
    // for it by the empty key throws.
    auto unkeyed = row.Add("", "loose");
    EXPECT_EQ(row.Count(), 2);
    EXPECT_EQ(row.Item(2), unkeyed);
    EXPECT_EQ(row.Item("NAME")->Value(), "Ann");
    EXPECT_THROW(row.Item(""), Error);
    EXPECT_THROW(row.Item(3), Error);
    row.Clear();
    EXPECT_EQ(row.Count(), 0);
}

TEST(DataMetric, ColumnPositionIsTheLastMemberShowingTheKey) {
    auto list = layoutWithMembers({"a", "b", "a"});
    // An element outside any data field and a summary field are not counted.
    auto stray = list.Add("STRAY");
    stray->SetProperty("DATASOURCE", "NOFIELD");
    stray->SetProperty("DATAKEY", "b");
    // Members showing "a" sit at positions 0 and 2, and the later one wins; STRAY, bound to no
    // data field, is skipped.
    EXPECT_EQ(dataMemberPosition("a", list), 2);
    EXPECT_EQ(dataMemberPosition("b", list), 1);
    EXPECT_EQ(dataMemberPosition("B", list), -1); // exact comparison
    DataMetric data;
    // A key no member shows adds no column, while a known one stores its position as the text "2".
    data.AddColumn("zzz", list);
    EXPECT_FALSE(data.ColumnExist("zzz"));
    data.AddColumn("a", list);
    EXPECT_EQ(data.getColumns()->Item("a")->Value(), "2");
}

TEST(DataMetric, AddRowStoresCellsByColumnAndRow) {
    auto list = layoutWithMembers({"name", "city"});
    DataMetric data;
    data.InitialiseDataSetCols(2, 2);
    auto item = std::make_shared<DataItem>();
    item->SetCaption("shown");
    DataItemCollection row1, row2;
    row1.Add("city", "Oslo");
    row1.Add("name", "Ann")->SetTagObject(item);
    // This cell's key matches no member, so addRow drops it.
    row1.Add("unknown", "dropped");
    row2.Add("name", "Bo");
    data.addRow(&row1, list);
    data.addRow(&row2, list);
    // Columns are 0-based and rows 1-based: name is column 0 and the first row is row 1, so row 0
    // stays empty.
    EXPECT_EQ(data.getCell(0, 1), "Ann");
    EXPECT_EQ(data.getRow(1, "city"), "Oslo");
    EXPECT_EQ(data.getRow(2, "name"), "Bo");
    EXPECT_EQ(data.getRow(2, "city"), "");
    EXPECT_EQ(data.GetProperty(0, 1), item);
    EXPECT_EQ(data.GetProperty(1, 1), nullptr);
    // GetProperty answers nullptr outside the set, unlike getCell, which throws for column 3 of 2.
    EXPECT_EQ(data.GetProperty(9, 9), nullptr);
    EXPECT_EQ(data.getCell(0, 0), "");
    try {
        data.getRow(1, "nosuchcolumn");
        FAIL() << "a column that does not exist reads position -1";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), qerr_SubscriptOutOfRange);
    }
    EXPECT_THROW(data.getCell(3, 0), Error);
}

TEST(DataMetric, AFailingRowReportsItsNumberAndKeepsWhatItStored) {
    MessageLog messages;
    auto list = layoutWithMembers({"a", "b"});
    DataMetric data;
    data.InitialiseDataSetCols(0, 3); // room for position 0 only
    DataItemCollection good, bad, later;
    good.Add("a", "1");
    bad.Add("a", "2");
    bad.Add("b", "beyond the column bound");
    later.Add("a", "3");
    data.addRow(&good, list);
    // Row 2 stores "a" and then fails at "b", whose position 1 lies past the single column; the
    // null row 3 stores nothing.
    data.addRow(&bad, list);
    data.addRow(nullptr, list); // a row that is no row
    data.addRow(&later, list);
    // Row 4 lies beyond the three rows the set was sized for and fails as well.
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"2", "err", "3", "err", "4", "err"}));
    EXPECT_EQ(data.getCell(0, 1), "1");
    EXPECT_EQ(data.getCell(0, 2), "2"); // stored before the failing cell
    EXPECT_EQ(data.getCell(0, 3), "");
    // The counter advances for failed and null rows too, reaching 4.
    EXPECT_EQ(data.RowCounter(), 4);
}

TEST(DataMetric, LastPageIndex) {
    struct Case {
        const char* why;
        int rows, perPage;
        bool summaryPage;
        int last;
        const char* summary = "_DYNCPYSUM";
    };
    const Case cases[] = {
        {"25 rows at 10: pages 0..2", 25, 10, false, 2},
        {"20 rows at 10: the third page exists for the summary", 20, 10, false, 2},
        {"20 rows at 10 without a summary: no blank third page", 20, 10, false, 1, ""},
        {"25 rows at 10 without a summary: pages 0..2", 25, 10, false, 2, ""},
        {"no rows: one page", 0, 10, false, 0, ""},
        {"no rows with a summary page", 0, 10, true, 1},
        {"rows per page never set (printing's empty set) does not divide by zero", 0, 0, false, 0},
        {"rows per page never set with rows", 3, 0, false, 3, ""},
    };
    for (const auto& c : cases) {
        DataMetric data;
        data.InitialiseDataSetCols(1, c.rows);
        data.SetMaxFieldsPerPage(c.perPage);
        data.SetSummaryOnNewPage(c.summaryPage);
        data.SetSummaryFieldName(c.summary);
        // Traced through the cases: 25 rows at 10 end at index 2 with or without a summary name,
        // while 20 at 10 end at 1 without one and at 2 with the default name.
        EXPECT_EQ(data.getMaxPages(), c.last) << c.why;
        EXPECT_EQ(data.PageCount(), c.last + 1) << c.why;
    }
}

TEST(DataMetric, ResizingKeepsCellsAndClearEmptiesTheRegistries) {
    auto list = layoutWithMembers({"a", "b"});
    auto data = std::make_shared<DataMetric>();
    data->InitialiseDataSetCols(2, 1);
    DataItemCollection row;
    row.Add("b", "kept");
    data->addRow(&row, list);
    // Growing to 3 columns and 5 rows keeps the cell at column 1, row 1.
    data->InitialiseDataSetCols(3, 5);
    EXPECT_EQ(data->getCell(1, 1), "kept");
    EXPECT_EQ(data->MaxFields(), 5);
    data->fileSelf("DF");
    data->SummaryFields()->Add("S", "S");
    // fileSelf registers the set under "DF", and it is found again as "df", so registry lookups
    // ignore case.
    EXPECT_EQ(data->DataSetMatrics().Item("df").get(), data.get());
    // Clear empties the registry, the columns and the summary fields alike.
    data->Clear();
    EXPECT_EQ(data->DataSetMatrics().Count(), 0);
    EXPECT_FALSE(data->ColumnExist("b"));
    EXPECT_EQ(data->SummaryFields()->Count(), 0);
}
