/*
 * Serves the rows of a Qt item model through an ItemModelTable, which gives the row count, the
 * header names and the cell texts. Rows and PartialRows build a fresh DataItemCollection for each
 * requested row on every call, keyed by header name. SystemTexts reads every cell of every row
 * into a new DataFacts each time it is called.
 */
#include "data/ItemModelRows.h"

#include <algorithm>

#include "data/DataCells.h"
#include "data/DataFacts.h"
#include "platform/ItemModelTable.h"
#include "platform/KeyedList.h"
#include "render/DataItemCollection.h"

namespace quillstone {

ItemModelRows::ItemModelRows(const QAbstractItemModel* Model, int Role)
    : m_table(std::make_unique<ItemModelTable>(Model, Role)) {}

ItemModelRows::~ItemModelRows() = default;

int64_t ItemModelRows::RowCount() { return m_table->rowCount(); }

std::vector<std::shared_ptr<DataItemCollection>> ItemModelRows::Rows(int64_t First, int32_t Count) {
    return PartialRows(First, Count, {});
}

std::vector<std::shared_ptr<DataItemCollection>> ItemModelRows::PartialRows(int64_t First, int32_t Count,
                                                                            const std::vector<std::string>& Keys) {
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    const int64_t count = m_table->rowCount();
    // A negative First starts at 0 and a negative Count reads nothing; with 10 rows, First 8 and
    // Count 5 give rows 8 and 9.
    First = std::max<int64_t>(First, 0);
    const int64_t last = std::min<int64_t>(count, First + std::max<int32_t>(Count, 0));
    if (First >= last) return rows;
    // The columns a partial read keeps (none given: all of them).
    const std::vector<std::string> names = m_table->columnNames();
    // Keys match header names without regard to case, and a key that names no header is ignored.
    std::vector<int> columns;
    const NoCaseEqual same;
    for (int c = 0; c < static_cast<int>(names.size()); ++c)
        if (Keys.empty() || std::any_of(Keys.begin(), Keys.end(),
                                        [&](const std::string& k) { return same(k, names[static_cast<size_t>(c)]); }))
            columns.push_back(c);
    rows.reserve(static_cast<size_t>(last - First));
    for (int64_t r = First; r < last; ++r) {
        auto row = std::make_shared<DataItemCollection>();
        for (int c : columns) AddCell(*row, names[static_cast<size_t>(c)], m_table->cell(r, c));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::pair<std::string, std::string>> ItemModelRows::SystemTexts() {
    DataFacts facts;
    const std::vector<std::string> names = m_table->columnNames();
    std::vector<size_t> columns;
    // Every header is registered before any value, so the facts name each column even when the
    // model has no rows.
    for (const auto& name : names) columns.push_back(facts.Column(name));
    const int64_t count = m_table->rowCount();
    for (int64_t r = 0; r < count; ++r)
        for (size_t c = 0; c < names.size(); ++c) facts.AddValue(columns[c], m_table->cell(r, static_cast<int>(c)));
    return facts.SystemTexts();
}

} // namespace quillstone
