/*
 * Turns what the library's data sources read into DataRows for the dock and the preview.
 * readRowsFile and readQuery each build a DataTable and hand it to take. take rejects a failed
 * table with the table's own error, and otherwise marks a column numeric only when the library's
 * facts call it numeric and no value is written as a code. cell and isNumeric then read the result
 * back.
 */
#include "DataRows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "Prompts.h"

namespace quillstone::studio {

// An out-of-range or null row gives an empty text, and so does a missing item. A tag object's
// caption wins only when it is not empty.
QString DataRows::cell(size_t row, const std::string& column) const {
    const auto& all = rows();
    if (row >= all.size() || !all[row]) return {};
    auto item = all[row]->Item(column);
    if (!item) return {};
    if (item->TagObject() && !item->TagObject()->Caption().empty())
        return QString::fromStdString(item->TagObject()->Caption());
    return QString::fromStdString(item->Value());
}

// An unknown column gives false. This relies on numeric running parallel to columns, as take
// builds them.
bool DataRows::isNumeric(const std::string& column) const {
    auto it = std::find(columns.begin(), columns.end(), column);
    return it != columns.end() && numeric[static_cast<size_t>(it - columns.begin())];
}

namespace {
// Numbers written with a leading zero ("007", "0042") are codes, such as item or order numbers:
// they are shown as written and never totalled.
bool writtenAsCode(const DataTable& table, const std::string& key) {
    // One value written as a code is enough to mark the column. For example, "-007" has start 1
    // and then '0' followed by a digit, so it is a code. "0.5" and a lone "0" are not codes.
    for (const auto& row : table.Rows()) {
        auto item = row ? row->Item(key) : nullptr;
        if (!item) continue;
        const std::string& v = item->Value();
        const size_t start = v.size() > 1 && (v[0] == '-' || v[0] == '+') ? 1 : 0;
        if (v.size() > start + 1 && v[start] == '0' && v[start + 1] >= '0' && v[start + 1] <= '9') return true;
    }
    return false;
}

bool take(DataTable table, const QString& source, DataRows& out, QString& reason) {
    if (!table.Ok()) {
        reason = QString::fromStdString(table.Error());
        return false;
    }
    DataRows rows;
    rows.source = source;
    rows.columns = table.Columns();
    for (const std::string& key : rows.columns) {
        const ColumnFacts* facts = table.Facts().Find(key);
        // A column needs at least one number in the facts, besides the numeric flag, so a column
        // whose cells are all empty is not numeric.
        rows.numeric.push_back(facts && facts->Numeric && facts->Numbers > 0 && !writtenAsCode(table, key));
    }
    // The table moves last because the loop above still reads it. out is assigned only here, so a
    // failure leaves it as it was.
    rows.table = std::move(table);
    out = std::move(rows);
    return true;
}
} // namespace

bool readRowsFile(const QString& path, char separator, DataRows& out, QString& reason) {
    DataFileOptions options;
    options.Separator = separator;
    const QString file = QFileInfo(path).absoluteFilePath();
    return take(DataSource::LoadFile(file.toStdString(), options), file, out, reason);
}

bool readQuery(const QueryChoice& query, DataRows& out, QString& reason) {
    DataQuery q;
    q.Url = query.url.toStdString();
    q.Sql = query.sql.toStdString();
    for (const QString& parameter : query.parameters) {
        const qsizetype equals = parameter.indexOf('=');
        // An index of -1 (no '=') and 0 (an empty name such as "=5") are both rejected. The value
        // may be empty. The name is trimmed, and the value is kept exactly as written.
        if (equals <= 0) {
            reason = QCoreApplication::translate("DataRows", "the parameter “%1” is not name=value").arg(parameter);
            return false;
        }
        q.Parameters.emplace_back(parameter.left(equals).trimmed().toStdString(),
                                  parameter.mid(equals + 1).toStdString());
    }
    // The query's result goes through take like a file's, so a failed query returns the error text
    // of its table.
    auto reader = DataSource::OpenQuery(q);
    const QString source = QString::fromStdString(reader->Source());
    return take(reader->ReadAll(), source, out, reason);
}

} // namespace quillstone::studio
