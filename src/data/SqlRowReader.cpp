/*
 * Turns a DataQuery into rows. The URL is checked, and its password is hidden from every shown
 * message. A small scanner finds the query's ":name" placeholders while skipping quotes, comments
 * and casts, and the given parameters are matched to them one for one. Then a SQLite or PostgreSQL
 * cursor is opened, with PostgreSQL's text rewritten to "$n". open() runs once from the
 * constructor and refuses column names that NoCaseEqual calls equal. readRow() then copies each
 * cursor row into cells keyed by column name. Each failure goes through fail() with a one-line
 * reason.
 */
#include "data/SqlRowReader.h"

#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "data/DataCells.h"
#include "data/DataLimits.h"
#include "data/DatabaseUrl.h"
#include "data/SqlCursor.h"
#include "platform/CodePage.h"
#include "platform/InputFile.h"
#include "platform/KeyedList.h"
#include "platform/LibraryText.h"
#include "platform/ShownText.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {

// rfind from position 0 can only match at position 0, so this is a prefix test that never scans
// the rest of the string.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

} // namespace

// A password written into the URL (as user:password@ or as an option) is left out.
std::string SqlRowReader::shownUrl(const std::string& url) {
    std::string shown = url;
    const size_t scheme = shown.find("://");
    if (scheme != std::string::npos) {
        const size_t start = scheme + 3;
        // As the parser reads it: a ':' before the last '@' ahead of the options starts a password.
        const size_t at = shown.rfind('@', shown.find('?'));
        const size_t colon = shown.find(':', start);
        if (at != std::string::npos && at >= start && colon < at) shown.erase(colon, at - colon);
    }
    const size_t query = shown.find('?');
    if (query == std::string::npos) return shown;
    std::string kept;
    size_t from = query + 1;
    // Using <= lets the last option, which ends at the string's end, be read too.
    // "?sslmode=require&password=x" keeps only "sslmode=require", and empty pairs from "&&" are
    // dropped as well.
    while (from <= shown.size()) {
        const size_t amp = std::min(shown.find('&', from), shown.size());
        const std::string pair = shown.substr(from, amp - from);
        if (!pair.empty() && pair.rfind("password", 0) != 0) kept += (kept.empty() ? "" : "&") + pair;
        from = amp + 1;
    }
    // When every option was dropped, the '?' goes too.
    return shown.substr(0, query) + (kept.empty() ? std::string() : "?" + kept);
}

struct SqlRowReader::Connection {
    std::unique_ptr<SqlCursor> cursor;
    std::vector<std::string> cells;
};

// The base reader gets the URL without its password; open() and readRow() prefix every reason with
// that name through Source().
SqlRowReader::SqlRowReader(const DataQuery& query)
    : RowReader(shownUrl(query.Url)), m_connection(std::make_unique<Connection>()) {
    // A failure here is only recorded through fail() and is not thrown, so the object always
    // constructs.
    open(query);
}

SqlRowReader::~SqlRowReader() = default;

namespace {

// Walks a query's ":name" placeholders in order, calling found(position, name) for each. Quoted
// texts, quoted names, comments and "::" casts hold none.
template <typename Found> void scanPlaceholders(const std::string& sql, Found&& found) {
    auto identifier = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    const size_t n = sql.size();
    size_t i = 0;
    while (i < n) {
        const char c = sql[i];
        // In 'it''s' the doubled quote is stepped over and the loop stops at the closing quote,
        // which the ++i below passes. An unclosed quote runs i past the end, which ends the scan.
        if (c == '\'' || c == '"' || c == '`') { // quoted text or name; a doubled quote stays inside
            for (++i; i < n; ++i)
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // Skips to the newline, which the next pass treats as a plain character.
            i = sql.find('\n', i);
            if (i == std::string::npos) i = n;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            i = sql.find("*/", i + 2);
            i = i == std::string::npos ? n : i + 2;
        } else if (c == ':' && i + 1 < n && sql[i + 1] == ':') {
            i += 2; // a cast
        } else if (c == ':' && i + 1 < n && identifier(sql[i + 1])) {
            size_t end = i + 1;
            while (end < n && identifier(sql[end])) ++end;
            found(i, sql.substr(i + 1, end - i - 1));
            i = end;
        } else {
            ++i;
        }
    }
}

// The query with each ":name" written as the server's "$n", n the name's place in names.
std::string numberedPlaceholders(const std::string& sql, const std::vector<std::string>& names) {
    std::string out;
    size_t copied = 0;
    scanPlaceholders(sql, [&](size_t position, const std::string& name) {
        // names comes from placeholders() of the same text, so every name is found; the number is
        // its 1-based place, and a repeated name reuses it: ":a, :b, :a" becomes "$1, $2, $1".
        const size_t number = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
        out.append(sql, copied, position - copied);
        out += "$" + std::to_string(number);
        // Moves past the colon and the name, so they are not copied again.
        copied = position + 1 + name.size();
    });
    return out + sql.substr(copied);
}

} // namespace

namespace sql {

std::string oneLine(const std::string& text) {
    // simplified() folds newlines and runs of blanks into single spaces before the text is
    // shortened.
    return shownText(QString::fromStdString(text).simplified().toStdString(), 300);
}
std::string valueTooLong(const std::string& column) {
    return libraryText("Database", "a value in column \"%1\" is longer than %2")
        .arg(shownText(column))
        .arg(byteCountText(kMaxValueBytes));
}
std::string rowTooLong() { return libraryText("Database", "a row is longer than %1").arg(byteCountText(kMaxRowBytes)); }
std::string tooManyColumns(size_t count) {
    return libraryText("Database", "the query returns %1 columns; a report reads at most %2")
        .arg(std::to_string(count))
        .arg(std::to_string(kMaxColumns));
}
std::chrono::milliseconds timeLimit(std::chrono::milliseconds asked) {
    const std::chrono::milliseconds most = std::chrono::seconds(kMaxQuerySeconds);
    // Zero or a negative value means no limit was asked, which gives the most allowed; so does
    // anything above it.
    return asked.count() <= 0 || asked > most ? most : asked;
}
std::string tooSlow(std::chrono::milliseconds limit) {
    const int64_t ms = limit.count();
    const std::string seconds =
        ms % 1000 == 0 ? std::to_string(ms / 1000) : QString::number(static_cast<double>(ms) / 1000.0).toStdString();
    // Only exactly one second takes the singular wording.
    return ms == 1000 ? libraryText("Database", "the query ran longer than %1 second and was stopped").arg(seconds)
                      : libraryText("Database", "the query ran longer than %1 seconds and was stopped").arg(seconds);
}
std::string doubleText(double value) {
    // With FloatingPointShortest, 0.1 prints as "0.1" rather than with all its binary digits.
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

} // namespace sql

std::vector<std::string> SqlRowReader::placeholders(const std::string& sql) {
    std::vector<std::string> names;
    scanPlaceholders(sql, [&](size_t, const std::string& name) {
        // Each name is kept once at its first use: ":b :a :b" gives {b, a}.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    });
    return names;
}

std::unique_ptr<SqlCursor> SqlRowReader::openCursor(const DataQuery& q, const std::string& where, std::string& error) {
    DatabaseTarget t;
    std::string problem;
    if (!parseDatabaseUrl(q.Url, t, problem)) {
        error = problem;
        return nullptr;
    }
    const auto refuse = [&](const std::string& why) {
        error = why;
        return nullptr;
    };

    // The file is checked before the parameters, so a missing file is the reason given even when
    // parameters are also wrong.
    if (t.sqlite) {
        const QFileInfo info(QString::fromStdString(t.file));
        if (!info.exists()) return refuse(libraryText("Database", "no such file: %1").arg(t.file));
        if (!info.isFile()) return refuse(libraryText("Database", "%1 is not a database file").arg(t.file));
    }

    // Every parameter the query names needs a value, and every value a parameter.
    const std::vector<std::string> names = placeholders(q.Sql);
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [given, value] : q.Parameters) {
        // A given name may carry its colon, so ":id" and "id" are one name.
        const std::string name = startsWith(given, ":") ? given.substr(1) : given;
        bool known = false;
        for (const auto& k : names) known = known || k == name;
        if (!known) return refuse(libraryText("Database", "%1: the query has no parameter :%2").arg(where).arg(name));
        for (const auto& v : values)
            if (v.first == name)
                return refuse(libraryText("Database", "%1: the parameter :%2 is given twice").arg(where).arg(name));
        values.emplace_back(name, value);
    }
    SqlStatement statement{q.Sql, {}, sql::timeLimit(q.TimeLimit)};
    for (const auto& k : names) {
        auto v = std::find_if(values.begin(), values.end(), [&](const auto& given) { return given.first == k; });
        if (v == values.end())
            return refuse(libraryText("Database", "%1: no value for the parameter :%2").arg(where).arg(k));
        // The values follow placeholder order, which is also the $n numbering used for PostgreSQL.
        statement.parameters.push_back(*v); // in the order the query names them
    }

    // Values are bound, never pasted into the SQL text. No password is ever set here: the
    // PostgreSQL client library takes it from PGPASSWORD or the password file itself.
    std::unique_ptr<SqlCursor> cursor;
    if (t.sqlite) {
        cursor = openSqliteQuery(t.file, statement, problem);
    } else {
        // PostgreSQL takes "$n" placeholders, so its text is rewritten; the SQLite cursor binds
        // ":name" directly.
        statement.sql = numberedPlaceholders(q.Sql, names);
        cursor = openPostgresQuery(t.postgres, statement, problem);
    }
    if (!cursor) return refuse(where + ": " + problem);
    return cursor;
}

void SqlRowReader::open(const DataQuery& q) {
    const std::string& where = Source();
    std::string problem;
    m_connection->cursor = openCursor(q, where, problem);
    if (!m_connection->cursor) return fail(problem);

    // The string_views point into the cursor's column names, which outlive this loop.
    std::unordered_set<std::string_view, NoCaseHash, NoCaseEqual> seen;
    for (const std::string& key : m_connection->cursor->columns()) {
        if (!seen.insert(key).second) {
            fail(libraryText("Database", "%1: the query returns two columns named \"%2\"; name one of them with AS")
                     .arg(where)
                     .arg(shownText(key)));
            // Dropping the cursor makes readRow() return false at once.
            m_connection->cursor.reset();
            return;
        }
        declareColumn(key);
    }
}

bool SqlRowReader::readRow(DataItemCollection& row) {
    SqlCursor* cursor = m_connection->cursor.get();
    if (!cursor) return false;
    auto& cells = m_connection->cells;
    // false with no error is the normal end of the rows; with an error, the failure is recorded
    // for the reader.
    if (!cursor->next(cells)) {
        if (!cursor->error().empty()) fail(Source() + ": " + cursor->error());
        return false;
    }
    const auto& keys = cursor->columns();
    // cells is indexed by column position, the same order as columns().
    for (size_t i = 0; i < keys.size(); ++i) AddCell(row, keys[i], cells[i]);
    return true;
}

} // namespace quillstone
