/*
 * Turns a value of the splitting column into a file name and puts that name into output patterns.
 * burstName reads the value one UTF-8 sequence at a time, using sequenceLength, and replaces what
 * a path cannot hold with '_'. A value that was changed, holds a lower-case or multi-byte letter,
 * or is too long is cut short and gets the hash suffix of suffixOf. burstTarget then puts the name
 * in place of every {KEY}.
 */
#include "BurstName.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace quillstone::cli {

namespace {

// The length of the UTF-8 sequence starting at i, or 0 when it is not valid UTF-8 (overlong forms,
// surrogates and code points past U+10FFFF included).
size_t sequenceLength(const std::string& s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    size_t n = 0;
    uint32_t cp = 0;
    if (b < 0x80) return 1;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2, cp = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF)
        n = 3, cp = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4)
        n = 4, cp = b & 0x07;
    else
        return 0;
    // A lead byte whose sequence would run past the end is invalid, so a value cut inside a
    // character gets '_' for each byte left.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Builds the code point six bits per continuation byte: 0xC3 0xA9 gives (0x03 << 6) | 0x29
        // = 0xE9.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    // C1 control characters (U+0080..U+009F) are control characters too.
    if (cp >= 0x80 && cp <= 0x9F) return 0;
    return n;
}

// The suffix is nine characters: '~', then two letters a-p (high nibble first) for each of the
// first four bytes of the value's SHA-256; a byte 0x3A gives "dk".
std::string suffixOf(const std::string& value) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromRawData(value.data(), static_cast<qsizetype>(value.size())), QCryptographicHash::Sha256);
    std::string suffix = "~";
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<unsigned char>(digest[i]);
        suffix += static_cast<char>('a' + (b >> 4));
        suffix += static_cast<char>('a' + (b & 0x0F));
    }
    return suffix;
}

} // namespace

std::string burstName(const std::string& value) {
    std::string name;
    bool plain = true; // safe as it is, with no letter whose case another value could differ in
    for (size_t i = 0; i < value.size();) {
        const char c = value[i];
        const size_t n = sequenceLength(value, i);
        if (n == 0) {
            name += '_';
            plain = false;
            ++i;
            continue;
        }
        if (n > 1) {
            name.append(value, i, n);
            plain = false;
            i += n;
            continue;
        }
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        const bool separator = c == '/' || c == '\\';
        // A dot is replaced at the start and right after another dot, so no ".." and no leading
        // dot remain; in "../x" the second dot follows '_' and stays, giving "_._x".
        const bool badDot = c == '.' && (name.empty() || name.back() == '.');
        if (control || separator || badDot) {
            name += '_';
            plain = false;
        } else {
            if (c >= 'a' && c <= 'z') plain = false;
            name += c;
        }
        ++i;
    }
    if (name.empty()) {
        name += '_';
        plain = false;
    }
    if (plain && name.size() <= kMaxBurstName) return name;
    const std::string suffix = suffixOf(value);
    // The suffix takes 9 of the kMaxBurstName bytes, so at most 111 bytes of the name are kept
    // before it.
    size_t keep = std::min(name.size(), kMaxBurstName - suffix.size());
    // Cut at a character boundary.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
    return name + suffix;
}

bool hasKeyField(const std::string& pattern) { return pattern.find(kKeyField) != std::string::npos; }

// Copies the pattern, putting the name at each {KEY} from left to right. The search runs over the
// pattern only, so a name that itself holds {KEY} is not replaced again: "out/{KEY}.pdf" with
// INV-0042 gives "out/INV-0042.pdf".
std::string burstTarget(const std::string& pattern, const std::string& name) {
    std::string out;
    const std::string field = kKeyField;
    size_t from = 0;
    for (size_t at = pattern.find(field); at != std::string::npos; at = pattern.find(field, from)) {
        out.append(pattern, from, at - from);
        out += name;
        from = at + field.size();
    }
    out.append(pattern, from, std::string::npos);
    return out;
}

} // namespace quillstone::cli
