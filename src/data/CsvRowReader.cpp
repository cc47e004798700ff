/*
 * Reads rows from delimited text held by a ByteSource. The constructor reads the header at once,
 * and its names become the column keys. Each later readRow call parses the next record into one
 * row. readRecord serves both: it parses fields into m_fields, reusing their strings from record
 * to record, and notes the line each record starts on. Every failure goes through error, which
 * calls fail and returns false.
 */
#include "data/CsvRowReader.h"

#include <unordered_set>

#include "data/ByteSource.h"
#include "data/DataCells.h"
#include "data/DataLimits.h"
#include "platform/CodePage.h"
#include "platform/InputFile.h"
#include "platform/KeyedList.h"
#include "platform/LibraryText.h"
#include "platform/ShownText.h"
#include "platform/Utf8.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {
// A tab is named by its library text; any other separator is shown in single quotes, so ';' reads
// as ';'.
std::string separatorName(char c) {
    if (c == '\t') return libraryText("DataFile", "tab");
    return std::string("'") + c + "'";
}
} // namespace

CsvRowReader::CsvRowReader(std::unique_ptr<ByteSource> in, std::string name, char separator)
    : RowReader(name), m_in(std::move(in)), m_name(std::move(name)), m_separator(separator) {
    readHeader();
}

CsvRowReader::~CsvRowReader() = default;

// A pending read error takes the place of the given message, because a read cut short also shows
// up as a parse failure such as an unterminated quote; otherwise the text reads "name:line:
// message". It always returns false, so callers can return its result.
bool CsvRowReader::error(int64_t line, const std::string& message) {
    if (!m_in->readError().empty())
        fail(libraryText("DataFile", "cannot read %1: %2").arg(m_name).arg(m_in->readError()));
    else
        fail(m_name + ":" + std::to_string(line) + ": " + message);
    return false;
}

bool CsvRowReader::readHeader() {
    m_started = true;
    m_in->skipByteOrderMark();
    if (!readRecord(kMaxColumns)) {
        if (!Failed()) error(1, libraryText("DataFile", "no header line naming the columns"));
        return false;
    }
    // Hashed: a header of thousands of columns costs no more per column than a short one.
    std::unordered_set<std::string_view, NoCaseHash, NoCaseEqual> seen;
    for (size_t i = 0; i < m_fieldCount; ++i) {
        const std::string& key = m_fields[i];
        // The first empty or repeated name stops the reader; columns are counted from 1, so an
        // empty third name is reported as column 3.
        if (key.empty())
            return error(m_recordLine,
                         libraryText("DataFile", "column %1 has no name in the header").arg(std::to_string(i + 1)));
        if (!seen.insert(key).second)
            return error(m_recordLine,
                         libraryText("DataFile", "column \"%1\" appears twice in the header").arg(shownText(key)));
    }
    // The names are copied because readRecord overwrites m_fields with every row; the key count
    // also sets the field limit for rows.
    m_keys.assign(m_fields.begin(), m_fields.begin() + static_cast<std::ptrdiff_t>(m_fieldCount));
    for (const auto& key : m_keys) declareColumn(key);
    return true;
}

bool CsvRowReader::readRecord(size_t maxFields) {
    for (;;) {
        // A skipped blank line starts again from here, with the count cleared and the start line
        // moved on.
        m_fieldCount = 0;
        m_recordLine = m_line;
        if (m_in->peek() < 0) {
            if (!m_in->readError().empty()) error(m_line, "");
            return false;
        }
        bool quotedAny = false;
        int64_t recordBytes = 0;
        for (;;) {
            // Counted as they arrive: a record of endless fields or an endless field is refused
            // before it is held.
            if (m_fieldCount == maxFields) {
                if (m_keys.empty())
                    return error(
                        m_recordLine,
                        libraryText("DataFile", "the header has more than %1 columns").arg(std::to_string(maxFields)));
                return error(m_recordLine, libraryText("DataFile", "the row has more fields than the header's %1")
                                               .arg(std::to_string(maxFields)));
            }
            if (m_fieldCount == m_fields.size()) m_fields.emplace_back();
            std::string& field = m_fields[m_fieldCount++];
            field.clear();
            // The room is the smaller of the field limit and what is left of the row limit: with
            // 15.5 MiB already in the record only 0.5 MiB remain, and overrunning it reports the
            // row limit.
            const bool rowLimit = kMaxRowBytes - recordBytes < kMaxValueBytes;
            const size_t room = static_cast<size_t>(rowLimit ? kMaxRowBytes - recordBytes : kMaxValueBytes);
            auto tooLong = [&] {
                return error(
                    m_line,
                    rowLimit ? libraryText("DataFile", "the row is longer than %1").arg(byteCountText(kMaxRowBytes))
                             : libraryText("DataFile", "a field is longer than %1").arg(byteCountText(kMaxValueBytes)));
            };
            int c = m_in->peek();
            if (c == '"') {
                quotedAny = true;
                // The opening line is kept so that an unterminated quote is reported where it
                // opened, even after the field has crossed line breaks.
                const int64_t opened = m_line;
                next();
                for (;;) {
                    c = next();
                    if (c < 0)
                        return error(opened,
                                     libraryText("DataFile", "unterminated quoted field (the quote opens here)"));
                    // A doubled quote stands for one, so "a""b" yields a"b; a single quote closes
                    // the field.
                    if (c == '"') {
                        if (m_in->peek() != '"') break;
                        next();
                    }
                    if (field.size() == room) return tooLong();
                    field += static_cast<char>(c);
                }
                c = m_in->peek();
                if (c >= 0 && c != m_separator && c != '\r' && c != '\n')
                    return error(m_line,
                                 libraryText("DataFile",
                                             "expected the separator %1 or the end of the line after a closing quote")
                                     .arg(separatorName(m_separator)));
            } else {
                // The separator or line end is left unread, and quotes inside an unquoted field
                // are kept as text.
                while (c >= 0 && c != m_separator && c != '\r' && c != '\n') {
                    if (field.size() == room) return tooLong();
                    field += static_cast<char>(c);
                    next();
                    c = m_in->peek();
                }
            }
            recordBytes += static_cast<int64_t>(field.size());
            if (!isValidUtf8(field))
                return error(m_line, libraryText("DataFile", "text that is not UTF-8 (save the file as UTF-8)"));
            // This consumes the byte that ended the field; next counts LF, so CRLF adds one line
            // and a lone CR is counted here.
            c = next();
            if (c == m_separator) continue;
            if (c == '\r') {
                if (m_in->peek() == '\n')
                    next();
                else
                    ++m_line; // a line that ends in CR alone
            }
            break; // end of line or of the file
        }
        // A blank line is one unquoted empty field and is skipped; a line holding only "" is a
        // record.
        if (m_fieldCount == 1 && !quotedAny && m_fields[0].empty()) continue; // a blank line
        return true;
    }
}

bool CsvRowReader::readRow(DataItemCollection& row) {
    if (Failed() || !readRecord(m_keys.size())) return false;
    // Keys past the record's last field get empty cells.
    for (size_t i = 0; i < m_keys.size(); ++i) AddCell(row, m_keys[i], i < m_fieldCount ? m_fields[i] : std::string());
    return true;
}

} // namespace quillstone
