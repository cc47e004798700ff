#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

namespace quillstone {
class Quillstone;
class ElementClass;
} // namespace quillstone

namespace quillstone::studio {

struct DataRows;

// Adds an element of the kind in the box, printed on paper.
std::shared_ptr<ElementClass> addElement(Quillstone& q, const std::string& key, int kind, int x1, int y1, int x2,
                                         int y2);

// The group a report author asks for: the column whose change of value starts a group, and its
// level (1 the outermost group, 2 a group inside it).
struct GroupChoice {
    QString column;
    int level = 1;
};

// The keys of the layout's group headers and footers, in paint order.
std::vector<std::string> bandKeys(const Quillstone& q);

// The columns a group can be formed on: the data keys of the data field's columns, then the
// columns of the loaded rows that no column shows, each once.
std::vector<std::string> groupableColumns(const Quillstone& q, const DataRows& data);

// Whether the column holds numbers: the loaded rows say so, or without them the layout's column
// showing it is formatted as a number or currency.
bool columnHoldsNumbers(const Quillstone& q, const DataRows& data, const std::string& column);

// The column of the group a band of this level already forms; empty when the level is free.
std::string groupColumnAt(const Quillstone& q, int level);

struct GroupBandKeys {
    std::string header;
    std::string footer;
};

// Adds a group header and footer of the level to the layout's data field: the header shows the
// group's value, the footer the group's sums of the numeric columns, each under its column, with
// a label beside them (without numeric columns, the group's row count). The bands go under the
// data field's first row and the bands already there: where they are drawn does not change the
// output. A column counts as numeric when the loaded rows say so, or without rows when its column
// is formatted as a number or currency; with totals given, only the numeric columns named there get
// a subtotal. The layout must have a data field; when its place cannot be read, Error is thrown
// before anything is added. subtotalLabel is the text beside the sums, countLabel the text of the
// row count with %1 where the count goes.
GroupBandKeys addGroupBands(Quillstone& q, const DataRows& data, const std::string& column, int level,
                            const QString& subtotalLabel, const QString& countLabel,
                            const QStringList* totals = nullptr);

} // namespace quillstone::studio
