#include "BurstName.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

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
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

QByteArray sha256(const std::string& value) {
    return QCryptographicHash::hash(QByteArray::fromRawData(value.data(), static_cast<qsizetype>(value.size())),
                                    QCryptographicHash::Sha256);
}

std::string suffixOf(const std::string& value) {
    const QByteArray digest = sha256(value);
    std::string suffix = "~";
    for (int i = 0; i < 4; ++i) {
        const auto b = static_cast<unsigned char>(digest[i]);
        suffix += static_cast<char>('a' + (b >> 4));
        suffix += static_cast<char>('a' + (b & 0x0F));
    }
    return suffix;
}

// The value as a safe name, before any mark: the characters a safe name may hold, every other one
// "_". changed says whether the value had to be changed for that.
std::string safeName(const std::string& value, bool& changed) {
    changed = false;
    // A value longer than a name is cut, so marked: only its start is looked at.
    const size_t end = std::min(value.size(), kMaxBurstName + 4);
    if (end < value.size()) changed = true;
    std::string valid; // bytes that are not UTF-8 become "_"
    valid.reserve(end);
    for (size_t i = 0; i < end;) {
        const size_t n = sequenceLength(value, i);
        if (n == 0) {
            valid += '_';
            changed = true;
            ++i;
            continue;
        }
        valid.append(value, i, n);
        i += n;
    }
    const QString given = QString::fromUtf8(valid.data(), static_cast<qsizetype>(valid.size()));
    const QString text = given.normalized(QString::NormalizationForm_C);
    if (text != given) changed = true;
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const bool first = name.isEmpty(), last = i + units == text.size();
        const bool afterLetter = !first && (name.back().isLetterOrNumber() || name.back().isMark());
        bool keep = QChar::isLetter(c) || QChar::isDigit(c) || c == U'-' || c == U'_';
        keep = keep || (QChar::isMark(c) && afterLetter); // an accent or a vowel sign of a letter
        keep = keep || (c == U' ' && !first && !last);
        keep = keep || (c == U'.' && !first && !last && name.back() != u'.');
        if (keep)
            name.append(text.constData() + i, units);
        else
            name += u'_', changed = true;
        i += units;
    }
    std::string out = name.toStdString();
    if (out.empty()) out = "_", changed = true;
    if (out.size() > kMaxBurstName) changed = true;
    return out;
}

// What a disk that ignores letter case and Unicode normalisation makes of a name.
std::string foldedName(const std::string& name) {
    return QString::fromStdString(name)
        .normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

} // namespace

KeyDigest keyDigest(const std::string& value) {
    const QByteArray digest = sha256(value);
    KeyDigest d{};
    std::memcpy(d.data(), digest.constData(), d.size());
    return d;
}

KeyDigest foldedDigest(const std::string& text) { return keyDigest(foldedName(text)); }

std::string burstName(const std::string& value, bool meets) {
    bool changed = false;
    std::string name = safeName(value, changed);
    if (!changed && !meets) return name;
    const std::string suffix = suffixOf(value);
    size_t keep = std::min(name.size(), kMaxBurstName - suffix.size());
    // Cut at a character boundary.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    name.resize(keep);
    return name + suffix;
}

void BurstNames::add(const std::string& value) {
    bool changed = false;
    const std::string name = safeName(value, changed);
    if (changed) return; // marked anyway
    const KeyDigest folded = foldedDigest(name);
    const KeyDigest own = keyDigest(value);
    const auto [it, fresh] = m_firstByFolded.emplace(folded, own);
    if (!fresh && it->second != own) m_met.insert(folded);
}

std::string BurstNames::name(const std::string& value) const {
    bool changed = false;
    const std::string name = safeName(value, changed);
    return burstName(value, !changed && m_met.count(foldedDigest(name)) > 0);
}

bool hasKeyField(const std::string& pattern) { return pattern.find(kKeyField) != std::string::npos; }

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
