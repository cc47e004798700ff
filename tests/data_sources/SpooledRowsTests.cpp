#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "DataTestSupport.h"
#include "data/SpooledRows.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

// Everything a cell carries, so that a row read back can be compared with the row read first.
std::string describe(const DataItemCollection& row) {
    std::ostringstream out;
    for (const auto& cell : row) {
        out << cell->Key() << "=" << cell->Value() << "|" << cell->Tag();
        if (const auto& item = cell->TagObject())
            out << "|" << item->Caption() << "|" << item->Value() << "|" << item->BackColor() << "|"
                << item->ForeColor();
        out << ";";
    }
    return out.str();
}

std::vector<std::string> describe(const std::vector<std::shared_ptr<DataItemCollection>>& rows, size_t first = 0,
                                  size_t count = SIZE_MAX) {
    std::vector<std::string> out;
    for (size_t i = first; i < rows.size() && i - first < count; ++i) out.push_back(describe(*rows[i]));
    return out;
}

// 150 rows, more than two blocks of the spool's index: numbers, plain and object cells with
// colours and image keys, empty and missing cells, text outside ASCII and an escaped quote.
std::string jsonRows() {
    std::string json = "[";
    for (int i = 0; i < 150; ++i) {
        json += i ? ",\n{" : "{";
        json += "\"n\": " + std::to_string(i) + ", \"amount\": " + std::to_string(i * 0.25);
        if (i % 4 == 0)
            json += ", \"name\": {\"caption\": \"Zoë " + std::to_string(i) + "\", \"value\": \"pic-" +
                    std::to_string(i) + "\", \"backColor\": \"#00FF00\"}";
        else if (i % 4 == 1)
            json += ", \"name\": \"say \\\"hi\\\"\"";
        else if (i % 4 == 2)
            json += ", \"name\": null";
        json += "}";
    }
    return json + "]";
}

} // namespace

TEST(SpooledRows, PagesReadBackAsTheReaderGaveThem) {
    const std::string json = jsonRows();
    const DataTable table = DataSource::OpenBytes(json, "rows.json")->ReadAll();
    ASSERT_TRUE(table.Ok()) << table.Error();
    SpooledRows rows(*DataSource::OpenBytes(json, "rows.json"));
    ASSERT_TRUE(rows.Ok()) << rows.Error();
    EXPECT_EQ(rows.RowCount(), 150);
    EXPECT_EQ(rows.SystemTexts(), table.Facts().SystemTexts());

    struct Window {
        const char* why;
        int64_t first;
        int32_t count;
        size_t expected;
    } windows[] = {
        {"the first page", 0, 10, 10},
        {"a page across two blocks of the index", 60, 10, 10},
        {"a page that starts a block", 128, 1, 1},
        {"the last page, shorter than asked", 145, 20, 5},
        {"a page after the last row", 150, 5, 0},
        {"a page before the first row", -1, 5, 0},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.why);
        const auto got = rows.Rows(w.first, w.count);
        EXPECT_EQ(got.size(), w.expected);
        if (w.expected) EXPECT_EQ(describe(got), describe(table.Rows(), static_cast<size_t>(w.first), w.expected));
    }
    // Pages in any order, again and again.
    EXPECT_EQ(describe(rows.Rows(0, 150)), describe(table.Rows()));
    EXPECT_TRUE(rows.Error().empty());

    // Rows of a few columns: the cells of the keys asked for (in any letter case), as read first.
    std::vector<std::shared_ptr<DataItemCollection>> expected;
    for (const auto& whole : table.Rows()) {
        auto row = std::make_shared<DataItemCollection>();
        for (const auto& cell : *whole)
            if (cell->Key() == "name" || cell->Key() == "n") {
                auto copy = row->Add(cell->Key(), cell->Value());
                copy->SetTag(cell->Tag());
                copy->SetTagObject(cell->TagObject());
            }
        expected.push_back(row);
    }
    const auto partial = rows.PartialRows(60, 80, {"NAME", "n", "absent"});
    ASSERT_EQ(partial.size(), 80u);
    EXPECT_EQ(describe(partial), describe(expected, 60, 80));
    EXPECT_EQ(describe(rows.Rows(0, 150)), describe(table.Rows())) << "whole rows after partial ones";
}

TEST(SpooledRows, RowsLetGoAreFilledAgainAndRowsHeldAreLeftAlone) {
    const std::string json = jsonRows();
    const DataTable table = DataSource::OpenBytes(json, "rows.json")->ReadAll();
    ASSERT_TRUE(table.Ok()) << table.Error();
    SpooledRows rows(*DataSource::OpenBytes(json, "rows.json"));
    ASSERT_TRUE(rows.Ok()) << rows.Error();

    // What a caller keeps of a page stays as it was when the next page is read: a row, a cell's
    // item, and a row it changed before letting it go.
    std::shared_ptr<DataItemCollection> heldRow;
    std::shared_ptr<DataItem> heldItem;
    std::vector<const DataItemCollection*> before;
    {
        const auto page = rows.Rows(0, 12);
        ASSERT_EQ(page.size(), 12u);
        for (const auto& row : page) before.push_back(row.get());
        heldRow = page[0];
        heldItem = page[4]->Item("name")->TagObject();
        page[1]->Remove("name");
        page[2]->Item("amount")->TagObject()->SetBackColor(0x0000FF);
    }
    const std::string heldText = describe(*heldRow);
    EXPECT_EQ(heldText, describe(*table.Rows()[0]));
    // Pages of rows of other columns (every fourth row has no name, others carry an item) in
    // turn, let go after each: every row reads as the reader gave it.
    for (const int64_t first : {40, 1, 0, 97, 2, 0}) {
        SCOPED_TRACE(first);
        const auto page = rows.Rows(first, 12);
        EXPECT_EQ(describe(page), describe(table.Rows(), static_cast<size_t>(first), 12));
        if (first == 40) {
            // The rows let go were filled again rather than made anew.
            const bool reused = std::any_of(page.begin(), page.end(), [&](const auto& row) {
                return std::find(before.begin(), before.end(), row.get()) != before.end();
            });
            EXPECT_TRUE(reused);
        }
    }
    EXPECT_EQ(describe(*heldRow), heldText);
    EXPECT_EQ(heldItem->Caption(), "Zoë 4");
    EXPECT_EQ(heldItem->Value(), "pic-4");
    EXPECT_TRUE(rows.Error().empty());
}

TEST(SpooledRows, CsvRowsAndReaderErrors) {
    const DataTable table = DataSource::LoadFile(fixture("csv/quoting.csv"));
    ASSERT_TRUE(table.Ok()) << table.Error();
    const auto csv = DataSource::PullFile(fixture("csv/quoting.csv"));
    ASSERT_TRUE(csv->Ok()) << csv->Error();
    EXPECT_EQ(describe(csv->Rows(0, 1000)), describe(table.Rows()));

    // A reader that fails gives a source that says why, as loading the rows does, and no rows.
    for (const std::string name : {"csv/unterminated.csv", "csv/none.csv"}) {
        SCOPED_TRACE(name);
        const auto failed = DataSource::PullFile(fixture(name));
        EXPECT_FALSE(failed->Ok());
        EXPECT_EQ(failed->Error(), DataSource::LoadFile(fixture(name)).Error());
        EXPECT_EQ(failed->RowCount(), 0);
        EXPECT_TRUE(failed->Rows(0, 10).empty());
    }
}

TEST(SpooledRows, KeepOnlyTheColumnsAskedForAndCountThemAll) {
    // Cells out of column order and a key that comes in late, so that the position hint misses.
    const std::string json = R"([{"a": "1", "wide": "xxxx", "b": "2"}, {"b": "3", "a": "4"},
                                 {"wide": "yy", "c": "5", "a": "6"}])";
    SpooledRows rows(*DataSource::OpenBytes(json, "rows.json"),
                     [](const std::string& key) { return key == "a" || key == "c"; });
    ASSERT_TRUE(rows.Ok()) << rows.Error();
    std::vector<std::string> kept;
    for (const auto& row : rows.Rows(0, 3)) kept.push_back(describe(*row));
    EXPECT_EQ(kept, (std::vector<std::string>{"a=1||1|1|0|0;", "a=4||4|4|0|0;", "c=5||5|5|0|0;a=6||6|6|0|0;"}));
    // The facts count every column, kept or not: a total of a column the page does not show.
    ASSERT_TRUE(rows.Facts().Find("b"));
    EXPECT_EQ(rows.Facts().Find("b")->Sum, 5);
    EXPECT_EQ(rows.Facts().Find("wide")->Count, 2);
}

TEST(SpooledRows, AWideFileKeepsEveryCellInItsColumn) {
    // As many columns as a source may have: every cell finds its column by hash, not by a scan.
    std::string csv;
    for (int c = 0; c < 10000; ++c) csv += (c ? ",K" : "K") + std::to_string(c);
    csv += "\n";
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 10000; ++c) csv += (c ? "," : "") + std::to_string(r * 10000 + c);
        csv += "\n";
    }
    SpooledRows rows(*DataSource::OpenBytes(csv, "wide.csv"));
    ASSERT_TRUE(rows.Ok()) << rows.Error();
    const auto back = rows.Rows(0, 3);
    ASSERT_EQ(back.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(back[r]->Count(), 10000);
        EXPECT_EQ(back[r]->Item("K9999")->Value(), std::to_string(r * 10000 + 9999));
        EXPECT_EQ(back[r]->Item(5000)->Key(), "K4999");
    }
}
