#include "text/ValueFormatter.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/ElementCollection.h"
#include "model/Vocabulary.h"
#include "platform/LibraryText.h"
#include "platform/MessageHook.h"
#include "platform/Numbers.h"
#include "text/NumberPattern.h"

namespace quillstone {

namespace {

// The FORMATTYPE values (the public NumberFormat enumeration of the control).
constexpr int32_t kNumber = 1, kCurrency = 2, kDate = 3, kTime = 4, kCustom = 99;

constexpr char16_t kCurrencySign = 0x00A4; // "¤" in a currency pattern
const QString kDefaultNumberPattern = QStringLiteral("#,##0.00");

std::optional<double> numberOf(const std::string& value) {
    double v = 0;
    if (!parseNumber(value, v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

// ---- currency ----

struct Currency {
    Currency() = default;
    Currency(QString s, int d) : symbol(std::move(s)), digits(d) {}
    QString symbol;
    int digits = 2;
    QString placement; // "¤#" or "# ¤": where the locale puts the symbol and the amount
};

// Decimals of a locale's own currency, read from how the locale writes one unit of it.
int currencyDigits(const QLocale& locale) {
    const QString one = locale.toCurrencyString(1.0, QStringLiteral("X"));
    const qsizetype point = one.indexOf(locale.decimalPoint());
    if (point < 0) return 0;
    int digits = 0;
    for (qsizetype i = point + locale.decimalPoint().size(); i < one.size() && one[i].isDigit(); ++i) ++digits;
    return digits;
}

// Every locale's currency: which symbols each ISO code is written with, in which language.
struct CurrencyEntry {
    QString code, symbol;
    QLocale::Language language;
    int digits;
};
const std::vector<CurrencyEntry>& currencyTable() {
    static const std::vector<CurrencyEntry> table = [] {
        std::vector<CurrencyEntry> t;
        for (const QLocale& l :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString code = l.currencySymbol(QLocale::CurrencyIsoCode);
            if (code.isEmpty()) continue;
            t.push_back({code, l.currencySymbol(QLocale::CurrencySymbol), l.language(), currencyDigits(l)});
        }
        return t;
    }();
    return table;
}

// The symbol for an ISO code in this locale: the locale's own for its own currency; else the one
// the locale's language uses for it; else the one most used for it that no other currency shares;
// else the code itself.
Currency currencyFor(const QString& code, const QLocale& locale) {
    const QString own = locale.currencySymbol(QLocale::CurrencySymbol);
    if (locale.currencySymbol(QLocale::CurrencyIsoCode) == code) return {own, currencyDigits(locale)};
    const auto& table = currencyTable();
    std::optional<int> digits;
    for (const CurrencyEntry& e : table)
        if (e.code == code) {
            digits = e.digits;
            break;
        }
    if (!digits) return {code, currencyDigits(locale)}; // not a currency any locale uses
    for (const CurrencyEntry& e : table)
        if (e.code == code && e.language == locale.language() && !e.symbol.isEmpty() && e.symbol != own)
            return {e.symbol, *digits};
    std::map<QString, int> uses;
    for (const CurrencyEntry& e : table)
        if (e.code == code && !e.symbol.isEmpty()) ++uses[e.symbol];
    QString best;
    int bestUses = 0;
    for (const auto& [symbol, count] : uses) {
        bool shared = symbol == own;
        for (const CurrencyEntry& e : table)
            if (e.symbol == symbol && e.code != code) shared = true;
        if (!shared && count > bestUses) best = symbol, bestUses = count;
    }
    return {best.isEmpty() ? code : best, *digits};
}

// Where the locale puts the symbol: "¤#" or "# ¤" with the blanks it uses ("#" is the amount).
QString currencyTemplate(const QLocale& locale) {
    QString t = locale.toCurrencyString(1234.0, QString(QChar(kCurrencySign)), 0);
    t.replace(locale.toString(1234.0, 'f', 0), QStringLiteral("#"));
    if (!t.contains(u'#') || !t.contains(QChar(kCurrencySign))) return QStringLiteral("# ¤");
    return t;
}

// A symbol of letters is kept apart from the digits ("CHF 12.50", not "CHF12.50"); the sign
// "¤" stays in the template.
QString placeSymbol(QString templ, const QString& symbol) {
    const qsizetype sign = templ.indexOf(QChar(kCurrencySign)), amount = templ.indexOf(u'#');
    if (!symbol.isEmpty() && sign + 1 == amount && symbol.back().isLetter()) templ.insert(amount, QChar(0x00A0));
    if (!symbol.isEmpty() && amount + 1 == sign && symbol.front().isLetter()) templ.insert(sign, QChar(0x00A0));
    return templ;
}

bool isIsoCode(const QString& text) {
    if (text.size() != 3) return false;
    for (QChar c : text)
        if (c < u'A' || c > u'Z') return false;
    return true;
}

// ---- dates and times ----

struct IsoValue {
    QDate date; // invalid for a time alone
    QTime time; // invalid for a date alone
};

std::optional<IsoValue> isoValueOf(const std::string& value) {
    const QString text = QString::fromStdString(value).trimmed();
    if (text.size() == 10) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid()) return IsoValue{d, QTime()};
    }
    if (text.size() > 10 && (text[10] == u'T' || text[10] == u' ')) {
        QString iso = text;
        iso[10] = u'T';
        const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
        // The wall time as written: an offset is not converted to this machine's time zone.
        if (dt.isValid()) return IsoValue{dt.date(), dt.time()};
    }
    if (text.size() >= 5 && text.size() <= 12 && text[2] == u':') {
        const QTime t = QTime::fromString(text, Qt::ISODateWithMs);
        if (t.isValid()) return IsoValue{QDate(), t};
    }
    return std::nullopt;
}

// True when the pattern holds date or time letters outside quotes and no digit placeholders.
bool isDateTimePattern(const QString& pattern) {
    bool quoted = false, letters = false;
    for (QChar c : pattern) {
        if (c == u'\'') quoted = !quoted;
        if (quoted) continue;
        if (c == u'0' || c == u'#' || c == u'?') return false;
        if (QStringLiteral("dMyHhmsz").contains(c)) letters = true;
    }
    return letters;
}

bool hasDateLetters(const QString& pattern) {
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && (c == u'd' || c == u'M' || c == u'y')) return true;
    }
    return false;
}

bool hasTimeLetters(const QString& pattern) {
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'\'') quoted = !quoted;
        if (!quoted && (c == u'H' || c == u'h' || c == u'm' || c == u's')) return true;
    }
    return false;
}

// A date and time pattern in a spreadsheet's syntax: months and minutes are both "m" there and
// the spreadsheet tells them apart by their neighbours; AP becomes AM/PM.
std::string spreadsheetDateFormat(const QString& pattern) {
    QString out, literal;
    auto flush = [&] {
        if (literal.isEmpty()) return;
        out += u'"' + literal + u'"';
        literal.clear();
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        if (c == u'\'') {
            if (run >= 2) { // '' is one quote
                literal += QString((run / 2), u'\'');
                i += run - run % 2;
                continue;
            }
            const qsizetype close = pattern.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            literal += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        QString token;
        switch (c.unicode()) {
        case u'd':
            token = QString(std::min<qsizetype>(run, 4), u'd');
            break;
        case u'M':
            token = QString(std::min<qsizetype>(run, 4), u'm');
            break;
        case u'y':
            token = run == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case u'H':
        case u'h':
            token = QString(std::min<qsizetype>(run, 2), u'h');
            break;
        case u'm':
            token = QString(std::min<qsizetype>(run, 2), u'm');
            break;
        case u's':
            token = QString(std::min<qsizetype>(run, 2), u's');
            break;
        case u'z':
            token = QString(run >= 3 ? 3 : 1, u'0');
            break;
        case u'A':
        case u'a':
            token = QStringLiteral("AM/PM");
            if (i + run < pattern.size() && (pattern[i + run] == u'P' || pattern[i + run] == u'p')) ++run;
            break;
        case u't':
            break; // time zones are not shown in a cell
        default:
            if (c.isLetter()) {
                literal += pattern.mid(i, run);
            } else {
                flush();
                // Marks that spreadsheets read as themselves stay; others are escaped.
                const bool plain = QStringLiteral(" -/:.,()+").contains(c);
                for (qsizetype k = 0; k < run; ++k) out += plain ? QString(c) : QStringLiteral("\\") + c;
            }
            i += run;
            continue;
        }
        flush();
        out += token;
        i += run;
    }
    flush();
    return out.toStdString();
}

double spreadsheetDays(const IsoValue& v) {
    double days = v.date.isValid() ? static_cast<double>(QDate(1899, 12, 30).daysTo(v.date)) : 0.0;
    if (v.time.isValid()) days += v.time.msecsSinceStartOfDay() / 86400000.0;
    return days;
}

} // namespace

struct ValueFormatter::Impl {
    QLocale locale;
    bool neutral = false;
    bool known = true;

    // A report formats the same few patterns and currencies for every row: each is worked out
    // once.
    NumberPattern pattern(const QString& text) const {
        const std::lock_guard<std::mutex> lock(mutex);
        auto found = patterns.find(text);
        if (found != patterns.end()) return found->second;
        if (patterns.size() > 256) patterns.clear();
        return patterns.emplace(text, NumberPattern::Parse(text)).first->second;
    }
    // The symbol, its decimals and where it goes for a CUSTOMFORMAT of currency that is not a
    // pattern: empty (the locale's own), an ISO code, or a symbol.
    Currency currency(const QString& custom) const {
        const std::lock_guard<std::mutex> lock(mutex);
        auto found = currencies.find(custom);
        if (found != currencies.end()) return found->second;
        Currency c;
        if (custom.isEmpty())
            c = {locale.currencySymbol(QLocale::CurrencySymbol), currencyDigits(locale)};
        else if (isIsoCode(custom))
            c = currencyFor(custom, locale);
        else
            c = {custom, currencyDigits(locale)};
        c.placement = placeSymbol(currencyTemplate(locale), c.symbol);
        if (currencies.size() > 256) currencies.clear();
        return currencies.emplace(custom, c).first->second;
    }
    // A pattern past the length any real one has is not used (its parsing and formatting would
    // cost time and memory with its length); the first one is noted.
    bool usable(const std::string& custom) const {
        if (QString::fromStdString(custom).size() <= static_cast<qsizetype>(kMaxPatternLength)) return true;
        if (!notedLongPattern.exchange(true))
            showNote({qnote_PatternTooLong, std::string(),
                      libraryText("ValueFormatter", "a format pattern of %1 characters is longer than the %2 a "
                                                    "pattern may have: it is not used, and values are formatted "
                                                    "as without it")
                          .arg(std::to_string(QString::fromStdString(custom).size()))
                          .arg(std::to_string(kMaxPatternLength))});
        return false;
    }
    mutable std::atomic<bool> notedLongPattern{false};
    mutable std::mutex mutex;
    mutable std::unordered_map<QString, NumberPattern> patterns;
    mutable std::unordered_map<QString, Currency> currencies;
};

ValueFormatter::ValueFormatter(std::shared_ptr<const Impl> impl) : m_impl(std::move(impl)) {}

ValueFormatter::ValueFormatter(const std::string& LocaleName) {
    auto impl = std::make_shared<Impl>();
    if (LocaleName.empty()) {
        impl->locale = QLocale();
    } else {
        impl->locale = QLocale(QString::fromStdString(LocaleName).replace(u'-', u'_'));
        impl->known = impl->locale.language() != QLocale::C || LocaleName == "C";
    }
    m_impl = std::move(impl);
}

ValueFormatter ValueFormatter::Neutral() {
    static const std::shared_ptr<const Impl> neutral = [] {
        auto impl = std::make_shared<Impl>();
        impl->locale = QLocale(QLocale::English, QLocale::UnitedStates);
        impl->neutral = true;
        return impl;
    }();
    return ValueFormatter(neutral);
}

bool ValueFormatter::IsKnownLocale() const { return m_impl->known; }

std::string ValueFormatter::LocaleName() const {
    return m_impl->neutral ? std::string() : m_impl->locale.name().toStdString();
}

std::string ValueFormatter::LayoutLocale(const ElementCollection& Elements) {
    auto page = Elements.Item(kMainLayout);
    return page ? page->GetProperty("LOCALE") : std::string();
}

ValueFormatter ValueFormatter::ForLayout(const ElementCollection& Elements) {
    const std::string locale = LayoutLocale(Elements);
    if (locale.empty()) return Neutral();
    ValueFormatter named(locale);
    return named.IsKnownLocale() ? named : Neutral();
}

NumberFormatter LayoutNumberFormatter() {
    // The formatter is made again only when the layout's locale changes, not for every value.
    struct Kept {
        bool made = false;
        std::string locale;
        ValueFormatter formatter = ValueFormatter::Neutral();
    };
    return [kept = Kept()](const ElementCollection& Layout, const std::string& Value, int32_t FormatType,
                           const std::string&, const std::string& CustomFormat) mutable {
        const std::string locale = ValueFormatter::LayoutLocale(Layout);
        if (!kept.made || locale != kept.locale) {
            kept.formatter = ValueFormatter::ForLayout(Layout);
            kept.locale = locale;
            kept.made = true;
        }
        return kept.formatter.Format(Value, FormatType, CustomFormat);
    };
}

namespace {

// The neutral formatting: the program's fixed output for layouts without a locale.
std::string neutralFormat(const QLocale& en, const std::string& value, int32_t type, const std::string& custom) {
    const auto v = numberOf(value);
    DecimalDigits digits;
    if (!v || (type != kNumber && type != kCurrency && type != kCustom) || !decimalDigits(value, digits)) return value;
    int decimals = 2;
    if (type == kCustom) {
        const auto dot = custom.find('.');
        decimals = dot == std::string::npos ? 0 : static_cast<int>(custom.size() - dot - 1);
    }
    // Rounded on the digits as written, half away from zero as every locale's formatting is; a value
    // that rounds to zero has no sign.
    const QString rounded = fixedDecimal(digits, decimals);
    const bool zero = rounded.count(u'0') + rounded.count(u'.') == rounded.size();
    std::string text = digits.Negative && !zero ? "-" : "";
    text += localeFixed(digits, decimals, true, en).toStdString();
    if (type == kCurrency && !custom.empty()) text = custom + " " + text;
    return text;
}

std::string neutralNumberFormat(int32_t type, const std::string& custom) {
    int decimals = 2;
    if (type == kCustom) {
        const auto dot = custom.find('.');
        decimals = dot == std::string::npos ? 0 : static_cast<int>(custom.size() - dot - 1);
    }
    std::string format = "#,##0";
    if (decimals > 0) format += "." + std::string(static_cast<size_t>(decimals), '0');
    if (type == kCurrency && !custom.empty())
        format = spreadsheetLiteral(QString::fromStdString(custom) + u' ').toStdString() + format;
    return format;
}

struct CurrencyText {
    QString text;
    std::string spreadsheet;
};

// pattern: CUSTOMFORMAT parsed as a number pattern; c: the currency it names otherwise.
CurrencyText currencyText(double v, const std::string& value, const QString& custom, const NumberPattern& pattern,
                          const Currency& c, const QLocale& locale) {
    if (!custom.isEmpty() && pattern.IsValid()) {
        const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
        const QString text = pattern.Format(v, locale, &value);
        if (text.isNull()) return {};
        return {
            QString(text).replace(QChar(kCurrencySign), symbol),
            QString::fromStdString(pattern.SpreadsheetFormat()).replace(QChar(kCurrencySign), symbol).toStdString()};
    }
    const QString& templ = c.placement;
    const qsizetype amount = templ.indexOf(u'#');
    const QString before = templ.left(amount).replace(QChar(kCurrencySign), c.symbol);
    const QString after = templ.mid(amount + 1).replace(QChar(kCurrencySign), c.symbol);
    DecimalDigits written = decimalDigits(v);
    decimalDigits(value, written); // every digit as written
    QString text = before + localeFixed(written, c.digits, true, locale) + after;
    if (v < 0 && fixedDecimal(written, c.digits).toDouble() != 0) text.prepend(locale.negativeSign());
    QString digits = QStringLiteral("#,##0");
    if (c.digits > 0) digits += u'.' + QString(c.digits, u'0');
    const QString format = spreadsheetLiteral(before) + digits + spreadsheetLiteral(after);
    return {text, format.toStdString()};
}

// The locale's short date format with the year in four digits: a year of two digits cannot tell
// 1999 from 2099.
QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The pattern for a date or time value: the one given, else the locale's short format of the kind.
QString dateTimePattern(const QString& custom, int32_t type, const QLocale& locale, const IsoValue& v) {
    if (!custom.isEmpty()) return custom;
    if (type == kTime) return locale.timeFormat(QLocale::ShortFormat);
    if (type == kDate) return shortDateFormat(locale);
    return v.date.isValid() ? shortDateFormat(locale) : locale.timeFormat(QLocale::ShortFormat);
}

// Whether the value is of the kind the type (and for custom, the pattern) formats.
bool fitsDateTime(int32_t type, const QString& custom, const IsoValue& v) {
    if (type == kDate) return v.date.isValid();
    if (type == kTime) return v.time.isValid();
    // A custom pattern needs what it shows: a date for day letters, a time for hour letters.
    if (hasDateLetters(custom) && !v.date.isValid()) return false;
    if (hasTimeLetters(custom) && !v.time.isValid() && !v.date.isValid()) return false;
    return true;
}

QString formatDateTime(const IsoValue& v, const QString& pattern, const QLocale& locale) {
    if (v.date.isValid()) return locale.toString(QDateTime(v.date, v.time.isValid() ? v.time : QTime(0, 0)), pattern);
    return locale.toString(v.time, pattern);
}

} // namespace

std::string ValueFormatter::Format(const std::string& Value, int32_t FormatType,
                                   const std::string& CustomFormat) const {
    const QLocale& locale = m_impl->locale;
    if (m_impl->neutral) return neutralFormat(locale, Value, FormatType, CustomFormat);
    if (CustomFormat.size() > kMaxPatternLength && !m_impl->usable(CustomFormat))
        return Format(Value, FormatType, std::string());
    const QString custom = QString::fromStdString(CustomFormat);
    switch (FormatType) {
    case kNumber: {
        const auto v = numberOf(Value);
        if (!v) return Value;
        NumberPattern p = m_impl->pattern(custom.isEmpty() ? kDefaultNumberPattern : custom);
        if (!p.IsValid()) p = m_impl->pattern(kDefaultNumberPattern);
        const QString text = p.Format(*v, locale, &Value);
        return text.isNull() ? Value : text.toStdString();
    }
    case kCurrency: {
        const auto v = numberOf(Value);
        if (!v) return Value;
        const QString text =
            currencyText(*v, Value, custom, m_impl->pattern(custom), m_impl->currency(custom), locale).text;
        return text.isNull() ? Value : text.toStdString();
    }
    case kDate:
    case kTime: {
        const auto v = isoValueOf(Value);
        if (!v || !fitsDateTime(FormatType, custom, *v)) return Value;
        return formatDateTime(*v, dateTimePattern(custom, FormatType, locale, *v), locale).toStdString();
    }
    case kCustom: {
        if (isDateTimePattern(custom)) {
            const auto v = isoValueOf(Value);
            if (!v || !fitsDateTime(FormatType, custom, *v)) return Value;
            return formatDateTime(*v, custom, locale).toStdString();
        }
        const auto v = numberOf(Value);
        if (!v) return Value;
        const NumberPattern p = custom.isEmpty() ? NumberPattern::General() : m_impl->pattern(custom);
        const QString text = (p.IsValid() ? p : NumberPattern::General()).Format(*v, locale, &Value);
        return text.isNull() ? Value : text.toStdString();
    }
    default:
        return Value;
    }
}

TypedValue ValueFormatter::Typed(const std::string& Value, int32_t FormatType, const std::string& CustomFormat) const {
    TypedValue t;
    const QLocale& locale = m_impl->locale;
    if (!m_impl->neutral && CustomFormat.size() > kMaxPatternLength && !m_impl->usable(CustomFormat))
        return Typed(Value, FormatType, std::string());
    const QString custom = QString::fromStdString(CustomFormat);
    if (m_impl->neutral) {
        const auto v = numberOf(Value);
        if (v && (FormatType == kNumber || FormatType == kCurrency || FormatType == kCustom))
            t = {TypedValue::Kinds::Number, *v, neutralNumberFormat(FormatType, CustomFormat)};
        return t;
    }
    const bool dateType =
        FormatType == kDate || FormatType == kTime || (FormatType == kCustom && isDateTimePattern(custom));
    if (dateType) {
        const auto v = isoValueOf(Value);
        if (v && fitsDateTime(FormatType, custom, *v))
            t = {TypedValue::Kinds::DateTime, spreadsheetDays(*v),
                 spreadsheetDateFormat(dateTimePattern(custom, FormatType, locale, *v))};
        return t;
    }
    const auto v = numberOf(Value);
    if (!v) return t;
    switch (FormatType) {
    case kNumber: {
        NumberPattern p = m_impl->pattern(custom.isEmpty() ? kDefaultNumberPattern : custom);
        if (!p.IsValid()) p = m_impl->pattern(kDefaultNumberPattern);
        t = {TypedValue::Kinds::Number, *v, p.SpreadsheetFormat()};
        break;
    }
    case kCurrency:
        t = {TypedValue::Kinds::Number, *v,
             currencyText(*v, Value, custom, m_impl->pattern(custom), m_impl->currency(custom), locale).spreadsheet};
        break;
    case kCustom: {
        const NumberPattern p = custom.isEmpty() ? NumberPattern::General() : m_impl->pattern(custom);
        t = {TypedValue::Kinds::Number, *v, (p.IsValid() ? p : NumberPattern::General()).SpreadsheetFormat()};
        break;
    }
    default:
        break;
    }
    return t;
}

} // namespace quillstone
