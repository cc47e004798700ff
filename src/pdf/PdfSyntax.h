#pragma once
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillstone {

// An object of a PDF file by its number (generation 0); 0 is no object.
struct PdfRef {
    int32_t number = 0;
    explicit operator bool() const { return number > 0; }
    bool operator==(const PdfRef&) const = default;
};

// A real number as PDF writes it: no exponent, at most `decimals` decimals, no trailing zeros.
struct PdfReal {
    double value;
    int decimals = 3;
};

// A name (/Type, /F1): characters outside the regular ones are written as #xx.
struct PdfName {
    std::string_view name;
};

// A text string: plain ASCII as a literal string, anything else as UTF-16BE with its byte-order
// mark, in hex. Control characters are kept (escaped); a caller that must not write them drops
// them first.
struct PdfText {
    QString text;
};

// Bytes as a literal string, escaped where PDF asks (backslash, parentheses, line ends and
// anything outside printable ASCII, as octal).
struct PdfLiteral {
    std::string_view bytes;
};

// Bytes as a hex string.
struct PdfHex {
    std::string_view bytes;
};

// The bytes of a PDF object or content stream under construction. Appending never fails; numbers
// are formatted without the locale.
class PdfBytes {
public:
    PdfBytes() = default;
    explicit PdfBytes(size_t reserve) { m_data.reserve(reserve); }

    const std::string& str() const { return m_data; }
    std::string& str() { return m_data; }
    size_t size() const { return m_data.size(); }
    bool empty() const { return m_data.empty(); }
    void clear() { m_data.clear(); }

    PdfBytes& operator<<(std::string_view raw) {
        m_data.append(raw);
        return *this;
    }
    PdfBytes& operator<<(const char* raw) { return *this << std::string_view(raw); }
    PdfBytes& operator<<(const std::string& raw) { return *this << std::string_view(raw); }
    PdfBytes& operator<<(char c) {
        m_data.push_back(c);
        return *this;
    }
    PdfBytes& operator<<(int32_t v) { return integer(v); }
    PdfBytes& operator<<(int64_t v) { return integer(v); }
    PdfBytes& operator<<(uint32_t v) { return integer(static_cast<int64_t>(v)); }
    PdfBytes& operator<<(uint64_t v) { return integer(static_cast<int64_t>(v)); }
    PdfBytes& operator<<(PdfRef r);
    PdfBytes& operator<<(PdfReal r);
    PdfBytes& operator<<(PdfName n);
    PdfBytes& operator<<(const PdfText& t);
    PdfBytes& operator<<(PdfLiteral l);
    PdfBytes& operator<<(PdfHex h);

    PdfBytes& integer(int64_t v);
    // A real with three decimals: coordinates in layout pixels and colours.
    PdfBytes& real(double v) { return *this << PdfReal{v, 3}; }
    // Two big-endian bytes as four hex digits: a glyph code of a two-byte encoding.
    PdfBytes& hex16(uint32_t v);

private:
    std::string m_data;
};

// A text string from UTF-8 (see PdfText).
PdfText pdfText(std::string_view utf8);

} // namespace quillstone
