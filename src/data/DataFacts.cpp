/*
 * Gathers per-column facts from rows as they pass. Column maps a key to a position and keeps
 * m_columns, m_tallies and m_index parallel. AddValue feeds a ColumnTally and copies its results
 * into the column's ColumnFacts. SystemTexts formats the tallies as bracketed names such as
 * "[SUM:AMOUNT]".
 */
#include "data/DataFacts.h"

#include "render/DataItemCollection.h"

namespace quillstone {

size_t DataFacts::Column(const std::string& Key) {
    // The index of a new key is the current column count, taken before the push, so all three
    // containers agree.
    auto [it, added] = m_index.emplace(Key, m_columns.size());
    if (added) {
        m_columns.push_back(ColumnFacts{Key});
        m_tallies.emplace_back();
    }
    return it->second;
}

void DataFacts::AddValue(size_t Column, const std::string& Text) {
    // Empty texts and positions out of range are not counted; the facts are refreshed from the
    // tally after every value.
    if (Text.empty() || Column >= m_columns.size()) return;
    ColumnTally& t = m_tallies[Column];
    t.Add(Text);
    ColumnFacts& c = m_columns[Column];
    c.Count = t.Count();
    c.Numeric = t.Numeric();
    c.Numbers = t.Numbers();
    c.Sum = t.Sum();
    c.Min = t.Min();
    c.Max = t.Max();
}

void DataFacts::AddRow(const DataItemCollection& Row) {
    size_t position = 0;
    for (const auto& cell : Row) {
        const std::string& key = cell->Key();
        // The cell's position is tried first, so rows in column order need no hash lookup; other
        // rows fall back to Column. Cells with empty keys still advance the position.
        if (!key.empty()) {
            // Rows of one source mostly hold their cells in column order.
            const size_t column =
                position < m_columns.size() && m_columns[position].Key == key ? position : Column(key);
            AddValue(column, cell->Value());
        }
        ++position;
    }
}

const ColumnFacts* DataFacts::Find(const std::string& Key) const {
    auto it = m_index.find(Key);
    // The pointer points into m_columns, so adding a new column can move it.
    return it == m_index.end() ? nullptr : &m_columns[it->second];
}

std::vector<std::pair<std::string, std::string>> DataFacts::SystemTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    static const std::pair<const char*, TallyKind> kKinds[] = {{"[COUNT:", TallyKind::Count},
                                                               {"[SUM:", TallyKind::Sum},
                                                               {"[MIN:", TallyKind::Min},
                                                               {"[MAX:", TallyKind::Max},
                                                               {"[AVG:", TallyKind::Average}};
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const std::string& key = m_columns[i].Key;
        // Columns with an empty key produce no texts; for the rest, tallyText decides which kinds
        // it returns.
        if (key.empty()) continue;
        std::string text;
        for (const auto& [name, kind] : kKinds)
            if (tallyText(m_tallies[i], kind, text)) texts.emplace_back(name + key + "]", text);
    }
    return texts;
}

} // namespace quillstone
