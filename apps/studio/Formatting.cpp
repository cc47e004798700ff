#include "Formatting.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace quillstone::studio {

namespace {
QString number(double v, int decimals, bool grouped, const QLocale& locale) {
    QLocale l = locale;
    l.setNumberOptions(grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', decimals);
}
} // namespace

std::string formatValue(const std::string& value, int formatType, const std::string& custom, const QLocale& locale) {
    const QString text = QString::fromStdString(value).trimmed();
    const QString pattern = QString::fromStdString(custom);
    bool isNumber = false;
    const double v = text.toDouble(&isNumber);
    switch (formatType) {
    case 1:
        return isNumber ? number(v, 2, true, locale).toStdString() : value;
    case 2: {
        if (!isNumber) return value;
        const QString amount = number(v, 2, true, locale);
        return (pattern.isEmpty() ? amount : pattern + QLatin1Char(' ') + amount).toStdString();
    }
    case 3: {
        QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        return d.isValid() ? locale.toString(d, QLocale::ShortFormat).toStdString() : value;
    }
    case 4: {
        QTime t = QTime::fromString(text, Qt::ISODate);
        if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate).time();
        return t.isValid() ? locale.toString(t, QLocale::ShortFormat).toStdString() : value;
    }
    case 99: {
        if (!isNumber) return value;
        const qsizetype point = pattern.indexOf(QLatin1Char('.'));
        int decimals = 0;
        if (point >= 0)
            while (point + 1 + decimals < pattern.size() && (pattern[point + 1 + decimals] == QLatin1Char('0') ||
                                                             pattern[point + 1 + decimals] == QLatin1Char('#')))
                ++decimals;
        return number(v, decimals, pattern.contains(QLatin1Char(',')), locale).toStdString();
    }
    default:
        return value;
    }
}

} // namespace quillstone::studio
