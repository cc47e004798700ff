/*
 * Turns cell values into the text written for data cells. Doubles go through numberText, and
 * floats are first reduced to their own shortest decimal digits. Qt dates and times become ISO
 * text. A QVariant is dispatched on its type id to one of these, to plain integer text or to its
 * own string form.
 */
#include "platform/CellText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <charconv>

#include "platform/Numbers.h"

namespace quillstone {

std::string cellText(double value) { return numberText(value); }

std::string cellText(float value) {
    // The float's own shortest digits (0.1f is 0.1, not 0.100000001490116), then the number rules.
    char buf[32];
    // to_chars with no precision gives the shortest digits that read back as the same float;
    // parsing them as a double keeps those digits instead of the float's full binary value.
    const auto written = std::to_chars(buf, buf + sizeof buf, value);
    double shortest = value;
    std::from_chars(buf, written.ptr, shortest);
    return numberText(shortest);
}

std::string cellText(const QDate& value) { return value.isValid() ? value.toString(Qt::ISODate).toStdString() : ""; }

std::string cellText(const QTime& value) {
    if (!value.isValid()) return {};
    // Milliseconds appear only when nonzero, so 09:30:00.250 keeps its fraction while 09:30:00
    // does not.
    return value.toString(value.msec() ? Qt::ISODateWithMs : Qt::ISODate).toStdString();
}

std::string cellText(const QDateTime& value) {
    if (!value.isValid()) return {};
    return value.toString(value.time().msec() ? Qt::ISODateWithMs : Qt::ISODate).toStdString();
}

std::string cellText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
        // Signed kinds widen to long long and unsigned ones to unsigned long long, so a value such
        // as 2^64-1 prints as itself and not as a negative number.
        return std::to_string(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return std::to_string(value.toULongLong());
    case QMetaType::Double:
        return cellText(value.toDouble());
    case QMetaType::Float:
        return cellText(value.toFloat());
    case QMetaType::QDate:
        return cellText(value.toDate());
    case QMetaType::QTime:
        return cellText(value.toTime());
    case QMetaType::QDateTime:
        return cellText(value.toDateTime());
    default:
        // Strings and every type not listed fall back to QVariant's own text conversion.
        return value.toString().toStdString();
    }
}

} // namespace quillstone
