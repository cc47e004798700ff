#pragma once
#include <cstdint>
#include <string>

namespace quillstone {

// Reads numeric text the way the layout stores it: optional blanks, sign, digits, a "."
// fraction and an exponent. False when the whole text is not one number.
bool parseNumber(const std::string& text, double& value);

// Reads the leading number of a text and stops at the first character that cannot continue
// it; 0 when the text does not start with a number.
double leadingNumber(const std::string& text);

// Rounds to the nearest integer, halves to the even neighbour; false when out of range.
bool roundToInt32(double value, int32_t& out);
int32_t roundHalfEven(double value); // clamps to the 32-bit range
double roundHalfEvenTo(double value, int decimals);

// Number text with up to 15 significant digits, "." as decimal separator, exponent form for
// very large or very small values, no trailing zeros: 7, -1, 0.5, 1E+20.
std::string numberText(double value);

// Integer value of a property text with a default for empty or non-numeric text.
int32_t textToInt(const std::string& text, int32_t fallback = 0);
double textToDouble(const std::string& text, double fallback = 0.0);

} // namespace quillstone
