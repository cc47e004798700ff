/*
 * Reads a layout's data field, its bound columns and its group bands, and adds new group bands to
 * it. dataColumns finds the elements bound to the data field. groupableColumns, columnHoldsNumbers
 * and addGroupBands build on it together with the loaded rows. addGroupBands places a header
 * showing the group value and a footer with subtotals below the lowest existing band. It draws
 * fresh keys from freeKey and creates the elements through addMember and addElement.
 */
#include "GroupBands.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <quillstone.h>

#include "DataRows.h"
#include "ReportFromData.h"

namespace quillstone::studio {

namespace {

constexpr int kBandHeight = 24;
constexpr int kGap = 4;
constexpr int kIndent = 16; // a level-2 group's value stands in from its group's

// A missing TYPE reads as "0", and a value that is not a number also gives 0.
int kindOf(const ElementClass& e) { return QString::fromStdString(e.GetProperty("TYPE", "0")).toInt(); }

bool sameKey(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The data field's columns that show a data key, in paint order.
std::vector<ElementPtr> dataColumns(const Quillstone& q) {
    // Returns nothing when no data field is named or there are no elements. A DATAKEY of "0"
    // counts as unset, and the data field's own container elements are excluded.
    std::vector<ElementPtr> columns;
    const std::string field = q.getDataField();
    auto elements = q.GetElementItems();
    if (field.empty() || !elements) return columns;
    for (const auto& e : *elements) {
        const std::string key = e->GetProperty("DATAKEY");
        if (!key.empty() && key != "0" && sameKey(e->GetProperty("DATASOURCE"), field) &&
            !isDataFieldContainer(kindOf(*e)))
            columns.push_back(e);
    }
    return columns;
}

// A key made of letters and digits from the parts, free in the layout.
std::string freeKey(const Quillstone& q, const std::string& prefix, const std::string& column = {}) {
    // Characters that are not letters or digits are dropped, so prefix "Subtotal1" with column
    // "NET AMOUNT" gives "Subtotal1NETAMOUNT". If that key is taken, "_2", "_3" and so on are
    // tried.
    std::string base = prefix;
    for (char c : column)
        if (std::isalnum(static_cast<unsigned char>(c))) base += c;
    std::string key = base;
    for (int n = 2; q.ElementExist(key); ++n) key = base + "_" + std::to_string(n);
    return key;
}

ElementPtr addMember(Quillstone& q, const std::string& key, const std::string& band, int x1, int y1, int x2, int y2,
                     const QString& caption) {
    auto e = addElement(q, key, qsl_text, x1, y1, x2, y2);
    e->SetProperty("DATASOURCE", band);
    e->SetProperty("CAPTION", caption.toStdString());
    e->SetProperty("FONTFACE", "Arial");
    e->SetProperty("FONTSIZE", "10");
    e->SetProperty("BOLD", "1");
    return e;
}

// The loaded rows decide only when they hold the key with exactly this spelling. Otherwise the
// answer rests on FORMATTYPE being "1" or "2".
bool isNumericColumn(const ElementClass& column, const DataRows& data) {
    const std::string key = column.GetProperty("DATAKEY");
    if (std::find(data.columns.begin(), data.columns.end(), key) != data.columns.end()) return data.isNumeric(key);
    const std::string format = column.GetProperty("FORMATTYPE", "0");
    return format == "1" || format == "2";
}

} // namespace

std::vector<std::string> bandKeys(const Quillstone& q) {
    std::vector<std::string> keys;
    if (auto elements = q.GetElementItems())
        for (const auto& e : *elements)
            if (isBandType(kindOf(*e))) keys.push_back(e->Key());
    return keys;
}

std::vector<std::string> groupableColumns(const Quillstone& q, const DataRows& data) {
    std::vector<std::string> columns;
    const auto add = [&columns](const std::string& key) {
        // Duplicates are found case-insensitively, and the first spelling seen is kept.
        if (std::none_of(columns.begin(), columns.end(), [&](const std::string& c) { return sameKey(c, key); }))
            columns.push_back(key);
    };
    for (const auto& c : dataColumns(q)) add(c->GetProperty("DATAKEY"));
    for (const std::string& key : data.columns) add(key);
    return columns;
}

bool columnHoldsNumbers(const Quillstone& q, const DataRows& data, const std::string& column) {
    // The rows are matched by exact spelling, the layout case-insensitively. A column known to
    // neither gives false.
    if (std::find(data.columns.begin(), data.columns.end(), column) != data.columns.end())
        return data.isNumeric(column);
    for (const auto& c : dataColumns(q))
        if (sameKey(c->GetProperty("DATAKEY"), column)) return isNumericColumn(*c, data);
    return false;
}

std::string groupColumnAt(const Quillstone& q, int level) {
    auto elements = q.GetElementItems();
    if (!elements) return {};
    for (const auto& e : *elements) {
        // The header and footer of a detail field's lines group nothing.
        const auto source = elements->Item(e->GetProperty("DATASOURCE"));
        if (source && kindOf(*source) == qsl_DetailField) continue;
        // The first band found at the level wins. A band without GROUPLEVEL counts as level 1.
        if (isBandType(kindOf(*e)) && QString::fromStdString(e->GetProperty("GROUPLEVEL", "1")).toInt() == level) {
            const std::string column = e->GetProperty("GROUPKEY");
            // Falls back to the band's own key when GROUPKEY is empty.
            return column.empty() ? e->Key() : column;
        }
    }
    return {};
}

GroupBandKeys addGroupBands(Quillstone& q, const DataRows& data, const std::string& column, int level,
                            const QString& subtotalLabel, const QString& countLabel, const QStringList* totals) {
    auto field = q.EditItem(q.getDataField());
    const int left = field->X1(), right = field->X2();
    // DATAFIELDHEIGHT defaults to 20 and is at least 1.
    const int rowHeight = std::max(1, QString::fromStdString(field->GetProperty("DATAFIELDHEIGHT", "20")).toInt());
    // Under the first row and under every band there is.
    int top = field->Y1() + rowHeight;
    for (const std::string& key : bandKeys(q)) {
        try {
            top = std::max(top, q.EditItem(key)->Y2());
        } catch (const Error&) {
            // A band whose place cannot be read takes no room.
        }
    }
    // For a data field at Y1 100 with rows 20 high and a band ending at 170, top is max(120, 170)
    // + 4 = 174.
    top += kGap;

    GroupBandKeys keys;
    const std::string lvl = std::to_string(level);
    keys.header = freeKey(q, "GroupHeader" + lvl);
    auto header = addElement(q, keys.header, qsl_GroupHeader, left, top, right, top + kBandHeight);
    header->SetProperty("GROUPKEY", column);
    header->SetProperty("GROUPLEVEL", lvl);
    header->SetProperty("REPEATHEADER", "1"); // a group that goes on onto the next page says which it is
    // Level 1 starts at left + 4 and level 2 at left + 20.
    const int indent = left + 4 + (level - 1) * kIndent;
    auto value =
        addMember(q, freeKey(q, "GroupValue" + lvl), keys.header, indent, top + 3,
                  std::max(indent + 40, (left + right) / 2), top + kBandHeight - 3, QString::fromStdString(column));
    value->SetProperty("DATAKEY", column);
    value->SetProperty("FONTSIZE", level == 1 ? "12" : "10");
    value->SetProperty("FONTCOLOR", "8421376"); // teal, as the report's headings

    // The footer sits a gap below the header.
    const int footerTop = top + kBandHeight + kGap;
    keys.footer = freeKey(q, "GroupFooter" + lvl);
    addElement(q, keys.footer, qsl_GroupFooter, left, footerTop, right, footerTop + kBandHeight)
        ->SetProperty("GROUPKEY", column);
    q.EditItem(keys.footer)->SetProperty("GROUPLEVEL", lvl);
    const int y1 = footerTop + 3, y2 = footerTop + kBandHeight - 3;
    // firstSum still equal to right afterwards means no subtotal was placed.
    int firstSum = right;
    // Left to right, so that a subtotal wider than its column takes room from the left only up to
    // the one before it.
    std::vector<std::pair<qRect, ElementPtr>> placed;
    for (const auto& c : dataColumns(q))
        if (const auto box = c->Box()) placed.emplace_back(*box, c); // a column whose place cannot be read gets none
    // Stable, so columns starting at the same left edge keep paint order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first.Left < b.first.Left; });
    // Starting at indent keeps the first subtotal from growing left past indent + 4.
    int usedRight = indent;
    for (const auto& [box, c] : placed) {
        const std::string key = c->GetProperty("DATAKEY");
        if (sameKey(key, column) || !isNumericColumn(*c, data)) continue; // a year grouped by is no amount
        // A null totals list admits every numeric column. Otherwise names are compared
        // case-insensitively.
        if (totals && !totals->contains(QString::fromStdString(key), Qt::CaseInsensitive)) continue;
        const QString code = QStringLiteral("[SUM:%1]").arg(QString::fromStdString(key));
        // As wide as its code at least, which the design shows: a right-aligned sum grows to the left.
        const int x2 = box.Right;
        const int needed = static_cast<int>(std::ceil(textWidth(code, true))) + 6;
        // A sum grows left only as far as its code needs, and never past 4 beyond the previous
        // sum's right edge. For a column 200 to 240 that needs 80, x1 is 160 after a sum ending at
        // 150. After a sum ending at 180 it is 184, and it never exceeds the column's left edge.
        const int x1 = std::max(std::min(box.Left, x2 - needed), std::min(box.Left, usedRight + 4));
        usedRight = x2;
        auto sum = addMember(q, freeKey(q, "Subtotal" + lvl, key), keys.footer, x1, y1, x2, y2, code);
        sum->SetProperty("ALIGNMENT", "2");
        sum->SetProperty("TOPBORDER", "1");
        sum->SetProperty("BORDERSIZE", "1");
        sum->SetProperty("BORDERCOLOR", "8421504");
        // The subtotal reads as its column does.
        for (const char* p : {"FONTFACE", "FONTSIZE", "FORMATTYPE", "CUSTOMFORMAT"}) {
            const std::string v = c->GetProperty(p);
            if (!v.empty()) sum->SetProperty(p, v);
        }
        firstSum = std::min(firstSum, x1);
    }
    if (firstSum < right) {
        // The label is up to 160 wide, ends 4 before the leftmost sum and starts no further left
        // than indent. With firstSum 40 and indent 20 the width is 16, so no label is added.
        const int x2 = firstSum - 4, x1 = std::max(indent, x2 - 160);
        if (x2 - x1 >= 20)
            addMember(q, freeKey(q, "SubtotalLabel" + lvl), keys.footer, x1, y1, x2, y2, subtotalLabel)
                ->SetProperty("ALIGNMENT", "2");
    } else {
        // Without any subtotal, the footer counts the grouped column's rows, with "[COUNT:column]"
        // filled in for %1.
        addMember(q, freeKey(q, "GroupCount" + lvl), keys.footer, indent, y1, std::max(indent + 40, (left + right) / 2),
                  y2, countLabel.arg(QStringLiteral("[COUNT:%1]").arg(QString::fromStdString(column))));
    }
    return keys;
}

ElementPtr addElement(Quillstone& q, const std::string& key, int kind, int x1, int y1, int x2, int y2) {
    // The box corners are stored exactly as given, and ONPRINTER "1" is set on every element added
    // here.
    q.AddItem(key);
    auto e = q.EditItem(key);
    e->SetProperty("TYPE", std::to_string(kind));
    e->SetX1(x1);
    e->SetY1(y1);
    e->SetX2(x2);
    e->SetY2(y2);
    e->SetProperty("ONPRINTER", "1");
    return e;
}

} // namespace quillstone::studio
