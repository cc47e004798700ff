#include "data/DataFacts.h"

#include <cmath>

#include "platform/Numbers.h"
#include "render/DataItemCollection.h"

namespace quillstone {

size_t DataFacts::Column(const std::string& Key) {
    auto [it, added] = m_index.emplace(Key, m_columns.size());
    if (added) {
        m_columns.push_back(ColumnFacts{Key});
        m_partial.push_back(0.0);
        m_compensation.push_back(0.0);
    }
    return it->second;
}

void DataFacts::AddValue(size_t Column, const std::string& Text) {
    if (Text.empty() || Column >= m_columns.size()) return;
    ColumnFacts& c = m_columns[Column];
    ++c.Count;
    double v;
    if (!parseNumber(Text, v) || !std::isfinite(v)) {
        c.Numeric = false;
        return;
    }
    if (c.Numbers == 0 || v < c.Min) c.Min = v;
    if (c.Numbers == 0 || v > c.Max) c.Max = v;
    ++c.Numbers;
    // Compensated summation: the total of many decimal amounts stays exact to the cent.
    double& s = m_partial[Column];
    const double t = s + v;
    m_compensation[Column] += std::fabs(s) >= std::fabs(v) ? (s - t) + v : (v - t) + s;
    s = t;
    c.Sum = s + m_compensation[Column];
}

void DataFacts::AddRow(const DataItemCollection& Row) {
    size_t position = 0;
    for (const auto& cell : Row) {
        const std::string& key = cell->Key();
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
    return it == m_index.end() ? nullptr : &m_columns[it->second];
}

std::vector<std::pair<std::string, std::string>> DataFacts::SystemTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    // Ten decimals drop the binary noise of sums of decimal amounts (0.1 + 0.2 shows as 0.3).
    auto number = [](double v) { return numberText(std::fabs(v) < 1e15 ? roundHalfEvenTo(v, 10) : v); };
    for (const ColumnFacts& c : m_columns) {
        if (c.Key.empty()) continue;
        texts.emplace_back("[COUNT:" + c.Key + "]", std::to_string(c.Count));
        if (!c.Numeric) continue;
        const bool any = c.Numbers > 0;
        texts.emplace_back("[SUM:" + c.Key + "]", number(c.Sum));
        texts.emplace_back("[MIN:" + c.Key + "]", any ? number(c.Min) : std::string());
        texts.emplace_back("[MAX:" + c.Key + "]", any ? number(c.Max) : std::string());
        texts.emplace_back("[AVG:" + c.Key + "]", any ? number(c.Average()) : std::string());
    }
    return texts;
}

} // namespace quillstone
