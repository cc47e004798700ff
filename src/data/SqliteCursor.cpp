// Queries of SQLite files that cannot write: the file is opened read-only (and immutable where
// nothing can be stale, so that reading it makes no file beside it), an authorizer lets the
// query only select, read and call functions that do not reach files, and a statement that
// SQLite itself does not call read-only is refused before its first step.
#include "data/SqlCursor.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>
#include <sys/stat.h>

#include "data/DataLimits.h"
#include "platform/LibraryText.h"
#include "platform/Utf8.h"

namespace quillstone {

namespace {

// How a file is opened so that a query reads what is committed and leaves nothing beside it.
enum class OpenMode { ReadOnly, Immutable, Refused };

int64_t fileSize(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

// A database in rollback-journal mode is read with shared locks, which keep a writer from
// changing it under the query and make no file. One in WAL mode needs NAME-shm (and NAME-wal)
// beside it to be read with locks:
//  - both there: a writer has it open; they are used as they are, and the query sees every
//    committed change;
//  - NAME-wal missing or empty: every committed change is in the file, which is read as
//    immutable: no lock, no file made (a writer that opens the database while the query runs
//    may go unseen: the query shows the data as it was when it began, and a checkpoint folding
//    a large write into the file at that moment could disturb it);
//  - NAME-wal holding changes without NAME-shm (a writer ended without folding them in):
//    reading with locks would make NAME-shm, and reading as immutable would show data from
//    before those changes (even tables missing), so the file is refused.
OpenMode openMode(const std::string& path, std::string& why) {
    unsigned char header[20] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    const size_t n = f ? std::fread(header, 1, sizeof header, f) : 0;
    if (f) std::fclose(f);
    static const char kMagic[] = "SQLite format 3";
    const bool wal =
        n == sizeof header && std::equal(kMagic, kMagic + 16, header) && header[18] == 2 && header[19] == 2;
    if (!wal) return OpenMode::ReadOnly;
    const int64_t walBytes = fileSize(path + "-wal");
    if (walBytes >= 0 && fileSize(path + "-shm") >= 0) return OpenMode::ReadOnly;
    if (walBytes <= 0) return OpenMode::Immutable;
    why = libraryText("Database", "%1-wal holds changes that are not in the database file yet, and reading them would "
                                  "make %1-shm beside it; open the database once with the program that writes it "
                                  "(or sqlite3) to fold them in")
              .arg(path);
    return OpenMode::Refused;
}

// The file as a URI that SQLite reads: the characters that end or escape a path are escaped.
std::string fileUri(const std::string& path, OpenMode mode) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri + (mode == OpenMode::Immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

const char* actionName(int action) {
    switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TEMP_INDEX:
        return "CREATE INDEX";
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_TABLE:
        return "CREATE TABLE";
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
        return "CREATE TRIGGER";
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TEMP_VIEW:
        return "CREATE VIEW";
    case SQLITE_CREATE_VTABLE:
        return "CREATE VIRTUAL TABLE";
    case SQLITE_DELETE:
        return "DELETE";
    case SQLITE_INSERT:
        return "INSERT";
    case SQLITE_UPDATE:
        return "UPDATE";
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_VTABLE:
        return "DROP";
    case SQLITE_ALTER_TABLE:
        return "ALTER TABLE";
    case SQLITE_ATTACH:
        return "ATTACH";
    case SQLITE_DETACH:
        return "DETACH";
    case SQLITE_REINDEX:
        return "REINDEX";
    case SQLITE_ANALYZE:
        return "ANALYZE";
    default:
        return nullptr;
    }
}

// Why the authorizer refused an action, as one whole sentence.
std::string actionRefused(int action) {
    if (action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT)
        return libraryText("Database", "the query would use a transaction; a report's query only reads");
    const char* name = actionName(action);
    if (!name)
        return libraryText("Database",
                           "the query would use a statement that is not a SELECT; a report's query only reads");
    return libraryText("Database", "the query would use %1; a report's query only reads").arg(name);
}

bool isSchemaTable(const char* table) {
    if (!table) return false;
    const std::string name = table;
    return name == "sqlite_master" || name == "sqlite_temp_master" || name == "sqlite_schema" ||
           name == "sqlite_temp_schema";
}

// Pragmas that only describe the schema; every other one may set something, or write.
bool describesSchema(const std::string& pragma) {
    static const char* const kReading[] = {"table_info",     "table_xinfo",   "table_list",       "index_info",
                                           "index_xinfo",    "index_list",    "foreign_key_list", "database_list",
                                           "collation_list", "function_list", "module_list",      "pragma_list"};
    for (const char* name : kReading)
        if (pragma == name) return true;
    return false;
}

// Functions that reach files or load code (from extensions a build may carry).
bool reachesFiles(const std::string& function) {
    static const char* const kRefused[] = {"load_extension", "writefile", "readfile", "edit", "fts3_tokenizer"};
    for (const char* name : kRefused)
        if (function == name) return true;
    return false;
}

class SqliteCursor final : public SqlCursor {
public:
    ~SqliteCursor() override {
        sqlite3_finalize(m_statement);
        sqlite3_close_v2(m_db);
    }

    bool open(const std::string& file, const SqlStatement& statement) {
        std::string why;
        const std::string path =
            QDir::cleanPath(QFileInfo(QString::fromStdString(file)).canonicalFilePath()).toStdString();
        const OpenMode mode = openMode(path, why);
        if (mode == OpenMode::Refused) return refuse(why);
        m_limit = statement.timeLimit;
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        const int opened = sqlite3_open_v2(fileUri(path, mode).c_str(), &m_db,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (opened != SQLITE_OK) return refuse(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(opened));
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_set_authorizer(m_db, &SqliteCursor::authorize, this);
        sqlite3_progress_handler(m_db, 1000, &SqliteCursor::progress, this);

        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db, statement.sql.c_str(), static_cast<int>(statement.sql.size()), &m_statement,
                               &tail) != SQLITE_OK)
            return driverError();
        if (!m_statement) return refuse(libraryText("Database", "the query is empty"));
        // A second statement is refused before anything runs; blanks and comments after the
        // first one compile to nothing.
        if (tail && *tail) {
            sqlite3_stmt* second = nullptr;
            const int rc = sqlite3_prepare_v2(m_db, tail, -1, &second, nullptr);
            sqlite3_finalize(second);
            if (rc != SQLITE_OK && m_refused.empty()) return driverError();
            if (second || rc != SQLITE_OK)
                return refuse(
                    libraryText("Database", "the query holds more than one statement; a report reads one SELECT"));
        }
        if (!sqlite3_stmt_readonly(m_statement))
            return refuse(libraryText("Database", "the query would write; a report's query only reads"));
        const int columns = sqlite3_column_count(m_statement);
        if (columns == 0) return refuse(libraryText("Database", "the query returns no rows (a report reads a SELECT)"));
        if (columns > kMaxColumns) return refuse(sql::tooManyColumns(static_cast<size_t>(columns)));
        for (int i = 0; i < columns; ++i) {
            const char* name = sqlite3_column_name(m_statement, i);
            m_columns.emplace_back(name ? name : "");
        }
        return bind(statement);
    }

    bool next(std::vector<std::string>& cells) override {
        if (m_done) return false;
        const int rc = sqlite3_step(m_statement);
        if (rc != SQLITE_ROW) {
            m_done = true;
            if (rc != SQLITE_DONE) m_timedOut ? refuse(sql::tooSlow(m_limit)) : driverError();
            return false;
        }
        cells.resize(m_columns.size());
        int64_t rowBytes = 0;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const int column = static_cast<int>(i);
            std::string& cell = cells[i];
            switch (sqlite3_column_type(m_statement, column)) {
            case SQLITE_INTEGER:
                cell = std::to_string(sqlite3_column_int64(m_statement, column));
                break;
            case SQLITE_FLOAT:
                cell = sql::doubleText(sqlite3_column_double(m_statement, column));
                break;
            case SQLITE_NULL:
                cell.clear();
                break;
            default: { // text, or a blob that shows when it is UTF-8 text
                const bool text = sqlite3_column_type(m_statement, column) == SQLITE_TEXT;
                const void* bytes = text ? static_cast<const void*>(sqlite3_column_text(m_statement, column))
                                         : sqlite3_column_blob(m_statement, column);
                const int64_t size = sqlite3_column_bytes(m_statement, column);
                // Measured before it is copied: the database holds the value once, the row never.
                if (size > kMaxValueBytes) return stop(sql::valueTooLong(m_columns[i]));
                if ((rowBytes += size) > kMaxRowBytes) return stop(sql::rowTooLong());
                cell.assign(static_cast<const char*>(bytes), bytes ? static_cast<size_t>(size) : 0);
                if (!text && !isValidUtf8(cell)) cell.clear(); // binary data has no text to show
            }
            }
        }
        return true;
    }

    bool rerun(const std::vector<std::pair<std::string, std::string>>& parameters) override {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_done = false;
        m_timedOut = false;
        m_error.clear();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        SqlStatement statement;
        statement.parameters = parameters;
        return bind(statement);
    }

private:
    static int authorize(void* self, int action, const char* first, const char* second, const char*, const char*) {
        auto* cursor = static_cast<SqliteCursor*>(self);
        switch (action) {
        case SQLITE_SELECT:
        case SQLITE_READ:
        case SQLITE_RECURSIVE:
            return SQLITE_OK;
        case SQLITE_FUNCTION:
            if (!reachesFiles(second ? second : "")) return SQLITE_OK;
            cursor->refused(
                libraryText("Database", "the query would use the function %1(); a report's query only reads")
                    .arg(second ? second : ""));
            return SQLITE_DENY;
        case SQLITE_PRAGMA:
            if (describesSchema(first ? first : "")) return SQLITE_OK;
            cursor->refused(libraryText("Database", "the query would use PRAGMA %1; a report's query only reads")
                                .arg(first ? first : ""));
            return SQLITE_DENY;
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            // Creating or dropping asks for the schema table first; the statement's own action,
            // asked for next, is refused and names it. (A statement writing the schema table
            // itself is refused as one that writes.)
            if (isSchemaTable(first)) return SQLITE_OK;
            cursor->refused(actionRefused(action));
            return SQLITE_DENY;
        default:
            cursor->refused(actionRefused(action));
            return SQLITE_DENY;
        }
    }

    static int progress(void* self) {
        auto* cursor = static_cast<SqliteCursor*>(self);
        if (std::chrono::steady_clock::now() < cursor->m_deadline) return 0;
        cursor->m_timedOut = true;
        return 1; // interrupts the statement
    }

    void refused(const std::string& why) {
        if (m_refused.empty()) m_refused = why;
    }

    bool bind(const SqlStatement& statement) {
        const int count = sqlite3_bind_parameter_count(m_statement);
        for (int i = 1; i <= count; ++i) {
            const char* name = sqlite3_bind_parameter_name(m_statement, i);
            if (!name || name[0] != ':')
                return refuse(
                    libraryText("Database", "the query has a parameter %1 (name them :name)").arg(name ? name : "?"));
            const std::string key = name + 1;
            const std::string* value = nullptr;
            for (const auto& [given, v] : statement.parameters)
                if (given == key) value = &v;
            if (!value) return refuse(libraryText("Database", "no value for the parameter %1").arg(name));
            sqlite3_bind_text(m_statement, i, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
        }
        for (const auto& given : statement.parameters)
            if (sqlite3_bind_parameter_index(m_statement, (":" + given.first).c_str()) == 0)
                return refuse(libraryText("Database", "the query has no parameter :%1").arg(given.first));
        return true;
    }

    bool refuse(const std::string& why) {
        m_error = why;
        return false;
    }
    bool stop(const std::string& why) {
        m_done = true;
        return refuse(why);
    }
    bool driverError() {
        if (!m_refused.empty()) return refuse(m_refused);
        return refuse(sql::oneLine(sqlite3_errmsg(m_db)));
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    std::string m_refused; // what the authorizer refused, which SQLite calls "not authorized"
    std::chrono::milliseconds m_limit{0};
    std::chrono::steady_clock::time_point m_deadline;
    bool m_timedOut = false;
    bool m_done = false;
};

} // namespace

std::unique_ptr<SqlCursor> openSqliteQuery(const std::string& path, const SqlStatement& statement, std::string& error) {
    auto cursor = std::make_unique<SqliteCursor>();
    if (cursor->open(path, statement)) return cursor;
    error = cursor->error();
    return nullptr;
}

} // namespace quillstone
