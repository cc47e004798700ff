/*
 * Makes a text printable on one line by walking it one UTF-8 sequence or stray byte at a time,
 * each counting as one shown character. sequenceAt accepts only well-formed sequences. shownText
 * escapes whatever sequenceAt rejects and every control character, copies the rest, and stops at
 * maxCharacters with an ellipsis.
 */
#include "platform/ShownText.h"

namespace quillstone {

namespace {

void appendHex(std::string& out, unsigned value) {
    static const char* const digits = "0123456789abcdef";
    out += "\\x";
    out += digits[(value >> 4) & 15];
    out += digits[value & 15];
}

// The length of the valid UTF-8 sequence at i, or 0.
size_t sequenceAt(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t length = c < 0x80                 ? 1
                    : c >= 0xC2 && c <= 0xDF ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    if (length == 0 || i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    const auto b1 = static_cast<unsigned char>(length > 1 ? s[i + 1] : 0);
    // These second-byte limits reject overlong three- and four-byte forms, the surrogate range and
    // code points above U+10FFFF.
    if ((c == 0xE0 && b1 < 0xA0) || (c == 0xED && b1 > 0x9F) || (c == 0xF0 && b1 < 0x90) || (c == 0xF4 && b1 > 0x8F))
        return 0;
    return length;
}

} // namespace

std::string shownText(const std::string& text, size_t maxCharacters) {
    std::string out;
    size_t shown = 0;
    for (size_t i = 0; i < text.size();) {
        // Reached only while bytes remain, so "abcd" with a limit of 2 gives "ab…", but a text of
        // exactly maxCharacters gets no ellipsis.
        if (shown == maxCharacters) {
            out += "\xE2\x80\xA6"; // …
            break;
        }
        ++shown;
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = sequenceAt(text, i);
        if (length == 0) {
            appendHex(out, c); // not UTF-8
            ++i;
        } else if (c == '\n') {
            out += "\\n", ++i;
        } else if (c == '\r') {
            out += "\\r", ++i;
        } else if (c == '\t') {
            out += "\\t", ++i;
        } else if (c < 0x20 || c == 0x7F) {
            appendHex(out, c), ++i;
        } else if (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // U+0080 to U+009F: the 8-bit controls, CSI among them, act on a terminal too.
            out += "\\u00";
            out += "0123456789abcdef"[(static_cast<unsigned char>(text[i + 1]) >> 4) & 15];
            out += "0123456789abcdef"[static_cast<unsigned char>(text[i + 1]) & 15];
            i += 2;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

} // namespace quillstone
