#include "data/SqlRowReader.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVariant>
#include <atomic>

#include "data/DataCells.h"
#include "data/Utf8.h"
#include "platform/CodePage.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {

const char* const kUrlForms = "sqlite:PATH or postgresql://USER@HOST:PORT/DB";
const char* const kPasswordAdvice =
    "a password does not go into the database URL: set PGPASSWORD or use a password file (~/.pgpass, PGPASSFILE)";

// Where and how to connect, taken apart from the URL.
struct Target {
    QString driver;
    std::string database; // file path for SQLite, database name for PostgreSQL
    std::string host, user;
    int port = -1;
    std::string options; // "key=value;key=value" for the driver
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
        t.driver = QStringLiteral("QSQLITE");
        t.database = path;
        t.options = "QSQLITE_OPEN_READONLY";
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
    t.driver = QStringLiteral("QPSQL");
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
        if (!percentDecode(userInfo, t.user)) {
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
        t.host = hostPort.substr(1, close - 1);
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
        if (!percentDecode(host, t.host)) {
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
        t.port = p;
    }
    if (!path.empty() && !percentDecode(path.substr(1), t.database)) {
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
            t.host = value;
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
        if (!t.options.empty()) t.options += ';';
        t.options += key + "=" + value;
    }
    return true;
}

// Driver messages can run over several lines (the server quotes the query); errors are one line.
std::string oneLine(const QString& text) { return text.simplified().toStdString(); }

std::string driverMessage(const QSqlError& e) {
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.driverText();
    else if (!e.driverText().isEmpty() && !text.contains(e.driverText()))
        text += QStringLiteral(" (") + e.driverText() + QStringLiteral(")");
    return oneLine(text);
}

std::string isoText(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate).toStdString();
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return t.toString(t.msec() ? Qt::ISODateWithMs : Qt::ISODate).toStdString();
    }
    default: {
        const QDateTime t = v.toDateTime();
        return t.toString(t.time().msec() ? Qt::ISODateWithMs : Qt::ISODate).toStdString();
    }
    }
}

std::string cellText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::string();
    switch (v.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return isoText(v);
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest text that reads back as the same number, as a database prints it.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).toStdString();
    case QMetaType::QByteArray: {
        std::string bytes = v.toByteArray().toStdString();
        return isValidUtf8(bytes) ? bytes : std::string(); // binary data has no text to show
    }
    default:
        return v.toString().toStdString();
    }
}

std::atomic<int> g_connections{0};

} // namespace

struct SqlRowReader::Connection {
    QString name;
    std::unique_ptr<QSqlQuery> query;
    std::vector<std::string> keys;
    ~Connection() {
        query.reset();
        if (name.isEmpty()) return;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

SqlRowReader::SqlRowReader(const DataQuery& query)
    : RowReader(shownUrl(query.Url)), m_connection(std::make_unique<Connection>()) {
    open(query);
}

SqlRowReader::~SqlRowReader() = default;

std::vector<std::string> SqlRowReader::placeholders(const std::string& sql) {
    std::vector<std::string> names;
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
            std::string name = sql.substr(i + 1, end - i - 1);
            bool seen = false;
            for (const auto& k : names) seen = seen || k == name;
            if (!seen) names.push_back(std::move(name));
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

void SqlRowReader::open(const DataQuery& q) {
    const std::string& where = Source();
    Target t;
    std::string problem;
    if (!parseUrl(q.Url, t, problem)) return fail(problem);

    if (t.driver == QStringLiteral("QSQLITE")) {
        const QFileInfo info(QString::fromStdString(t.database));
        if (!info.exists()) return fail("no such file: " + t.database);
        if (!info.isFile()) return fail(t.database + " is not a database file");
    }
    if (!QSqlDatabase::isDriverAvailable(t.driver))
        return fail(where + ": the Qt SQL driver " + t.driver.toStdString() + " is not installed (Debian package " +
                    (t.driver == QStringLiteral("QSQLITE") ? "libqt6sql6-sqlite" : "libqt6sql6-psql") + ")");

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
    for (const auto& k : names) {
        bool given = false;
        for (const auto& v : values) given = given || v.first == k;
        if (!given) return fail(where + ": no value for the parameter :" + k);
    }

    m_connection->name = QStringLiteral("quillstone-data-%1").arg(++g_connections);
    QSqlDatabase db = QSqlDatabase::addDatabase(t.driver, m_connection->name);
    db.setDatabaseName(QString::fromStdString(t.database));
    if (!t.host.empty()) db.setHostName(QString::fromStdString(t.host));
    if (!t.user.empty()) db.setUserName(QString::fromStdString(t.user));
    if (t.port > 0) db.setPort(t.port);
    if (!t.options.empty()) db.setConnectOptions(QString::fromStdString(t.options));
    // No password is ever set here: the PostgreSQL client library takes it from PGPASSWORD or
    // the password file itself.
    if (!db.open()) return fail(where + ": cannot connect: " + driverMessage(db.lastError()));

    auto query = std::make_unique<QSqlQuery>(db);
    query->setForwardOnly(true);
    query->setNumericalPrecisionPolicy(QSql::HighPrecision); // numbers come as the database writes them
    if (!query->prepare(QString::fromStdString(q.Sql))) return fail(where + ": " + driverMessage(query->lastError()));
    for (const auto& [name, value] : values)
        query->bindValue(QStringLiteral(":") + QString::fromStdString(name), QString::fromStdString(value));
    if (!query->exec()) return fail(where + ": " + driverMessage(query->lastError()));
    if (!query->isSelect()) return fail(where + ": the query returns no rows (a report reads a SELECT)");

    const QSqlRecord record = query->record();
    for (int i = 0; i < record.count(); ++i) {
        const std::string key = record.fieldName(i).toStdString();
        for (const auto& seen : m_connection->keys)
            if (equalsNoCase(seen, key))
                return fail(where + ": the query returns two columns named \"" + key + "\"; name one of them with AS");
        m_connection->keys.push_back(key);
        declareColumn(key);
    }
    m_connection->query = std::move(query);
}

bool SqlRowReader::readRow(DataItemCollection& row) {
    QSqlQuery* q = m_connection->query.get();
    if (!q) return false;
    if (!q->next()) {
        if (q->lastError().isValid()) fail(Source() + ": " + driverMessage(q->lastError()));
        return false;
    }
    const auto& keys = m_connection->keys;
    for (size_t i = 0; i < keys.size(); ++i) AddCell(row, keys[i], cellText(q->value(static_cast<int>(i))));
    return true;
}

} // namespace quillstone
