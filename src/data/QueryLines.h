#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DataQuery.h"
#include "render/DetailSource.h"

namespace quillstone {

class SqlCursor;

// The lines of each master row from one query whose parameters without a value are bound to the
// master row's columns of the same names (":ORDER_ID" takes the master row's ORDER_ID): bound,
// never pasted into the SQL. The statement is prepared once, on the first master row, and run again
// on the same connection for each one after it.
class QueryLines final : public DetailSource {
public:
    explicit QueryLines(DataQuery query);
    ~QueryLines() override;

    std::vector<std::shared_ptr<DataItemCollection>> Lines(const DataItemCollection& Master) override;
    std::string Error() override { return m_error; }

private:
    void fail(const std::string& why);

    DataQuery m_query;
    std::string m_where;
    std::vector<std::string> m_bound; // parameters taken from the master row
    std::unique_ptr<SqlCursor> m_cursor;
    std::vector<std::string> m_cells;
    std::string m_error;
};

} // namespace quillstone
