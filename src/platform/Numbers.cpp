/*
 * Reads and writes property numbers with "." as the separator whatever the locale. scanNumber
 * finds the extent of one number, readScanned converts it with std::from_chars, and the public
 * functions build on both. Rounding is half to even through nearbyint. numberText writes at most
 * 15 significant digits, which roundHalfEvenTo reparses to drop binary noise.
 */
#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillstone {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a number scanned by scanNumber. The decimal separator is always ".", whatever locale the
// host application runs in (Qt applications take theirs from the environment).
double readScanned(const char* first, const char* last) {
    // from_chars accepts a leading '-' but not '+', so a plus sign is skipped here.
    if (first != last && *first == '+') ++first;
    double v = 0;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    // Overflow and underflow are told apart from the text: a nonzero mantissa digit with no
    // negative exponent overflows. "-5e400" gives minus infinity; "1e-999" gives 0.
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: overflow reads as infinity, underflow as zero.
        const char* digits = first != last && *first == '-' ? first + 1 : first;
        bool large = false;
        for (const char* c = digits; c != last && *c != 'e' && *c != 'E'; ++c)
            if (*c >= '1' && *c <= '9') large = true;
        const char* e = std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
        const bool negativeExponent = e != last && e + 1 != last && e[1] == '-';
        if (!large || negativeExponent) return 0.0;
        return *first == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return v;
}

// Scans a number at s[i]; returns the end position, or i when none.
size_t scanNumber(const std::string& s, size_t i) {
    size_t j = i;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t digits = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++digits;
    if (j < s.size() && s[j] == '.') {
        ++j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j, ++digits;
    }
    // A sign or "." with no digit is not a number, so "-" and "." return i.
    if (!digits) return i;
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        size_t ed = 0;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k, ++ed;
        // An "e" with no digits after it is not consumed: "12e" scans as "12", so parseNumber then
        // fails on the trailing "e".
        if (ed) j = k;
    }
    return j;
}
} // namespace

bool parseNumber(const std::string& text, double& value) {
    // Plain integers, by far the most common property values, without the general scanner.
    if (!text.empty() && text.size() < 16) {
        int64_t n = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
        if (r.ec == std::errc() && r.ptr == text.data() + text.size()) {
            value = static_cast<double>(n);
            return true;
        }
    }
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const size_t end = scanNumber(text, i);
    if (end == i) return false;
    size_t k = end;
    while (k < text.size() && isBlank(text[k])) ++k;
    // Only blanks may follow the number: "3 px" fails here, while leadingNumber returns 3.
    if (k != text.size()) return false;
    value = readScanned(text.data() + i, text.data() + end);
    return std::isfinite(value);
}

double leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const size_t end = scanNumber(text, i);
    if (end == i) return 0.0;
    const double v = readScanned(text.data() + i, text.data() + end);
    // An overflowing number gives 0, the same as text that holds no number.
    return std::isfinite(v) ? v : 0.0;
}

bool roundToInt32(double value, int32_t& out) {
    if (!std::isfinite(value)) return false;
    const double r = std::nearbyint(value); // default rounding mode: halves to even
    // The range is checked after rounding: 2147483647.4 passes, while 2147483647.5 rounds to the
    // even 2147483648 and fails.
    if (r < -2147483648.0 || r > 2147483647.0) return false;
    out = static_cast<int32_t>(r);
    return true;
}

int32_t roundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

double roundHalfEvenTo(double value, int decimals) {
    const double f = std::pow(10.0, decimals);
    // Round the scaled value after removing binary noise, so 99.8995 stays below the half.
    const double scaled = value * f;
    // Reparsing the 15-digit text drops noise past the 15th digit before rounding; NaN and
    // infinities skip this step.
    const std::string text = numberText(scaled);
    const double cleaned = std::isfinite(scaled) ? readScanned(text.data(), text.data() + text.size()) : scaled;
    return std::nearbyint(cleaned) / f;
}

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buf[64];
    // General format with precision 15 uses exponent form when the exponent is below -4 or at
    // least 15, as printf %g does. For example, 1e20 gives "1e+20" and ends as "1E+20".
    const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, written.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    // Split mantissa and exponent, drop trailing zeros of the fraction.
    std::string mant = s, exp;
    const auto e = s.find('E');
    if (e != std::string::npos) {
        mant = s.substr(0, e);
        exp = s.substr(e);
    }
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    if (!exp.empty()) {
        // E+020 -> E+20
        std::string sign = exp.substr(1, 1);
        std::string digits = exp.substr(2);
        while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
        exp = "E" + sign + digits;
    }
    return mant + exp;
}

int32_t textToInt(const std::string& text, int32_t fallback) {
    double v;
    if (!parseNumber(text, v)) return fallback;
    int32_t out;
    // A value outside the int32 range also gives the fallback, not a clamped value.
    return roundToInt32(v, out) ? out : fallback;
}

double textToDouble(const std::string& text, double fallback) {
    double v;
    return parseNumber(text, v) ? v : fallback;
}

} // namespace quillstone
