/*
 * Turns the layout and the report's rows into typed table rows. tableColumns picks the data
 * field's text and barcode members that show a data column and orders them by their left edge. For
 * each value, typedCell decides whether the cell is an ISO date or time, a plain number with an
 * Excel format from tableNumberFormat, or shown text. TableRowStream hands out rows one at a time,
 * either from the vector held whole or in chunks pulled from a row source, and keeps the first
 * source failure. DataRowCells matches each row's cells to the columns by folded key, and
 * DataRowWalk joins the two behind TableRowWalk.
 */
#include "output/TableRows.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "model/Vocabulary.h"
#include "platform/CodePage.h"
#include "platform/LibraryText.h"
#include "platform/Numbers.h"
#include "render/DataItemCollection.h"
#include "text/LayoutLocale.h"

namespace quillstone {

namespace {

// The FORMATTYPE codes this file branches on; a member without the property reads as 0.
constexpr int32_t kNumber = 1, kCurrency = 2, kDate = 3, kTime = 4, kCustom = 99;
constexpr int32_t kPullChunk = 512; // rows asked of a row source at a time

// False when the range runs past the end, so callers may index s within it afterwards.
bool digits(const std::string& s, size_t from, size_t count) {
    if (from + count > s.size()) return false;
    for (size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// Only called on ranges digits() has checked, so atoi sees nothing but digits.
int number(const std::string& s, size_t from, size_t count) { return std::atoi(s.substr(from, count).c_str()); }

// Plain decimal text: an optional minus, no leading zero before another digit, an optional
// fraction, at most 15 digits so that the value is exact. An exponent ("1e5", "2e-3") is not plain
// decimal text (it may be a code), nor is a minus zero ("-0", "-0.00"), which a number cell would
// show without its sign.
bool plainNumber(const std::string& s, double& value, int& decimals) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const size_t intStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    const size_t intDigits = i - intStart;
    // Rejects a value with no integer digits (".5", "-") and a leading zero before more digits
    // ("001"), while "0" and "0.25" pass.
    if (intDigits == 0 || (intDigits > 1 && s[intStart] == '0')) return false;
    decimals = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const size_t fracStart = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        decimals = static_cast<int>(i - fracStart);
        // "5." has a point without a fraction and is not plain.
        if (decimals == 0) return false;
    }
    // Trailing text fails here ("1e5", "12 kg"), and so does "123456789012.3456", which has 16
    // digits.
    if (i != s.size() || intDigits + static_cast<size_t>(decimals) > 15) return false;
    // Example: "-72.80" gives intDigits 2, decimals 2 and value -72.8, and the sign check below
    // lets it through.
    if (!parseNumber(s, value)) return false;
    return !(s[0] == '-' && value == 0);
}

// "2026-03-01", "2026-03-01T14:30", "2026-03-01 14:30:05.5"; and in a time column "14:30[:05]".
bool isoDateTime(const std::string& s, bool timeColumn, TableCell& cell, bool& hasDate, bool& hasTime) {
    size_t i = 0;
    hasDate = hasTime = false;
    // The date part must be yyyy-mm-dd in the first ten characters; anything else is tried only as
    // a bare time, and only in a time column.
    if (digits(s, 0, 4) && s.size() >= 10 && s[4] == '-' && digits(s, 5, 2) && s[7] == '-' && digits(s, 8, 2)) {
        cell.Year = number(s, 0, 4), cell.Month = number(s, 5, 2), cell.Day = number(s, 8, 2);
        // QDate rejects days such as 2026-02-30; years before 1900 are refused as well.
        if (!QDate(cell.Year, cell.Month, cell.Day).isValid() || cell.Year < 1900) return false;
        hasDate = true;
        i = 10;
        // A date alone is complete, and hasTime stays false.
        if (i == s.size()) return true;
        if (s[i] != 'T' && s[i] != ' ') return false;
        ++i;
    } else if (!timeColumn) {
        return false;
    }
    // hh:mm must follow, either at the start or after the T or space; digits() and the i + 5 test
    // run first, so s[i + 2] is in range.
    if (!digits(s, i, 2) || i + 5 > s.size() || s[i + 2] != ':' || !digits(s, i + 3, 2)) return false;
    cell.Hour = number(s, i, 2), cell.Minute = number(s, i + 3, 2);
    i += 5;
    cell.Second = 0;
    if (i < s.size() && s[i] == ':') {
        if (!digits(s, i + 1, 2)) return false;
        // Seconds take two digits and an optional fraction of any length: in "2026-03-01
        // 14:30:05.5", "05.5" parses to 5.5 and i lands on the end.
        size_t end = i + 3;
        if (end < s.size() && s[end] == '.') {
            ++end;
            while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
        }
        if (!parseNumber(s.substr(i + 1, end - i - 1), cell.Second)) return false;
        i = end;
    }
    // QTime gets whole seconds, so 59.9 counts as 59 and passes, while hour 24 or minute 60 fails.
    if (i != s.size() || !QTime(cell.Hour, cell.Minute, static_cast<int>(cell.Second)).isValid()) return false;
    hasTime = true;
    return true;
}

} // namespace

// An empty locale name means no formatter, and the cells fall back to the fixed formats.
std::shared_ptr<const ValueFormatter> tableFormatter(const ElementCollection& elements) {
    const std::string locale = knownLayoutLocale(elements);
    return locale.empty() ? nullptr : std::make_shared<const ValueFormatter>(locale);
}

std::string tableNumberFormat(const TableColumn& c, int writtenDecimals) {
    if (c.Formatter && (c.FormatType == kNumber || c.FormatType == kCurrency || c.FormatType == kCustom)) {
        // Any number gives the pattern's format; a custom date pattern gives none.
        const TypedValue typed = c.Formatter->Typed("0", c.FormatType, c.CustomFormat);
        if (typed.Kind == TypedValue::Kinds::Number) return typed.NumberFormat;
    }
    switch (c.FormatType) {
    case kNumber:
        return "#,##0.00";
    case kCurrency: {
        if (c.CustomFormat.empty()) return "#,##0.00";
        std::string symbol;
        // The symbol goes inside double quotes, with its own quotes doubled, so a CustomFormat of
        // EUR gives "EUR" #,##0.00.
        for (char ch : c.CustomFormat) symbol += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        return "\"" + symbol + "\" #,##0.00";
    }
    case kCustom: {
        // A pattern of digits and separators ("0.000", "#,##0.0") keeps its decimals.
        const bool pattern = !c.CustomFormat.empty() && std::all_of(c.CustomFormat.begin(), c.CustomFormat.end(),
                                                                    [](char ch) { return std::strchr("#0,.", ch); });
        // Any other character, a letter or a date pattern for example, leaves the general format.
        if (!pattern) return std::string();
        const auto dot = c.CustomFormat.find('.');
        // Decimals are the characters after the first point: "0.000" gives 3 and "#,##0.000",
        // while "#,##0" gives 0 and "#,##0".
        const size_t decimals = dot == std::string::npos ? 0 : c.CustomFormat.size() - dot - 1;
        return decimals ? "#,##0." + std::string(decimals, '0') : std::string("#,##0");
    }
    default:
        // As written: the decimals the value was written with, so 72.80 stays 72.80.
        return writtenDecimals > 0 ? "0." + std::string(static_cast<size_t>(std::min(writtenDecimals, 15)), '0')
                                   : std::string();
    }
}

std::vector<TableColumn> tableColumns(const ElementCollection& elements) {
    // The data field is the first DataField element with DesignMark2 0. Its key is the DATASOURCE
    // a member must name, compared without letter case.
    std::string field;
    for (const auto& e : elements)
        if (e->Type() == qsl_DataField && e->DesignMark2() == 0) {
            field = e->Key();
            break;
        }
    std::vector<std::pair<double, TableColumn>> found;
    // With no data field there are no columns, which exportTable reports as an error.
    if (field.empty()) return {};
    // One formatter is shared by every column.
    const auto formatter = tableFormatter(elements);
    for (const auto& e : elements) {
        const int32_t type = e->Type();
        // The row copies of a preview are no members of the layout.
        if (e->DesignMark2() != 0) continue;
        // Only text and barcode members bound to this field count.
        if ((type != qsl_text && type != qsl_barcode) || !equalsNoCase(e->GetProperty("DATASOURCE"), field)) continue;
        const std::string key = e->GetProperty("DATAKEY");
        // A member with an empty DATAKEY shows no data column and is skipped.
        if (key.empty()) continue;
        TableColumn c;
        c.Key = key;
        c.Header = e->GetProperty("HEADER");
        if (c.Header.empty()) c.Header = key;
        c.Member = e->Key();
        c.FormatType = e->GetInt("FORMATTYPE", 0);
        c.CustomFormat = e->GetProperty("CUSTOMFORMAT");
        c.Code = type == qsl_barcode;
        c.Formatter = formatter;
        // UPPERCASE wins when both are set: Case 1, else LOWERCASE 2, else 0.
        c.Case = e->GetInt("UPPERCASE", 0) == 1 ? 1 : e->GetInt("LOWERCASE", 0) == 1 ? 2 : 0;
        const double left = e->GetDouble("X1", 0), right = e->GetDouble("X2", 0);
        c.Left = left;
        // A box whose right edge lies left of its left edge gets width 0, not a negative one.
        c.Width = std::max(0.0, right - left);
        found.emplace_back(left, std::move(c));
    }
    // Stable, so ties keep the element order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TableColumn> columns;
    for (auto& f : found) columns.push_back(std::move(f.second));
    return columns;
}

TableCell typedCell(const TableColumn& column, const std::string& value, const TableTextRule& shown) {
    TableCell cell;
    if (value.empty()) return cell; // no data is an empty cell, whatever a format would make of it
    // Barcode values skip all typing and go straight to the shown text below.
    if (!column.Code) {
        // With a locale, the member's date or time pattern (also a custom one) gives the format.
        std::string localFormat;
        // A member without a format is not asked. Only a DateTime answer is kept, and its format
        // then makes the column a date column.
        if (column.Formatter && column.FormatType != 0) {
            const TypedValue typed = column.Formatter->Typed(value, column.FormatType, column.CustomFormat);
            if (typed.Kind == TypedValue::Kinds::DateTime) localFormat = typed.NumberFormat;
        }
        // A date column never yields a number: "20260301" in it fails the ISO test and stays text.
        const bool dateColumn = column.FormatType == kDate || column.FormatType == kTime || !localFormat.empty();
        bool hasDate = false, hasTime = false;
        // Only a typeless or date column tries ISO. A bare time needs a time column or a local
        // date format, so "14:30" in a typeless column ends up as text.
        if ((column.FormatType == 0 || dateColumn) &&
            isoDateTime(value, column.FormatType == kTime || !localFormat.empty(), cell, hasDate, hasTime)) {
            cell.Kind = tc_Date;
            cell.Text = value;
            // Example: in a typeless column "2026-03-01 14:30" has a date and a time and gets
            // yyyy-mm-dd hh:mm:ss, while "2026-03-01" gets yyyy-mm-dd. A kDate column keeps
            // yyyy-mm-dd even when a time is present.
            if (!localFormat.empty())
                cell.NumberFormat = localFormat;
            else if (column.FormatType == kDate)
                cell.NumberFormat = "yyyy-mm-dd";
            else if (column.FormatType == kTime || !hasDate)
                cell.NumberFormat = "hh:mm:ss";
            else
                cell.NumberFormat = hasTime ? "yyyy-mm-dd hh:mm:ss" : "yyyy-mm-dd";
            // Date 0-0-0 marks a time of day for the writers.
            if (!hasDate) cell.Year = cell.Month = cell.Day = 0;
            return cell;
        }
        int decimals = 0;
        // Example: "72.80" in a typeless column gives Number 72.8 and, by its two written
        // decimals, the format 0.00.
        if (!dateColumn && plainNumber(value, cell.Number, decimals)) {
            cell.Kind = tc_Number;
            cell.Text = value;
            cell.NumberFormat = tableNumberFormat(column, decimals);
            return cell;
        }
    }
    // isoDateTime or plainNumber may have filled fields before failing, so the cell starts over as
    // plain text.
    cell = TableCell();
    // Without a text rule, the raw value is the text.
    cell.Text = shown ? shown(column, value) : value;
    return cell;
}

TableRowStream::TableRowStream(std::vector<std::shared_ptr<DataItemCollection>> rows, RowSourcePtr source)
    : m_rows(std::move(rows)), m_source(std::move(source)) {
    // If RowCount throws, the count stays 0 and the message is kept, so next() returns false at
    // once and the walk reports the message; a negative count is taken as 0.
    if (m_source) {
        try {
            m_count = std::max<int64_t>(0, m_source->RowCount());
        } catch (const std::exception& e) {
            m_error = e.what();
        }
    } else {
        m_count = static_cast<int64_t>(m_rows.size());
    }
}

// Clearing the chunk makes the next call pull again from row 0; an earlier error stays.
void TableRowStream::rewind() {
    m_next = 0;
    m_chunk.clear();
    m_chunkFirst = 0;
}

bool TableRowStream::next(std::shared_ptr<DataItemCollection>& row) {
    // Stops for good once the source has failed.
    if (!m_error.empty() || m_next >= m_count) return false;
    if (!m_source) {
        row = m_rows[static_cast<size_t>(m_next++)];
        return true;
    }
    const int64_t inChunk = m_next - m_chunkFirst;
    // Pulls a new chunk whenever m_next lies outside the one held, which also covers a chunk
    // shorter than asked for.
    if (m_chunk.empty() || inChunk < 0 || inChunk >= static_cast<int64_t>(m_chunk.size())) {
        m_chunkFirst = m_next;
        // At most 512 rows, fewer at the end: with 1300 rows the pulls start at 0, 512 and 1024,
        // and the last asks for 276.
        const int32_t ask = static_cast<int32_t>(std::min<int64_t>(kPullChunk, m_count - m_next));
        try {
            m_chunk = m_source->Rows(m_next, ask);
        } catch (const std::exception& e) {
            m_error = e.what();
            return false;
        }
        // An empty chunk while rows remain is a failure, reported with the source's own reason or
        // else a message naming the 1-based row.
        if (m_chunk.empty()) {
            const std::string why = m_source->Error();
            m_error = why.empty() ? libraryText("TableExport", "the row source gave no rows from row %1")
                                        .arg(std::to_string(m_next + 1))
                                        .str()
                                  : why;
            return false;
        }
    }
    row = m_chunk[static_cast<size_t>(m_next - m_chunkFirst)];
    ++m_next;
    return true;
}

DataRowCells::DataRowCells(std::vector<TableColumn> columns, TableTextRule shown)
    : m_columns(std::move(columns)), m_shown(std::move(shown)) {
    // Folded once here, so fill compares each cell's folded key directly.
    for (const TableColumn& c : m_columns) m_keys.push_back(foldCase(c.Key));
}

// Looks the key up with the row's own Find. Empty for a null row, a missing cell, or a cell
// without a tag object.
std::string DataRowCells::shownValue(const DataItemCollection* data, const std::string& key) {
    const PropertyClass* cell = data ? data->Find(key) : nullptr;
    return cell && cell->TagObject() ? cell->TagObject()->Caption() : std::string();
}

// One pass over the row's cells. Each column takes the first cell whose folded key matches, later
// duplicates are ignored, and two columns with the same key both take that cell.
void DataRowCells::fill(const DataItemCollection* data, std::vector<TableCell>& cells) const {
    std::vector<std::string> values(m_columns.size());
    // A null row gives a row of empty cells.
    if (data) {
        std::vector<bool> filled(m_columns.size(), false);
        for (const auto& cell : *data) {
            if (!cell) continue;
            const std::string key = foldCase(cell->Key());
            for (size_t c = 0; c < m_columns.size(); ++c)
                if (!filled[c] && m_keys[c] == key) {
                    // A cell shows its caption; one without it shows nothing, as on the page.
                    if (cell->TagObject()) values[c] = cell->TagObject()->Caption();
                    filled[c] = true;
                }
        }
    }
    // cells always ends with one entry per column, each typed by typedCell.
    cells.resize(m_columns.size());
    for (size_t c = 0; c < m_columns.size(); ++c) cells[c] = typedCell(m_columns[c], values[c], m_shown);
}

DataRowWalk::DataRowWalk(std::vector<TableColumn> columns, std::vector<std::shared_ptr<DataItemCollection>> rows,
                         RowSourcePtr source, TableTextRule shown)
    : m_rows(std::move(rows), std::move(source)), m_cells(std::move(columns), std::move(shown)) {}

// A stream failure also ends the walk here, and it shows through Error().
bool DataRowWalk::Next(TableRow& row) {
    std::shared_ptr<DataItemCollection> data;
    if (!m_rows.next(data)) return false;
    row.Kind = tr_Data;
    row.Level = 0;
    m_cells.fill(data.get(), row.Cells);
    return true;
}

} // namespace quillstone
