/*
 * Writes typed table rows to an XLSX workbook through libxlsxwriter or to a CSV file, and drives
 * either writer from a row walk. writeTable calls Begin once with the columns, Write for each row
 * the walk yields, and Finish at the end; the first failure on either side becomes the error text,
 * and progress is asked every 4096 rows. The XLSX writer streams rows in constant-memory mode,
 * starts a new sheet with its own header row when one fills, caches one format per number format
 * and boldness, and notes each repaired or cut text once. The CSV writer buffers lines and quotes
 * or neutralises fields.
 */
#include "output/TableWriters.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/LibraryText.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "platform/Utf8.h"

namespace quillstone {

namespace {

// Rows written between progress calls; group and total rows count too.
constexpr int64_t kProgressEvery = 4096;

// A column about as wide as its header and its box on the page (about 7 layout units a
// character), within reason.
double columnWidth(const TableColumn& c) {
    // Example: header "Amount" gives 8 and a box 140 units wide gives 20; the larger, 20, lies
    // within 6 to 60.
    return std::clamp(std::max(static_cast<double>(c.Header.size()) + 2, c.Width / 7.0), 6.0, 60.0);
}

// The value text of a typed cell: the number as written, the date in ISO form.
std::string plainText(const TableCell& cell) {
    if (cell.Kind == tc_Text) return cell.Text;
    // A number keeps the text it was typed from, so 72.80 is written as "72.80".
    if (cell.Kind == tc_Number) return cell.Text.empty() ? numberText(cell.Number) : cell.Text;
    return cell.Text;
}

// A number written as text: a sign, digits with "." or "," among them, an exponent.
bool numberText(const std::string& s) {
    // Accepts "-1,234.5" and "+2e-3". "-", "+e5" and "1e" fail, because a digit is needed before
    // the exponent and after its sign.
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    bool digit = false;
    for (; i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == ','); ++i)
        digit = digit || std::isdigit(static_cast<unsigned char>(s[i]));
    if (!digit) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        const size_t from = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        if (i == from) return false;
    }
    return i == s.size();
}

// The text cut after at most `units` UTF-16 units, at a character boundary; cut says whether it was.
std::string cutToUtf16(const std::string& text, size_t units, bool& cut) {
    cut = false;
    // UTF-8 never has fewer bytes than UTF-16 units, so a text of at most units bytes fits whole.
    if (text.size() <= units) return text; // no more characters than bytes
    size_t used = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length, and only a four-byte character takes two UTF-16
        // units. Example: "ab" followed by a four-byte character with units 3 is cut to "ab".
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const size_t need = n == 4 ? 2 : 1;
        if (used + need > units) {
            cut = true;
            return text.substr(0, i);
        }
        used += need;
        i += n;
    }
    return text;
}

} // namespace

// A text starting with =, +, -, @, a tab or a carriage return gets a leading apostrophe, but a
// signed number such as "-12.5" keeps its form. The text[0] test is needed because strchr also
// matches the terminating null.
std::string neutralisedCsvText(const std::string& text) {
    if (text.empty() || text[0] == '\0' || !std::strchr("=+-@\t\r", text[0])) return text;
    if ((text[0] == '-' || text[0] == '+') && numberText(text)) return text;
    return "'" + text;
}

// ---------------------------------------------------------------- XLSX

XlsxTableWriter::XlsxTableWriter(std::string path, PdfOptions info)
    : m_path(std::move(path)), m_info(std::move(info)) {}

XlsxTableWriter::~XlsxTableWriter() {
    // Not finished: the file is closed (so its temporary files go) but not reported.
    if (m_book) workbook_close(m_book);
}

// Keeps only the first failure's reason, filled with the library's message for the code; later
// failures still return false.
bool XlsxTableWriter::check(int error, LibraryText reason) {
    if (error == LXW_NO_ERROR) return true;
    if (m_error.empty()) m_error = reason.arg(lxw_strerror(static_cast<lxw_error>(error)));
    return false;
}

// Shows each note text once per writer. The texts name the column, so each column reports each
// kind once.
void XlsxTableWriter::noteOnce(const LibraryNote& note) {
    if (std::find(m_noted.begin(), m_noted.end(), note.Text) != m_noted.end()) return;
    m_noted.push_back(note.Text);
    showNote(note);
}

// Repairs invalid UTF-8 first, then cuts the text to the cell limit counted in UTF-16 units.
std::string XlsxTableWriter::cellText(const std::string& text, size_t column) {
    const std::string& key = column < m_columns.size() ? m_columns[column].Key : std::string();
    bool repaired = false, cut = false;
    std::string out = repairedUtf8(text, repaired);
    out = cutToUtf16(out, kMaxCellCharacters, cut);
    if (repaired)
        noteOnce({qnote_TextNotUtf8, key,
                  libraryText("TableExport",
                              "column %1 holds text that is not UTF-8: the spreadsheet shows U+FFFD in its place")
                      .arg(key)});
    if (cut)
        noteOnce({qnote_CellCut, key,
                  libraryText("TableExport", "a text of column %1 is longer than the 32,767 characters a spreadsheet "
                                             "cell holds: it is cut there (the CSV copy keeps it whole)")
                      .arg(key)});
    return out;
}

std::string XlsxTableWriter::numberFormat(const TableCell& cell, size_t column) {
    if (cell.Kind == tc_Text) return std::string();
    bool changed = false;
    // A format is kept as given when XML accepts every character and it fits the byte limit;
    // otherwise the cell falls back to a plain format.
    const std::string given = xmlCharacters(cell.NumberFormat, &changed);
    if (!changed && given.size() <= kMaxNumberFormatBytes) return given;
    // The column's plain format: what a number or a date of it shows without a pattern.
    const TableColumn* c = column < m_columns.size() ? &m_columns[column] : nullptr;
    std::string plain;
    // Example: a date cell with Year 0 gets hh:mm:ss and one with a nonzero time gets yyyy-mm-dd
    // hh:mm:ss. A type 1 or 2 column gets #,##0.00, and anything else gets the general format
    // (empty).
    if (cell.Kind == tc_Date)
        plain = cell.Year == 0                              ? "hh:mm:ss"
                : (cell.Hour || cell.Minute || cell.Second) ? "yyyy-mm-dd hh:mm:ss"
                                                            : "yyyy-mm-dd";
    else if (c && (c->FormatType == 1 || c->FormatType == 2))
        plain = "#,##0.00";
    const std::string key = c ? c->Key : std::string();
    noteOnce({qnote_NumberFormatCut, key,
              libraryText("TableExport", "the number format of column %1 is longer than the %2 bytes a spreadsheet "
                                         "format takes here: its cells show the plain format %3")
                  .arg(key)
                  .arg(std::to_string(kMaxNumberFormatBytes))
                  .arg(plain.empty() ? std::string("General") : plain)});
    return plain;
}

// No number format and no bold needs no format object. Otherwise each (number format, bold) pair
// gets one format, made on first use and then reused.
lxw_format* XlsxTableWriter::format(const std::string& numberFormat, bool bold) {
    if (numberFormat.empty() && !bold) return nullptr;
    auto& f = m_formats[{numberFormat, bold}];
    if (!f) {
        f = workbook_add_format(m_book);
        if (!numberFormat.empty()) format_set_num_format(f, numberFormat.c_str());
        if (bold) format_set_bold(f);
    }
    return f;
}

bool XlsxTableWriter::Begin(const std::vector<TableColumn>& columns) {
    m_columns = columns;
    lxw_workbook_options options{};
    // Constant-memory mode writes each row out as the next one starts, so rows must come in order
    // with all their cells together, and Write keeps to that.
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE; // a million rows make a sheet larger than 4 GiB unpacked
    m_book = workbook_new_opt(m_path.c_str(), &options);
    if (!m_book) {
        m_error = libraryText("TableExport", "cannot create the spreadsheet");
        return false;
    }
    // The document information goes into XML: only the characters XML allows.
    for (std::string* field : {&m_info.Title, &m_info.Author, &m_info.Subject, &m_info.Keywords})
        *field = xmlCharacters(*field);
    lxw_doc_properties properties{};
    // An empty field goes as null, so the property is left out; the const_cast only meets the
    // struct's char pointers.
    properties.title = m_info.Title.empty() ? nullptr : const_cast<char*>(m_info.Title.c_str());
    properties.author = m_info.Author.empty() ? nullptr : const_cast<char*>(m_info.Author.c_str());
    properties.subject = m_info.Subject.empty() ? nullptr : const_cast<char*>(m_info.Subject.c_str());
    properties.keywords = m_info.Keywords.empty() ? nullptr : const_cast<char*>(m_info.Keywords.c_str());
    if (!check(workbook_set_properties(m_book, &properties),
               libraryText("TableExport", "the workbook's properties: %1")))
        return false;
    // Begin also creates the first sheet and its header row.
    return startSheet();
}

bool XlsxTableWriter::startSheet() {
    ++m_sheets;
    // Sheets are named Report, Report (2), Report (3) and so on.
    const std::string name = m_sheets == 1 ? "Report" : "Report (" + std::to_string(m_sheets) + ")";
    m_sheet = workbook_add_worksheet(m_book, name.c_str());
    if (!m_sheet) {
        m_error = libraryText("TableExport", "cannot add the sheet %1").arg(name);
        return false;
    }
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (!check(worksheet_set_column(m_sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                        columnWidth(m_columns[c]), nullptr),
                   libraryText("TableExport", "a column width: %1")))
            return false;
    // Keeps the header row in view while scrolling.
    worksheet_freeze_panes(m_sheet, 1, 0);
    // With the summary above, the outline puts summary rows above their details, because the
    // symbols-below flag is off.
    if (m_summaryAbove) worksheet_outline_settings(m_sheet, LXW_TRUE, LXW_FALSE, LXW_TRUE, LXW_FALSE);
    lxw_format* bold = format(std::string(), true);
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (!check(worksheet_write_string(m_sheet, 0, static_cast<lxw_col_t>(c),
                                          cellText(m_columns[c].Header, c).c_str(), bold),
                   libraryText("TableExport", "the header row: %1")))
            return false;
    // Data starts on row 1 of every sheet, below its header.
    m_row = 1;
    return true;
}

bool XlsxTableWriter::Write(const TableRow& row) {
    if (!m_sheet) return false;
    // A full sheet continues on a new one with its own header row.
    if (m_row >= m_sheetRows && !startSheet()) return false;
    const auto r = static_cast<lxw_row_t>(m_row++);
    // Group header, footer and total rows are bold.
    const bool bold = row.Kind != tr_Data;
    if (row.Level > 0) {
        // In constant-memory mode a row's options come before its cells.
        lxw_row_col_options options{};
        // An Excel outline has seven levels, so deeper groups fold at level 7.
        options.level = static_cast<uint8_t>(std::min(row.Level, 7));
        if (!check(worksheet_set_row_opt(m_sheet, r, LXW_DEF_ROW_HEIGHT, nullptr, &options),
                   libraryText("TableExport", "an outline level: %1")))
            return false;
    }
    // Cells past the column count are dropped.
    for (size_t c = 0; c < row.Cells.size() && c < m_columns.size(); ++c) {
        const TableCell& cell = row.Cells[c];
        const auto col = static_cast<lxw_col_t>(c);
        lxw_format* f = format(numberFormat(cell, c), bold);
        int error = LXW_NO_ERROR;
        if (cell.Kind == tc_Number) {
            error = worksheet_write_number(m_sheet, r, col, cell.Number, f);
        } else if (cell.Kind == tc_Date) {
            lxw_datetime when{cell.Year, cell.Month, cell.Day, cell.Hour, cell.Minute, cell.Second};
            error = worksheet_write_datetime(m_sheet, r, col, &when, f);
        } else if (!cell.Text.empty()) {
            error = worksheet_write_string(m_sheet, r, col, cellText(cell.Text, c).c_str(), f);
        } else if (f) {
            // An empty cell is written blank only to carry a format, so bold group rows stay bold
            // across; without a format nothing is written.
            error = worksheet_write_blank(m_sheet, r, col, f);
        }
        if (!check(error, libraryText("TableExport", "a cell: %1"))) return false;
    }
    return true;
}

// m_book is cleared before the close, so the destructor cannot close it again. The result is also
// false when an earlier step recorded an error.
bool XlsxTableWriter::Finish() {
    if (!m_book) return false;
    lxw_workbook* book = m_book;
    m_book = nullptr;
    return check(workbook_close(book), libraryText("TableExport", "the spreadsheet: %1")) && m_error.empty();
}

// ---------------------------------------------------------------- CSV

CsvTableWriter::CsvTableWriter(std::string path, char separator, bool raw)
    : m_path(std::move(path)), m_separator(separator), m_raw(raw) {}

// A writer that was never finished closes its file without writing the buffered lines.
CsvTableWriter::~CsvTableWriter() {
    if (m_file) std::fclose(m_file);
}

// Every field but the first is preceded by the separator. A field holding a quote, CR, LF or the
// separator is quoted with its quotes doubled, so say "hi" becomes "say ""hi""".
void CsvTableWriter::field(const std::string& text, bool first) {
    if (!first) m_line += m_separator;
    const bool quote = text.find_first_of(std::string("\"\r\n") + m_separator) != std::string::npos;
    if (!quote) {
        m_line += text;
        return;
    }
    m_line += '"';
    for (char c : text) {
        if (c == '"') m_line += '"';
        m_line += c;
    }
    m_line += '"';
}

// Binary mode keeps the CRLF line ends as written. The header row only goes into the buffer here.
bool CsvTableWriter::Begin(const std::vector<TableColumn>& columns) {
    m_file = std::fopen(m_path.c_str(), "wb");
    if (!m_file) {
        m_error = libraryText("TableExport", "cannot create the file: %1").arg(std::strerror(errno));
        return false;
    }
    m_line.clear();
    for (size_t c = 0; c < columns.size(); ++c)
        field(m_raw ? columns[c].Header : neutralisedCsvText(columns[c].Header), c == 0);
    m_line += "\r\n";
    return true;
}

bool CsvTableWriter::Write(const TableRow& row) {
    if (!m_file) return false;
    // The buffer is written out once it passes 64 KiB, before the new row is added, so its last
    // part waits for Finish.
    if (m_line.size() > 64 * 1024) {
        if (std::fwrite(m_line.data(), 1, m_line.size(), m_file) != m_line.size()) {
            m_error = libraryText("TableExport", "cannot write: %1").arg(std::strerror(errno));
            return false;
        }
        m_line.clear();
    }
    for (size_t c = 0; c < row.Cells.size(); ++c) {
        const TableCell& cell = row.Cells[c];
        // Numbers and dates go out as their plain value text and only text cells are neutralised;
        // raw mode writes everything as it stands.
        field(m_raw || cell.Kind != tc_Text ? plainText(cell) : neutralisedCsvText(cell.Text), c == 0);
    }
    m_line += "\r\n";
    return true;
}

bool CsvTableWriter::Finish() {
    if (!m_file) return false;
    // Both the last write and the close must succeed; the message takes errno as it stands after
    // the close.
    bool ok = std::fwrite(m_line.data(), 1, m_line.size(), m_file) == m_line.size();
    m_line.clear();
    ok = std::fclose(m_file) == 0 && ok;
    m_file = nullptr;
    if (!ok && m_error.empty()) m_error = libraryText("TableExport", "cannot write: %1").arg(std::strerror(errno));
    return ok;
}

// ---------------------------------------------------------------- the loop

bool writeTable(const std::vector<TableColumn>& columns, TableRowWalk& walk, TableWriter& writer,
                const std::function<bool(int64_t done, int64_t count)>& progress, std::string& error) {
    error.clear();
    if (!writer.Begin(columns)) {
        error = writer.Error();
        return false;
    }
    TableRow row;
    int64_t written = 0;
    // Next returns false both at the end and on a failure; the Error check after the loop tells
    // the two apart.
    while (walk.Next(row)) {
        if (!writer.Write(row)) {
            error = writer.Error();
            return false;
        }
        ++written;
        // Progress gets the walk's data-row counts, not the rows written, and Count may be -1 when
        // unknown. A false answer stops the export with the message "stopped".
        if (progress && written % kProgressEvery == 0 && !progress(walk.Done(), walk.Count())) {
            error = libraryText("TableExport", "stopped");
            return false;
        }
    }
    if (!walk.Error().empty()) {
        error = walk.Error();
        return false;
    }
    // Reached only after a clean walk; after a failed walk the writer is left unfinished for its
    // destructor.
    if (!writer.Finish()) {
        error = writer.Error();
        return false;
    }
    // The last call reports completion, and its answer no longer matters.
    if (progress) progress(walk.Done(), walk.Count());
    return true;
}

} // namespace quillstone
