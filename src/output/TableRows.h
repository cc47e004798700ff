#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ElementCollection.h"
#include "render/RowSource.h"
#include "text/ValueFormatter.h"

namespace quillstone {

class DataItemCollection;

// One column of the table copy of a report: a text or barcode member of the data field that
// shows a data column.
struct TableColumn {
    std::string Header;       // the member's "HEADER", else its "DATAKEY"
    std::string Key;          // its "DATAKEY": the cell of each row it shows
    std::string Member;       // the member's element key
    int32_t FormatType = 0;   // "FORMATTYPE": 1 number, 2 currency, 3 date, 4 time, 99 custom
    std::string CustomFormat; // "CUSTOMFORMAT"
    bool Code = false;        // a barcode's data: text, whatever it looks like
    int32_t Case = 0;         // 1 "UPPERCASE", 2 "LOWERCASE"
    double Left = 0;          // the member's box on the page, in layout units
    double Width = 0;
    // The layout's "LOCALE" formatter when it names one: the cells then take the number and date
    // formats of the member's pattern as the report shows it ("dd.MM.yyyy", "0.0%", "EUR" in
    // de_DE). Null: the formats a layout without a locale always had.
    std::shared_ptr<const ValueFormatter> Formatter;
};

// The formatter of the layout's "LOCALE"; null when it names none, or one no locale answers to (which
// a note says).
std::shared_ptr<const ValueFormatter> tableFormatter(const ElementCollection& elements);

// The columns of the layout's data field, left to right as the report shows them (members at the
// same left edge in the layout's order). Empty when the layout has no data field or it shows no
// data column.
std::vector<TableColumn> tableColumns(const ElementCollection& elements);

enum TableCellKind : int32_t { tc_Text = 0, tc_Number = 1, tc_Date = 2 };

// One cell as the spreadsheet takes it: text as the report shows it, or a number or a date with
// the number format that the member's format maps to (empty: the general format).
struct TableCell {
    TableCellKind Kind = tc_Text;
    std::string Text;  // tc_Text: the shown text; otherwise the plain value ("145.76", "2026-03-01")
    double Number = 0; // tc_Number
    int32_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0; // tc_Date; a date 0-0-0 is a time of day
    double Second = 0;
    std::string NumberFormat; // an Excel number format code
};

// The text a member shows for a cell value after the number rules: the host's formatting of the
// column's format type, then the member's case. Given by the control, which owns the events.
using TableTextRule = std::function<std::string(const TableColumn& column, const std::string& value)>;

// The number format a member's format maps to; with no format of its own, a number keeps the
// decimals it was written with (72.80 stays 72.80).
std::string tableNumberFormat(const TableColumn& column, int writtenDecimals);

// Types a cell value: numbers (plain decimal text, no leading zero as in an item code "001", at
// most 15 digits) and ISO dates ("2026-03-01", "2026-03-01 14:30:00", a time "14:30" in a time
// column) keep their value; anything else, and every value of a barcode, is the shown text. An
// empty value is an empty cell.
TableCell typedCell(const TableColumn& column, const std::string& value, const TableTextRule& shown);

// Rows of the table: the data rows now; with groups, also their headers and footers as rows of
// their own, and the summary as a total row.
enum TableRowKind : int32_t { tr_Data = 0, tr_GroupHeader = 1, tr_GroupFooter = 2, tr_Total = 3 };

struct TableRow {
    TableRowKind Kind = tr_Data;
    int32_t Level = 0; // the outline level a spreadsheet folds the row under (0: none)
    std::vector<TableCell> Cells;
};

// Where the rows of the table come from, one at a time and in order. A band-aware walk (group
// headers, footers with subtotals, the total) is another implementation of this.
class TableRowWalk {
public:
    virtual ~TableRowWalk() = default;
    // The next row; false after the last one or on a failure (see Error).
    virtual bool Next(TableRow& row) = 0;
    // How many data rows the walk reads, for progress; -1 when unknown.
    virtual int64_t Count() const { return -1; }
    // How many of them it has read so far.
    virtual int64_t Done() const = 0;
    virtual std::string Error() const { return {}; }
};

// The report's rows in order, from rows held whole or pulled from a row source in chunks, so that
// memory stays flat however many rows there are.
class TableRowStream {
public:
    TableRowStream(std::vector<std::shared_ptr<DataItemCollection>> rows, RowSourcePtr source);
    int64_t count() const { return m_count; }
    int64_t position() const { return m_next; }
    // The next row (null where the host handed over none); false after the last row or when the
    // source fails (see error).
    bool next(std::shared_ptr<DataItemCollection>& row);
    // Back to the first row.
    void rewind();
    const std::string& error() const { return m_error; }

private:
    std::vector<std::shared_ptr<DataItemCollection>> m_rows;
    RowSourcePtr m_source;
    int64_t m_count = 0;
    int64_t m_next = 0;
    // A chunk of pulled rows and the number of its first row.
    std::vector<std::shared_ptr<DataItemCollection>> m_chunk;
    int64_t m_chunkFirst = 0;
    std::string m_error;
};

// The cells of one data row in the table's columns, each typed for its column.
class DataRowCells {
public:
    DataRowCells(std::vector<TableColumn> columns, TableTextRule shown);
    void fill(const DataItemCollection* data, std::vector<TableCell>& cells) const;
    // A cell's value as the row shows it: its caption; none without one, as on the page.
    static std::string shownValue(const DataItemCollection* data, const std::string& key);

private:
    std::vector<TableColumn> m_columns;
    std::vector<std::string> m_keys; // the columns' keys, letter case folded as cell keys are matched
    TableTextRule m_shown;
};

// The data rows in their order, each cell typed for its column.
class DataRowWalk : public TableRowWalk {
public:
    DataRowWalk(std::vector<TableColumn> columns, std::vector<std::shared_ptr<DataItemCollection>> rows,
                RowSourcePtr source, TableTextRule shown);
    bool Next(TableRow& row) override;
    int64_t Count() const override { return m_rows.count(); }
    int64_t Done() const override { return m_rows.position(); }
    std::string Error() const override { return m_rows.error(); }

private:
    TableRowStream m_rows;
    DataRowCells m_cells;
};

} // namespace quillstone
