#pragma once
#include <memory>
#include <string>

#include "data/ByteSource.h"
#include "data/RowReader.h"
#include "platform/Color.h"
#include "platform/LibraryText.h"

namespace quillstone {

// Rows from a JSON file: an array of objects from column key to a cell. A cell is a string or a
// number shown as it stands (true, false and null as "true", "false" and an empty cell), or an
// object with "caption" (the text shown), "value" (an image key) and "backColor" (a number or
// "#RRGGBB"). A nested array (an order's "lines") shows nothing; its text is kept as the cell
// item's value, where a detail field reads its rows. The array is read one row at a time, never held whole; a row, its
// cells and texts stay within the limits of data/DataLimits.h.
class JsonRowReader final : public RowReader {
public:
    JsonRowReader(std::unique_ptr<ByteSource> in, std::string name);
    ~JsonRowReader() override;

protected:
    bool readRow(DataItemCollection& row) override;

private:
    struct Cell;
    int next() {
        const int c = m_in->get();
        if (c == '\n') ++m_line;
        if (m_record && c >= 0) record(c);
        return c;
    }
    void record(int c);
    int peek() { return m_in->peek(); }
    void skipBlanks();
    bool error(const std::string& message);
    // expected is a whole reason whose last argument is what was found instead.
    bool unexpected(LibraryText expected);
    bool finish();
    // Walks the members of the object at hand, calling member(key) with the value next.
    template <typename Member>
    bool readMembers(const LibraryText& keyExpected, const LibraryText& endExpected, Member&& member);
    bool readObjectRow(DataItemCollection& row);
    bool readCell(Cell& cell);
    bool readCellObject(Cell& cell);
    bool readText(std::string& text); // a scalar as cell text; arrays and objects give ""
    bool readBackColor(OleColor& color);
    bool readString(std::string& out);
    bool readNumber(std::string& text, double& value);
    bool readLiteral(std::string& text);
    bool skipValue(int depth);
    // A nested array of rows in a cell ("lines": [...]), kept as its text for a detail field.
    bool readNested(std::string& text);
    // Bytes a string or number may still take in the row at hand (see DataLimits.h).
    size_t room() const;
    bool tooLong(const LibraryText& what);

    std::unique_ptr<ByteSource> m_in;
    std::string m_name;
    int64_t m_line = 1;
    int64_t m_row = 0;
    int64_t m_rowBytes = 0; // texts of the row at hand so far
    enum class State { Start, First, Later, Done } m_state = State::Start;
    std::string* m_record = nullptr; // where the bytes read go while a nested array is kept
    size_t m_recordLimit = 0;
    bool m_recordOver = false;
};

} // namespace quillstone
