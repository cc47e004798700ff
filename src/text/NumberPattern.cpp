/*
 * Formats doubles with spreadsheet-style number patterns and writes such patterns back out. Parse
 * cuts a pattern into at most three sections, and parseSection reduces each to counts
 * (placeholders, zeros, blanks, commas, percents, exponent digits) plus literal prefix and suffix
 * text, with kPercentMark where a "%" stood. Format picks the section by sign and zero.
 * formatSection scales the value and rounds it with fixedDecimal on a decimal digit string, taken
 * from the written text when there is one and otherwise from 15 significant digits of the double.
 * It then pads the result and applies the locale's digits and marks.
 */
#include "text/NumberPattern.h"

#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace quillstone {

namespace {

// Stands for the locale's percent sign in the literal text of a section.
constexpr char16_t kPercentMark = 0xE000;

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'?'; }

// Splits at ";" outside quotes, escapes and brackets.
QStringList splitSections(const QString& pattern) {
    // A backslash outside quotes and brackets keeps the next character with it, and a ';' inside
    // quotes or brackets stays text, so 0;"a;b"0 gives the sections 0 and "a;b"0. Every piece is
    // returned, even those past the third.
    QStringList parts;
    QString current;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quoted && bracket == 0 && c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        }
        if (c == u'"' && bracket == 0) quoted = !quoted;
        if (!quoted && c == u'[') ++bracket;
        if (!quoted && c == u']' && bracket > 0) --bracket;
        if (!quoted && bracket == 0 && c == u';') {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current;
    return parts;
}

// "1234.5" with the digits, decimal mark, grouping of the locale; the integer part grouped when
// asked (the locale's own group sizes: 12,34,567 in India).
QString localeNumber(const QString& integerDigits, const QString& fraction, bool grouped, bool decimalMark,
                     const QLocale& locale) {
    // Example of the three-digit branch: "001234" is kept off the locale path by its leading zeros
    // and gives "001", a separator, then "234". The locale path takes at most 18 digits, which a
    // long long always holds.
    QString out;
    if (grouped && !integerDigits.isEmpty() && integerDigits.size() <= 18 && !integerDigits.startsWith(u'0')) {
        out = locale.toString(integerDigits.toLongLong());
    } else if (grouped && integerDigits.size() > 3) {
        // Leading zeros the pattern asks for, or more digits than a 64-bit integer: groups of three.
        const QString digits = localeDigits(integerDigits, locale);
        const qsizetype n = integerDigits.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) out += locale.groupSeparator();
            out += digits.mid(i, 1);
        }
    } else {
        out = localeDigits(integerDigits, locale);
    }
    if (decimalMark && !fraction.isEmpty()) out += locale.decimalPoint() + localeDigits(fraction, locale);
    return out;
}

} // namespace

// Runs of ordinary characters are quoted, the percent mark becomes a bare '%', a double quote
// becomes backslash-quote, and the listed symbols stay bare. Example: Total: followed by a space
// becomes "Total" in quotes, then a bare colon and space.
QString spreadsheetLiteral(const QString& literal) {
    QString out;
    QString run;
    auto flush = [&] {
        if (run.isEmpty()) return;
        out += u'"' + run + u'"';
        run.clear();
    };
    for (QChar c : literal) {
        if (c == QChar(kPercentMark)) {
            flush();
            out += u'%';
        } else if (c == u'"') {
            flush();
            out += QStringLiteral("\\\"");
        } else if (QStringLiteral(" $-+/():!^&'~{}<>=").contains(c)) {
            flush(); // marks spreadsheets show as they stand
            out += c;
        } else {
            run += c;
        }
    }
    flush();
    return out;
}

// Each ASCII digit is offset from the locale's zero digit. toUcs4 and fromUcs4 handle that digit
// even beyond 16 bits. When the zero digit is '0', the input is returned as it is.
QString localeDigits(const QString& asciiDigits, const QLocale& locale) {
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    if (zero.isEmpty() || zero.front() == u'0') return asciiDigits;
    QString out;
    out.reserve(asciiDigits.size());
    for (QChar c : asciiDigits) {
        if (c >= u'0' && c <= u'9') {
            const char32_t digit = zero.front() + (c.unicode() - u'0');
            out += QString::fromUcs4(&digit, 1);
        } else {
            out += c;
        }
    }
    return out;
}

// Example: 1234.5 prints as 1.23450000000000e+03, which gives Digits "123450000000000" (fifteen
// digits, trailing zeros kept) and IntegerDigits 3 + 1 = 4. The value is 0.Digits times
// 10^IntegerDigits. Zero and non-finite values keep the DecimalDigits defaults, apart from
// Negative.
DecimalDigits decimalDigits(double v) {
    DecimalDigits d;
    d.Negative = v < 0;
    v = std::fabs(v);
    if (v != 0 && std::isfinite(v)) {
        const QString e = QString::number(v, 'e', 14); // "d.dddddddddddddde+XX"
        const qsizetype mark = e.indexOf(u'e');
        d.Digits = e.left(mark).remove(u'.');
        d.IntegerDigits = e.mid(mark + 1).toInt() + 1;
    }
    return d;
}

// Reads an optional sign, digits with at most one '.', and an optional exponent, all after
// trimming whitespace; anything else left over makes the result false. Example: "0.0045" skips its
// zeros and lowers IntegerDigits for each one after the point, ending with Digits "45" and
// IntegerDigits -2. "1.5e3" gives "15" and 4.
bool decimalDigits(const std::string& text, DecimalDigits& out) {
    size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    DecimalDigits d;
    if (i < end && (text[i] == '-' || text[i] == '+')) d.Negative = text[i++] == '-';
    QString digits;
    int integerDigits = 0;
    bool point = false, any = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            // Leading zeros carry no digit.
            if (digits.isEmpty() && c == '0') {
                if (point) --integerDigits;
                continue;
            }
            digits += QLatin1Char(c);
            if (!point) ++integerDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    if (i < end) {
        if (text[i] != 'e' && text[i] != 'E') return false;
        // An exponent beyond what any double holds is not a number written here.
        long exponent = 0;
        size_t j = i + 1;
        bool minus = false;
        if (j < end && (text[j] == '-' || text[j] == '+')) minus = text[j++] == '-';
        if (j == end) return false;
        for (; j < end; ++j) {
            if (text[j] < '0' || text[j] > '9' || exponent > 100000) return false;
            exponent = exponent * 10 + (text[j] - '0');
        }
        if (exponent > 400) return false;
        integerDigits += static_cast<int>(minus ? -exponent : exponent);
    }
    while (digits.endsWith(u'0')) digits.chop(1);
    if (digits.isEmpty()) {
        d.Digits = QStringLiteral("0");
        d.IntegerDigits = 1;
    } else {
        d.Digits = digits;
        d.IntegerDigits = integerDigits;
    }
    out = d;
    return true;
}

QString fixedDecimal(double v, int decimals) { return fixedDecimal(decimalDigits(v), decimals); }

// Returns the magnitude only: value.Negative is never read, so callers add the sign.
QString fixedDecimal(const DecimalDigits& value, int decimals) {
    decimals = std::clamp(decimals, 0, 30);
    // Rounded on the digits the value is written with, half away from zero, as spreadsheets do:
    // 1.005 with two decimals is 1.01, although the double is a little less.
    QString digits = value.Digits;
    int integerDigits = value.IntegerDigits;
    const qsizetype keep = static_cast<qsizetype>(integerDigits) + decimals; // digits of `digits` that stay
    // Example: 0.0004 with 2 decimals has IntegerDigits -3, so keep is -1 and the result is 0.00.
    // For 0.005, keep is 0, so the first digit decides and the value rounds up to 0.01.
    if (keep < 0) {
        digits = QStringLiteral("0");
        integerDigits = 1;
    } else if (keep < digits.size()) {
        const bool up = digits[keep] >= u'5';
        digits.truncate(keep);
        // Carry example: 9.996 with 2 decimals is truncated to "999", the nines turn to zeros, a
        // '1' is prepended and IntegerDigits grows, giving 10.00.
        if (up) {
            qsizetype i = digits.size() - 1;
            for (; i >= 0 && digits[i] == u'9'; --i) digits[i] = u'0';
            if (i >= 0) {
                digits[i] = QChar(digits[i].unicode() + 1);
            } else {
                digits.prepend(u'1');
                ++integerDigits;
            }
        }
        if (digits.isEmpty()) digits = QStringLiteral("0"), integerDigits = 1;
    }
    // Place the decimal mark: zeros before the digits for small values, after them for large.
    if (integerDigits <= 0) {
        digits.prepend(QString(-integerDigits + 1, u'0'));
        integerDigits = 1;
    }
    // Large values get zeros after their digits. Text "1.2e20" with no decimals has Digits "12"
    // and IntegerDigits 21, which gives 12 followed by 19 zeros.
    if (digits.size() < integerDigits + decimals) digits += QString(integerDigits + decimals - digits.size(), u'0');
    QString out = digits.left(integerDigits);
    while (out.size() > 1 && out.startsWith(u'0')) out.remove(0, 1);
    if (decimals > 0) out += u'.' + digits.mid(integerDigits, decimals);
    return out;
}

QString localeFixed(double v, int decimals, bool grouped, const QLocale& locale) {
    return localeFixed(decimalDigits(v), decimals, grouped, locale);
}

// Rounds first, then hands the integer and fraction parts to localeNumber. A decimal mark is
// written only when the rounding produced a fraction.
QString localeFixed(const DecimalDigits& value, int decimals, bool grouped, const QLocale& locale) {
    const QString fixed = fixedDecimal(value, decimals);
    const qsizetype point = fixed.indexOf(u'.');
    return localeNumber(point < 0 ? fixed : fixed.left(point), point < 0 ? QString() : fixed.mid(point + 1), grouped,
                        point >= 0, locale);
}

// One pass, with a comma held pending. A comma followed by another integer placeholder makes the
// section grouped. Commas followed by '.', the exponent, literal text or the end each divide by
// 1000. Example: "#,##0,," is grouped with thousands 2, so 5000000 shows as 5.
NumberPattern::Section NumberPattern::parseSection(const QString& text, bool& hasDigits) {
    Section s;
    bool inNumber = false, inFraction = false;
    bool pendingComma = false; // a "," seen after a placeholder, not yet known to group or divide
    int commasAfterLast = 0;
    hasDigits = false;
    // Text after the first digit (also text between digits) follows the number.
    auto literal = [&](const QString& t) {
        inNumber = false;
        (hasDigits ? s.suffix : s.prefix) += t;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isPlaceholder(c)) {
            hasDigits = true;
            inNumber = true;
            if (pendingComma && !inFraction && !s.exponent) s.grouped = true;
            pendingComma = false;
            commasAfterLast = 0;
            if (s.exponent) {
                ++s.exponentDigits;
            } else if (inFraction) {
                ++s.fractionPlaces;
                if (c == u'0') ++s.fractionZeros;
            } else {
                ++s.integerPlaces;
                if (c == u'0')
                    ++s.integerZeros;
                else if (c == u'?')
                    ++s.integerBlanks;
            }
            continue;
        }
        // A ',' before any placeholder, or after literal text, is not inNumber and ends up as
        // literal text.
        if (c == u',' && inNumber && !s.exponent) {
            pendingComma = true;
            ++commasAfterLast;
            continue;
        }
        // "." is the decimal mark next to a digit placeholder, else text ("No. 0").
        const bool besideDigit = inNumber || (i + 1 < text.size() && isPlaceholder(text[i + 1]));
        if (c == u'.' && !inFraction && !s.exponent && besideDigit) {
            if (pendingComma) s.thousands += commasAfterLast;
            pendingComma = false;
            commasAfterLast = 0;
            inFraction = true;
            inNumber = true;
            s.decimalMark = true;
            continue;
        }
        // The exponent needs a sign and then a placeholder. "0.00E+00" sets exponent and
        // exponentPlus with two exponent digits, while "0E5" keeps E and 5 as text.
        if ((c == u'E' || c == u'e') && inNumber && !s.exponent && i + 1 < text.size() &&
            (text[i + 1] == u'+' || text[i + 1] == u'-') && i + 2 < text.size() && isPlaceholder(text[i + 2])) {
            if (pendingComma) s.thousands += commasAfterLast;
            pendingComma = false;
            commasAfterLast = 0;
            s.exponent = true;
            s.exponentPlus = text[i + 1] == u'+';
            ++i;
            continue;
        }
        // Anything else ends the digits: commas left over divide by 1000.
        if (pendingComma) {
            s.thousands += commasAfterLast;
            pendingComma = false;
            commasAfterLast = 0;
        }
        if (c == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            literal(text.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == u'\\' && i + 1 < text.size()) {
            literal(text.mid(++i, 1));
        } else if (c == u'_' && i + 1 < text.size()) {
            ++i;
            literal(QStringLiteral(" "));
        } else if (c == u'*' && i + 1 < text.size()) {
            ++i; // a fill character: nothing to fill in a caption
        } else if (c == u'[') {
            const qsizetype close = text.indexOf(u']', i + 1);
            const QString inside = text.mid(i + 1, (close < 0 ? text.size() : close) - i - 1);
            if (inside.startsWith(u'$')) literal(inside.mid(1).section(u'-', 0, 0)); // "[$€-407]": the symbol
            i = close < 0 ? text.size() : close;
        } else if (c == u'%') {
            // Each '%' multiplies the value by 100 in formatSection and leaves a mark where it
            // stands, so its place in the prefix or suffix is kept.
            ++s.percents;
            literal(QString(QChar(kPercentMark)));
        } else if (c == u'@') {
            // The text placeholder: a number has no text to put there.
        } else {
            literal(QString(c));
        }
    }
    // Commas still pending at the end of the section divide too, so "0," shows 1500 as 2.
    if (pendingComma) s.thousands += commasAfterLast;
    return s;
}

// Only the first section decides validity, so a pattern whose first section has no placeholder,
// such as "abc", formats every value as "". Sections after the third are ignored.
NumberPattern NumberPattern::Parse(const QString& pattern) {
    NumberPattern p;
    if (pattern.trimmed().compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) return General();
    const QStringList parts = splitSections(pattern);
    bool anyDigits = false;
    for (qsizetype i = 0; i < parts.size() && i < 3; ++i) {
        bool digits = false;
        p.m_sections.push_back(parseSection(parts[i], digits));
        if (i == 0) anyDigits = digits;
    }
    p.m_valid = anyDigits;
    return p;
}

// Has no sections. Format handles m_general before any section is indexed.
NumberPattern NumberPattern::General() {
    NumberPattern p;
    p.m_general = true;
    p.m_valid = true;
    return p;
}

// The parsed text supplies the digits, while value still picks the section. With "0;(0)", -5 goes
// to the second section as 5 without a minus and shows as (5); with one section only, it shows as
// -5.
QString NumberPattern::Format(double value, const QLocale& locale, const std::string* text) const {
    if (!m_valid || !std::isfinite(value)) return QString();
    DecimalDigits exact;
    const bool written = text && decimalDigits(*text, exact);
    if (m_general) {
        // The digits as written, or up to 15 significant ones, in the locale's marks and without
        // grouping.
        QLocale l = locale;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        if (!written) return l.toString(value, 'g', 15);
        // Example: the written text "0.0045" has two digits and IntegerDigits -2, so 4 decimals
        // are kept and it shows as 0.0045. "1200" keeps no decimals.
        const int decimals = std::max(0, static_cast<int>(exact.Digits.size()) - exact.IntegerDigits);
        const QString digits = localeFixed(exact, decimals, false, l);
        return exact.Negative && exact.Digits != QLatin1String("0") ? l.negativeSign() + digits : digits;
    }
    const DecimalDigits* digits = written ? &exact : nullptr;
    if (value == 0 && m_sections.size() >= 3) return formatSection(m_sections[2], 0, nullptr, false, locale);
    if (value < 0 && m_sections.size() >= 2) return formatSection(m_sections[1], -value, digits, false, locale);
    return formatSection(m_sections[0], std::fabs(value), digits, value < 0, locale);
}

QString NumberPattern::formatSection(const Section& s, double v, const DecimalDigits* exact, bool minus,
                                     const QLocale& locale) const {
    for (int i = 0; i < s.percents; ++i) v *= 100;
    for (int i = 0; i < s.thousands; ++i) v /= 1000;
    if (!std::isfinite(v)) return QString(); // a hundred "%" signs overflow any value
    // The digits as written move their decimal mark with "%" and ",".
    DecimalDigits shifted = exact ? *exact : decimalDigits(v);
    // Example: the text "0.125" under "0%" has IntegerDigits 0, shifted to 2 (12.5). That rounds
    // to "13", which shows as 13 with the locale's percent sign.
    if (exact) shifted.IntegerDigits += 2 * s.percents - 3 * s.thousands;

    QString integerDigits, fraction, exponentText;
    if (s.exponent) {
        // Engineering notation when the integer part has optional digits ("##0.0E+0"): the
        // exponent is a multiple of their count.
        int exponent = 0;
        // Example for "##0.0E+0": three integer places with one zero give step 3, so 12345, with
        // floor(log10) 4, is lowered to exponent 3 and shows as 12.3E+3. For "00.0E+0" step is 1,
        // and the exponent drops by one to leave two integer digits, which also gives 12.3E+3.
        if (v != 0) {
            exponent = static_cast<int>(std::floor(std::log10(v)));
            const int step = s.integerPlaces > std::max(1, s.integerZeros) ? s.integerPlaces : 1;
            if (step > 1)
                exponent = static_cast<int>(std::floor(exponent / static_cast<double>(step))) * step;
            else
                exponent -= std::max(1, s.integerZeros) - 1;
            v /= std::pow(10.0, exponent);
            // Rounding may carry into a new digit: 9.9996 with three decimals is 10.000.
            const double rounded = fixedDecimal(v, s.fractionPlaces).toDouble();
            if (step == 1 && rounded >= std::pow(10.0, std::max(1, s.integerZeros))) {
                v /= 10;
                ++exponent;
            }
        }
        const QString digits = QString::number(std::abs(exponent)).rightJustified(s.exponentDigits, u'0');
        exponentText = QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : (s.exponentPlus ? "+" : "")) +
                       localeDigits(digits, locale);
    }
    const QString fixed = s.exponent ? fixedDecimal(v, s.fractionPlaces) : fixedDecimal(shifted, s.fractionPlaces);
    const qsizetype point = fixed.indexOf(u'.');
    integerDigits = point < 0 ? fixed : fixed.left(point);
    // The trimming below stops at the required zeros: "0.0#" shows 1.5 as 1.50 cut to 1.5, and
    // shows 2 as 2.0.
    fraction = point < 0 ? QString() : fixed.mid(point + 1);
    // Optional decimals are dropped from the end.
    while (fraction.size() > s.fractionZeros && fraction.endsWith(u'0')) fraction.chop(1);
    // "#.00" shows 0.5 as ".50"; "0.00" as "0.50".
    if (integerDigits == QLatin1String("0") && s.integerZeros == 0 && s.integerBlanks == 0) integerDigits.clear();
    if (integerDigits.size() < s.integerZeros) integerDigits = integerDigits.rightJustified(s.integerZeros, u'0');
    QString blanks;
    if (integerDigits.size() < s.integerZeros + s.integerBlanks)
        blanks.fill(u' ', s.integerZeros + s.integerBlanks - integerDigits.size());
    // A value that rounds to zero shows no minus sign.
    auto allZero = [](const QString& digits) {
        for (QChar c : digits)
            if (c != u'0') return false;
        return true;
    };
    // Example: -0.004 under "0.00" rounds to 0.00 and shows no minus.
    const bool zero = allZero(integerDigits) && allZero(fraction);
    QString number =
        blanks + localeNumber(integerDigits, fraction, s.grouped, s.decimalMark && !fraction.isEmpty(), locale);
    // A "0.##" section shows 3 as 3 with no mark: the optional decimals vanish, and fractionPlaces
    // is not 0.
    if (s.decimalMark && fraction.isEmpty() && s.fractionPlaces == 0)
        number += locale.decimalPoint(); // "0." as written
    number += exponentText;
    QString text = s.prefix + number + s.suffix;
    text.replace(QChar(kPercentMark), locale.percent());
    // The minus goes before the prefix, so "$0" shows -5 as -$5.
    if (minus && !zero) text.prepend(locale.negativeSign());
    return text;
}

// Placeholders are rewritten in the order '#', '?', '0', whatever order they had. Grouping pads
// with '#' to four characters and puts one comma before the last three, so "#,0" becomes "#,##0".
// Every exponent placeholder becomes '0'.
QString NumberPattern::spreadsheetSection(const Section& s) {
    QString digits = QString(s.integerPlaces - s.integerZeros - s.integerBlanks, u'#') +
                     QString(s.integerBlanks, u'?') + QString(s.integerZeros, u'0');
    if (s.grouped) {
        while (digits.size() < 4) digits.prepend(u'#');
        digits.insert(digits.size() - 3, u',');
    }
    digits += QString(s.thousands, u',');
    if (s.decimalMark)
        digits += u'.' + QString(s.fractionZeros, u'0') + QString(s.fractionPlaces - s.fractionZeros, u'#');
    if (s.exponent)
        digits += QStringLiteral("E") + (s.exponentPlus ? u'+' : u'-') + QString(std::max(1, s.exponentDigits), u'0');
    return spreadsheetLiteral(s.prefix) + digits + spreadsheetLiteral(s.suffix);
}

std::string NumberPattern::SpreadsheetFormat() const {
    if (m_general) return "General";
    if (!m_valid) return std::string();
    QStringList parts;
    for (const Section& s : m_sections) parts << spreadsheetSection(s);
    return parts.join(u';').toStdString();
}

} // namespace quillstone
