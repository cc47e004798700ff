#include "DataRows.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <quillstone.h>

namespace quillstone::studio {

QString DataRows::cell(size_t row, const std::string& column) const {
    if (row >= rows.size() || !rows[row]) return {};
    auto item = rows[row]->Item(column);
    if (!item) return {};
    if (item->TagObject() && !item->TagObject()->Caption().empty())
        return QString::fromStdString(item->TagObject()->Caption());
    return QString::fromStdString(item->Value());
}

bool DataRows::isNumeric(const std::string& column) const {
    auto it = std::find(columns.begin(), columns.end(), column);
    return it != columns.end() && numeric[static_cast<size_t>(it - columns.begin())];
}

namespace {
QString jsonText(const QJsonValue& v) {
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}
// "#RRGGBB" or a number, as a 0x00BBGGRR colour.
bool jsonColor(const QJsonValue& v, OleColor& out) {
    if (v.isDouble()) {
        out = static_cast<OleColor>(std::clamp(v.toDouble(), 0.0, 16777215.0));
        return true;
    }
    const QString s = v.toString();
    bool ok = false;
    if (s.startsWith('#') && s.size() == 7) {
        const uint rgb = s.mid(1).toUInt(&ok, 16);
        out = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
        return ok;
    }
    out = s.toUInt(&ok);
    return ok;
}
} // namespace

bool readRowsFile(const QString& path, DataRows& out, QString& reason) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("%1: %2").arg(name, file.errorString());
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        reason = QStringLiteral("%1: not JSON at offset %2 (%3)").arg(name).arg(error.offset).arg(error.errorString());
        return false;
    }
    if (!doc.isArray()) {
        reason = QStringLiteral("%1: expected an array of rows").arg(name);
        return false;
    }
    DataRows rows;
    rows.source = QFileInfo(path).absoluteFilePath();
    std::map<std::string, double> sums;
    std::map<std::string, int> decimals;
    int index = 0;
    for (const QJsonValue& rowValue : doc.array()) {
        ++index;
        if (!rowValue.isObject()) {
            reason = QStringLiteral("%1: row %2 is not an object").arg(name).arg(index);
            return false;
        }
        auto row = std::make_shared<DataItemCollection>();
        const QJsonObject obj = rowValue.toObject();
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const std::string key = it.key().toStdString();
            if (std::find(rows.columns.begin(), rows.columns.end(), key) == rows.columns.end()) {
                rows.columns.push_back(key);
                rows.numeric.push_back(true);
            }
            const size_t column =
                static_cast<size_t>(std::find(rows.columns.begin(), rows.columns.end(), key) - rows.columns.begin());
            auto item = std::make_shared<DataItem>();
            QString caption;
            if (it.value().isObject()) {
                const QJsonObject cell = it.value().toObject();
                caption = jsonText(cell.value("caption"));
                item->SetValue(jsonText(cell.value("value")).toStdString());
                OleColor back = 0;
                if (cell.contains("backColor")) {
                    if (!jsonColor(cell.value("backColor"), back)) {
                        reason = QStringLiteral("%1: row %2 has a bad backColor").arg(name).arg(index);
                        return false;
                    }
                    item->SetBackColor(back);
                }
            } else {
                caption = jsonText(it.value());
                item->SetValue(caption.toStdString());
            }
            item->SetCaption(caption.toStdString());
            bool isNumber = false;
            const double v = caption.trimmed().toDouble(&isNumber);
            if (isNumber) {
                sums[key] += v;
                const qsizetype point = caption.indexOf('.');
                decimals[key] = std::max(decimals[key], point < 0 ? 0 : static_cast<int>(caption.size() - point - 1));
            } else if (!caption.trimmed().isEmpty()) {
                rows.numeric[column] = false;
            }
            row->Add(key, caption.toStdString())->SetTagObject(item);
        }
        rows.rows.push_back(row);
    }
    for (size_t c = 0; c < rows.columns.size(); ++c) {
        const std::string& key = rows.columns[c];
        if (rows.numeric[c])
            rows.texts["[SUM:" + key + "]"] = QString::number(sums[key], 'f', std::min(decimals[key], 6)).toStdString();
    }
    out = std::move(rows);
    return true;
}

} // namespace quillstone::studio
