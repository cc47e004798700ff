/*
 * Holds a table's rows together with the column facts counted over them, and an error text whose
 * emptiness is what Ok() tests.
 */
#include "data/DataTable.h"

#include "render/DataItemCollection.h"

namespace quillstone {

DataTable::DataTable(std::vector<std::shared_ptr<DataItemCollection>> Rows, DataFacts Facts, std::string Error)
    : m_rows(std::move(Rows)), m_facts(std::move(Facts)), m_error(std::move(Error)) {}

// A null row is ignored; otherwise the facts count it before it is stored.
void DataTable::Append(std::shared_ptr<DataItemCollection> Row) {
    if (!Row) return;
    m_facts.AddRow(*Row);
    m_rows.push_back(std::move(Row));
}

std::vector<std::string> DataTable::Columns() const {
    std::vector<std::string> keys;
    keys.reserve(m_facts.Columns().size());
    for (const auto& c : m_facts.Columns()) keys.push_back(c.Key);
    return keys;
}

} // namespace quillstone
