#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/ByteSource.h"
#include "data/RowReader.h"

namespace quillstone {

// Rows from a CSV file (RFC 4180): the first record names the columns; fields may be quoted,
// and a quoted field holds separators, doubled quotes and line breaks; records end with CRLF or
// LF. Text is UTF-8, with or without a byte-order mark. Blank lines are skipped; a record with
// fewer fields than the header leaves the rest of its cells empty. The header, a record and a
// field stay within the limits of data/DataLimits.h.
class CsvRowReader final : public RowReader {
public:
    CsvRowReader(std::unique_ptr<ByteSource> in, std::string name, char separator);
    ~CsvRowReader() override;

protected:
    bool readRow(DataItemCollection& row) override;

private:
    // Reads one record of at most maxFields fields into m_fields; false at the end of the file or
    // on an error.
    bool readRecord(size_t maxFields);
    bool readHeader();
    bool error(int64_t line, const std::string& message);
    int next() {
        const int c = m_in->get();
        if (c == '\n') ++m_line;
        return c;
    }

    std::unique_ptr<ByteSource> m_in;
    std::string m_name;
    char m_separator;
    int64_t m_line = 1;       // line of the next byte
    int64_t m_recordLine = 1; // line on which the record in m_fields starts
    std::vector<std::string> m_keys;
    std::vector<std::string> m_fields;
    size_t m_fieldCount = 0; // fields of the current record in use (m_fields keeps its buffers)
    bool m_started = false;
};

} // namespace quillstone
