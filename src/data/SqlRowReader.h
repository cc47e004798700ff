#pragma once
#include <memory>
#include <string>

#include "data/DataQuery.h"
#include "data/RowReader.h"

namespace quillstone {

class SqlCursor;

// Rows of a query result, through the database's own client library (SqlCursor); see DataQuery
// for the URL, the parameters and how values become cell texts. The connection lives as long as
// the reader.
class SqlRowReader final : public RowReader {
public:
    explicit SqlRowReader(const DataQuery& query);
    ~SqlRowReader() override;

    // The ":name" placeholders of a query in order of first use, without the colon. Quoted texts,
    // quoted names, comments and "::" casts hold none.
    static std::vector<std::string> placeholders(const std::string& sql);
    // The query's cursor with its values bound (the source where, shown in reasons); null with the
    // reason in error. Any parameter without a value, or value without a parameter, is refused.
    static std::unique_ptr<SqlCursor> openCursor(const DataQuery& query, const std::string& where, std::string& error);
    // The URL as it may be shown: without a password.
    static std::string shownUrl(const std::string& url);

protected:
    bool readRow(DataItemCollection& row) override;

private:
    struct Connection;
    void open(const DataQuery& query);

    std::unique_ptr<Connection> m_connection;
};

} // namespace quillstone
