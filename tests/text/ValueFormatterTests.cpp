// The formatter hosts call from their FormatNumber handler: locale × format type × pattern ×
// value → text, the neutral formatting the program keeps for layouts without a locale, and the
// typed values a spreadsheet writer takes.
#include <gtest/gtest.h>

#include "model/ElementCollection.h"
#include "text/ValueFormatter.h"

using namespace quillstone;

namespace {

// Qt's locale data writes some blanks as no-break spaces.
const std::string nbsp = "\u00A0", narrowNbsp = "\u202F";

// One row of a formatting table; each test loops over an array of these and compares Format's
// output with expected.
struct Case {
    // Printed by the failing EXPECT_EQ through operator<<, so a failure names the row instead of
    // only its index.
    const char* why;
    const char* locale;
    // 1 number, 2 currency, 3 date, 4 time, 99 custom; 0, 5 and any other value leave the text as
    // it came.
    int32_t type;
    const char* pattern;
    const char* value;
    // A std::string rather than const char*, so rows can join nbsp and narrowNbsp with + where the
    // locale's data puts no-break blanks.
    std::string expected;
};

} // namespace

// Each row builds its own formatter from the row's locale, so a locale's marks cannot leak into
// the next row.
TEST(ValueFormatter, FormatsEveryKindInTheLocale) {
    // Passing rows follow the same rules: text that does not parse fully as a number or an ISO
    // date comes back unchanged, as "n/a", "12 pcs" and "2026-13-45" show. Rounding is half away
    // from zero on the decimal text: 1.005 gives 1.01, not the 1.00 that rounding the nearest
    // double would give. A trailing comma in the pattern divides by 1000, so 1234567 becomes
    // 1234.567 and then 1,235K. A % multiplies by 100, so 0.256 becomes 25.6.
    const Case cases[] = {
        // Numbers: one pattern, the locale's marks.
        {"German marks", "de_DE", 1, "#,##0.00", "1234567.891", "1.234.567,89"},
        {"US marks", "en_US", 1, "#,##0.00", "1234567.891", "1,234,567.89"},
        {"Swiss French groups with its own narrow blank", "fr_CH", 1, "#,##0.00", "1234567.891",
         "1" + narrowNbsp + "234" + narrowNbsp + "567,89"},
        {"Egyptian Arabic digits and marks", "ar_EG", 1, "#,##0.00", "1234567.891", "١٬٢٣٤٬٥٦٧٫٨٩"},
        {"Indian grouping of lakhs", "hi_IN", 1, "#,##0.00", "1234567.891", "12,34,567.89"},
        {"no pattern: grouped with two decimals", "de_DE", 1, "", "1234567.891", "1.234.567,89"},
        {"a pattern without digits falls back to the default", "en_US", 1, "kg", "12.5", "12.50"},
        {"percent multiplies", "en_US", 1, "0.0%", "0.256", "25.6%"},
        {"percent in German", "de_DE", 1, "0.0%", "0.256", "25,6%"},
        {"unit after the number", "de_DE", 1, "#,##0 kg", "1234.5", "1.235 kg"},
        {"quoted unit", "en_US", 1, "#,##0.0\" m²\"", "1234.56", "1,234.6 m²"},
        {"scientific", "en_US", 1, "0.000E+00", "1234567.891", "1.235E+06"},
        {"scientific, small, German mark", "de_DE", 1, "0.00E+00", "0.000123", "1,23E-04"},
        {"scientific carry into a new digit", "en_US", 1, "0.00E+00", "9.999", "1.00E+01"},
        {"minus sign of the locale", "en_US", 1, "#,##0.00", "-1234.5", "-1,234.50"},
        {"Swedish minus and blank", "sv_SE", 1, "#,##0.00", "-1234.5",
         "\u2212"
         "1" +
             nbsp + "234,50"},
        {"negative section", "en_US", 1, "#,##0.00;(#,##0.00)", "-1234.5", "(1,234.50)"},
        {"zero section", "en_US", 1, "0.00;-0.00;\"nil\"", "0", "nil"},
        {"rounds to zero without a minus", "en_US", 1, "0.00", "-0.001", "0.00"},
        {"half away from zero on the written digits", "en_US", 1, "0.00", "1.005", "1.01"},
        {"optional decimals", "en_US", 1, "0.##", "2.5", "2.5"},
        {"no integer digit", "en_US", 1, "#.00", "0.5", ".50"},
        {"thousands scaling", "en_US", 1, "#,##0,\"K\"", "1234567", "1,235K"},
        {"leading zeros", "en_US", 1, "00000", "42", "00042"},
        {"currency in a bracket code", "de_DE", 1, "[$€-407] #,##0.00", "12.5", "€ 12,50"},
        {"not a number passes", "de_DE", 1, "#,##0.00", "n/a", "n/a"},
        {"a value the pattern overflows passes", "en_US", 1, "0%%%%%", "1e300", "1e300"},
        {"a number with text after it passes", "en_US", 1, "#,##0", "12 pcs", "12 pcs"},
        // Currency: the locale's symbol, placement and decimals, or an ISO code.
        {"euro after the amount", "de_DE", 2, "", "1234567.891", "1.234.567,89" + nbsp + "€"},
        {"dollar before it", "en_US", 2, "USD", "1234567.891", "$1,234,567.89"},
        {"own currency without a code", "en_US", 2, "", "1234567.891", "$1,234,567.89"},
        {"Swiss francs", "fr_CH", 2, "", "1234.5", "1" + narrowNbsp + "234,50" + nbsp + "CHF"},
        {"francs in Germany", "de_DE", 2, "CHF", "1234.5", "1.234,50" + nbsp + "CHF"},
        {"euro in the US", "en_US", 2, "EUR", "1234.5", "€1,234.50"},
        {"yen have no decimals", "ja_JP", 2, "", "1234.5", "￥1,235"},
        {"yen keep none elsewhere; their sign is shared", "en_US", 2, "JPY", "1234.5", "JPY" + nbsp + "1,235"},
        {"US dollars in Germany are told apart", "de_DE", 2, "USD", "12.5", "12,50" + nbsp + "US$"},
        {"negative amount", "en_US", 2, "", "-5", "-$5.00"},
        {"any other text is the symbol", "en_US", 2, "kr", "12.5", "kr" + nbsp + "12.50"},
        {"a currency pattern with the locale's sign", "de_DE", 2, "#,##0.00 ¤", "12.5", "12,50 €"},
        {"currency of text passes", "de_DE", 2, "EUR", "free", "free"},
        // Dates and times from ISO values, with the locale's names.
        {"French month name", "fr_FR", 3, "d MMMM yyyy", "2026-12-13", "13 décembre 2026"},
        {"German numeric date", "de_DE", 3, "dd.MM.yyyy", "2026-12-13", "13.12.2026"},
        {"German day name", "de_DE", 3, "dddd, d. MMMM yyyy", "2026-12-13", "Sonntag, 13. Dezember 2026"},
        {"Arabic month and digits", "ar_EG", 3, "d MMMM yyyy", "2026-12-13", "١٣ ديسمبر ٢٠٢٦"},
        {"short German date, its year in four digits", "de_DE", 3, "", "2026-12-13", "13.12.2026"},
        {"short US date, its year in four digits", "en_US", 3, "", "2026-12-13", "12/13/2026"},
        {"date of a date and time", "de_DE", 3, "dd.MM.yyyy", "2026-12-13T14:05:00", "13.12.2026"},
        {"date and time with a blank", "de_DE", 3, "dd.MM.yyyy HH:mm", "2026-12-13 14:05", "13.12.2026 14:05"},
        {"an offset is not converted", "de_DE", 3, "HH:mm", "2026-12-13T23:30:00+05:00", "23:30"},
        {"not a date passes", "de_DE", 3, "dd.MM.yyyy", "tomorrow", "tomorrow"},
        {"an impossible date passes", "de_DE", 3, "dd.MM.yyyy", "2026-13-45", "2026-13-45"},
        {"a time alone is no date", "de_DE", 3, "", "14:05", "14:05"},
        {"time pattern", "de_DE", 4, "HH:mm", "14:05", "14:05"},
        {"short US time", "en_US", 4, "", "14:05:00", "2:05 PM"},
        {"twelve-hour pattern", "en_US", 4, "h:mm AP", "2026-12-13T14:05:00", "2:05 PM"},
        {"a date alone is no time", "de_DE", 4, "", "2026-12-13", "2026-12-13"},
        // Custom: the pattern decides.
        {"custom number pattern", "de_DE", 99, "#,##0.00", "1234.5", "1.234,50"},
        {"custom date pattern", "de_DE", 99, "dd.MM.yyyy", "2026-12-13", "13.12.2026"},
        {"custom without a pattern", "de_DE", 99, "", "1234.5", "1234,5"},
        {"custom date pattern on a number", "de_DE", 99, "dd.MM.yyyy", "1234.5", "1234.5"},
        // Other types leave the text alone.
        {"type 0", "de_DE", 0, "#,##0.00", "1234.5", "1234.5"},
        {"unknown type", "de_DE", 5, "#,##0.00", "1234.5", "1234.5"},
    };
    for (const Case& c : cases) {
        // Takes a locale name such as "de_DE"; the LocaleNames test shows it also accepts "de-DE"
        // and a bare "de".
        const ValueFormatter f(c.locale);
        // Checked per row because an unknown name falls back to the C locale, which does not
        // group; a mistyped locale would fail here rather than surface as a puzzling mismatch
        // below.
        EXPECT_TRUE(f.IsKnownLocale()) << c.locale;
        EXPECT_EQ(f.Format(c.value, c.type, c.pattern), c.expected) << c.why;
    }
}

// Layouts without a locale print in the program as they always did, on any machine.
TEST(ValueFormatter, NeutralKeepsTheFixedFormatting) {
    // With no locale the pattern is read only to count decimals for custom rows: "0.000" keeps
    // three, "#,##0" keeps none, so 1234.5 rounds to 1,235. Number rows ignore it, so "0.0%" on
    // 0.256 gives 0.26 and no percent. Currency text, when given, goes before the amount with a
    // plain blank. Dates pass through as written.
    const Case cases[] = {
        {"two decimals, grouped", "", 1, "", "1234567.891", "1,234,567.89"},
        {"the pattern is not read for numbers", "", 1, "0.0%", "0.256", "0.26"},
        {"currency text before the amount", "", 2, "EUR", "1234.5", "EUR 1,234.50"},
        {"currency without text", "", 2, "", "1234.5", "1,234.50"},
        {"custom: decimals after the point", "", 99, "0.000", "1234567.891", "1,234,567.891"},
        {"custom without a point", "", 99, "#,##0", "1234.5", "1,235"},
        {"dates unchanged", "", 3, "dd.MM.yyyy", "2026-12-13", "2026-12-13"},
        {"text unchanged", "", 1, "", "abc", "abc"},
    };
    // The one shared formatter is enough here because neutral output does not depend on the
    // machine's locale.
    const ValueFormatter f = ValueFormatter::Neutral();
    // Neutral reports an empty locale name, which is what LayoutLocale returns for a layout
    // without LOCALE.
    EXPECT_EQ(f.LocaleName(), "");
    for (const Case& c : cases) EXPECT_EQ(f.Format(c.value, c.type, c.pattern), c.expected) << c.why;
}

// With a locale and without, a value rounds the same way: half away from zero on the digits as
// written, never to a negative zero, keeping every digit the data wrote; a year shows whole.
TEST(ValueFormatter, ValuesAsWrittenWithAndWithoutALocale) {
    // Rows mix neutral ("" locale) and real locales so both paths are held to one rounding rule.
    // Twenty-digit values and nineteen decimals go past what a double carries exactly, so these
    // rows would fail if the value were converted to double before rounding. -0.004 rounds to zero
    // and shows no minus, while -0.005 rounds away from zero to -0.01 and keeps it.
    const Case cases[] = {
        {"1.005 rounds up without a locale", "", 1, "", "1.005", "1.01"},
        {"and with one", "de_DE", 1, "", "1.005", "1,01"},
        {"custom decimals round up too", "", 99, "0.00", "2.675", "2.68"},
        {"no negative zero without a locale", "", 1, "", "-0.004", "0.00"},
        {"nor in currency", "", 2, "EUR", "-0.004", "EUR 0.00"},
        {"nor with a locale's currency", "en_US", 2, "", "-0.004", "$0.00"},
        {"a negative value keeps its sign", "", 1, "", "-0.005", "-0.01"},
        {"twenty digits without a locale", "", 1, "", "12345678901234567890", "12,345,678,901,234,567,890.00"},
        {"twenty digits with one", "de_DE", 1, "#,##0.00", "12345678901234567890", "12.345.678.901.234.567.890,00"},
        {"twenty digits in currency", "en_US", 2, "", "12345678901234567890", "$12,345,678,901,234,567,890.00"},
        {"twenty digits as written", "de_DE", 99, "", "-12345678901234567890.5", "-12345678901234567890,5"},
        {"decimals beyond fifteen digits", "en_US", 1, "0.0000000000000000000", "0.1234567890123456789",
         "0.1234567890123456789"},
        {"percent of every digit", "en_US", 1, "0.0000000000000000%", "0.123456789012345678", "12.3456789012345678%"},
        {"an exponent moves the mark", "en_US", 1, "#,##0.00", "1.5e3", "1,500.00"},
        {"the last day of 1999", "de_DE", 3, "", "1999-12-31", "31.12.1999"},
        {"the last day of 9999", "de_DE", 3, "", "9999-12-31", "31.12.9999"},
    };
    for (const Case& c : cases) {
        // An empty locale string, found by its first character being the terminator, selects
        // Neutral(); any other string goes to the locale constructor.
        const ValueFormatter f = *c.locale ? ValueFormatter(c.locale) : ValueFormatter::Neutral();
        EXPECT_EQ(f.Format(c.value, c.type, c.pattern), c.expected) << c.why;
    }
}

TEST(ValueFormatter, LocaleNames) {
    // Hyphen and underscore forms give the same canonical name.
    EXPECT_EQ(ValueFormatter("de-DE").LocaleName(), "de_DE");
    // A language alone is expanded to a full locale name.
    EXPECT_EQ(ValueFormatter("de").LocaleName(), "de_DE");
    // A name the locale data does not know still constructs a formatter; IsKnownLocale reports the
    // miss.
    const ValueFormatter unknown("xx_YY");
    EXPECT_FALSE(unknown.IsKnownLocale());
    EXPECT_EQ(unknown.Format("1234.5", 1, ""), "1234.50"); // the C locale, which does not group

    // A fresh collection has no MAINLAYOUT element, so there is no LOCALE to read.
    ElementCollection layout;
    EXPECT_EQ(ValueFormatter::LayoutLocale(layout), "");
    // LayoutLocale reads the LOCALE property of the element added under the name MAINLAYOUT.
    layout.Add("MAINLAYOUT")->SetProperty("LOCALE", "fr_CH");
    EXPECT_EQ(ValueFormatter::LayoutLocale(layout), "fr_CH");
}

// One rule for every formatter in sight: the layout's locale when it is one, else the neutral
// formatting; the ready handler follows it and keeps up when the layout's locale changes.
TEST(ValueFormatter, TheLayoutRuleAndTheReadyHandler) {
    // The expected text for one layout, checked through both ForLayout and the handler so the two
    // cannot drift apart.
    struct Rule {
        const char* why;
        const char* locale; // nullptr: the layout has no LOCALE
        std::string expected;
    } rules[] = {{"no locale: neutral, the same on every machine", nullptr, "EUR 81.18"},
                 {"an empty locale is none", "", "EUR 81.18"},
                 {"a locale no one answers to: neutral", "xx_YY", "EUR 81.18"},
                 {"German", "de_DE", "81,18" + nbsp + "€"},
                 {"US English", "en_US", "€81.18"}};
    // One handler is reused across every rule's fresh layout, so it must read the locale on each
    // call; a locale captured on the first call would break the later rows.
    NumberFormatter handler = LayoutNumberFormatter();
    for (const Rule& r : rules) {
        ElementCollection layout;
        auto page = layout.Add("MAINLAYOUT");
        // The first rule leaves LOCALE unset, which differs from setting it to the empty string in
        // the second rule; both must come out neutral.
        if (r.locale) page->SetProperty("LOCALE", r.locale);
        // 81.175119760479 rounds to 81.18 in every rule; only placement, mark and symbol change.
        // The unknown xx_YY goes neutral here, while the bare constructor in LocaleNames fell back
        // to the C locale.
        EXPECT_EQ(ValueFormatter::ForLayout(layout).Format("81.175119760479", 2, "EUR"), r.expected) << r.why;
        EXPECT_EQ(handler(layout, "81.175119760479", 2, "Total", "EUR"), r.expected) << r.why;
    }
    // A collection with no MAINLAYOUT element at all, unlike the rows above, where the element
    // exists but may lack LOCALE.
    ElementCollection none;
    // Neutral formatting is chosen here, and neutral returns ISO dates unchanged, so the pattern
    // is not applied.
    EXPECT_EQ(handler(none, "2026-12-13", 3, "Day", "d MMMM yyyy"), "2026-12-13") << "neutral keeps dates";
}

// What a spreadsheet writer keeps: the number or date itself and the format that shows it.
TEST(ValueFormatter, TypedValuesForSpreadsheets) {
    // The expected value a spreadsheet cell takes: its kind, its numeric value and the format code
    // written with it.
    struct Typed {
        const char* why;
        const char* locale; // "" for neutral
        int32_t type;
        const char* pattern;
        const char* value;
        TypedValue::Kinds kind;
        // For DateTime kinds this is a day count with the time of day as its fraction: 18:00 adds
        // 0.75 and 06:00 alone is 0.25.
        double number;
        // The format in the spreadsheet's own syntax. Qt-style MM, dd, HH and AP become mm, dd, hh
        // and AM/PM. Literal text such as a unit, a currency sign or a single-quoted word is
        // wrapped in double quotes. The locale's short date is spelled out as a concrete pattern.
        const char* format;
    };
    // Text rows carry number 0 and an empty format. Neutral dates stay Text, matching Neutral
    // leaving dates unformatted above. Neutral currency puts the quoted code before the amount, as
    // Format does with a blank.
    const Typed cases[] = {
        {"number pattern as written", "de_DE", 1, "#,##0.00", "1234.5", TypedValue::Kinds::Number, 1234.5, "#,##0.00"},
        {"default number pattern", "de_DE", 1, "", "2", TypedValue::Kinds::Number, 2, "#,##0.00"},
        {"units are quoted", "en_US", 1, "#,##0 kg", "3", TypedValue::Kinds::Number, 3, "#,##0 \"kg\""},
        {"percent and sections", "en_US", 1, "0.0%;(0.0%)", "0.5", TypedValue::Kinds::Number, 0.5, "0.0%;(0.0%)"},
        {"scientific", "en_US", 1, "0.000E+00", "7", TypedValue::Kinds::Number, 7, "0.000E+00"},
        {"currency before", "en_US", 2, "USD", "7", TypedValue::Kinds::Number, 7, "$#,##0.00"},
        {"currency after", "de_DE", 2, "", "7", TypedValue::Kinds::Number, 7, "#,##0.00\"\u00A0€\""},
        {"currency without decimals", "ja_JP", 2, "", "7", TypedValue::Kinds::Number, 7, "\"￥\"#,##0"},
        {"a currency pattern with the locale's sign", "de_DE", 2, "#,##0.00 ¤", "7", TypedValue::Kinds::Number, 7,
         "#,##0.00 \"€\""},
        {"date", "de_DE", 3, "dd.MM.yyyy", "2026-12-13", TypedValue::Kinds::DateTime, 46369, "dd.mm.yyyy"},
        {"month names", "fr_FR", 3, "d MMMM yyyy", "2026-12-13", TypedValue::Kinds::DateTime, 46369, "d mmmm yyyy"},
        {"date and time", "de_DE", 3, "dd.MM.yyyy HH:mm", "2026-12-13T18:00:00", TypedValue::Kinds::DateTime, 46369.75,
         "dd.mm.yyyy hh:mm"},
        {"time with AM/PM", "en_US", 4, "h:mm AP", "06:00", TypedValue::Kinds::DateTime, 0.25, "h:mm AM/PM"},
        {"quoted text in a date", "de_DE", 3, "d. MMMM 'um' HH:mm", "2026-12-13T18:00:00", TypedValue::Kinds::DateTime,
         46369.75, "d. mmmm \"um\" hh:mm"},
        {"locale's short date", "de_DE", 3, "", "2026-12-13", TypedValue::Kinds::DateTime, 46369, "dd.mm.yyyy"},
        {"text stays text", "de_DE", 1, "#,##0", "n/a", TypedValue::Kinds::Text, 0, ""},
        {"type 0 is text", "de_DE", 0, "", "5", TypedValue::Kinds::Text, 0, ""},
        {"neutral number", "", 1, "", "5", TypedValue::Kinds::Number, 5, "#,##0.00"},
        {"neutral currency", "", 2, "EUR", "5", TypedValue::Kinds::Number, 5, "\"EUR\" #,##0.00"},
        {"neutral custom", "", 99, "0.0", "5", TypedValue::Kinds::Number, 5, "#,##0.0"},
        {"neutral dates stay text", "", 3, "", "2026-12-13", TypedValue::Kinds::Text, 0, ""},
    };
    for (const Typed& c : cases) {
        const ValueFormatter f = *c.locale ? ValueFormatter(c.locale) : ValueFormatter::Neutral();
        // Typed takes the same three inputs as Format, so each row is also a Format call that
        // yields a cell instead of a string.
        const TypedValue t = f.Typed(c.value, c.type, c.pattern);
        EXPECT_EQ(t.Kind, c.kind) << c.why;
        // A tolerance of a few units in the last place, enough for fractional day values such as
        // 46369.75 and exact for the whole numbers; Text rows expect 0.
        EXPECT_DOUBLE_EQ(t.Value, c.number) << c.why;
        // Compared as a string, so a difference in quoting or spacing in the format code fails the
        // row.
        EXPECT_EQ(t.NumberFormat, c.format) << c.why;
    }
}
