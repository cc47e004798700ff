#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quillstone {

// One query against a database that may only read: the statement, with its ":name" parameters
// and their values in order of first use.
struct SqlStatement {
    std::string sql;
    std::vector<std::pair<std::string, std::string>> parameters; // name without the colon, value
    std::chrono::milliseconds timeLimit{0};                      // at most kMaxQuerySeconds
};

// The rows of a query as cell texts. The database itself guarantees that the query only reads
// (see the two openers); a cursor refuses a value or a row past the limits of DataLimits.h and a
// query that runs past kMaxQuerySeconds.
class SqlCursor {
public:
    virtual ~SqlCursor() = default;
    // The result's column names, known before the first row.
    const std::vector<std::string>& columns() const { return m_columns; }
    // The next row's cell texts; false at the end of the rows or on an error (error() then says
    // why, in one line).
    virtual bool next(std::vector<std::string>& cells) = 0;
    // Runs the statement again with other values for its parameters (by name, without the colon),
    // on the same connection: the rows of the last run that were not read are dropped. False with
    // error() saying why.
    virtual bool rerun(const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
    const std::string& error() const { return m_error; }

protected:
    std::vector<std::string> m_columns;
    std::string m_error;
};

// Where a PostgreSQL server is and how to reach it; options are libpq connection keywords.
struct PostgresTarget {
    std::string host, user, database;
    int port = -1;
    std::vector<std::pair<std::string, std::string>> options;
};

// Null with a one-line reason in error when the query cannot run.
std::unique_ptr<SqlCursor> openSqliteQuery(const std::string& path, const SqlStatement& statement, std::string& error);
std::unique_ptr<SqlCursor> openPostgresQuery(const PostgresTarget& target, const SqlStatement& statement,
                                             std::string& error);

// Helpers shared by the two cursors.
namespace sql {
// A driver's message on one line, control characters escaped and at most a few lines' length.
std::string oneLine(const std::string& text);
// The message for a value or a row past its limit.
std::string valueTooLong(const std::string& column);
std::string rowTooLong();
std::string tooManyColumns(size_t count);
// The limit a query runs under: the one asked for, never zero or past kMaxQuerySeconds.
std::chrono::milliseconds timeLimit(std::chrono::milliseconds asked);
// The query was stopped after its time limit.
std::string tooSlow(std::chrono::milliseconds limit);
// A double as the shortest text that reads back as the same number, as a database prints it.
std::string doubleText(double value);
} // namespace sql

} // namespace quillstone
