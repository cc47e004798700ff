/*
 * Formats PDF tokens into a byte buffer: integers through std::to_chars without the locale,
 * references, fixed-decimal reals, escaped names, and literal, hex and UTF-16 text strings. Each
 * operator appends its token to the buffer and returns the buffer, so tokens chain.
 */
#include "pdf/PdfSyntax.h"

#include <charconv>
#include <cmath>

namespace quillstone {

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Characters that end a name or a number, and those outside printable ASCII.
bool regularNameChar(unsigned char c) {
    // Regular characters are printable ASCII other than the delimiters and '#'; '#' starts an
    // escape, so it must be escaped itself.
    if (c < 0x21 || c > 0x7E) return false;
    switch (c) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
    case '/':
    case '%':
    case '#':
        return false;
    default:
        return true;
    }
}
} // namespace

PdfBytes& PdfBytes::integer(int64_t v) {
    // 24 bytes hold any int64_t, including the sign.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    m_data.append(buffer, result.ptr);
    return *this;
}

PdfBytes& PdfBytes::operator<<(PdfRef r) {
    integer(r.number);
    m_data.append(" 0 R");
    return *this;
}

PdfBytes& PdfBytes::operator<<(PdfReal r) {
    static constexpr int64_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // Decimals are clamped to 0..6 so that they can index kScale.
    const int decimals = r.decimals < 0 ? 0 : (r.decimals > 6 ? 6 : r.decimals);
    double v = r.value;
    // Nothing a page can show is this far out; a broken value must not make a broken file.
    if (!std::isfinite(v)) v = 0;
    if (v > 1e12) v = 1e12;
    if (v < -1e12) v = -1e12;
    // Example with decimals 3: 12.5 scales to 12500, giving whole 12 and part 500. Trailing zeros
    // are dropped to leave part 5 with 1 digit, so the output is "12.5". A value of -0.0004 rounds
    // to 0 and prints "0", not "-0".
    int64_t scaled = std::llround(v * static_cast<double>(kScale[decimals]));
    // The sign is written on its own so that whole and part are both non-negative.
    if (scaled < 0) {
        m_data.push_back('-');
        scaled = -scaled;
    }
    const int64_t whole = scaled / kScale[decimals];
    int64_t part = scaled % kScale[decimals];
    integer(whole);
    if (part == 0) return *this;
    int digits = decimals;
    while (part % 10 == 0) {
        part /= 10;
        --digits;
    }
    char buffer[8];
    // Digits are filled from the right, keeping leading zeros: 0.05 gives part 5 with 2 digits,
    // written "05", so the output is "0.05".
    for (int i = digits - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + part % 10);
        part /= 10;
    }
    m_data.push_back('.');
    m_data.append(buffer, static_cast<size_t>(digits));
    return *this;
}

PdfBytes& PdfBytes::operator<<(PdfName n) {
    m_data.push_back('/');
    for (const char ch : n.name) {
        const auto c = static_cast<unsigned char>(ch);
        if (regularNameChar(c)) {
            m_data.push_back(ch);
        } else if (c != 0) { // a name cannot hold a zero byte at all
            m_data.push_back('#');
            m_data.push_back(kHexDigits[c >> 4]);
            m_data.push_back(kHexDigits[c & 15]);
        }
    }
    return *this;
}

PdfBytes& PdfBytes::operator<<(const PdfText& t) {
    bool ascii = true;
    for (const QChar c : t.text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            ascii = false;
            break;
        }
    if (ascii) {
        // Every character is printable ASCII here, so the Latin-1 bytes are the same characters.
        const QByteArray latin = t.text.toLatin1();
        return *this << PdfLiteral{std::string_view(latin.constData(), static_cast<size_t>(latin.size()))};
    }
    m_data.append("<FEFF");
    // QChar values are UTF-16 code units, so a character beyond the BMP goes out as its surrogate
    // pair.
    for (const QChar c : t.text) hex16(c.unicode());
    m_data.push_back('>');
    return *this;
}

PdfBytes& PdfBytes::operator<<(PdfLiteral l) {
    m_data.push_back('(');
    for (const char ch : l.bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '(' || c == ')' || c == '\\') {
            m_data.push_back('\\');
            m_data.push_back(ch);
        } else if (c < 0x20 || c > 0x7E) {
            // Three octal digits: a newline, 0x0A, becomes \012.
            m_data.push_back('\\');
            m_data.push_back(static_cast<char>('0' + ((c >> 6) & 7)));
            m_data.push_back(static_cast<char>('0' + ((c >> 3) & 7)));
            m_data.push_back(static_cast<char>('0' + (c & 7)));
        } else {
            m_data.push_back(ch);
        }
    }
    m_data.push_back(')');
    return *this;
}

PdfBytes& PdfBytes::operator<<(PdfHex h) {
    m_data.push_back('<');
    for (const char ch : h.bytes) {
        const auto c = static_cast<unsigned char>(ch);
        m_data.push_back(kHexDigits[c >> 4]);
        m_data.push_back(kHexDigits[c & 15]);
    }
    m_data.push_back('>');
    return *this;
}

// Only the low 16 bits of v are written.
PdfBytes& PdfBytes::hex16(uint32_t v) {
    const char digits[4] = {kHexDigits[(v >> 12) & 15], kHexDigits[(v >> 8) & 15], kHexDigits[(v >> 4) & 15],
                            kHexDigits[v & 15]};
    m_data.append(digits, 4);
    return *this;
}

PdfText pdfText(std::string_view utf8) {
    return PdfText{QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))};
}

} // namespace quillstone
