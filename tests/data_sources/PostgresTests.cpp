// These tests need a PostgreSQL server: scripts/test.sh runs them through scripts/with-postgres.sh,
// which starts a throwaway one and sets QS_TEST_POSTGRES and PGPASSWORD. Without the variable
// they fail rather than skip, so that a run that never reached the server cannot pass.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>

#include "DataTestSupport.h"
#include "SalesData.h"
#include "data/DataCells.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {

// The tests run the built program itself as a child process, found under the build folder given at
// compile time.
const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");

// Restores an environment variable when it goes out of scope.
struct SavedVariable {
    const char* name;
    QByteArray value;
    bool was;
    explicit SavedVariable(const char* n) : name(n), value(qgetenv(n)), was(qEnvironmentVariableIsSet(n)) {}
    // Runs however the test ends, including an ASSERT returning early, so a test that changes the
    // variable leaves the process as it found it.
    ~SavedVariable() {
        if (was)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
};

// SetUp keeps the URL whole for the code under test. It also splits the URL into user, database
// and socket folder for the separate writable connection that withServer opens.
class PostgresServer : public ::testing::Test {
protected:
    void SetUp() override {
        url = qEnvironmentVariable("QS_TEST_POSTGRES").toStdString();
        // A fatal failure in SetUp stops the test body from running, so no test talks to a server
        // when the variable is missing.
        ASSERT_FALSE(url.empty()) << "QS_TEST_POSTGRES is not set. These tests need the throwaway server that "
                                     "scripts/with-postgres.sh starts: scripts/with-postgres.sh "
                                  << QCoreApplication::applicationFilePath().toStdString();
        // The script's URL: postgresql://USER@/DB?host=SOCKET_FOLDER
        static const QRegularExpression form("^postgresql://([^@]+)@/([^?]+)\\?host=(.+)$");
        const auto m = form.match(QString::fromStdString(url));
        ASSERT_TRUE(m.hasMatch()) << "unexpected QS_TEST_POSTGRES form: " << url;
        user = m.captured(1);
        database = m.captured(2);
        socketFolder = m.captured(3);
    }

    // A writable connection for setting data up (the readers under test only read).
    QString withServer(const std::function<QString(QSqlDatabase&)>& work) {
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "pg-setup");
            // The socket folder goes in as the host name; a host that starts with a slash makes
            // the PostgreSQL client use a Unix socket in that folder.
            db.setHostName(socketFolder);
            db.setUserName(user);
            db.setDatabaseName(database);
            if (!db.open())
                error = db.lastError().text();
            else
                error = work(db);
            db.close();
        }
        // Removing a connection while a QSqlDatabase handle to it still exists draws a Qt warning,
        // so the handle lives in the inner block that has ended by now.
        QSqlDatabase::removeDatabase("pg-setup");
        return error;
    }

    std::string url;
    QString user, database, socketFolder;
};

} // namespace

// The same rows are put into an SQLite file and the server, and the same layout, query and
// parameters are rendered from each. The texts that pdftotext extracts must match.
TEST_F(PostgresServer, SameReportAsFromSqlite) {
    QTemporaryDir dir;
    const QString sqliteFile = dir.filePath("sales.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sqlite-setup");
        db.setDatabaseName(sqliteFile);
        ASSERT_TRUE(db.open());
        // The false selects the SQLite column types: REAL amounts and dates stored as ISO text.
        const QString error = createSales(db, false);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase("sqlite-setup");
    const QString pgError = withServer([](QSqlDatabase& db) { return createSales(db, true); });
    ASSERT_TRUE(pgError.isEmpty()) << pgError.toStdString();

    const QString layout = QStringLiteral(QS_TEST_DATA "/sales.qsl");
    // Uses EXPECT rather than ASSERT, because ASSERT only compiles in functions returning void and
    // this lambda returns the extracted text.
    auto render = [&](const QString& dbUrl, const QString& pdf) {
        QProcess p;
        p.start(kProgram, {"render", layout, "--db", dbUrl, "--sql", salesQuery(), "--param", "region=North", "--param",
                           "from=2026-03-01", "--pdf", pdf});
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The dash sends the extracted text to standard output, which becomes the return value.
        return runProgram("pdftotext", {"-layout", pdf, "-"});
    };
    const QString fromSqlite = render("sqlite:" + sqliteFile, dir.filePath("sqlite.pdf"));
    const QString fromPostgres = render(QString::fromStdString(url), dir.filePath("postgres.pdf"));
    EXPECT_EQ(fromPostgres.toStdString(), fromSqlite.toStdString());

    // And the report is the one expected, worked out from the rows the tables were filled with.
    int rows = 0, shipped = 0;
    int64_t cents = 0;
    // The expected figures come from the generated rows with the query's own filter. North is i %
    // 4 == 0, 750 of the 3000 rows. 2026-03-01 is 59 days after January 1, so a dated North row
    // passes when i % 90 >= 59.
    for (const Sale& s : salesRows())
        if (salesSelected(s, "North", QDate(2026, 3, 1))) {
            ++rows;
            shipped += s.shipped.isValid() ? 1 : 0;
            // Summed in whole cents and divided once, so the total does not depend on the order of
            // floating additions.
            cents += s.cents;
        }
    // Guards against a filter that selects almost nothing and lets the text checks pass too
    // easily.
    ASSERT_GT(rows, 100);
    const QString facts = QString("Rows %1, with a product").arg(rows);
    EXPECT_TRUE(fromSqlite.contains(facts)) << facts.toStdString();
    EXPECT_TRUE(fromSqlite.contains(QString("shipped %1").arg(shipped)));
    const QString total = QString::fromStdString("total " + numberText(static_cast<double>(cents) / 100.0));
    EXPECT_TRUE(fromSqlite.contains(total)) << total.toStdString();
    // Row 448 is North, has 448 % 90 = 88 and is not a multiple of 11, so it ships 88 days after
    // January 1, on 2026-03-30.
    EXPECT_TRUE(fromSqlite.contains("2026-03-30")); // a date, as ISO text from both
}

TEST_F(PostgresServer, ValuesBecomeCellTexts) {
    // The last column binds the named parameter n as 41 and casts it. The parser must stop the
    // name before the double colon, and the result reads 42.
    const DataQuery query{url,
                          "SELECT 12.50::numeric(10,2) AS \"NUMERIC\", 2.5::float8 AS \"FLOAT\", 7::int AS \"INT\", "
                          "DATE '2026-01-31' AS \"DATE\", TIMESTAMP '2026-01-31 09:30:00' AS \"TIMESTAMP\", "
                          "TIME '09:30:05' AS \"TIME\", true AS \"BOOL\", NULL::text AS \"NULL\", "
                          "'O''Brien' AS \"TEXT\", :n::int + 1 AS \"PARAM\"",
                          {{"n", "41"}}};
    const DataTable table = DataSource::LoadQuery(query);
    ASSERT_TRUE(table.Ok()) << table.Error();
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(shown(*table.Rows()[0]), (ShownRow{{"NUMERIC", "12.50"},
                                                 {"FLOAT", "2.5"},
                                                 {"INT", "7"},
                                                 {"DATE", "2026-01-31"},
                                                 {"TIMESTAMP", "2026-01-31T09:30:00"},
                                                 {"TIME", "09:30:05"},
                                                 {"BOOL", "true"},
                                                 {"NULL", ""},
                                                 {"TEXT", "O'Brien"},
                                                 {"PARAM", "42"}}));
    const DataTable bad = DataSource::LoadQuery({url, "SELECT * FROM no_such_table", {}});
    // An rfind from position 0 is a starts-with test: the URL, then the server's own message.
    EXPECT_EQ(bad.Error().rfind(url + ": ERROR: relation \"no_such_table\" does not exist", 0), 0u) << bad.Error();
    EXPECT_EQ(bad.Error().find('\n'), std::string::npos);
}

TEST_F(PostgresServer, PasswordComesFromTheEnvironmentOrAPasswordFile) {
    // Both variables are restored when the test ends. The test then sets and clears them freely,
    // reading the real password from what was saved.
    SavedVariable password("PGPASSWORD"), passFile("PGPASSFILE");
    const std::string secret = password.value.toStdString();
    ASSERT_FALSE(secret.empty()) << "scripts/with-postgres.sh sets PGPASSWORD";
    QTemporaryDir dir;
    const DataQuery query{url, "SELECT current_user AS \"WHO\"", {}};

    // No password anywhere: the server refuses, and the message says so without any secret.
    qunsetenv("PGPASSWORD");
    // Pointing PGPASSFILE at a file that does not exist keeps the client library from reading the
    // user's own password file.
    qputenv("PGPASSFILE", dir.filePath("none").toUtf8());
    const DataTable refused = DataSource::LoadQuery(query);
    EXPECT_EQ(refused.Error().rfind(url + ": cannot connect: ", 0), 0u) << refused.Error();
    // The refusal has to explain itself by mentioning the password, while the secret itself is
    // checked elsewhere.
    EXPECT_NE(refused.Error().find("password"), std::string::npos) << refused.Error();

    // A password file (host:port:database:user:password, private to its owner).
    const QString file = dir.filePath("pgpass");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Wildcards for host, port and database, so the line matches this server for this user.
        f.write(QByteArray("*:*:*:") + user.toUtf8() + ":" + password.value + "\n");
        // Owner-only permissions, since the client library ignores a password file that group or
        // others may read.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    qputenv("PGPASSFILE", file.toUtf8());
    const DataTable fromFile = DataSource::LoadQuery(query);
    ASSERT_TRUE(fromFile.Ok()) << fromFile.Error();
    EXPECT_EQ(fromFile.Rows()[0]->Item("WHO")->Value(), user.toStdString());

    // PGPASSWORD alone.
    qputenv("PGPASSFILE", dir.filePath("none").toUtf8());
    qputenv("PGPASSWORD", password.value);
    EXPECT_TRUE(DataSource::LoadQuery(query).Ok());

    // A password written into the URL is refused, and never repeated.
    const std::string withPassword = "postgresql://" + user.toStdString() + ":" + secret + "@/" +
                                     database.toStdString() + "?host=" + socketFolder.toStdString();
    // A password inside the URL is refused even though it is correct. The message must not repeat
    // it.
    const DataTable inUrl = DataSource::LoadQuery({withPassword, "SELECT 1", {}});
    EXPECT_FALSE(inUrl.Ok());
    EXPECT_EQ(inUrl.Error().find(secret), std::string::npos) << inUrl.Error();
}

namespace {
// The tables of the public schema with every row, as text: what a statement changed shows here.
QString contents(QSqlDatabase& db) {
    QSqlQuery q(db);
    QString out;
    if (!q.exec("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                "WHERE n.nspname = 'public' AND c.relkind = 'r' ORDER BY 1"))
        return "<" + q.lastError().text() + ">";
    QStringList tables;
    while (q.next()) tables << q.value(0).toString();
    for (const QString& table : tables) {
        QSqlQuery rows(db);
        rows.exec("SELECT string_agg(t::text, ';' ORDER BY t::text) FROM \"" + table + "\" t");
        out += table + ": " + (rows.next() ? rows.value(0).toString() : QString("<none>")) + "\n";
    }
    return out;
}
} // namespace

TEST_F(PostgresServer, AQueryThatWouldWriteIsRefusedAndChangesNothing) {
    QString before;
    // The setup connection drops any earlier tables and makes guarded hold 1 to 5, then snapshots
    // everything. An empty returned text means each step ran.
    ASSERT_EQ(withServer([&](QSqlDatabase& db) {
                  QSqlQuery q(db);
                  for (const char* sql :
                       {"DROP TABLE IF EXISTS guarded", "DROP TABLE IF EXISTS made", "CREATE TABLE guarded (a int)",
                        "INSERT INTO guarded SELECT generate_series(1, 5)"})
                      if (!q.exec(sql)) return q.lastError().text();
                  before = contents(db);
                  return QString();
              }),
              QString());
    ASSERT_TRUE(before.contains("guarded: (1);(2);(3);(4);(5)")) << before.toStdString();
    struct Case {
        const char* sql;
        const char* says;
    } cases[] = {
        {"DELETE FROM guarded", "returns no rows"},
        {"DELETE FROM guarded RETURNING a", "read-only transaction"},
        {"SELECT 1 AS \"A\"; DROP TABLE guarded", "multiple commands"},
        {"SELECT 1 AS \"A\"; CREATE TABLE made (b int)", "multiple commands"},
        {"WITH d AS (DELETE FROM guarded RETURNING a) SELECT a FROM d", "read-only transaction"},
        {"SELECT 1 AS \"A\"; COMMIT; SET default_transaction_read_only = off; DELETE FROM guarded",
         "multiple commands"},
        {"SET default_transaction_read_only = off", "returns no rows"},
        {"CREATE TABLE made AS SELECT 1 AS b", "returns no rows"},
        {"SELECT set_config('transaction_read_only', 'off', false) AS \"S\"", "read-write mode must be set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // Each case tries to change data in a different way and must be refused with a one-line
        // message holding the expected phrase.
        const DataTable table = DataSource::LoadQuery({url, c.sql, {}});
        EXPECT_FALSE(table.Ok());
        EXPECT_NE(table.Error().find(c.says), std::string::npos) << table.Error();
        EXPECT_EQ(table.Error().find('\n'), std::string::npos) << table.Error();
    }
    QString after;
    ASSERT_EQ(withServer([&](QSqlDatabase& db) {
                  after = contents(db);
                  return QString();
              }),
              QString());
    // Comparing the whole schema before and after also catches a table that was made, not only
    // rows that were deleted.
    EXPECT_EQ(after.toStdString(), before.toStdString());
}

// What read-only transactions let through (large objects, made from bytes or from a server file)
// does not survive the query either: its transaction is always rolled back.
TEST_F(PostgresServer, NothingAQueryDoesSurvivesIt) {
    // Counts the server's large objects over the separate connection, giving an empty text if the
    // count could not be read.
    const auto largeObjects = [&] {
        QString count;
        EXPECT_EQ(withServer([&](QSqlDatabase& db) {
                      QSqlQuery q(db);
                      if (!q.exec("SELECT count(*) FROM pg_largeobject_metadata") || !q.next())
                          return q.lastError().text();
                      count = q.value(0).toString();
                      return QString();
                  }),
                  QString());
        return count;
    };
    const QString before = largeObjects();
    // An empty count would make every later comparison meaningless.
    ASSERT_FALSE(before.isEmpty());
    for (const char* sql :
         {"SELECT lo_from_bytea(0, 'hello'::bytea) AS \"OID\"", "SELECT lo_import('/etc/hostname') AS \"OID\""}) {
        SCOPED_TRACE(sql);
        const DataTable table = DataSource::LoadQuery({url, sql, {}});
        // Whether the server lets the statement run (a superuser may import a file) or not,
        // nothing of it stays.
        if (table.Ok()) EXPECT_EQ(table.Rows().size(), 1u);
        EXPECT_EQ(largeObjects(), before);
    }
    // A source that reads the rows one at a time, and one left before its last row, alike.
    auto reader = DataSource::OpenQuery({url,
                                         "SELECT lo_from_bytea(0, 'x'::bytea) AS \"OID\", g AS \"G\" "
                                         "FROM generate_series(1, 3) g",
                                         {}});
    // Only the first of three rows is read. The source is then destroyed with rows still pending,
    // and the large object made for that row must not remain.
    ASSERT_TRUE(reader->Next());
    reader.reset();
    EXPECT_EQ(largeObjects(), before);
}

// 1048577 bytes is one past the value limit, while 1048576 fits exactly. Seventeen columns of
// 1,000,000 bytes make 17,000,000 bytes, past the 16,777,216 of 16 MiB though each value fits.
TEST_F(PostgresServer, AValueOrARowPastItsLimitIsRefused) {
    struct Case {
        const char* sql;
        const char* says;
    } cases[] = {
        {"SELECT repeat('x', 1048577) AS \"BIG\"", "a value in column \"BIG\" is longer than 1 MiB"},
        {"SELECT r AS \"A\", r AS \"B\", r AS \"C\", r AS \"D\", r AS \"E\", r AS \"F\", r AS \"G\", r AS "
         "\"H\", r AS \"I\", r AS \"J\", r AS \"K\", r AS \"L\", r AS \"M\", r AS \"N\", r AS \"O\", r AS \"P\", "
         "r AS \"Q\" FROM (SELECT repeat('y', 1000000) AS r) s",
         "a row is longer than 16 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const DataTable table = DataSource::LoadQuery({url, c.sql, {}});
        EXPECT_FALSE(table.Ok());
        EXPECT_NE(table.Error().find(c.says), std::string::npos) << table.Error();
    }
    const DataTable fits = DataSource::LoadQuery({url, "SELECT repeat('x', 1048576) AS \"BIG\"", {}});
    ASSERT_TRUE(fits.Ok()) << fits.Error();
    EXPECT_EQ(fits.Rows()[0]->Item("BIG")->Value().size(), 1048576u);
}

TEST_F(PostgresServer, AQueryPastItsTimeLimitIsStoppedByTheServer) {
    // A limit shorter than the library's own: the server cancels the sleep long before it ends.
    DataQuery sleeping{url, "SELECT pg_sleep(10) AS \"S\"", {}};
    // 200 milliseconds stands against a 10-second sleep. Finishing in under 8 seconds shows the
    // server stopped it rather than letting it run.
    sleeping.TimeLimit = std::chrono::milliseconds(200);
    QElapsedTimer clock;
    clock.start();
    const DataTable stopped = DataSource::LoadQuery(sleeping);
    EXPECT_LT(clock.elapsed(), 8000) << "the sleep ran to its end";
    EXPECT_FALSE(stopped.Ok());
    const std::string says = ": the query ran longer than 0.2 seconds and was stopped";
    // The error must be longer than its ending, so some text, such as the source, comes before it.
    ASSERT_GT(stopped.Error().size(), says.size());
    EXPECT_EQ(stopped.Error().substr(stopped.Error().size() - says.size()), says) << stopped.Error();

    DataQuery quick{url, "SELECT 1 AS \"A\"", {}};
    quick.TimeLimit = std::chrono::milliseconds(200);
    // The same short limit lets a quick query through.
    EXPECT_TRUE(DataSource::LoadQuery(quick).Ok());
}

// Only the child's environment loses PGPASSWORD. This process keeps it, which is how the secret is
// known to check for in stderr.
TEST_F(PostgresServer, APasswordFileOthersMayReadIsNamedInTheProgramsOneLine) {
    QTemporaryDir dir;
    const QString file = dir.filePath("pgpass");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("*:*:*:") + user.toUtf8() + ":" + qgetenv("PGPASSWORD") + "\n");
        // Read access for group and others makes the client library skip the file, and the program
        // has to say so in its one line.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("PGPASSWORD");
    env.insert("PGPASSFILE", file);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kProgram, {"render", QStringLiteral(QS_TEST_DATA "/sales.qsl"), "--db", QString::fromStdString(url),
                       "--sql", "SELECT 1 AS \"A\"", "--pdf", dir.filePath("out.pdf")});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 1);
    // Exactly one newline shows that no other message, such as one from the client library,
    // reached stderr.
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString() << ": the client library says nothing of its own";
    EXPECT_TRUE(err.startsWith("quillstone: ") && err.contains("the password file " + file + " was not read"))
        << err.toStdString();
    EXPECT_FALSE(err.contains(qgetenv("PGPASSWORD"))) << "the secret is never shown";
}

TEST_F(PostgresServer, LinesOfEachMasterRowComeFromOnePreparedStatement) {
    // The sales table is filled afresh so the expected ids can be worked out from the generated
    // rows.
    const QString error = withServer([](QSqlDatabase& db) { return createSales(db, true); });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // :REGION from each master row, :from given once; the statement runs again for each master row.
    auto lines = DataSource::LinesQuery(
        {url,
         "SELECT id AS \"ID\" FROM sales WHERE region = :REGION AND shipped >= :from ORDER BY id LIMIT 50",
         {{"from", "2026-03-01"}}});
    // North comes twice, to show the statement runs again for a repeated value. The quoted region
    // equals no sale's region, so a correct bind returns no lines.
    for (const char* region : {"North", "East", "North", "Nowhere' OR '1'='1"}) {
        SCOPED_TRACE(region);
        auto row = std::make_shared<DataItemCollection>();
        AddCell(*row, "REGION", region);
        std::vector<std::string> want;
        for (const Sale& s : salesRows())
            if (s.region == region && s.shipped.isValid() && s.shipped >= QDate(2026, 3, 1) && want.size() < 50)
                want.push_back(std::to_string(s.id));
        std::vector<std::string> got;
        for (const auto& line : lines->Lines(*row)) got.push_back(line->Find("ID")->Value());
        EXPECT_EQ(got, want);
        // The error must stay empty after every master row, including the one with no lines.
        EXPECT_EQ(lines->Error(), "");
    }
}
