#include "data/SqlRowReader.h"

#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "data/DataCells.h"
#include "data/DataLimits.h"
#include "data/SqlCursor.h"
#include "data/Utf8.h"
#include "platform/CodePage.h"
#include "platform/InputFile.h"
#include "platform/KeyedList.h"
#include "platform/ShownText.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {

const char* const kUrlForms = "sqlite:PATH or postgresql://USER@HOST:PORT/DB";
const char* const kPasswordAdvice =
    "a password does not go into the database URL: set PGPASSWORD or use a password file (~/.pgpass, PGPASSFILE)";

// Where and how to connect, taken apart from the URL.
struct Target {
    bool sqlite = false;
    std::string file;        // for SQLite
    PostgresTarget postgres; // for PostgreSQL
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool percentDecode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size() || hexDigit(in[i + 1]) < 0 || hexDigit(in[i + 2]) < 0) return false;
        out += static_cast<char>(hexDigit(in[i + 1]) * 16 + hexDigit(in[i + 2]));
        i += 2;
    }
    return isValidUtf8(out);
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The URL as it may be shown: a password written into it (as user:password@ or as an option) is
// left out.
std::string shownUrl(const std::string& url) {
    std::string shown = url;
    const size_t scheme = shown.find("://");
    if (scheme != std::string::npos) {
        const size_t start = scheme + 3;
        const size_t end = std::min(shown.find_first_of("/?", start), shown.size());
        const size_t at = shown.rfind('@', end);
        const size_t colon = shown.find(':', start);
        if (at != std::string::npos && at >= start && colon < at) shown.erase(colon, at - colon);
    }
    const size_t query = shown.find('?');
    if (query == std::string::npos) return shown;
    std::string kept;
    size_t from = query + 1;
    while (from <= shown.size()) {
        const size_t amp = std::min(shown.find('&', from), shown.size());
        const std::string pair = shown.substr(from, amp - from);
        if (!pair.empty() && pair.rfind("password", 0) != 0) kept += (kept.empty() ? "" : "&") + pair;
        from = amp + 1;
    }
    return shown.substr(0, query) + (kept.empty() ? std::string() : "?" + kept);
}

bool optionValueIsPlain(const std::string& v) {
    for (char c : v)
        if (c == ';' || c == '\'' || c == '\\' || static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

bool parseUrl(const std::string& url, Target& t, std::string& error) {
    if (startsWith(url, "sqlite:")) {
        std::string path = url.substr(7);
        if (startsWith(path, "//")) path = path.substr(2); // sqlite:///abs/path
        if (path.empty()) {
            error = "no file in the database URL (" + std::string(kUrlForms) + ")";
            return false;
        }
        t.sqlite = true;
        t.file = path;
        return true;
    }
    std::string rest;
    if (startsWith(url, "postgresql://"))
        rest = url.substr(13);
    else if (startsWith(url, "postgres://"))
        rest = url.substr(11);
    else {
        const size_t colon = url.find(':');
        error = colon == std::string::npos || colon > 20
                    ? std::string("not a database URL; use ") + kUrlForms
                    : "unknown kind of database '" + url.substr(0, colon) + "'; use " + kUrlForms;
        return false;
    }
    PostgresTarget& pg = t.postgres;
    const size_t end = rest.find_first_of("/?");
    const std::string authority = rest.substr(0, end);
    std::string path, query;
    if (end != std::string::npos) {
        const size_t q = rest.find('?', end);
        path = rest.substr(end, q == std::string::npos ? std::string::npos : q - end);
        if (q != std::string::npos) query = rest.substr(q + 1);
    }
    std::string hostPort = authority;
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        const std::string userInfo = authority.substr(0, at);
        if (userInfo.find(':') != std::string::npos) {
            error = kPasswordAdvice;
            return false;
        }
        if (!percentDecode(userInfo, pg.user)) {
            error = "bad user name in the database URL";
            return false;
        }
        hostPort = authority.substr(at + 1);
    }
    std::string port;
    if (startsWith(hostPort, "[")) { // [IPv6]:port
        const size_t close = hostPort.find(']');
        if (close == std::string::npos) {
            error = "bad host in the database URL";
            return false;
        }
        pg.host = hostPort.substr(1, close - 1);
        if (close + 1 < hostPort.size()) {
            if (hostPort[close + 1] != ':') {
                error = "bad host in the database URL";
                return false;
            }
            port = hostPort.substr(close + 2);
        }
    } else {
        const size_t colon = hostPort.rfind(':');
        std::string host = hostPort.substr(0, colon);
        if (colon != std::string::npos) port = hostPort.substr(colon + 1);
        if (!percentDecode(host, pg.host)) {
            error = "bad host in the database URL";
            return false;
        }
    }
    if (!port.empty()) {
        int p = 0;
        for (char c : port) p = c >= '0' && c <= '9' && p < 100000 ? p * 10 + (c - '0') : -1;
        if (p < 1 || p > 65535) {
            error = "bad port '" + port + "' in the database URL";
            return false;
        }
        pg.port = p;
    }
    if (!path.empty() && !percentDecode(path.substr(1), pg.database)) {
        error = "bad database name in the database URL";
        return false;
    }
    static const char* const kOptions[] = {"sslmode",  "sslrootcert",     "sslcert",          "sslkey",
                                           "passfile", "connect_timeout", "application_name", "target_session_attrs"};
    size_t from = 0;
    while (!query.empty() && from <= query.size()) {
        const size_t amp = query.find('&', from);
        const std::string pair = query.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
        from = amp == std::string::npos ? query.size() + 1 : amp + 1;
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        std::string key, value;
        if (eq == std::string::npos || !percentDecode(pair.substr(0, eq), key) ||
            !percentDecode(pair.substr(eq + 1), value)) {
            error = "bad option '" + pair.substr(0, eq) + "' in the database URL";
            return false;
        }
        if (key == "password") {
            error = kPasswordAdvice;
            return false;
        }
        if (key == "host") {
            pg.host = value;
            continue;
        }
        bool known = false;
        for (const char* k : kOptions) known = known || key == k;
        if (!known) {
            error = "unknown option '" + key + "' in the database URL";
            return false;
        }
        if (!optionValueIsPlain(value)) {
            error = "the option '" + key + "' in the database URL holds blanks, quotes or ';'";
            return false;
        }
        pg.options.emplace_back(key, value);
    }
    return true;
}

} // namespace

struct SqlRowReader::Connection {
    std::unique_ptr<SqlCursor> cursor;
    std::vector<std::string> cells;
};

SqlRowReader::SqlRowReader(const DataQuery& query)
    : RowReader(shownUrl(query.Url)), m_connection(std::make_unique<Connection>()) {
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
        const size_t number = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
        out.append(sql, copied, position - copied);
        out += "$" + std::to_string(number);
        copied = position + 1 + name.size();
    });
    return out + sql.substr(copied);
}

} // namespace

namespace sql {

std::string oneLine(const std::string& text) {
    return shownText(QString::fromStdString(text).simplified().toStdString(), 300);
}
std::string valueTooLong(const std::string& column) {
    return "a value in column \"" + shownText(column) + "\" is longer than " + byteCountText(kMaxValueBytes);
}
std::string rowTooLong() { return "a row is longer than " + byteCountText(kMaxRowBytes); }
std::string tooManyColumns(size_t count) {
    return "the query returns " + std::to_string(count) + " columns; a report reads at most " +
           std::to_string(kMaxColumns);
}
std::chrono::milliseconds timeLimit(std::chrono::milliseconds asked) {
    const std::chrono::milliseconds most = std::chrono::seconds(kMaxQuerySeconds);
    return asked.count() <= 0 || asked > most ? most : asked;
}
std::string tooSlow(std::chrono::milliseconds limit) {
    const int64_t ms = limit.count();
    const std::string seconds =
        ms % 1000 == 0 ? std::to_string(ms / 1000) : QString::number(static_cast<double>(ms) / 1000.0).toStdString();
    return "the query ran longer than " + seconds + (ms == 1000 ? " second" : " seconds") + " and was stopped";
}
std::string doubleText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

} // namespace sql

std::vector<std::string> SqlRowReader::placeholders(const std::string& sql) {
    std::vector<std::string> names;
    scanPlaceholders(sql, [&](size_t, const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    });
    return names;
}

void SqlRowReader::open(const DataQuery& q) {
    const std::string& where = Source();
    Target t;
    std::string problem;
    if (!parseUrl(q.Url, t, problem)) return fail(problem);

    if (t.sqlite) {
        const QFileInfo info(QString::fromStdString(t.file));
        if (!info.exists()) return fail("no such file: " + t.file);
        if (!info.isFile()) return fail(t.file + " is not a database file");
    }

    // Every parameter the query names needs a value, and every value a parameter.
    const std::vector<std::string> names = placeholders(q.Sql);
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [given, value] : q.Parameters) {
        const std::string name = startsWith(given, ":") ? given.substr(1) : given;
        bool known = false;
        for (const auto& k : names) known = known || k == name;
        if (!known) return fail(where + ": the query has no parameter :" + name);
        for (const auto& v : values)
            if (v.first == name) return fail(where + ": the parameter :" + name + " is given twice");
        values.emplace_back(name, value);
    }
    SqlStatement statement{q.Sql, {}, sql::timeLimit(q.TimeLimit)};
    for (const auto& k : names) {
        auto v = std::find_if(values.begin(), values.end(), [&](const auto& given) { return given.first == k; });
        if (v == values.end()) return fail(where + ": no value for the parameter :" + k);
        statement.parameters.push_back(*v); // in the order the query names them
    }

    // Values are bound, never pasted into the SQL text. No password is ever set here: the
    // PostgreSQL client library takes it from PGPASSWORD or the password file itself.
    if (t.sqlite) {
        m_connection->cursor = openSqliteQuery(t.file, statement, problem);
    } else {
        statement.sql = numberedPlaceholders(q.Sql, names);
        m_connection->cursor = openPostgresQuery(t.postgres, statement, problem);
    }
    if (!m_connection->cursor) return fail(where + ": " + problem);

    std::unordered_set<std::string_view, NoCaseHash, NoCaseEqual> seen;
    for (const std::string& key : m_connection->cursor->columns()) {
        if (!seen.insert(key).second) {
            fail(where + ": the query returns two columns named \"" + shownText(key) + "\"; name one of them with AS");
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
    if (!cursor->next(cells)) {
        if (!cursor->error().empty()) fail(Source() + ": " + cursor->error());
        return false;
    }
    const auto& keys = cursor->columns();
    for (size_t i = 0; i < keys.size(); ++i) AddCell(row, keys[i], cells[i]);
    return true;
}

} // namespace quillstone
