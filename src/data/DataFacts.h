#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <quillstone/platform/Export.h>
#include <quillstone/render/ColumnTally.h>

namespace quillstone {

class DataItemCollection;

/// What a report needs to know of one column, gathered while the rows go by.
struct ColumnFacts {
    std::string Key;
    int64_t Count = 0;   // cells that are not empty
    bool Numeric = true; // every cell that is not empty holds a number
    int64_t Numbers = 0; // cells that hold a number
    double Sum = 0;      // of the numbers
    double Min = 0;      // of the numbers; meaningful when Numbers > 0
    double Max = 0;
    double Average() const { return Numbers ? Sum / static_cast<double>(Numbers) : 0.0; }
};

/// Per-column facts of a data set: which columns are wholly numeric, their sums, counts, minima
/// and maxima. Readers add every row as they deliver it, so the facts are ready when the last row
/// has been read, without keeping the rows.
///
/// \code
/// DataTable table = DataSource::LoadFile("orders.csv");
/// if (const ColumnFacts* amount = table.Facts().Find("AMOUNT"))
///     qDebug() << "total" << amount->Sum << "average" << amount->Average();
/// \endcode
class QS_EXPORT DataFacts {
public:
    // The position of the column with this key; a new key is added after the others.
    size_t Column(const std::string& Key);
    // Counts one cell text of the column at that position.
    void AddValue(size_t Column, const std::string& Text);
    // Counts every cell of a row (its cell texts).
    void AddRow(const DataItemCollection& Row);

    // Columns in the order their keys were first seen.
    const std::vector<ColumnFacts>& Columns() const { return m_columns; }
    // The facts of the column with this key; null when no row had it.
    const ColumnFacts* Find(const std::string& Key) const;

    // The facts as the control's system texts: "[COUNT:KEY]" for every column, and for wholly
    // numeric columns "[SUM:KEY]", "[MIN:KEY]", "[MAX:KEY]" and "[AVG:KEY]" as number texts
    // (minimum, maximum and average are empty texts when the column holds no number).
    std::vector<std::pair<std::string, std::string>> SystemTexts() const;

private:
    std::vector<ColumnFacts> m_columns;
    std::vector<ColumnTally> m_tallies; // what each column's facts are read from
    std::unordered_map<std::string, size_t> m_index;
};

} // namespace quillstone
