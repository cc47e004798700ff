#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <quillstone/data/DataFacts.h>

#include <quillstone/platform/Export.h>

namespace quillstone {

class DataItemCollection;

/// Rows read from a data source (or built by the host), ready for Quillstone::AddDataItems, with
/// the facts of their columns. A failed read gives a table whose Error() says why in one line
/// ("orders.csv:12: unterminated quoted field").
///
/// \code
/// DataTable table;
/// for (const auto& order : orders) {
///     auto row = std::make_shared<DataItemCollection>();
///     AddCell(*row, "ITEM", order.item);
///     table.Append(row);
/// }
/// designer.AddDataItems(table);
/// \endcode
class QS_EXPORT DataTable {
public:
    DataTable() = default;
    DataTable(std::vector<std::shared_ptr<DataItemCollection>> Rows, DataFacts Facts, std::string Error = {});

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Adds a row that the host has filled; its cells count towards the facts.
    void Append(std::shared_ptr<DataItemCollection> Row);

    const std::vector<std::shared_ptr<DataItemCollection>>& Rows() const { return m_rows; }
    int64_t Count() const { return static_cast<int64_t>(m_rows.size()); }
    // Column keys in the order the source gave them.
    std::vector<std::string> Columns() const;
    const DataFacts& Facts() const { return m_facts; }

private:
    std::vector<std::shared_ptr<DataItemCollection>> m_rows;
    DataFacts m_facts;
    std::string m_error;
};

} // namespace quillstone
