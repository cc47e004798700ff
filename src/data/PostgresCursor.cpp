// Queries of a PostgreSQL server that cannot write: the session's transactions are read-only
// (default_transaction_read_only), so the server refuses any write however the statement hides
// it; the query runs inside a transaction of its own that always ends in a rollback, so that
// nothing it does survives it, not even what read-only transactions let through (large objects);
// the query goes through the extended protocol as one prepared statement, so a second statement
// is an error before anything runs; a statement that returns no rows is refused before it runs;
// the server stops a statement after its time limit (kMaxQuerySeconds at most). Rows arrive one
// at a time.
#include "data/SqlCursor.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <limits>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/DataLimits.h"
#include "platform/LibraryText.h"
#include "platform/Utf8.h"

namespace quillstone {

namespace {

const char* const kClientLibrary = "libpq.so.5";

// clang-format off
#define QS_PQ_FUNCTIONS(F) \
    F(PQclear) \
    F(PQconnectdbParams) \
    F(PQdescribePrepared) \
    F(PQerrorMessage) \
    F(PQexec) \
    F(PQfinish) \
    F(PQfname) \
    F(PQfreemem) \
    F(PQftype) \
    F(PQgetResult) \
    F(PQgetisnull) \
    F(PQgetlength) \
    F(PQgetvalue) \
    F(PQnfields) \
    F(PQprepare) \
    F(PQresultErrorField) \
    F(PQresultStatus) \
    F(PQsendQueryPrepared) \
    F(PQsetNoticeProcessor) \
    F(PQsetSingleRowMode) \
    F(PQstatus) \
    F(PQunescapeBytea)
// clang-format on

// The client library is loaded when the first query of a PostgreSQL server opens: a run that
// reads no server does not load it, nor the libraries it brings (TLS, Kerberos, LDAP), at start.
struct PostgresClient {
#define QS_PQ_FUNCTION(name) decltype(&::name) name = nullptr;
    QS_PQ_FUNCTIONS(QS_PQ_FUNCTION)
#undef QS_PQ_FUNCTION
};

PostgresClient g_client;
std::string g_loadFailure; // the loader's reason when the library or a function of it is missing

// Empty when the client library is loaded, else why not.
std::string loadClient() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen(kClientLibrary, RTLD_NOW | RTLD_LOCAL);
        const char* reason = library ? nullptr : dlerror();
#define QS_PQ_FUNCTION(name)                                                                                           \
    if (library && !reason && !(g_client.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name))))           \
        reason = dlerror();
        QS_PQ_FUNCTIONS(QS_PQ_FUNCTION)
#undef QS_PQ_FUNCTION
        if (reason) g_loadFailure = reason;
    });
    if (g_loadFailure.empty()) return std::string();
    return libraryText("Database", "cannot connect: the PostgreSQL client library %1 cannot be loaded (%2)")
        .arg(kClientLibrary)
        .arg(g_loadFailure);
}

// The loaded library; only once a cursor has opened with it.
const PostgresClient& pq() { return g_client; }

// Type numbers of the server's built-in types.
constexpr Oid kBool = 16, kBytea = 17, kFloat4 = 700, kFloat8 = 701, kDate = 1082, kTime = 1083, kTimeTz = 1266,
              kTimestamp = 1114, kTimestampTz = 1184;

// A path that names no file whatever the machine holds: /dev/null is never a folder.
const char* const kNoFile = "/dev/null/none";

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : std::string();
}

// libpq ignores a password file that is not a plain file or that others may read, and says so on
// standard error itself, a line of its own before the program's. The file it would look at is
// checked here instead; when it would be ignored, libpq is pointed at no file and the reason goes
// into the connection's error.
std::string passFileProblem(const PostgresTarget& target, bool& ignored) {
    ignored = false;
    if (const char* password = std::getenv("PGPASSWORD"); password && *password) return std::string();
    std::string path;
    for (const auto& [key, value] : target.options)
        if (key == "passfile") path = value;
    if (path.empty())
        if (const char* file = std::getenv("PGPASSFILE"); file && *file) path = file;
    if (path.empty()) path = homeFolder() + "/.pgpass";
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::string();
    ignored = true;
    if (!S_ISREG(st.st_mode)) return libraryText("Database", "the password file %1 is not a plain file").arg(path);
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        return libraryText("Database", "the password file %1 was not read: others may read it (chmod 600 it)")
            .arg(path);
    ignored = false;
    return std::string();
}

std::string resultMessage(const PGresult* result, PGconn* connection) {
    const char* severity = result ? pq().PQresultErrorField(result, PG_DIAG_SEVERITY) : nullptr;
    const char* primary = result ? pq().PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (primary) return sql::oneLine(std::string(severity ? severity : "ERROR") + ": " + primary);
    return sql::oneLine(pq().PQerrorMessage(connection));
}

std::string isoDateTime(const QDateTime& t) {
    return t.toString(t.time().msec() ? Qt::ISODateWithMs : Qt::ISODate).toStdString();
}

// A value as the cell shows it: numbers as the server writes them (floating-point ones as the
// shortest text of the same number), dates and times in ISO form, true and false spelled out,
// bytes when they are UTF-8 text.
std::string cellText(Oid type, const char* value, int length) {
    switch (type) {
    case kBool:
        return value[0] == 't' ? "true" : "false";
    case kFloat4:
    case kFloat8: {
        const QString text = QString::fromLatin1(value, length);
        bool ok = false;
        double v = text.toDouble(&ok);
        if (!ok) {
            if (text.compare(QLatin1String("NaN"), Qt::CaseInsensitive) == 0)
                v = std::numeric_limits<double>::quiet_NaN();
            else if (text.compare(QLatin1String("Infinity"), Qt::CaseInsensitive) == 0)
                v = std::numeric_limits<double>::infinity();
            else if (text.compare(QLatin1String("-Infinity"), Qt::CaseInsensitive) == 0)
                v = -std::numeric_limits<double>::infinity();
            else
                return std::string(value, static_cast<size_t>(length));
        }
        return sql::doubleText(v);
    }
    case kDate:
        return QDate::fromString(QString::fromLatin1(value, length), Qt::ISODate).toString(Qt::ISODate).toStdString();
    case kTime:
    case kTimeTz: {
        const QTime t = QTime::fromString(QString::fromLatin1(value, length), Qt::ISODate);
        return t.toString(t.msec() ? Qt::ISODateWithMs : Qt::ISODate).toStdString();
    }
    case kTimestamp:
    case kTimestampTz: {
        QString text = QString::fromLatin1(value, length);
        text.replace(10, 1, QLatin1Char('T'));
        // The server writes an offset of whole hours as "+01"; ISO form has "+01:00".
        if (type == kTimestampTz && text.size() > 3 && (text[text.size() - 3] == '+' || text[text.size() - 3] == '-'))
            text += QStringLiteral(":00");
        const QDateTime t = QDateTime::fromString(text, Qt::ISODate);
        return t.isValid() ? isoDateTime(t) : std::string();
    }
    case kBytea: {
        size_t size = 0;
        unsigned char* bytes = pq().PQunescapeBytea(reinterpret_cast<const unsigned char*>(value), &size);
        std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : std::string();
        pq().PQfreemem(bytes);
        return isValidUtf8(text) ? text : std::string();
    }
    default: {
        std::string text(value, static_cast<size_t>(length));
        return isValidUtf8(text) ? text : QString::fromUtf8(value, length).toStdString();
    }
    }
}

class PostgresCursor final : public SqlCursor {
public:
    // A query left before its end (rows still coming) is not waited for: its transaction, never
    // committed, ends undone with the connection.
    ~PostgresCursor() override {
        if (m_connection) pq().PQfinish(m_connection);
    }

    bool open(const PostgresTarget& target, const SqlStatement& statement) {
        if (const std::string problem = loadClient(); !problem.empty()) return refuse(problem);
        bool passFileIgnored = false;
        const std::string passFile = passFileProblem(target, passFileIgnored);
        std::vector<std::pair<std::string, std::string>> settings;
        if (!target.host.empty()) settings.emplace_back("host", target.host);
        if (target.port > 0) settings.emplace_back("port", std::to_string(target.port));
        if (!target.database.empty()) settings.emplace_back("dbname", target.database);
        if (!target.user.empty()) settings.emplace_back("user", target.user);
        for (const auto& option : target.options)
            if (!(passFileIgnored && option.first == "passfile")) settings.push_back(option);
        if (passFileIgnored) settings.emplace_back("passfile", kNoFile);
        settings.emplace_back("client_encoding", "UTF8");
        std::vector<const char*> keys, values;
        for (const auto& [key, value] : settings) {
            keys.push_back(key.c_str());
            values.push_back(value.c_str());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        // expand_dbname 0: a database name is a name, never a connection string.
        m_connection = pq().PQconnectdbParams(keys.data(), values.data(), 0);
        if (!m_connection) return refuse(libraryText("Database", "cannot connect: out of memory"));
        if (pq().PQstatus(m_connection) != CONNECTION_OK)
            return refuse(
                passFile.empty()
                    ? libraryText("Database", "cannot connect: %1").arg(sql::oneLine(pq().PQerrorMessage(m_connection)))
                    : libraryText("Database", "cannot connect: %1 (%2)")
                          .arg(sql::oneLine(pq().PQerrorMessage(m_connection)))
                          .arg(passFile));
        // The server's notices (a WARNING about a transaction, say) are not the program's lines.
        pq().PQsetNoticeProcessor(
            m_connection, [](void*, const char*) {}, nullptr);

        // The session only reads, whatever the statement does; dates come in ISO form and
        // floating-point numbers with every digit they need.
        m_limit = statement.timeLimit;
        if (!command("SET default_transaction_read_only = on; SET statement_timeout = '" +
                     std::to_string(m_limit.count()) + "ms'; SET DateStyle = ISO; SET extra_float_digits = 3"))
            return false;
        // Whatever the query does ends with it: its transaction is rolled back, never committed.
        if (!command("BEGIN READ ONLY")) return false;
        m_begun = true;

        PGresult* prepared = pq().PQprepare(m_connection, kStatement, statement.sql.c_str(),
                                            static_cast<int>(statement.parameters.size()), nullptr);
        const bool ok = pq().PQresultStatus(prepared) == PGRES_COMMAND_OK;
        if (!ok) refuse(resultMessage(prepared, m_connection));
        pq().PQclear(prepared);
        if (!ok) return false;

        PGresult* described = pq().PQdescribePrepared(m_connection, kStatement);
        if (pq().PQresultStatus(described) != PGRES_COMMAND_OK) {
            refuse(resultMessage(described, m_connection));
            pq().PQclear(described);
            return false;
        }
        const int columns = pq().PQnfields(described);
        for (int i = 0; i < columns && i <= kMaxColumns; ++i) {
            m_columns.emplace_back(pq().PQfname(described, i));
            m_types.push_back(pq().PQftype(described, i));
        }
        pq().PQclear(described);
        if (columns == 0) return refuse(libraryText("Database", "the query returns no rows (a report reads a SELECT)"));
        if (columns > kMaxColumns) return refuse(sql::tooManyColumns(static_cast<size_t>(columns)));

        m_names.clear();
        for (const auto& p : statement.parameters) m_names.push_back(p.first);
        return send(statement.parameters);
    }

    bool rerun(const std::vector<std::pair<std::string, std::string>>& parameters) override {
        // The rows of the last run that were not read go first; the connection is then free.
        while (PGresult* left = pq().PQgetResult(m_connection)) pq().PQclear(left);
        m_done = false;
        m_error.clear();
        // A run that was read to its end was rolled back: the next one has a read-only transaction
        // of its own. The statement, prepared under a name, outlives the rollback.
        if (!m_begun) {
            if (!command("BEGIN READ ONLY")) return false;
            m_begun = true;
        }
        return send(parameters);
    }

    bool next(std::vector<std::string>& cells) override {
        if (m_done) return false;
        PGresult* result = pq().PQgetResult(m_connection);
        const ExecStatusType status = pq().PQresultStatus(result);
        if (status != PGRES_SINGLE_TUPLE) {
            m_done = true;
            const char* state = result ? pq().PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
            if (state && std::strcmp(state, "57014") == 0) // cancelled: the statement timeout
                refuse(sql::tooSlow(m_limit));
            else if (result && status != PGRES_TUPLES_OK)
                refuse(resultMessage(result, m_connection));
            pq().PQclear(result);
            // The query's last result is followed by none; then the transaction is undone.
            while (PGresult* rest = pq().PQgetResult(m_connection)) pq().PQclear(rest);
            if (m_begun) {
                m_begun = false;
                PGresult* undone = pq().PQexec(m_connection, "ROLLBACK");
                pq().PQclear(undone);
            }
            return false;
        }
        cells.resize(m_columns.size());
        int64_t rowBytes = 0;
        bool ok = true;
        for (size_t i = 0; i < m_columns.size() && ok; ++i) {
            const int column = static_cast<int>(i);
            if (pq().PQgetisnull(result, 0, column)) {
                cells[i].clear();
                continue;
            }
            const int length = pq().PQgetlength(result, 0, column);
            // A value arrives whole with its row; it is measured before it is copied.
            if (length > kMaxValueBytes)
                ok = stop(sql::valueTooLong(m_columns[i]));
            else if ((rowBytes += length) > kMaxRowBytes)
                ok = stop(sql::rowTooLong());
            else
                cells[i] = cellText(m_types[i], pq().PQgetvalue(result, 0, column), length);
        }
        pq().PQclear(result);
        return ok;
    }

private:
    // Runs the prepared statement with the values in the order the server numbers its parameters.
    bool send(const std::vector<std::pair<std::string, std::string>>& given) {
        std::vector<const char*> parameters;
        for (const std::string& name : m_names) {
            const auto value = std::find_if(given.begin(), given.end(), [&](const auto& p) { return p.first == name; });
            if (value == given.end())
                return refuse(libraryText("Database", "no value for the parameter :%1").arg(name));
            parameters.push_back(value->second.c_str());
        }
        if (!pq().PQsendQueryPrepared(m_connection, kStatement, static_cast<int>(parameters.size()), parameters.data(),
                                      nullptr, nullptr, 0))
            return refuse(sql::oneLine(pq().PQerrorMessage(m_connection)));
        // One row at a time: the rows of a large result are never held together.
        pq().PQsetSingleRowMode(m_connection);
        return true;
    }

    bool command(const std::string& text) {
        PGresult* result = pq().PQexec(m_connection, text.c_str());
        const bool ok = pq().PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok) refuse(resultMessage(result, m_connection));
        pq().PQclear(result);
        return ok;
    }
    bool refuse(const std::string& why) {
        m_error = why;
        return false;
    }
    bool stop(const std::string& why) {
        m_done = true;
        return refuse(why);
    }

    // The query's statement, under a name: a statement without one ends with the next simple query
    // (the ROLLBACK after a run), and a query run once per master row is prepared once.
    static constexpr const char* kStatement = "quillstone_query";

    PGconn* m_connection = nullptr;
    std::vector<std::string> m_names; // of the parameters, in the server's order
    std::vector<Oid> m_types;
    std::chrono::milliseconds m_limit{0};
    bool m_done = false;
    bool m_begun = false; // the query's transaction is open
};

} // namespace

std::unique_ptr<SqlCursor> openPostgresQuery(const PostgresTarget& target, const SqlStatement& statement,
                                             std::string& error) {
    auto cursor = std::make_unique<PostgresCursor>();
    if (cursor->open(target, statement)) return cursor;
    error = cursor->error();
    return nullptr;
}

} // namespace quillstone
