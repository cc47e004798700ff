#include <gtest/gtest.h>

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
