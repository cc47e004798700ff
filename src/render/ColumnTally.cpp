/*
 * Parses each cell text into a number once and folds it into a running count, compensated sum,
 * minimum and maximum. Maps tally field names to TallyKind and back, and writes a tally as report
 * text. Cell::of does the parsing, Add consumes the Cell, and tallyText reads the results.
 */
#include "render/ColumnTally.h"

#include <cmath>
#include <utility>

#include "platform/Numbers.h"

namespace quillstone {

ColumnTally::Cell ColumnTally::Cell::of(const std::string& text) {
    Cell cell;
    if (text.empty()) return cell;
    cell.Empty = false;
    double v;
    // A text that parses to infinity or NaN is not a number, so it makes the column not numeric.
    cell.Number = parseNumber(text, v) && std::isfinite(v);
    if (cell.Number) cell.Value = v;
    return cell;
}

void ColumnTally::Add(const Cell& cell) {
    if (cell.Empty) return;
    ++m_count;
    if (!cell.Number) {
        m_numeric = false;
        return;
    }
    const double v = cell.Value;
    // The first number sets both bounds, because m_min and m_max start at 0 and would otherwise
    // hold 0 for an all-positive or all-negative column.
    if (m_numbers == 0 || v < m_min) m_min = v;
    if (m_numbers == 0 || v > m_max) m_max = v;
    ++m_numbers;
    const double t = m_partial + v;
    // Neumaier summation: the low-order bits lost when the smaller operand is added to the larger
    // one gather in m_compensation, and Sum adds them back.
    m_compensation += std::fabs(m_partial) >= std::fabs(v) ? (m_partial - t) + v : (v - t) + m_partial;
    m_partial = t;
}

namespace {

const std::pair<TallyKind, std::string_view> kTallyNames[] = {{TallyKind::Count, "COUNT"},
                                                              {TallyKind::Sum, "SUM"},
                                                              {TallyKind::Min, "MIN"},
                                                              {TallyKind::Max, "MAX"},
                                                              {TallyKind::Average, "AVG"}};

} // namespace

bool tallyKindOf(std::string_view name, TallyKind& kind) {
    for (const auto& [k, n] : kTallyNames)
        if (name == n) {
            kind = k;
            return true;
        }
    return false;
}

std::string_view tallyFieldName(TallyKind kind) {
    for (const auto& [k, n] : kTallyNames)
        if (k == kind) return n;
    return {};
}

bool tallyText(const ColumnTally& tally, TallyKind kind, std::string& text) {
    if (kind == TallyKind::Count) {
        text = std::to_string(tally.Count());
        return true;
    }
    if (!tally.Numeric()) return false;
    // Magnitudes below 1e15 are rounded half-even to ten decimals; larger ones are written
    // unrounded.
    auto number = [](double v) { return numberText(std::fabs(v) < 1e15 ? roundHalfEvenTo(v, 10) : v); };
    const bool any = tally.Numbers() > 0;
    switch (kind) {
    case TallyKind::Sum:
        text = number(tally.Sum());
        break;
    case TallyKind::Min:
        text = any ? number(tally.Min()) : std::string();
        break;
    case TallyKind::Max:
        text = any ? number(tally.Max()) : std::string();
        break;
    default:
        text = any ? number(tally.Average()) : std::string();
        break;
    }
    return true;
}

} // namespace quillstone
