#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <quillstone/data/DataFacts.h>
#include <quillstone/data/DataTable.h>

#include <quillstone/platform/Export.h>

namespace quillstone {

class DataItemCollection;

/// Reads the rows of one data source one at a time: every cell with its DataItem, the column
/// facts gathered on the way. Open one with DataSource::OpenFile or DataSource::OpenQuery.
///
/// \code
/// auto reader = DataSource::OpenFile("orders.csv");
/// while (auto row = reader->Next()) { ... }
/// if (reader->Failed()) report(reader->Error());
/// \endcode
class QS_EXPORT RowReader {
public:
    virtual ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The next row; null at the end of the data or when reading failed (see Failed()).
    std::shared_ptr<DataItemCollection> Next();
    // Hands every remaining row to Visit until it returns false; true when no error occurred.
    bool ForEach(const std::function<bool(const std::shared_ptr<DataItemCollection>&)>& Visit);
    // Every remaining row in a table, with the facts of all rows read.
    DataTable ReadAll();

    bool Failed() const { return !m_error.empty(); }
    // One line naming the file and line, or the database and the driver's message.
    const std::string& Error() const { return m_error; }
    // Column keys known so far: a header or a query result gives them all at once, JSON rows
    // add keys as they appear.
    std::vector<std::string> Columns() const;
    // Facts of the rows read so far.
    const DataFacts& Facts() const { return m_facts; }
    int64_t RowsRead() const { return m_rowsRead; }
    // The file or the database the rows come from (a URL never shows a password).
    const std::string& Source() const { return m_source; }

protected:
    explicit RowReader(std::string source);
    // Fills the empty row with the next record's cells; false at the end or after fail().
    virtual bool readRow(DataItemCollection& row) = 0;
    void fail(const std::string& message);
    // Declares a column before any row (a header, a query result).
    void declareColumn(const std::string& key) { m_facts.Column(key); }

private:
    std::string m_source;
    std::string m_error;
    DataFacts m_facts;
    int64_t m_rowsRead = 0;
    bool m_done = false;
};

} // namespace quillstone
