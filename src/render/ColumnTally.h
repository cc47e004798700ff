#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <quillstone/platform/Export.h>

namespace quillstone {

/// The count, sum, minimum and maximum of one column's cells over some rows: the whole report's
/// column facts, a group's subtotals, a page's total. One routine counts them all, so that every
/// total of a report follows the same number rules.
///
/// \code
/// ColumnTally amounts;
/// for (const char* text : {"12.50", "7", ""}) amounts.Add(text);
/// if (amounts.Numeric()) qDebug() << amounts.Sum() << amounts.Average();   // 19.5 9.75
/// \endcode
class QS_EXPORT ColumnTally {
public:
    // One cell text as a tally reads it, so that the tallies of several groups read it once.
    struct Cell {
        bool Empty = true;   // counts nothing
        bool Number = false; // a finite number: Value
        double Value = 0;
        static Cell of(const std::string& text);
    };

    // Counts one cell text: an empty text counts nothing, any other one counts, and a text that is
    // not a finite number makes the column not numeric.
    void Add(const std::string& text) { Add(Cell::of(text)); }
    void Add(const Cell& cell);

    int64_t Count() const { return m_count; }     // cells that are not empty
    bool Numeric() const { return m_numeric; }    // every cell that is not empty holds a number
    int64_t Numbers() const { return m_numbers; } // cells that hold a number
    // Compensated: the total of many decimal amounts stays exact to the cent.
    double Sum() const { return m_partial + m_compensation; }
    double Min() const { return m_min; } // meaningful when Numbers() > 0
    double Max() const { return m_max; }
    double Average() const { return m_numbers ? Sum() / static_cast<double>(m_numbers) : 0.0; }

private:
    int64_t m_count = 0;
    bool m_numeric = true;
    int64_t m_numbers = 0;
    double m_partial = 0, m_compensation = 0;
    double m_min = 0, m_max = 0;
};

// What a report asks of a tally: "[COUNT:KEY]", "[SUM:KEY]" and the others.
enum class TallyKind { Count, Sum, Min, Max, Average };

// The tally kind a field name stands for ("SUM", "COUNT", "MIN", "MAX", "AVG"); false for others.
QS_EXPORT bool tallyKindOf(std::string_view name, TallyKind& kind);
// The field name of the tally kind: "SUM" for TallyKind::Sum.
QS_EXPORT std::string_view tallyFieldName(TallyKind kind);

// The text a report shows for the tally: the count for every column; the sum, minimum, maximum and
// average only for a numeric column (false otherwise), the last three empty when it holds no
// number. Numbers are written with at most ten decimals, which drops the binary noise of sums of
// decimal amounts (0.1 + 0.2 shows as 0.3).
QS_EXPORT bool tallyText(const ColumnTally& tally, TallyKind kind, std::string& text);

} // namespace quillstone
