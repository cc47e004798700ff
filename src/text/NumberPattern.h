#pragma once
#include <QLocale>
#include <QString>
#include <string>
#include <vector>

namespace quillstone {

// The digits of a value without its sign, and how many of them come before the decimal mark:
// 12.5 is "125" with 2, 0.05 is "5" with -1.
struct DecimalDigits {
    QString Digits = QStringLiteral("0");
    int IntegerDigits = 1;
    bool Negative = false;
};

// A number pattern as spreadsheet users write it: "#,##0.00", "0.0%", "#,##0 kg", "0.000E+00",
// "$#,##0.00;(#,##0.00)". Up to three sections (positive; negative; zero). In a section, "0" is
// a digit always shown, "#" a digit shown when needed, "?" a digit shown as a blank when not
// needed; "," between digits groups the integer part, "," after the last digit divides by 1000;
// "." starts the decimals; "%" multiplies by 100; "E+00"/"E-00" writes an exponent. Text in
// double quotes, a character after "\", and any other character stand for themselves; "_x" is a
// blank, "*x" and "[...]" (colours, conditions) are left out, "[$€-407]" stands for "€". Literal
// text goes before or after the number, in the order written.
// The pattern is parsed once; formatting uses the locale's digits, decimal mark, grouping and
// percent and minus signs, so that one pattern serves every locale.
class NumberPattern {
public:
    // An empty or digit-less pattern is not valid (IsValid() false).
    static NumberPattern Parse(const QString& pattern);
    // "General": the number with up to 15 significant digits, no grouping.
    static NumberPattern General();

    bool IsValid() const { return m_valid; }
    // A null text when the value cannot be written (not finite, or overflowing on the way). With
    // the value's text (a number as the data wrote it), every digit of it is kept, beyond the 15
    // significant digits of the double.
    QString Format(double value, const QLocale& locale, const std::string* text = nullptr) const;
    // The pattern in a spreadsheet's own syntax: literal text quoted, colours and conditions left
    // out. "General" for the general pattern.
    std::string SpreadsheetFormat() const;

private:
    struct Section {
        QString prefix, suffix;    // literal text before and after the digits (percent signs marked)
        int integerZeros = 0;      // "0" placeholders before the decimal mark
        int integerBlanks = 0;     // "?" placeholders before the decimal mark (beyond the zeros)
        int integerPlaces = 0;     // every placeholder before the decimal mark
        bool grouped = false;      // "," between integer placeholders
        int thousands = 0;         // "," after the last placeholder: divide by 1000 each
        int fractionZeros = 0;     // "0" after the decimal mark
        int fractionPlaces = 0;    // every placeholder after the decimal mark
        bool decimalMark = false;  // the pattern writes a decimal mark
        int percents = 0;          // "%" in the section: times 100 each
        bool exponent = false;     // "E+0": scientific notation
        bool exponentPlus = false; // "E+" writes "+" for positive exponents
        int exponentDigits = 0;
    };
    static Section parseSection(const QString& text, bool& hasDigits);
    QString formatSection(const Section& s, double value, const DecimalDigits* exact, bool minus,
                          const QLocale& locale) const;
    static QString spreadsheetSection(const Section& s);

    std::vector<Section> m_sections;
    bool m_valid = false;
    bool m_general = false;
};

// The 15 significant digits a double is written with.
DecimalDigits decimalDigits(double value);
// Every digit of a number written as text ("-1234.5", "1.5e3", " 7 "); false when it is not one.
bool decimalDigits(const std::string& text, DecimalDigits& out);

// A non-negative value with this many decimals, "." as mark, rounded half away from zero on the
// value's 15 significant digits: 1.005 gives "1.01".
QString fixedDecimal(double value, int decimals);
QString fixedDecimal(const DecimalDigits& value, int decimals);
// The same in the locale's digits and decimal mark, grouped the locale's way when asked.
QString localeFixed(double value, int decimals, bool grouped, const QLocale& locale);
QString localeFixed(const DecimalDigits& value, int decimals, bool grouped, const QLocale& locale);

// Literal text in a spreadsheet number format: quoted, except marks spreadsheets show as they
// stand ("$", "-", "(", blanks).
QString spreadsheetLiteral(const QString& literal);

// The locale's digit for 0..9 (the Arabic-Indic digits of ar_EG, the ASCII digits of de_DE).
QString localeDigits(const QString& asciiDigits, const QLocale& locale);

} // namespace quillstone
