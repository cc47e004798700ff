#pragma once
#include <QLocale>
#include <string>

namespace quillstone::studio {

// The studio's answer to the control's FormatNumber event, in the locale given: FORMATTYPE 1 a
// number with two decimals and grouping, 2 the same after the currency text CUSTOMFORMAT, 3 and 4
// an ISO date or time in the locale's short form, 99 the pattern CUSTOMFORMAT ("#,##0.00": as
// many decimals as the pattern has after its point, grouping when it holds a comma). A value that
// is not a number (or a date, a time) stays as it is.
std::string formatValue(const std::string& value, int formatType, const std::string& custom, const QLocale& locale);

} // namespace quillstone::studio
