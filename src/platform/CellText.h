#pragma once
#include <string>

class QDate;
class QDateTime;
class QTime;
class QVariant;

namespace quillstone {

// Values as a data cell holds them, written as the data readers write them so that totals,
// formats and typed spreadsheet cells read them back: floating-point numbers with up to 15
// significant digits and no trailing zeros (a float with its own shortest digits), dates, times
// and dates with times in ISO form (milliseconds only when there are any). Invalid dates and
// times are empty.
std::string cellText(double value);
std::string cellText(float value);
std::string cellText(const QDate& value);
std::string cellText(const QTime& value);
std::string cellText(const QDateTime& value);
// A value of any kind a Qt model holds: the above by its type, integers as they are, booleans as
// "true" and "false", an invalid value as an empty cell, anything else as its text.
std::string cellText(const QVariant& value);

} // namespace quillstone
