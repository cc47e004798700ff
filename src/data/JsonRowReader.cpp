/*
 * Reads a JSON array of row objects, one row per readRow call, taking bytes through peek and next
 * from a ByteSource without building a document tree. A state (Start, First, Later, Done) is kept
 * between calls: Start checks the opening '[', Later requires a ',' before the next row, and an
 * error or the closing ']' moves it to Done. Each member of a row object becomes a cell: a scalar
 * gives its caption, an object gives caption, value and backColor, and a nested array's text is
 * recorded as it is skipped. Byte limits per value and per row are checked as the bytes arrive,
 * through room, with m_rowBytes counting what the row has kept so far.
 */
#include "data/JsonRowReader.h"

#include <charconv>
#include <cmath>

#include "data/ByteSource.h"
#include "data/DataCells.h"
#include "data/DataLimits.h"
#include "platform/InputFile.h"
#include "platform/Numbers.h"
#include "platform/ShownText.h"
#include "platform/Utf8.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {
// Values nested deeper than this inside a cell are refused rather than followed.
constexpr int kMaxDepth = 200;

bool isDigit(int c) { return c >= '0' && c <= '9'; }

// A negative value, which is what peek gives past the last byte, is the end of the file; a
// printable ASCII byte is shown quoted, and any other byte in hex, so 0x0A gives "byte 0x0A".
std::string describe(int c) {
    if (c < 0) return libraryText("DataFile", "the end of the file");
    if (c >= 0x21 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
    static const char* const hex = "0123456789ABCDEF";
    return libraryText("DataFile", "byte 0x%1").arg(std::string{hex[c >> 4], hex[c & 15]});
}

int hexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// caption is what shows; value is set only for an object cell, which object marks; backColor stays
// 0 unless a cell object gives one.
struct JsonRowReader::Cell {
    std::string caption;
    std::string value;
    std::string lines; // a nested array's text
    OleColor backColor = 0;
    bool object = false;
};

JsonRowReader::JsonRowReader(std::unique_ptr<ByteSource> in, std::string name)
    : RowReader(name), m_in(std::move(in)), m_name(std::move(name)) {}

JsonRowReader::~JsonRowReader() = default;

void JsonRowReader::skipBlanks() {
    for (int c = peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = peek()) next();
}

// Every failure ends here. A read error from the source outranks the parse message, since a
// cut-off read would otherwise look like bad JSON. Otherwise the message gets the file name and
// current line. Done makes later readRow calls return false at once, and the false result lets
// callers write "return error(...)".
bool JsonRowReader::error(const std::string& message) {
    if (!m_in->readError().empty())
        fail(libraryText("DataFile", "cannot read %1: %2").arg(m_name).arg(m_in->readError()));
    else
        fail(m_name + ":" + std::to_string(m_line) + ": " + message);
    m_state = State::Done;
    return false;
}

// The offending byte is named but not consumed.
bool JsonRowReader::unexpected(LibraryText expected) { return error(expected.arg(describe(peek()))); }

bool JsonRowReader::readRow(DataItemCollection& row) {
    if (m_state == State::Done) return false;
    // Only the first call skips a byte order mark and opening blanks; a top-level object gets its
    // own message instead of the generic one.
    if (m_state == State::Start) {
        m_in->skipByteOrderMark();
        skipBlanks();
        if (peek() == '{') return error(libraryText("DataFile", "expected an array of rows, found an object"));
        if (peek() != '[') return unexpected(libraryText("DataFile", "bad JSON: expected an array of rows, found %1"));
        next();
        m_state = State::First;
    }
    skipBlanks();
    // A ']' ends the data whether it follows '[' directly, giving no rows, or follows a row.
    if (peek() == ']') {
        next();
        return finish();
    }
    if (m_state == State::Later) {
        if (peek() != ',')
            return unexpected(libraryText("DataFile", "bad JSON: expected ',' or ']' after a row, found %1"));
        next();
        skipBlanks();
    }
    // A trailing comma as in [{},] is refused: the ',' is consumed above, and then ']' is not the
    // '{' a row needs.
    if (peek() != '{') {
        const int c = peek();
        // Any other start of a JSON value gives "row N is not an object", with m_row+1 because
        // this row is not counted yet.
        if (c == '"' || c == '-' || isDigit(c) || c == '[' || c == 't' || c == 'f' || c == 'n')
            return error(libraryText("DataFile", "row %1 is not an object").arg(std::to_string(m_row + 1)));
        return unexpected(libraryText("DataFile", "bad JSON: expected a row, found %1"));
    }
    // m_row counts from 1 and is raised before the row is read, so errors inside it name the right
    // row.
    ++m_row;
    // On failure error() has already set Done, so a half-read row never moves the state to Later.
    if (!readObjectRow(row)) return false;
    m_state = State::Later;
    return true;
}

// Only blanks may follow the closing ']'. A read error found here still fails the reader even
// though the JSON was complete; otherwise false with no failure marks the normal end.
bool JsonRowReader::finish() {
    skipBlanks();
    if (peek() >= 0)
        return error(libraryText("DataFile", "bad JSON: unexpected %1 after the rows").arg(describe(peek())));
    if (!m_in->readError().empty()) return error("");
    m_state = State::Done;
    return false;
}

// Parses any object: a row, a cell object or a skipped object. It consumes the '{' and reads each
// key as a string, then hands the value to member, which must consume exactly that value. An empty
// object is accepted, and each duplicate key is passed on. A ',' right before '}' is refused,
// because after ',' the loop requires a '"'.
template <typename Member>
bool JsonRowReader::readMembers(const LibraryText& keyExpected, const LibraryText& endExpected, Member&& member) {
    next(); // '{'
    skipBlanks();
    if (peek() == '}') {
        next();
        return true;
    }
    std::string key;
    for (;;) {
        skipBlanks();
        if (peek() != '"') return unexpected(keyExpected);
        // readString appends to its argument, so the key must be emptied first.
        key.clear();
        if (!readString(key)) return false;
        skipBlanks();
        if (peek() != ':') return unexpected(libraryText("DataFile", "bad JSON: expected ':' after a key, found %1"));
        next();
        skipBlanks();
        if (!member(key)) return false;
        skipBlanks();
        const int c = peek();
        if (c == ',') {
            next();
            continue;
        }
        if (c == '}') {
            next();
            return true;
        }
        return unexpected(endExpected);
    }
}

bool JsonRowReader::readObjectRow(DataItemCollection& row) {
    int64_t cells = 0;
    // m_rowBytes restarts for each row, so the row limit counts this row only.
    m_rowBytes = 0;
    return readMembers(libraryText("DataFile", "bad JSON: expected a column key, found %1"),
                       libraryText("DataFile", "bad JSON: expected ',' or '}' in a row, found %1"),
                       [&](const std::string& key) {
                           // The cell is counted after its key is read but before its value, so
                           // the (kMaxColumns+1)th member fails without its value being read.
                           if (++cells > kMaxColumns)
                               return error(libraryText("DataFile", "row %1 has more than %2 cells")
                                                .arg(std::to_string(m_row))
                                                .arg(std::to_string(kMaxColumns)));
                           Cell cell;
                           if (!readCell(cell)) return false;
                           auto added = AddCell(row, key, cell.caption, cell.backColor);
                           // An object cell sets its tag value even when "value" was missing or
                           // empty; a nested array's recorded text goes to the tag instead.
                           if (cell.object) added->TagObject()->SetValue(cell.value);
                           if (!cell.lines.empty()) added->TagObject()->SetValue(cell.lines);
                           return true;
                       });
}

bool JsonRowReader::readCell(Cell& cell) {
    if (peek() == '{') return readCellObject(cell);
    if (peek() == '[') return readNested(cell.lines);
    return readText(cell.caption);
}

// Past m_recordLimit only the overflow is noted, so reading goes on to the end of the value and
// the error comes once the value is complete.
void JsonRowReader::record(int c) {
    if (m_record->size() < m_recordLimit)
        m_record->push_back(static_cast<char>(c));
    else
        m_recordOver = true;
}

bool JsonRowReader::readNested(std::string& text) {
    text.clear();
    // While m_record points at text, the skipped bytes are recorded; it is reset before any return
    // so later reads record nothing. The limit is the room the row has left.
    m_record = &text;
    m_recordLimit = room();
    m_recordOver = false;
    const bool ok = skipValue(1);
    m_record = nullptr;
    if (!ok) return false;
    if (m_recordOver) {
        text.clear();
        return tooLong(libraryText("DataFile", "a nested array is longer than %1"));
    }
    return true;
}

bool JsonRowReader::readCellObject(Cell& cell) {
    cell.object = true;
    return readMembers(libraryText("DataFile", "bad JSON: expected a key, found %1"),
                       libraryText("DataFile", "bad JSON: expected ',' or '}' in a cell, found %1"),
                       [&](const std::string& key) {
                           // A repeated caption or value key replaces the earlier one, because
                           // readText clears its text first; any key not named here is skipped.
                           if (key == "caption") return readText(cell.caption);
                           if (key == "value") return readText(cell.value);
                           if (key == "backColor") return readBackColor(cell.backColor);
                           return skipValue(1);
                       });
}

// Strings come out decoded, true and false as words, null as empty text, and arrays and objects
// are skipped and give empty text.
bool JsonRowReader::readText(std::string& text) {
    const int c = peek();
    text.clear();
    if (c == '"') return readString(text);
    if (c == '-' || isDigit(c)) {
        double v;
        if (!readNumber(text, v)) return false;
        // Whole numbers that a double holds exactly read as they are written; others go through
        // the number rules (12.50 shows as 12.5, 1e21 as 1E+21).
        const bool plainInteger = text.size() <= 15 && text.find_first_of(".eE") == std::string::npos && text != "-0";
        if (!plainInteger) text = numberText(v);
        return true;
    }
    if (c == 't' || c == 'f' || c == 'n') return readLiteral(text);
    if (c == '[' || c == '{') return skipValue(1); // shows nothing
    return unexpected(libraryText("DataFile", "bad JSON: expected a value, found %1"));
}

// A string is either "#RRGGBB" or a number in text; a bare number is read directly. Either is then
// checked to be a whole 32-bit value.
bool JsonRowReader::readBackColor(OleColor& color) {
    const int64_t line = m_line;
    const int c = peek();
    double v = 0;
    if (c == '"') {
        std::string s;
        if (!readString(s)) return false;
        int64_t rgb = 0;
        bool ok = false;
        if (s.size() == 7 && s[0] == '#') {
            ok = true;
            for (size_t i = 1; i < 7; ++i) {
                const int h = hexValue(static_cast<unsigned char>(s[i]));
                ok = ok && h >= 0;
                // std::max(h, 0) keeps the sum going past a bad digit, because ok already records
                // the failure. "#FF8000" gives rgb 0xFF8000 and a stored value of 0x0080FF.
                rgb = rgb * 16 + std::max(h, 0);
            }
            // "#RRGGBB" names red first; colours are stored blue first.
            v = static_cast<double>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
        } else {
            ok = parseNumber(s, v);
        }
        if (!ok) {
            // The error names the line where the colour began.
            m_line = line;
            return error(libraryText("DataFile", "bad backColor \"%1\" in row %2 (a number or \"#RRGGBB\")")
                             .arg(shownText(s))
                             .arg(std::to_string(m_row)));
        }
    } else if (c == '-' || isDigit(c)) {
        std::string digits;
        if (!readNumber(digits, v)) return false;
    } else {
        // null, true, false and structures leave the colour alone, as they always did.
        return skipValue(1);
    }
    // A colour is a 32-bit value; negative numbers name it the signed way.
    if (v != std::floor(v) || v < -2147483648.0 || v > 4294967295.0)
        return error(
            libraryText("DataFile", "bad backColor in row %1: not a 32-bit colour value").arg(std::to_string(m_row)));
    // Past the range check, -1 goes through int64 to 0xFFFFFFFF; 1.5 and 4294967296 were refused
    // above.
    color = static_cast<OleColor>(static_cast<uint32_t>(static_cast<int64_t>(v)));
    return true;
}

// The bytes a value may still take: what the row has left, capped at kMaxValueBytes and never
// below zero.
size_t JsonRowReader::room() const {
    const int64_t left = kMaxRowBytes - m_rowBytes;
    return static_cast<size_t>(std::max<int64_t>(0, std::min(left, kMaxValueBytes)));
}

bool JsonRowReader::tooLong(const LibraryText& what) {
    // When the row's remaining room was the smaller bound, the row limit is the one that was hit,
    // so the message names the row rather than the value.
    if (kMaxRowBytes - m_rowBytes < kMaxValueBytes)
        return error(libraryText("DataFile", "row %1 is longer than %2")
                         .arg(std::to_string(m_row))
                         .arg(byteCountText(kMaxRowBytes)));
    return error(LibraryText(what).arg(byteCountText(kMaxValueBytes)));
}

bool JsonRowReader::readString(std::string& out) {
    const int64_t opened = m_line;
    // Counted as the bytes arrive: a string past the limit is never held.
    const size_t start = out.size(), limit = start + room();
    next(); // '"'
    for (;;) {
        int c = next();
        if (c < 0) {
            // An unterminated string is reported at the line where it opened, not at the end of
            // the file.
            m_line = opened;
            return error(libraryText("DataFile", "bad JSON: unterminated string"));
        }
        if (c == '"') {
            m_rowBytes += static_cast<int64_t>(out.size() - start);
            return true;
        }
        if (out.size() >= limit) return tooLong(libraryText("DataFile", "a string is longer than %1"));
        // Raw bytes below 0x20, newlines included, are refused; inside a string they must be
        // escaped.
        if (c < 0x20)
            return error(libraryText("DataFile", "bad JSON: control character %1 in a string").arg(describe(c)));
        if (c == '\\') {
            c = next();
            switch (c) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto hex4 = [this](uint32_t& code) {
                    code = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = hexValue(next());
                        if (h < 0) return false;
                        code = code * 16 + static_cast<uint32_t>(h);
                    }
                    return true;
                };
                uint32_t code;
                if (!hex4(code)) return error(libraryText("DataFile", "bad JSON: bad \\u escape in a string"));
                if (code >= 0xD800 && code <= 0xDBFF && peek() == '\\') {
                    next();
                    uint32_t low;
                    if (next() != 'u' || !hex4(low))
                        return error(libraryText("DataFile", "bad JSON: bad \\u escape in a string"));
                    code = low >= 0xDC00 && low <= 0xDFFF ? 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00) : 0xFFFD;
                }
                if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD; // a lone half of a pair
                appendUtf8(out, code);
                break;
            }
            default:
                // Any other escape is refused; a printable one is named in the message.
                if (c > 0x20 && c < 0x7F)
                    return error(libraryText("DataFile", "bad JSON: bad escape \\%1 in a string")
                                     .arg(std::string(1, static_cast<char>(c))));
                return error(libraryText("DataFile", "bad JSON: bad escape in a string"));
            }
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // A multi-byte character: lead byte and continuation bytes must form valid UTF-8.
        char bytes[4] = {static_cast<char>(c)};
        // A lead byte that gives a length under 2 is refused. Each continuation byte must be 0x80
        // to 0xBF, so the end of the file fails here too, and then the whole sequence goes to
        // validUtf8Sequence.
        const int length = utf8SequenceLength(c);
        bool ok = length > 1;
        for (int i = 1; ok && i < length; ++i) {
            const int k = next();
            ok = k >= 0x80 && k <= 0xBF;
            bytes[i] = static_cast<char>(k);
        }
        if (!ok || !validUtf8Sequence(bytes, length))
            return error(libraryText("DataFile", "bad JSON: text that is not UTF-8 in a string"));
        out.append(bytes, static_cast<size_t>(length));
    }
}

// Follows the JSON number grammar. A leading '+', ".5" and "1." are refused. A leading 0 ends the
// integer part, so "012" reads "0" and the caller then meets '1' where a ',' or '}' should be.
bool JsonRowReader::readNumber(std::string& text, double& value) {
    const size_t limit = room();
    bool over = false;
    auto take = [&] { // past the limit the digits are read on but not kept
        const int c = next();
        if (text.size() < limit)
            text += static_cast<char>(c);
        else
            over = true;
    };
    auto digits = [&] {
        if (!isDigit(peek())) return false;
        while (isDigit(peek())) take();
        return true;
    };
    text.clear();
    if (peek() == '-') take();
    if (peek() == '0')
        take();
    else if (!digits())
        return unexpected(libraryText("DataFile", "bad JSON: expected a digit, found %1"));
    if (peek() == '.') {
        take();
        if (!digits()) return unexpected(libraryText("DataFile", "bad JSON: expected a digit after '.', found %1"));
    }
    if (peek() == 'e' || peek() == 'E') {
        take();
        if (peek() == '+' || peek() == '-') take();
        if (!digits())
            return unexpected(libraryText("DataFile", "bad JSON: expected a digit in the exponent, found %1"));
    }
    if (over) return tooLong(libraryText("DataFile", "a number is longer than %1"));
    m_rowBytes += static_cast<int64_t>(text.size());
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1e-400" reads as 0 and "1e400" is an error; text[e + 1] exists because the grammar above
    // requires a sign or digit after the 'e'.
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to tell from zero is zero; too large is an error.
        const auto e = text.find_first_of("eE");
        if (e == std::string::npos || text[e + 1] != '-')
            return error(libraryText("DataFile", "bad JSON: number %1 is out of range").arg(shownText(text)));
        value = 0;
    } else if (r.ec != std::errc()) {
        return error(libraryText("DataFile", "bad JSON: bad number %1").arg(shownText(text)));
    }
    return true;
}

// The first letter picks the word and every letter must follow, so "nul" or "tru e" fail. Letters
// straight after the word, as in "trueX", pass here and fail at the caller's next check.
bool JsonRowReader::readLiteral(std::string& text) {
    static const char* const words[] = {"true", "false", "null"};
    const int first = peek();
    for (const char* word : words) {
        if (word[0] != first) continue;
        for (const char* p = word; *p; ++p)
            if (next() != *p)
                return error(libraryText("DataFile", "bad JSON: unknown word (expected true, false or null)"));
        text = first == 'n' ? std::string() : std::string(word);
        return true;
    }
    return unexpected(libraryText("DataFile", "bad JSON: expected a value, found %1"));
}

// Consumes and checks one value of any kind; depth counts open arrays and objects, starting at 1
// for a value inside a cell. Scalars go through the same readers as kept values, so their bytes
// count towards the row limit and they fail with the same messages.
bool JsonRowReader::skipValue(int depth) {
    if (depth > kMaxDepth) return error(libraryText("DataFile", "bad JSON: values nested too deeply"));
    const int c = peek();
    std::string scratch;
    if (c == '"') return readString(scratch);
    if (c == '-' || isDigit(c)) {
        double v;
        return readNumber(scratch, v);
    }
    if (c == 't' || c == 'f' || c == 'n') return readLiteral(scratch);
    if (c != '[' && c != '{') return unexpected(libraryText("DataFile", "bad JSON: expected a value, found %1"));
    if (c == '{')
        return readMembers(libraryText("DataFile", "bad JSON: expected a key, found %1"),
                           libraryText("DataFile", "bad JSON: expected ',' or '}', found %1"),
                           [&](const std::string&) { return skipValue(depth + 1); });
    next(); // '['
    skipBlanks();
    if (peek() == ']') {
        next();
        return true;
    }
    for (;;) {
        skipBlanks();
        if (!skipValue(depth + 1)) return false;
        skipBlanks();
        const int k = peek();
        if (k == ',') {
            next();
            continue;
        }
        if (k == ']') {
            next();
            return true;
        }
        return unexpected(libraryText("DataFile", "bad JSON: expected ',' or ']', found %1"));
    }
}

} // namespace quillstone
