/*
 * Base of the row readers: Next asks the subclass's readRow to fill a fresh row, counts it and
 * adds it to m_facts, and ForEach and ReadAll are loops over Next. m_done and the first message
 * kept by fail make every later Next return null once the data has ended or failed.
 */
#include "data/RowReader.h"

#include "data/DataLimits.h"
#include "platform/LibraryText.h"
#include "render/DataItemCollection.h"

namespace quillstone {

RowReader::RowReader(std::string source) : m_source(std::move(source)) {}

RowReader::~RowReader() = default;

std::shared_ptr<DataItemCollection> RowReader::Next() {
    if (m_done || Failed()) return nullptr;
    auto row = std::make_shared<DataItemCollection>();
    // Failed is checked again because readRow may call fail and still return true; that row is
    // dropped.
    if (!readRow(*row) || Failed()) {
        m_done = true;
        return nullptr;
    }
    ++m_rowsRead;
    m_facts.AddRow(*row);
    // Rows that bring new keys (JSON rows may) cannot widen the data without end.
    if (m_facts.Columns().size() > static_cast<size_t>(kMaxColumns)) {
        fail(libraryText("DataFile", "%1: the rows have more than %2 different column keys (row %3)")
                 .arg(m_source)
                 .arg(std::to_string(kMaxColumns))
                 .arg(std::to_string(m_rowsRead)));
        m_done = true;
        return nullptr;
    }
    return row;
}

bool RowReader::ForEach(const std::function<bool(const std::shared_ptr<DataItemCollection>&)>& Visit) {
    while (auto row = Next())
        if (!Visit(row)) break;
    // True also when Visit stopped early; only a read error makes it false.
    return !Failed();
}

DataTable RowReader::ReadAll() {
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    while (auto row = Next()) rows.push_back(std::move(row));
    // On a failure the rows read so far are dropped and the table carries only the message.
    if (Failed()) return DataTable({}, {}, m_error);
    return DataTable(std::move(rows), m_facts);
}

std::vector<std::string> RowReader::Columns() const {
    std::vector<std::string> keys;
    for (const auto& c : m_facts.Columns()) keys.push_back(c.Key);
    return keys;
}

void RowReader::fail(const std::string& message) {
    // Only the first message is kept, so a later failure cannot hide the cause.
    if (m_error.empty()) m_error = message;
}

} // namespace quillstone
