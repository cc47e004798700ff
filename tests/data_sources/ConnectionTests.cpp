/*
 * Checks how a report's data connection is stored on the page element of a layout and read back.
 * It also checks how database URLs are parsed and screened for passwords, and how the shared UTF-8
 * decoder rejects malformed bytes. DataConnection::Write puts File, Separator, Url, Query and
 * Parameters into page properties such as DATAFILE and DATAURL, and uses the report's folder to
 * make a file path relative. Read reverses this against the same folder. A refused Write must
 * leave the page properties empty, and in these cases no URL error text contains the password.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataConnection.h"
#include "data/DatabaseUrl.h"
#include "model/DocumentCommands.h"
#include "platform/Utf8.h"

using namespace quillstone;

namespace {
// The page element under kMainLayout carries the DATA properties that the tests inspect.
ElementPtr page(const ElementCollectionPtr& layout) { return layout->Item(kMainLayout); }
} // namespace

// What the page element keeps, and what reading it gives back.
TEST(DataConnection, RowsFileIsKeptRelativeToTheReportAndResolvedAgainstIt) {
    // Worked case: rows at /srv/data/rows.csv with the report in /srv/reports are stored as
    // ../data/rows.csv and resolved back to the absolute path. With an empty folder, the path is
    // stored exactly as given.
    struct Case {
        const char* why;
        std::string file, folder, stored, read;
    } cases[] = {
        {"beside the report", "/srv/reports/rows.csv", "/srv/reports", "rows.csv", "/srv/reports/rows.csv"},
        {"in a folder below", "/srv/reports/data/rows.csv", "/srv/reports", "data/rows.csv",
         "/srv/reports/data/rows.csv"},
        {"in a folder beside", "/srv/data/rows.csv", "/srv/reports", "../data/rows.csv", "/srv/data/rows.csv"},
        {"a report not saved yet keeps the path", "/srv/data/rows.csv", "", "/srv/data/rows.csv", "/srv/data/rows.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto layout = newLayout();
        DataConnection data;
        data.File = c.file;
        data.Separator = ';';
        // Seeded with text, so the test proves that a successful Write clears the error rather
        // than leaving it alone.
        std::string error = "left over";
        ASSERT_TRUE(data.Write(*layout, c.folder, &error));
        EXPECT_EQ(error, "");
        EXPECT_EQ(page(layout)->GetProperty("DATAFILE"), c.stored);
        EXPECT_EQ(page(layout)->GetProperty("DATASEPARATOR"), ";");
        // A file connection leaves DATAURL empty, since a report keeps only one kind of source.
        EXPECT_EQ(page(layout)->GetProperty("DATAURL"), "");
        const DataConnection back = DataConnection::Read(*layout, c.folder);
        EXPECT_EQ(back.File, c.read);
        EXPECT_EQ(back.Separator, ';');
        EXPECT_TRUE(back.Url.empty());
    }
    // A path written by hand as absolute stays as it is, whatever the report's folder.
    auto layout = newLayout();
    page(layout)->SetProperty("DATAFILE", "/elsewhere/rows.json");
    EXPECT_EQ(DataConnection::Read(*layout, "/srv/reports").File, "/elsewhere/rows.json");
    // Separators are stored by name, and the name tab reads back as the tab character.
    page(layout)->SetProperty("DATASEPARATOR", "tab");
    EXPECT_EQ(DataConnection::Read(*layout, "/srv/reports").Separator, '\t');
}

TEST(DataConnection, QueryAndParametersRoundTrip) {
    auto layout = newLayout();
    DataConnection data;
    data.Url = "postgresql://report@db.example:5432/sales?sslmode=require";
    data.Query = "SELECT * FROM orders WHERE customer = :customer AND note <> :note";
    // Values that would break a naive NAME=VALUE&... text.
    data.Parameters = {{"customer", "Müller & Söhne"}, {"note", "a=b&c=%41+\n#x"}, {"empty", ""}};
    ASSERT_TRUE(data.Write(*layout, "/srv/reports"));
    // The values hold newlines, ampersands, equals signs and percent escapes, and the empty value
    // must keep its name through the round trip.
    EXPECT_EQ(page(layout)->GetProperty("DATAPARAMS").find('\n'), std::string::npos) << "one line";
    const DataConnection back = DataConnection::Read(*layout, "/srv/reports");
    EXPECT_EQ(back.Url, data.Url);
    EXPECT_EQ(back.Query, data.Query);
    EXPECT_EQ(back.Parameters, data.Parameters);
    EXPECT_TRUE(back.File.empty());
    // ToQuery carries the SQL and the parameters over unchanged.
    const DataQuery query = back.ToQuery();
    EXPECT_EQ(query.Sql, data.Query);
    EXPECT_EQ(query.Parameters, data.Parameters);
    // Clearing it leaves the properties empty: the report has no data of its own again.
    ASSERT_TRUE(DataConnection().Write(*layout, "/srv/reports"));
    EXPECT_TRUE(DataConnection::Read(*layout, "/srv/reports").IsEmpty());
}

TEST(DataConnection, PasswordsAndMixedConnectionsAreRefusedAndNothingChanges) {
    struct Case {
        const char* why;
        std::string file, url, error;
    } cases[] = {
        {"user:password@", "", "postgresql://me:secret@db/sales", kDatabasePasswordAdvice},
        {"an empty password", "", "postgresql://me:@db/sales", kDatabasePasswordAdvice},
        {"a password option", "", "postgresql://me@db/sales?sslmode=require&password=secret", kDatabasePasswordAdvice},
        {"a password option in capitals", "", "postgres://me@db/sales?PASSWORD=secret", kDatabasePasswordAdvice},
        {"a password with a slash in it", "", "postgresql://me:se/cret@db/sales", kDatabasePasswordAdvice},
        {"file and URL", "/srv/rows.csv", "sqlite:/srv/rows.db",
         "a report keeps a rows file or a database query, not both"},
    };
    // A password in any form, or a file given together with a URL, makes Write fail with that
    // exact reason. Neither DATAURL nor DATAFILE may be written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto layout = newLayout();
        const std::string before = page(layout)->GetProperties()->Count() ? "props" : "none";
        DataConnection data;
        data.File = c.file;
        data.Url = c.url;
        data.Query = "SELECT 1";
        std::string error;
        EXPECT_FALSE(data.Write(*layout, "/srv", &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(page(layout)->GetProperty("DATAURL"), "");
        EXPECT_EQ(page(layout)->GetProperty("DATAFILE"), "");
    }
    // A layout without a connection gains no empty properties when an empty one is written.
    auto layout = newLayout();
    const int32_t count = page(layout)->GetProperties()->Count();
    ASSERT_TRUE(DataConnection().Write(*layout, "/srv"));
    EXPECT_EQ(page(layout)->GetProperties()->Count(), count);
}

// Database URLs from outside: whatever they hold, they give a target or a one-line reason, and a
// password never shows in that reason.
TEST(DatabaseUrls, HostileUrlsGiveAReasonAndNeverAPassword) {
    // Percent escapes are decoded before screening. That is why pass%77ord is caught as a password
    // option and %20 inside an option value counts as a blank.
    struct Case {
        const char* why;
        std::string url;
        std::string error; // empty: parsed
    } cases[] = {
        {"socket folder as host", "postgresql://me@%2Ftmp%2Fpg/sales", ""},
        {"socket folder as option", "postgresql://me@/sales?host=/tmp/pg", ""},
        {"IPv6 with port", "postgresql://me@[::1]:5433/sales", ""},
        {"empty options", "postgresql://me@h/sales?&&sslmode=require&", ""},
        {"password", "postgresql://me:secret@h/sales", kDatabasePasswordAdvice},
        {"password holding '@' and '/'", "postgresql://me:se@c/ret@h/sales", kDatabasePasswordAdvice},
        {"password option without a value", "postgresql://me@h/sales?password", kDatabasePasswordAdvice},
        {"encoded password option", "postgresql://me@h/sales?pass%77ord=secret", kDatabasePasswordAdvice},
        {"port out of range", "postgresql://me@h:99999/sales", "bad port '99999' in the database URL"},
        {"port not a number", "postgresql://me@h:5x/sales", "bad port '5x' in the database URL"},
        {"port zero", "postgresql://me@h:0/sales", "bad port '0' in the database URL"},
        {"blank in the host", "postgresql://me@local host/sales", "bad host in the database URL"},
        {"unclosed IPv6", "postgresql://me@[::1/sales", "bad host in the database URL"},
        {"user not UTF-8", "postgresql://m%FF@h/sales", "bad user name in the database URL"},
        {"database not UTF-8", "postgresql://me@h/s%C3", "bad database name in the database URL"},
        {"a fragment", "postgresql://me@h/sales#x", "bad database name in the database URL"},
        {"option without a value", "postgresql://me@h/sales?sslmode", "bad option 'sslmode' in the database URL"},
        {"unknown option", "postgresql://me@h/sales?options=-c%20x", "unknown option 'options' in the database URL"},
        {"option with a quote", "postgresql://me@h/sales?application_name=a'b",
         "the option 'application_name' in the database URL holds blanks, quotes or ';'"},
        {"option with a decoded blank", "postgresql://me@h/sales?sslmode=a%20b",
         "the option 'sslmode' in the database URL holds blanks, quotes or ';'"},
        {"another kind", "mysql://me@h/sales",
         "unknown kind of database 'mysql'; use sqlite:PATH or postgresql://USER@HOST:PORT/DB"},
        {"no URL at all", "sales.db", "not a database URL; use sqlite:PATH or postgresql://USER@HOST:PORT/DB"},
        {"sqlite without a file",
         "sqlite:", "no file in the database URL (sqlite:PATH or postgresql://USER@HOST:PORT/DB)"},
    };
    // An empty error means the URL must parse. Otherwise parseDatabaseUrl returns false with
    // exactly that text, and databaseUrlHoldsPassword agrees only in the password cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        DatabaseTarget target;
        std::string error;
        EXPECT_EQ(parseDatabaseUrl(c.url, target, error), c.error.empty());
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(error.find("secret"), std::string::npos);
        EXPECT_EQ(databaseUrlHoldsPassword(c.url), c.error == kDatabasePasswordAdvice);
    }
    // Worked case: %2F in the host decodes to the socket folder /tmp/pg, the port 5433 is kept,
    // and the user and database names decode to their UTF-8 bytes.
    DatabaseTarget socket;
    std::string error;
    ASSERT_TRUE(
        parseDatabaseUrl("postgresql://r%C3%A9port@%2Ftmp%2Fpg:5433/s%C3%A4les?sslmode=require", socket, error));
    EXPECT_EQ(socket.postgres.user, "r\xC3\xA9port");
    EXPECT_EQ(socket.postgres.host, "/tmp/pg");
    EXPECT_EQ(socket.postgres.port, 5433);
    EXPECT_EQ(socket.postgres.database, "s\xC3\xA4les");
    ASSERT_EQ(socket.postgres.options.size(), 1u);
    EXPECT_EQ(socket.postgres.options[0].second, "require");
    // Unlike postgresql URLs, an SQLite path keeps %20 undecoded, and the third slash stays as the
    // leading slash of an absolute path.
    DatabaseTarget file;
    ASSERT_TRUE(parseDatabaseUrl("sqlite:///srv/a b%20c.db", file, error));
    EXPECT_TRUE(file.sqlite);
    EXPECT_EQ(file.file, "/srv/a b%20c.db") << "an SQLite path is taken as written";
}

// One reading of UTF-8 serves the code page and the data readers alike.
TEST(Utf8, DecodingRefusesWhatIsNotUtf8) {
    // Each refused case breaks one rule. Two encode a character in more bytes than needed. One is
    // a UTF-16 surrogate, and one lies past U+10FFFF. One stops in the middle of a sequence, and
    // one is a continuation byte with no lead byte.
    struct Case {
        const char* why;
        std::string bytes;
        bool ok;
        std::vector<char32_t> chars;
    } cases[] = {
        {"ASCII", "ab", true, {'a', 'b'}},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true, {0xE9, 0x20AC, 0x1F600}},
        {"overlong", "\xC0\xAF", false, {}},
        {"overlong three bytes", "\xE0\x80\xAF", false, {}},
        {"surrogate", "\xED\xA0\x80", false, {}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, {}},
        {"cut short", "\xE2\x82", false, {}},
        {"lone continuation", "\x80", false, {}},
    };
    // chars is compared only when decoding succeeds. On failure its contents, and multi in every
    // case, are left unchecked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<char32_t> chars;
        bool multi = false;
        EXPECT_EQ(decodeUtf8(c.bytes, chars, multi), c.ok);
        EXPECT_EQ(isValidUtf8(c.bytes), c.ok);
        if (c.ok) EXPECT_EQ(chars, c.chars);
    }
}
