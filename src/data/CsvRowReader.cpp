#include "data/CsvRowReader.h"

#include "data/ByteSource.h"
#include "data/DataCells.h"
#include "data/Utf8.h"
#include "platform/CodePage.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {
std::string separatorName(char c) {
    if (c == '\t') return "tab";
    return std::string("'") + c + "'";
}
} // namespace

CsvRowReader::CsvRowReader(std::unique_ptr<ByteSource> in, std::string name, char separator)
    : RowReader(name), m_in(std::move(in)), m_name(std::move(name)), m_separator(separator) {
    readHeader();
}

CsvRowReader::~CsvRowReader() = default;

bool CsvRowReader::error(int64_t line, const std::string& message) {
    if (!m_in->readError().empty())
        fail("cannot read " + m_name + ": " + m_in->readError());
    else
        fail(m_name + ":" + std::to_string(line) + ": " + message);
    return false;
}

bool CsvRowReader::readHeader() {
    m_started = true;
    m_in->skipByteOrderMark();
    if (!readRecord()) {
        if (!Failed()) error(1, "no header line naming the columns");
        return false;
    }
    for (size_t i = 0; i < m_fieldCount; ++i) {
        const std::string& key = m_fields[i];
        if (key.empty()) return error(m_recordLine, "column " + std::to_string(i + 1) + " has no name in the header");
        for (const auto& seen : m_keys)
            if (equalsNoCase(seen, key))
                return error(m_recordLine, "column \"" + key + "\" appears twice in the header");
        m_keys.push_back(key);
        declareColumn(key);
    }
    return true;
}

bool CsvRowReader::readRecord() {
    for (;;) {
        m_fieldCount = 0;
        m_recordLine = m_line;
        if (m_in->peek() < 0) {
            if (!m_in->readError().empty()) error(m_line, "");
            return false;
        }
        bool quotedAny = false;
        for (;;) {
            if (m_fieldCount == m_fields.size()) m_fields.emplace_back();
            std::string& field = m_fields[m_fieldCount++];
            field.clear();
            int c = m_in->peek();
            if (c == '"') {
                quotedAny = true;
                const int64_t opened = m_line;
                next();
                for (;;) {
                    c = next();
                    if (c < 0) return error(opened, "unterminated quoted field (the quote opens here)");
                    if (c == '"') {
                        if (m_in->peek() != '"') break;
                        next();
                    }
                    field += static_cast<char>(c);
                }
                c = m_in->peek();
                if (c >= 0 && c != m_separator && c != '\r' && c != '\n')
                    return error(m_line, "expected the separator " + separatorName(m_separator) +
                                             " or the end of the line after a closing quote");
            } else {
                while (c >= 0 && c != m_separator && c != '\r' && c != '\n') {
                    field += static_cast<char>(c);
                    next();
                    c = m_in->peek();
                }
            }
            if (!isValidUtf8(field)) return error(m_line, "text that is not UTF-8 (save the file as UTF-8)");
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
        if (m_fieldCount == 1 && !quotedAny && m_fields[0].empty()) continue; // a blank line
        return true;
    }
}

bool CsvRowReader::readRow(DataItemCollection& row) {
    if (Failed() || !readRecord()) return false;
    if (m_fieldCount > m_keys.size())
        return error(m_recordLine, "the row has " + std::to_string(m_fieldCount) + " fields but the header has " +
                                       std::to_string(m_keys.size()));
    for (size_t i = 0; i < m_keys.size(); ++i) AddCell(row, m_keys[i], i < m_fieldCount ? m_fields[i] : std::string());
    return true;
}

} // namespace quillstone
