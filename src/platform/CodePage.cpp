/*
 * Converts between the library's UTF-8 text and byte strings, using Windows-1252 where possible,
 * and changes letter case for ASCII and Latin-1. Bytes below 0x80 and from 0xA0 to 0xFF stand for
 * the code point with the same number, while 0x80 to 0x9F go through kHigh. Encoding gives back
 * the input unchanged when it is not UTF-8 or a character has no byte. Decoding keeps valid UTF-8
 * that has a multi-byte sequence. Case changes only touch the second byte of a two-byte 0xC3
 * sequence, so lengths and byte positions stay the same.
 */
#include "platform/CodePage.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Utf8.h"

namespace quillstone {
namespace {

// Windows-1252 bytes 0x80..0x9F. The five unassigned bytes map to the C1 control with the
// same number so that every byte survives a round trip.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t byteToChar(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80];
    return b;
}

int charToByte(char32_t c) {
    // Only characters outside the identity ranges need the table search, e.g. U+20AC gives 0x80
    // and U+0081 gives back 0x81.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

bool isPlainAscii(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

} // namespace

std::string toCodePageBytes(const std::string& text) {
    // ASCII is the same in both encodings, so it is returned without decoding.
    if (isPlainAscii(text)) return text;
    std::vector<char32_t> cps;
    bool multi = false;
    if (!decodeUtf8(text, cps, multi)) return text; // not UTF-8: already bytes
    std::string out;
    out.reserve(cps.size());
    for (char32_t cp : cps) {
        const int b = charToByte(cp);
        if (b < 0) return text; // something outside the code page: keep UTF-8
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string fromCodePageBytes(const std::string& bytes) {
    if (isPlainAscii(bytes)) return bytes;
    std::vector<char32_t> cps;
    bool multi = false;
    // Bytes that decode as UTF-8 with a multi-byte sequence are kept; anything else, such as a
    // lone 0xE9, is read byte by byte through the code page.
    if (decodeUtf8(bytes, cps, multi) && multi) return bytes;
    std::string out;
    // Each high byte becomes two or three UTF-8 bytes, so this reserve is only a size hint.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char c : bytes) appendUtf8(out, byteToChar(static_cast<unsigned char>(c)));
    return out;
}

std::string textToFileBytes(const std::string& text) {
    std::string bytes = toCodePageBytes(text);
    // For example "Ã©" encodes to bytes C3 A9, which read back as "é" instead of the original, so
    // the UTF-8 text is stored.
    if (bytes != text && fromCodePageBytes(bytes) != text) return text;
    return bytes;
}

bool fitsCodePage(const std::string& text) {
    if (isPlainAscii(text)) return true;
    std::vector<char32_t> cps;
    bool multi = false;
    // Text that is not valid UTF-8 counts as not fitting.
    if (!decodeUtf8(text, cps, multi)) return false;
    for (char32_t cp : cps)
        if (charToByte(cp) < 0) return false;
    return true;
}

std::string foldCase(const std::string& text) { return toLowerText(text); }

std::string toLowerText(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            // U+00C0..U+00DE except U+00D7 (multiplication sign)
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            // Skips the continuation byte so it is never tested as a letter or lead byte.
            ++i;
        }
    }
    return out;
}

std::string toUpperText(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            // U+00E0..U+00FE except U+00F7 (division sign)
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return out;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // Case changes never alter the byte count, so unequal sizes cannot match; an exact match skips
    // building the lowered copies.
    return a == b || toLowerText(a) == toLowerText(b);
}

} // namespace quillstone
