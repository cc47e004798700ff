// Sets beside the report's rows: nested arrays of lines kept in a cell, lines of a query run per
// master row with its parameters bound to the master row's columns, and named sets kept with the
// report.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "DataTestSupport.h"
#include "data/DataCells.h"
#include "data/DataConnection.h"
#include "data/DataLimits.h"
#include "data/DatabaseUrl.h"
#include "model/DocumentCommands.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

// Gives the main layout element, where DataConnection::Write keeps the named sets as DATASET1,
// DATASET2 and so on; the tests read those properties back from it.
ElementPtr page(const ElementCollectionPtr& layout) { return layout->Item(kMainLayout); }

// Builds one master row from key/value pairs with AddCell, in the order given; the LinesQuery
// tests hand it to Lines() so the query's parameters are bound from its columns.
std::shared_ptr<DataItemCollection> master(std::initializer_list<std::pair<const char*, const char*>> cells) {
    auto row = std::make_shared<DataItemCollection>();
    for (const auto& [key, value] : cells) AddCell(*row, key, value);
    return row;
}

// One value per row for the given key; a row lacking the key gives "?", so a missing cell shows up
// in the comparison instead of shortening the list.
std::vector<std::string> column(const std::vector<std::shared_ptr<DataItemCollection>>& rows, const char* key) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        const PropertyClass* cell = row->Find(key);
        out.push_back(cell ? cell->Value() : "?");
    }
    return out;
}

} // namespace

// The first row's "lines" array holds an escaped quote and a nested array [2], and a scalar cell X
// follows it; the second row's array is empty.
TEST(NestedLines, ArrayIsKeptAsItsTextAndShowsNothing) {
    const std::string json = R"([{"ID": 1, "lines": [{"ITEM": "a", "N": 1}, {"ITEM": "b,\"c\"", "N": [2]}], "X": 5},
                                  {"ID": 2, "lines": []}])";
    DataTable table = DataSource::OpenBytes(json, "rows.json")->ReadAll();
    ASSERT_TRUE(table.Ok()) << table.Error();
    ASSERT_EQ(table.Count(), 2);
    // The nested array lives in the DataItem's Value, while its caption and the cell value both
    // stay empty, so nothing of it is printed.
    const PropertyClass* lines = table.Rows()[0]->Find("lines");
    ASSERT_TRUE(lines && lines->TagObject());
    EXPECT_EQ(lines->TagObject()->Caption(), ""); // shows nothing, as an array always did
    EXPECT_EQ(lines->Value(), "");
    // The text reads back as rows of its own, escapes and nesting as written.
    DataTable nested = DataSource::OpenBytes(lines->TagObject()->Value(), "lines", {df_Json, 0})->ReadAll();
    ASSERT_TRUE(nested.Ok()) << nested.Error();
    EXPECT_EQ(column(nested.Rows(), "ITEM"), (std::vector<std::string>{"a", "b,\"c\""}));
    // An empty array is still kept, as the two characters "[]".
    EXPECT_EQ(table.Rows()[1]->Find("lines")->TagObject()->Value(), "[]");
    // The cell after the array is read as before, and the facts do not count the array.
    EXPECT_EQ(table.Rows()[0]->Find("X")->Value(), "5");
    // This only checks a "lines" entry if the facts list one; if the array column is left out of
    // the facts altogether, the loop checks nothing and the test still passes.
    for (const auto& facts : table.Facts().Columns())
        if (facts.Key == "lines") EXPECT_EQ(facts.Count, 0);
}

// Each appended line is 53 bytes, so the loop stops once the array passes kMaxValueBytes by at
// least 100 bytes; the final entry closes the array and the row, so the JSON stays well formed and
// only its length can cause the refusal.
TEST(NestedLines, ArrayLongerThanAValueIsRefused) {
    std::string json = R"([{"lines": [)";
    const std::string line = R"({"ITEM": "0123456789012345678901234567890123456789"},)";
    while (json.size() < static_cast<size_t>(kMaxValueBytes) + 100) json += line;
    json += R"({"ITEM": "last"}]}])";
    DataTable table = DataSource::OpenBytes(json, "big.json")->ReadAll();
    EXPECT_FALSE(table.Ok());
    EXPECT_NE(table.Error().find("a nested array is longer than"), std::string::npos) << table.Error();
}

namespace {

// Orders and their lines in a SQLite file.
class LinesQueryFile : public ::testing::Test {
protected:
    // Creates the lines table through a connection of its own, named "make-shop", then closes and
    // removes it, so the code under test opens the file by itself.
    void SetUp() override {
        path = dir.filePath("shop.db").toStdString();
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-shop");
        db.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // In SQL, 'C''' is the value C' (the quote is doubled). Order A has three lines, and only
        // a1 (N 1) and a3 (N 4) are of kind x.
        for (const char* sql :
             {"CREATE TABLE lines (ORDER_ID TEXT, KIND TEXT, ITEM TEXT, N INTEGER)",
              "INSERT INTO lines VALUES ('A', 'x', 'a1', 1), ('A', 'y', 'a2', 2), ('B', 'x', 'b1', 3),"
              " ('A', 'x', 'a3', 4), ('C''', 'x', 'quote', 5)"})
            ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        db.close();
        // The handle is reset before removeDatabase because Qt warns about, and keeps, a
        // connection that a QSqlDatabase still refers to.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("make-shop");
    }
    // QTemporaryDir deletes the directory, and the database file with it, when the fixture is
    // destroyed.
    QTemporaryDir dir;
    std::string path;
};

} // namespace

TEST_F(LinesQueryFile, ParametersAreBoundToEachMasterRowsColumns) {
    // :ORDER_ID comes from each master row, :kind is given once for all of them.
    auto lines =
        DataSource::LinesQuery({"sqlite:" + path,
                                "SELECT ITEM, N FROM lines WHERE ORDER_ID = :ORDER_ID AND KIND = :kind ORDER BY N",
                                {{"kind", "x"}}});
    struct Case {
        const char* why;
        std::shared_ptr<DataItemCollection> master;
        std::vector<std::string> items;
    } cases[] = {
        {"the first master row opens the query", master({{"ORDER_ID", "A"}}), {"a1", "a3"}},
        {"the next one runs it again with its own value", master({{"ORDER_ID", "B"}}), {"b1"}},
        {"a master row without lines", master({{"ORDER_ID", "Z"}}), {}},
        {"a value that would be SQL if it were pasted is a value", master({{"ORDER_ID", "A' OR '1'='1"}}), {}},
        {"a quote in a value is a quote", master({{"ORDER_ID", "C'"}}), {"quote"}},
        {"the column's name in any case", master({{"order_id", "A"}}), {"a1", "a3"}},
    };
    // Every case reuses the same lines object, so each master row runs the query again with its
    // own ORDER_ID. Error() must stay empty after each run, including the runs that return no
    // lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(column(lines->Lines(*c.master), "ITEM"), c.items);
        EXPECT_EQ(lines->Error(), "");
    }
}

// Each case opens a fresh LinesQuery with no fixed parameters. The first Lines() call fails and
// sets Error(), which must be a single line containing the expected text.
TEST_F(LinesQueryFile, FaultsAreOneLineAndStopTheLines) {
    struct Case {
        const char* why;
        std::string sql;
        std::string error;
    } cases[] = {
        {"the master rows lack the column", "SELECT ITEM FROM lines WHERE ORDER_ID = :ORDER_NO",
         "the master rows have no column ORDER_NO for the parameter :ORDER_NO"},
        {"a query that would write", "DELETE FROM lines WHERE ORDER_ID = :ORDER_ID", "a report's query only reads"},
        {"a query the database does not know", "SELECT ITEM FROM nowhere WHERE ORDER_ID = :ORDER_ID", "no such table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto lines = DataSource::LinesQuery({"sqlite:" + path, c.sql, {}});
        EXPECT_TRUE(lines->Lines(*master({{"ORDER_ID", "A"}})).empty());
        EXPECT_NE(lines->Error().find(c.error), std::string::npos) << lines->Error();
        EXPECT_EQ(lines->Error().find('\n'), std::string::npos);
        // A source that failed hands over no lines afterwards either.
        EXPECT_TRUE(lines->Lines(*master({{"ORDER_ID", "A"}})).empty());
    }
}

// Write stores the file paths relative to the report folder "/srv/reports". The note parameter
// holds =, &, %, +, a line break and #, so the encoding of parameter values must survive the round
// trip unchanged.
TEST(DataConnection, NamedSetsRoundTripBesideTheReportsRows) {
    auto layout = newLayout();
    DataConnection data;
    data.File = "/srv/reports/data/orders.csv";
    DataConnection::Set lines;
    lines.Name = "lines";
    lines.File = "/srv/reports/data/lines.csv";
    lines.Separator = ';';
    DataConnection::Set payments;
    payments.Name = "payments";
    payments.Url = "sqlite:/srv/shop.db";
    payments.Query = "SELECT * FROM payments WHERE ORDER_ID = :ORDER_ID AND note <> :note";
    payments.Parameters = {{"note", "a=b&c=%41+\n#x"}};
    data.Sets = {lines, payments};
    ASSERT_TRUE(data.Write(*layout, "/srv/reports"));
    // In the kept text the relative path "data/lines.csv" is percent-encoded, so its slash appears
    // as %2F.
    EXPECT_NE(page(layout)->GetProperty("DATASET1").find("file=data%2Flines.csv"), std::string::npos)
        << "kept relative to the report";
    const DataConnection back = DataConnection::Read(*layout, "/srv/reports");
    ASSERT_EQ(back.Sets.size(), 2u);
    EXPECT_EQ(back.Sets[0].Name, "lines");
    EXPECT_EQ(back.Sets[0].File, "/srv/reports/data/lines.csv"); // kept relative, read back whole
    EXPECT_EQ(back.Sets[0].Separator, ';');
    EXPECT_EQ(back.Sets[1].Url, payments.Url);
    EXPECT_EQ(back.Sets[1].Query, payments.Query);
    EXPECT_EQ(back.Sets[1].Parameters, payments.Parameters);
    EXPECT_EQ(back.File, "/srv/reports/data/orders.csv");
    // A shorter list leaves no set of the longer one behind.
    data.Sets = {payments};
    ASSERT_TRUE(data.Write(*layout, "/srv/reports"));
    const DataConnection shorter = DataConnection::Read(*layout, "/srv/reports");
    ASSERT_EQ(shorter.Sets.size(), 1u);
    EXPECT_EQ(shorter.Sets[0].Name, "payments");
}

// Every set made by this lambda carries the query "SELECT 1", so only its name, file and URL
// decide whether it is refused.
TEST(DataConnection, NamedSetsThatCannotBeKeptAreRefusedAndNothingChanges) {
    const auto set = [](std::string name, std::string file, std::string url) {
        DataConnection::Set s;
        s.Name = std::move(name);
        s.File = std::move(file);
        s.Url = std::move(url);
        s.Query = "SELECT 1";
        return s;
    };
    // Names are compared without regard to case, so "lines" and "LINES" clash; the message names
    // the later spelling. A URL carrying a password is refused with kDatabasePasswordAdvice.
    struct Case {
        const char* why;
        std::vector<DataConnection::Set> sets;
        std::string error;
    } cases[] = {
        {"no name", {set("", "/a.csv", "")}, "a named set needs a name"},
        {"two of one name, in other cases",
         {set("lines", "/a.csv", ""), set("LINES", "/b.csv", "")},
         "two sets are named LINES"},
        {"file and URL", {set("lines", "/a.csv", "sqlite:/a.db")}, "keeps a rows file or a database query, not both"},
        {"a password", {set("lines", "", "postgresql://me:secret@db/shop")}, kDatabasePasswordAdvice},
    };
    // Each case starts from a new layout, so the empty DATASET1 shows that a refused Write changed
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto layout = newLayout();
        DataConnection data;
        data.Sets = c.sets;
        std::string error;
        EXPECT_FALSE(data.Write(*layout, "/srv", &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(page(layout)->GetProperty("DATASET1"), "");
    }
}
