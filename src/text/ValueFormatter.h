#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <quillstone/platform/Export.h>

namespace quillstone {

class ElementCollection;

/// A formatted value as a spreadsheet cell keeps it: a number or a date and time, with the
/// spreadsheet number format that shows it as the report does; or text.
struct QS_EXPORT TypedValue {
    enum class Kinds : int32_t { Text = 0, Number = 1, DateTime = 2 };
    Kinds Kind = Kinds::Text;
    // The number; for a date and time the days since 30 December 1899 with the time of day as
    // the fraction, as spreadsheets count.
    double Value = 0;
    // "#,##0.00", "0.0%", "dd.mm.yyyy", "\"$\"#,##0.00"; empty for text.
    std::string NumberFormat;
};

/// Formats caption values the way a locale writes them, for hosts' FormatNumber handlers. The
/// value is the caption text as the data gives it: a number with "." as decimal mark, or an ISO
/// date or time ("2026-12-13", "2026-12-13T14:05:00", "14:05"). What is not a number (or, for
/// dates and times, not an ISO date or time) comes back unchanged.
///
/// FORMATTYPE (the NumberFormat values) and CUSTOMFORMAT:
/// - 1 number: CUSTOMFORMAT is a spreadsheet number pattern ("#,##0.00", "0.0%", "#,##0 kg",
///   "0.000E+00", sections "pos;neg;zero"); empty (or without digit placeholders) "#,##0.00".
///   Digits, grouping, decimal mark, percent and minus signs are the locale's.
/// - 2 currency: empty: the locale's currency, its symbol, placement and decimals; a three-letter
///   ISO code ("EUR", "CHF") that currency placed the locale's way; a number pattern, where "¤"
///   stands for the locale's symbol; any other text is the symbol.
/// - 3 date, 4 time: CUSTOMFORMAT a date or time pattern ("dd.MM.yyyy", "d MMMM yyyy", "HH:mm",
///   "h:mm AP"; d, M, y, H, h, m, s, z, AP and 'quoted text'), with the locale's month and day
///   names; empty: the locale's short format.
/// - 99 custom: CUSTOMFORMAT decides: a date or time pattern formats ISO dates and times, a number
///   pattern numbers; empty: the number with up to 15 significant digits in the locale's marks.
/// Other types give the value unchanged. A CUSTOMFORMAT longer than kMaxPatternLength characters
/// (more than any real pattern, and what a spreadsheet format may hold) is not used: the value is
/// formatted as with an empty one, and the library says so in a note (qnote_PatternTooLong), once
/// per formatter.
///
/// A formatter is cheap to copy and may be used from several threads.
///
/// \code
/// ValueFormatter german("de_DE");
/// german.Format("1234.5", 1, "#,##0.00");       // "1.234,50"
/// german.Format("2026-12-13", 3, "d MMMM yyyy"); // "13 Dezember 2026"
/// \endcode
class QS_EXPORT ValueFormatter {
public:
    static constexpr size_t kMaxPatternLength = 255;

    // The locale named as "de_DE", "fr_CH", "ar_EG", "en_US" ("de-DE" and "de" also do); an empty
    // name takes the application's default locale (the system's unless the host changed it).
    explicit ValueFormatter(const std::string& LocaleName = std::string());

    // Formatting that does not depend on a locale or on the machine, kept for layouts without
    // "LOCALE" in hosts that always printed them this way: numbers (1) and currency (2) with two
    // decimals, "," grouping and "." decimal mark, currency as CUSTOMFORMAT, a blank and the
    // amount; custom (99) with as many decimals as CUSTOMFORMAT has characters after its ".";
    // dates and times unchanged.
    static ValueFormatter Neutral();

    // False when the name given is not a locale known here (such a formatter uses the neutral
    // "C" locale); true for the neutral formatter.
    bool IsKnownLocale() const;
    // "de_DE"; "" for the neutral formatter.
    std::string LocaleName() const;

    std::string Format(const std::string& Value, int32_t FormatType, const std::string& CustomFormat) const;
    // The same value for a writer of typed cells: Format() gives its text.
    TypedValue Typed(const std::string& Value, int32_t FormatType, const std::string& CustomFormat) const;

    // The "LOCALE" property of the layout's page element "MAINLAYOUT"; "" when it has none.
    static std::string LayoutLocale(const ElementCollection& Elements);
    // The formatter of a layout, by the one rule the program, the studio and
    // LayoutNumberFormatter() follow: the layout's "LOCALE" when it names a locale known here;
    // otherwise (no "LOCALE", or a name no locale answers to) Neutral(), so that a layout without
    // a locale prints the same on every machine.
    static ValueFormatter ForLayout(const ElementCollection& Elements);

private:
    struct Impl;
    explicit ValueFormatter(std::shared_ptr<const Impl> impl);
    std::shared_ptr<const Impl> m_impl;
};

/// A FormatNumber handler that a report document or the designer control holds
/// (SetNumberFormatter): the text to show for a caption value of the element ElementKey of
/// Layout, whose "FORMATTYPE" is FormatType (NumberFormat) and "CUSTOMFORMAT" CustomFormat.
using NumberFormatter =
    std::function<std::string(const ElementCollection& Layout, const std::string& Value, int32_t FormatType,
                              const std::string& ElementKey, const std::string& CustomFormat)>;

/// The library's formatter as a ready FormatNumber handler: each value formatted by
/// ValueFormatter::ForLayout(Layout), the layout's "LOCALE" or else the neutral formatting, as the
/// quillstone program and the studio print it. Each handler keeps the formatter of the last locale
/// it met.
///
///   designer.SetNumberFormatter(LayoutNumberFormatter());
QS_EXPORT NumberFormatter LayoutNumberFormatter();

} // namespace quillstone
