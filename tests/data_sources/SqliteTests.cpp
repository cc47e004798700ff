#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <cmath>

#include "DataTestSupport.h"
#include "SalesData.h"
#include "data/SqlRowReader.h"
#include "platform/Numbers.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

// A SQLite file with the sales table, made once for the tests of this file.
class SqliteQuery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new QTemporaryDir();
        s_path = s_dir->filePath("sales.db").toStdString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-sales");
            db.setDatabaseName(QString::fromStdString(s_path));
            ASSERT_TRUE(db.open());
            const QString error = createSales(db, false);
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase("make-sales");
    }
    static void TearDownTestSuite() { delete s_dir; }

    static DataQuery query(const std::string& sql, std::vector<std::pair<std::string, std::string>> params = {}) {
        return DataQuery{"sqlite:" + s_path, sql, std::move(params)};
    }

    static inline QTemporaryDir* s_dir = nullptr;
    static inline std::string s_path;
};

} // namespace

TEST_F(SqliteQuery, BoundParametersSelectTheRows) {
    const DataTable table = DataSource::LoadQuery(query(salesQuery(), {{"region", "East"}, {":from", "2026-02-15"}}));
    ASSERT_TRUE(table.Ok()) << table.Error();
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"ID", "PRODUCT", "QTY", "AMOUNT", "SHIPPED"}));

    int64_t count = 0, cents = 0, products = 0;
    for (const Sale& s : salesRows())
        if (salesSelected(s, "East", QDate(2026, 2, 15))) {
            ++count;
            cents += s.cents;
            products += s.product.isNull() ? 0 : 1;
        }
    ASSERT_EQ(table.Count(), count);
    EXPECT_EQ(std::llround(table.Facts().Find("AMOUNT")->Sum * 100), cents);
    EXPECT_EQ(table.Facts().Find("PRODUCT")->Count, products);
    EXPECT_TRUE(table.Facts().Find("AMOUNT")->Numeric);

    std::map<std::string, ShownRow> byId;
    for (const auto& row : table.Rows()) byId[row->Item("ID")->Value()] = shown(*row);
    EXPECT_EQ(byId.count("2"), 0u); // East, but shipped before the day
    EXPECT_EQ(
        byId["46"],
        (ShownRow{{"ID", "46"}, {"PRODUCT", "Stove"}, {"QTY", "11"}, {"AMOUNT", "702.46"}, {"SHIPPED", "2026-02-16"}}));
}

TEST_F(SqliteQuery, PulledRowsAreTheRowsLoaded) {
    const auto q = query(salesQuery(), {{"region", "East"}, {":from", "2026-01-01"}});
    const DataTable table = DataSource::LoadQuery(q);
    ASSERT_TRUE(table.Ok()) << table.Error();
    const auto pulled = DataSource::PullQuery(q);
    ASSERT_TRUE(pulled->Ok()) << pulled->Error();
    ASSERT_EQ(pulled->RowCount(), table.Count());
    ASSERT_GT(table.Count(), 10);
    EXPECT_EQ(pulled->SystemTexts(), table.Facts().SystemTexts());
    const auto page = pulled->Rows(5, 5);
    ASSERT_EQ(page.size(), 5u);
    for (size_t i = 0; i < page.size(); ++i) EXPECT_EQ(shown(*page[i]), shown(*table.Rows()[5 + i]));
    EXPECT_FALSE(DataSource::PullQuery(query("SELEC 1"))->Ok());
}

TEST_F(SqliteQuery, ValuesBecomeCellTexts) {
    auto reader = DataSource::OpenQuery(query("SELECT id AS ID, product AS PRODUCT, qty AS QTY, amount AS AMOUNT, "
                                              "shipped AS SHIPPED FROM sales WHERE id IN (:a, :b, :c) ORDER BY id",
                                              {{"a", "22"}, {"b", "70"}, {"c", "100"}}));
    const auto rows = shownRows(*reader);
    ASSERT_FALSE(reader->Failed()) << reader->Error();
    EXPECT_EQ(
        rows,
        (std::vector<ShownRow>{
            // not shipped yet: NULL is an empty cell; quotes and commas stay as stored
            {{"ID", "22"}, {"PRODUCT", "O'Brien's \"best\" map"}, {"QTY", "12"}, {"AMOUNT", "814.22"}, {"SHIPPED", ""}},
            {{"ID", "70"}, {"PRODUCT", ""}, {"QTY", "10"}, {"AMOUNT", "590.7"}, {"SHIPPED", "2026-03-12"}},
            // 701.00 is stored as a real and reads as the number it is
            {{"ID", "100"}, {"PRODUCT", "Tent, 2-person"}, {"QTY", "12"}, {"AMOUNT", "701"}, {"SHIPPED", "2026-01-11"}},
        }));
}

TEST_F(SqliteQuery, ParameterValuesNeverBecomeSql) {
    const DataTable table =
        DataSource::LoadQuery(query("SELECT id FROM sales WHERE region = :region", {{"region", "East' OR '1'='1"}}));
    ASSERT_TRUE(table.Ok()) << table.Error();
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(SqliteQuery, TheDatabaseIsOpenedReadOnly) {
    const DataTable del = DataSource::LoadQuery(query("DELETE FROM sales"));
    EXPECT_FALSE(del.Ok());
    EXPECT_NE(del.Error().find("readonly database"), std::string::npos) << del.Error();
    const DataTable count = DataSource::LoadQuery(query("SELECT COUNT(*) AS N FROM sales"));
    ASSERT_TRUE(count.Ok()) << count.Error();
    EXPECT_EQ(count.Rows()[0]->Item("N")->Value(), "3000");
}

TEST_F(SqliteQuery, ErrorsAreOneLine) {
    const std::string url = "sqlite:" + s_path;
    struct Case {
        const char* why;
        DataQuery query;
        std::string error; // the whole message, or its start when it ends in "..."
    } cases[] = {
        {"no such file", {"sqlite:/no/such.db", "SELECT 1", {}}, "no such file: /no/such.db"},
        {"a folder", {"sqlite:/tmp", "SELECT 1", {}}, "/tmp is not a database file"},
        {"missing value",
         {url, "SELECT id FROM sales WHERE qty > :qty", {}},
         url + ": no value for the parameter :qty"},
        {"value without parameter",
         {url, "SELECT id FROM sales", {{"qty", "1"}}},
         url + ": the query has no parameter :qty"},
        {"value given twice",
         {url, "SELECT :a AS A", {{"a", "1"}, {":a", "2"}}},
         url + ": the parameter :a is given twice"},
        {"driver message", {url, "SELECT missing FROM sales", {}}, url + ": no such column: missing..."},
        {"not a query",
         {url, "CREATE TEMP TABLE t (a)", {}},
         url + ": the query returns no rows (a report reads a SELECT)"},
        {"names twice",
         {url, "SELECT id, qty AS ID FROM sales", {}},
         url + ": the query returns two columns named \"ID\"..."},
        {"unknown kind", {"mysql://me:secret@db/x", "SELECT 1", {}}, "unknown kind of database 'mysql'..."},
        {"not a URL", {"orders.db", "SELECT 1", {}}, "not a database URL; use sqlite:PATH or postgresql://..."},
        {"password in URL",
         {"postgresql://me:secret@localhost/x", "SELECT 1", {}},
         "a password does not go into the database URL: set PGPASSWORD or use a password file..."},
        {"password option",
         {"postgresql://me@localhost/x?password=secret", "SELECT 1", {}},
         "a password does not go..."},
        {"unknown option",
         {"postgresql://me@localhost/x?sslmod=require", "SELECT 1", {}},
         "unknown option 'sslmod'..."},
        {"bad port", {"postgresql://me@localhost:99999/x", "SELECT 1", {}}, "bad port '99999' in the database URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto reader = DataSource::OpenQuery(c.query);
        EXPECT_FALSE(reader->Next());
        ASSERT_TRUE(reader->Failed());
        const std::string& e = reader->Error();
        if (c.error.size() > 3 && c.error.compare(c.error.size() - 3, 3, "...") == 0)
            EXPECT_EQ(e.rfind(c.error.substr(0, c.error.size() - 3), 0), 0u) << e;
        else
            EXPECT_EQ(e, c.error);
        EXPECT_EQ(e.find('\n'), std::string::npos) << e;
        EXPECT_EQ(e.find("secret"), std::string::npos) << e;
        EXPECT_EQ(reader->Source().find("secret"), std::string::npos) << reader->Source();
    }
}

TEST(SqlPlaceholders, FoundOutsideQuotesCommentsAndCasts) {
    struct Case {
        const char* sql;
        std::vector<std::string> names;
    } cases[] = {
        {"SELECT * FROM t WHERE a = :a AND b < :b_2 OR a = :a", {"a", "b_2"}},
        {"SELECT ':no', \"col:no\", `x:no` FROM t WHERE c = :yes", {"yes"}},
        {"SELECT 'it''s :no' FROM t WHERE c = :yes", {"yes"}},
        {"SELECT a::text, b FROM t -- :no\nWHERE c = :yes /* :no */", {"yes"}},
        {"SELECT 1 FROM t WHERE t.time = '10:30' AND d = :day", {"day"}},
        {"SELECT ':' || :x", {"x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SqlRowReader::placeholders(c.sql), c.names) << c.sql;
}
