#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quillstone {

// The library's one reading and writing of UTF-8: the code page of layout texts and file names,
// and the data readers, which take text files as UTF-8 and refuse anything else rather than show
// it garbled.

inline void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the sequence a lead byte starts; 0 for bytes that cannot lead one.
inline int utf8SequenceLength(int lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// True when the bytes (lead byte and continuation bytes 0x80-0xBF) encode one character in its
// shortest form, outside the surrogate range and at most U+10FFFF.
inline bool validUtf8Sequence(const char* bytes, int length) {
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = length > 1 ? static_cast<unsigned char>(bytes[1]) : 0;
    if (length == 3) {
        if (b0 == 0xE0 && b1 < 0xA0) return false; // overlong
        if (b0 == 0xED && b1 > 0x9F) return false; // surrogate
    } else if (length == 4) {
        if (b0 == 0xF0 && b1 < 0x90) return false; // overlong
        if (b0 == 0xF4 && b1 > 0x8F) return false; // beyond U+10FFFF
    }
    return length >= 1;
}

inline bool isValidUtf8(const std::string& text) {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int length = utf8SequenceLength(c);
        if (length == 0 || i + static_cast<size_t>(length) > n) return false;
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if (b < 0x80 || b > 0xBF) return false;
        }
        if (!validUtf8Sequence(text.data() + i, length)) return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

// The characters of UTF-8 text; false on any malformed sequence (overlong forms, surrogates,
// values beyond U+10FFFF). multi tells whether a sequence of more than one byte occurred.
inline bool decodeUtf8(const std::string& text, std::vector<char32_t>& out, bool& multi) {
    multi = false;
    out.clear();
    out.reserve(text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        const int length = utf8SequenceLength(c);
        if (length == 0 || i + static_cast<size_t>(length) > n) return false;
        char32_t code = c & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if (b < 0x80 || b > 0xBF) return false;
            code = (code << 6) | (b & 0x3F);
        }
        if (!validUtf8Sequence(text.data() + i, length)) return false;
        out.push_back(code);
        multi = true;
        i += static_cast<size_t>(length);
    }
    return true;
}

// The length of the well-formed sequence at i, or 0 when the bytes there are not one.
inline size_t utf8SequenceAt(const std::string& text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    const int length = utf8SequenceLength(c);
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if (b < 0x80 || b > 0xBF) return 0;
    }
    return validUtf8Sequence(text.data() + i, length) ? static_cast<size_t>(length) : 0;
}

// The text with every byte that starts no well-formed sequence replaced by U+FFFD; repaired says
// whether any was.
inline std::string repairedUtf8(const std::string& text, bool& repaired) {
    repaired = false;
    if (isValidUtf8(text)) return text;
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8SequenceAt(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            repaired = true;
            ++i;
            continue;
        }
        out.append(text, i, n);
        i += n;
    }
    return out;
}

// Text an XML 1.0 document can hold: UTF-8 repaired as above, and the characters XML does not
// allow at all (the C0 controls but tab, line feed and carriage return; U+FFFE, U+FFFF) left out.
// changed says whether anything was.
inline std::string xmlCharacters(const std::string& text, bool* changed = nullptr) {
    bool repaired = false;
    const std::string valid = repairedUtf8(text, repaired);
    std::string out;
    out.reserve(valid.size());
    bool dropped = false;
    for (size_t i = 0; i < valid.size();) {
        const auto c = static_cast<unsigned char>(valid[i]);
        const size_t n = utf8SequenceAt(valid, i);
        const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
        const bool nonCharacter = n == 3 && c == 0xEF && static_cast<unsigned char>(valid[i + 1]) == 0xBF &&
                                  static_cast<unsigned char>(valid[i + 2]) >= 0xBE;
        if (control || nonCharacter)
            dropped = true;
        else
            out.append(valid, i, n);
        i += n;
    }
    if (changed) *changed = repaired || dropped;
    return out;
}

} // namespace quillstone
