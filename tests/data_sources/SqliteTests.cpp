#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTranslator>
#include <cmath>
#include <map>

#include "DataTestSupport.h"
#include "SalesData.h"
#include "data/DataLimits.h"
#include "data/SqlCursor.h"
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

namespace {

// Every file of a folder with its bytes: what a query leaves behind or changes shows here.
std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(QDir(folder).filePath(name));
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return files;
}

// A database of its own folder, in rollback-journal or WAL mode, closed.
QString makeDatabase(const QTemporaryDir& dir, const QString& name, bool wal) {
    const QString path = dir.filePath(name);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-" + name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql : {"CREATE TABLE t (a INTEGER, b TEXT)", "INSERT INTO t VALUES (1, 'one'), (2, 'two')"})
            EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        if (wal) EXPECT_TRUE(q.exec("PRAGMA journal_mode=WAL"));
        db.close();
    }
    QSqlDatabase::removeDatabase("make-" + name);
    return path;
}

} // namespace

TEST(SqliteFiles, AQueryThatWouldWriteIsRefusedBeforeItRunsAndLeavesTheFolderAsItWas) {
    for (const bool wal : {false, true}) {
        SCOPED_TRACE(wal ? "WAL mode" : "rollback journal");
        QTemporaryDir dir;
        const QString path = makeDatabase(dir, "t.db", wal);
        QFile(dir.filePath("existing-empty")).open(QIODevice::WriteOnly);
        const auto before = snapshot(dir.path());
        ASSERT_EQ(before.size(), 2u) << "the database and the empty file, nothing beside them";
        const std::string url = "sqlite:" + path.toStdString();
        struct Case {
            const char* sql;
            std::vector<std::pair<std::string, std::string>> parameters;
            const char* says;
        } cases[] = {
            {"VACUUM INTO 'copy.db'", {}, "the query would write"},
            {"VACUUM INTO :p", {{"p", dir.filePath("existing-empty").toStdString()}}, "the query would write"},
            {"DELETE FROM t", {}, "the query would use DELETE"},
            {"INSERT INTO t VALUES (3, 'three') RETURNING a", {}, "the query would use INSERT"},
            {"UPDATE t SET b = 'x' RETURNING a", {}, "the query would use UPDATE"},
            {"SELECT a FROM t; DELETE FROM t", {}, "more than one statement"},
            {"SELECT a FROM t; SELECT b FROM t", {}, "more than one statement"},
            {"ATTACH 'other.db' AS other", {}, "the query would use ATTACH"},
            {"CREATE TEMP TABLE x AS SELECT * FROM t", {}, "the query would use CREATE TABLE"},
            {"DROP TABLE t", {}, "the query would use DROP"},
            {"PRAGMA journal_mode=DELETE", {}, "the query would use PRAGMA journal_mode"},
            {"PRAGMA wal_checkpoint(TRUNCATE)", {}, "the query would use PRAGMA wal_checkpoint"},
            {"SELECT load_extension('x')", {}, "the query would use the function load_extension()"},
            {"BEGIN IMMEDIATE", {}, "the query would use a transaction"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.sql);
            const DataTable table = DataSource::LoadQuery({url, c.sql, c.parameters});
            EXPECT_FALSE(table.Ok());
            EXPECT_NE(table.Error().find(c.says), std::string::npos) << table.Error();
            EXPECT_EQ(table.Error().find('\n'), std::string::npos);
        }
        EXPECT_EQ(snapshot(dir.path()), before) << "the database and its folder are byte for byte as they were";
        // A query that reads reads, and leaves nothing either (a WAL database would need
        // NAME-shm and NAME-wal to be read with locks).
        const DataTable rows = DataSource::LoadQuery({url, "SELECT a AS A, b AS B FROM t ORDER BY a", {}});
        ASSERT_TRUE(rows.Ok()) << rows.Error();
        EXPECT_EQ(rows.Count(), 2);
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

TEST(SqliteFiles, AWalDatabaseIsReadWithEveryCommittedChange) {
    QTemporaryDir dir;
    const QString path = makeDatabase(dir, "live.db", true);
    const std::string url = "sqlite:" + path.toStdString();
    {
        // A writer that keeps the database open holds changes in live.db-wal, beside live.db-shm.
        QSqlDatabase writer = QSqlDatabase::addDatabase("QSQLITE", "writer");
        writer.setDatabaseName(path);
        ASSERT_TRUE(writer.open());
        QSqlQuery q(writer);
        ASSERT_TRUE(q.exec("PRAGMA wal_autocheckpoint=0"));
        ASSERT_TRUE(q.exec("CREATE TABLE late (x)"));
        ASSERT_TRUE(q.exec("INSERT INTO t VALUES (3, 'three')"));
        const auto live = snapshot(dir.path());
        ASSERT_TRUE(live.count("live.db-wal") && live.count("live.db-shm"));
        const DataTable rows = DataSource::LoadQuery({url, "SELECT COUNT(*) AS N FROM t, late", {}});
        EXPECT_TRUE(rows.Ok()) << rows.Error() << ": the changes in the WAL are seen, not a stale file";
        const DataTable count = DataSource::LoadQuery({url, "SELECT COUNT(*) AS N FROM t", {}});
        ASSERT_TRUE(count.Ok()) << count.Error();
        EXPECT_EQ(count.Rows()[0]->Item("N")->Value(), "3");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << "no file beyond the writer's";

        // The writer went without folding its changes in and NAME-shm is gone: reading them would
        // make NAME-shm again, and skipping them would show the data from before them.
        QDir().mkpath(dir.filePath("left"));
        for (const QString& name : {QString("live.db"), QString("live.db-wal")})
            ASSERT_TRUE(QFile::copy(dir.filePath(name), dir.filePath("left/" + name)));
        writer.close();
    }
    QSqlDatabase::removeDatabase("writer");
    const auto left = snapshot(dir.filePath("left"));
    const DataTable refused =
        DataSource::LoadQuery({"sqlite:" + dir.filePath("left/live.db").toStdString(), "SELECT a FROM t", {}});
    EXPECT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().find("live.db-wal holds changes"), std::string::npos) << refused.Error();
    EXPECT_EQ(snapshot(dir.filePath("left")), left);
}

TEST_F(SqliteQuery, AValueOrARowPastItsLimitIsRefusedBeforeItIsCopied) {
    struct Case {
        const char* sql;
        const char* says;
    } cases[] = {
        // hex() of n bytes is 2n characters
        {"SELECT hex(zeroblob(524289)) AS BIG", "a value in column \"BIG\" is longer than 1 MiB"},
        {"SELECT CAST(zeroblob(1048577) AS BLOB) AS BYTES", "a value in column \"BYTES\" is longer than 1 MiB"},
        {"WITH v(x) AS (SELECT hex(zeroblob(500000))) SELECT x AS A, x AS B, x AS C, x AS D, x AS E, x AS F, x AS G, "
         "x AS H, x AS I, x AS J, x AS K, x AS L, x AS M, x AS N, x AS O, x AS P, x AS Q, x AS R FROM v",
         "a row is longer than 16 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const DataTable table = DataSource::LoadQuery(query(c.sql));
        EXPECT_FALSE(table.Ok());
        EXPECT_NE(table.Error().find(c.says), std::string::npos) << table.Error();
    }
    const DataTable fits = DataSource::LoadQuery(query("SELECT hex(zeroblob(524288)) AS BIG"));
    ASSERT_TRUE(fits.Ok()) << fits.Error();
    EXPECT_EQ(fits.Rows()[0]->Item("BIG")->Value().size(), 1048576u);
}

TEST_F(SqliteQuery, AQueryPastItsTimeLimitIsStoppedInOneLine) {
    // A limit shorter than the library's own, so that the query that never ends is stopped soon.
    DataQuery endless =
        query("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) AS N FROM c");
    endless.TimeLimit = std::chrono::milliseconds(200);
    const DataTable stopped = DataSource::LoadQuery(endless);
    EXPECT_FALSE(stopped.Ok());
    EXPECT_EQ(stopped.Error(), "sqlite:" + s_path + ": the query ran longer than 0.2 seconds and was stopped");

    DataQuery quick = query("SELECT count(*) AS N FROM sales");
    quick.TimeLimit = std::chrono::milliseconds(200);
    EXPECT_TRUE(DataSource::LoadQuery(quick).Ok());
}

TEST(SqlTimeLimit, AHostMayOnlyShortenIt) {
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    EXPECT_EQ(sql::timeLimit(milliseconds(0)), seconds(kMaxQuerySeconds));
    EXPECT_EQ(sql::timeLimit(milliseconds(-5)), seconds(kMaxQuerySeconds));
    EXPECT_EQ(sql::timeLimit(seconds(3600)), seconds(kMaxQuerySeconds));
    EXPECT_EQ(sql::timeLimit(milliseconds(250)), milliseconds(250));
    EXPECT_EQ(sql::tooSlow(seconds(kMaxQuerySeconds)), "the query ran longer than 300 seconds and was stopped");
    EXPECT_EQ(sql::tooSlow(seconds(1)), "the query ran longer than 1 second and was stopped");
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
         url + ": the query would use CREATE TABLE; a report's query only reads"},
        {"nothing but a comment", {url, "-- SELECT 1", {}}, url + ": the query is empty"},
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

// Refusals follow the translator the host installed; SQLite's own message passes through as it is.
TEST_F(SqliteQuery, RefusalsFollowTheInstalledCatalogue) {
    const auto reason = [](const std::string& sql) { return DataSource::LoadQuery(query(sql)).Error(); };
    const std::string refusedEnglish = reason("DELETE FROM sales");
    const std::string driverEnglish = reason("SELECT FROM WHERE");
    EXPECT_NE(refusedEnglish.find(": the query would use DELETE; a report's query only reads"), std::string::npos)
        << refusedEnglish;

    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QLocale::German), "quillstone", "_", QS_BINARY_DIR "/translations"));
    QCoreApplication::installTranslator(&german);
    const std::string refusedGerman = reason("DELETE FROM sales");
    const std::string driverGerman = reason("SELECT FROM WHERE");
    QCoreApplication::removeTranslator(&german);

    const std::string place = refusedEnglish.substr(0, refusedEnglish.find(": the query"));
    EXPECT_EQ(refusedGerman, place + ": die Abfrage würde DELETE verwenden; die Abfrage eines Berichts liest nur");
    EXPECT_FALSE(driverEnglish.empty());
    EXPECT_EQ(driverGerman, driverEnglish);
    EXPECT_EQ(reason("DELETE FROM sales"), refusedEnglish);
}
