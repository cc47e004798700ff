#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "output/TableRows.h"
#include "platform/LibraryNote.h"
#include "platform/LibraryText.h"
#include "platform/PdfOptions.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace quillstone {

// Where the table copy of a report goes: a header row of the columns, then the rows in order.
class TableWriter {
public:
    virtual ~TableWriter() = default;
    virtual bool Begin(const std::vector<TableColumn>& columns) = 0;
    virtual bool Write(const TableRow& row) = 0;
    // Completes the file; false when it could not be written.
    virtual bool Finish() = 0;
    virtual std::string Error() const = 0;
};

// A spreadsheet (XLSX) written in libxlsxwriter's constant-memory mode: rows go to disk as they
// come, so the rows of a million-row report never sit in memory. Numbers and dates are typed
// cells with their number formats; the header row is bold and stays in view; a row's level is its
// outline level, and headers, footers and totals of groups are bold. Past a sheet's 1,048,576
// rows the rows go on in a new sheet under the same header.
//
// What a spreadsheet cannot hold is made to fit, and a note says so once per column: text that is
// not UTF-8 gets U+FFFD in place of the bad bytes, a text past a cell's 32,767 characters is cut
// there, and a number format longer than the writer takes (127 bytes) gives way to the column's
// plain format. The document information keeps only characters that XML allows.
class XlsxTableWriter : public TableWriter {
public:
    // The document information (title, author, subject, keywords) becomes the workbook's.
    XlsxTableWriter(std::string path, PdfOptions info);
    ~XlsxTableWriter() override;
    bool Begin(const std::vector<TableColumn>& columns) override;
    bool Write(const TableRow& row) override;
    bool Finish() override;
    std::string Error() const override { return m_error; }

    // Rows a sheet takes, its header included; smaller only in tests.
    void setSheetRows(int64_t rows) { m_sheetRows = rows; }
    // The row that sums up a group of rows (and holds the button that folds them) is above them
    // instead of below: groups with a header and no footer.
    void setSummaryAbove(bool above) { m_summaryAbove = above; }

private:
    bool startSheet();
    lxw_format* format(const std::string& numberFormat, bool bold);
    bool check(int error, LibraryText reason);
    // The text as a cell holds it; column is the column's position (-1: a header).
    std::string cellText(const std::string& text, size_t column);
    // The number format a cell of the column gets.
    std::string numberFormat(const TableCell& cell, size_t column);
    void noteOnce(const LibraryNote& note);

    std::string m_path;
    PdfOptions m_info;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    std::vector<TableColumn> m_columns;
    std::map<std::pair<std::string, bool>, lxw_format*> m_formats;
    int32_t m_sheets = 0;
    int64_t m_row = 0; // the next row on the sheet
    int64_t m_sheetRows = 1048576;
    bool m_summaryAbove = false;
    std::string m_error;
    std::vector<std::string> m_noted; // the notes said, by text
};

// The longest text a spreadsheet cell holds, in UTF-16 units (Excel's limit).
constexpr size_t kMaxCellCharacters = 32767;
// The longest number format libxlsxwriter keeps whole, in bytes.
constexpr size_t kMaxNumberFormatBytes = 127;

// A text cell as a CSV copy writes it for spreadsheets: a text that a spreadsheet would take for
// a formula (it begins with "=", "+", "-", "@", a tab or a carriage return) gets a leading
// apostrophe; a number written as text ("-12.50", "+3", "-1,234.5") is left as it is.
std::string neutralisedCsvText(const std::string& text);

// RFC 4180 text in UTF-8: fields that hold the separator, a quote or a line break are quoted
// with quotes doubled, records end with CRLF. Numbers are written plainly ("1234.5") and dates
// in ISO form, as the spreadsheet takes them; the rest as the report shows it, neutralised against
// formulas (neutralisedCsvText) unless raw values are asked for.
class CsvTableWriter : public TableWriter {
public:
    CsvTableWriter(std::string path, char separator, bool raw = false);
    ~CsvTableWriter() override;
    bool Begin(const std::vector<TableColumn>& columns) override;
    bool Write(const TableRow& row) override;
    bool Finish() override;
    std::string Error() const override { return m_error; }

private:
    void field(const std::string& text, bool first);

    std::string m_path;
    char m_separator;
    bool m_raw;
    std::FILE* m_file = nullptr;
    std::string m_line;
    std::string m_error;
};

// Writes every row of the walk. Progress hears the data rows done and the walk's count after every
// few thousand rows written and at the end; returning false stops the export, which then fails.
bool writeTable(const std::vector<TableColumn>& columns, TableRowWalk& walk, TableWriter& writer,
                const std::function<bool(int64_t done, int64_t count)>& progress, std::string& error);

} // namespace quillstone
