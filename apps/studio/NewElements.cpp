#include "NewElements.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <quillstone.h>
#include <utility>
#include <vector>

#include "DataRows.h"

namespace quillstone::studio {

namespace {

int rowHeightOf(const ElementClass& field, int least) {
    return std::max(least, QString::fromStdString(field.GetProperty("DATAFIELDHEIGHT", "20")).toInt());
}

void setAll(ElementClass& e, std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) e.SetProperty(name, value);
}

void kindDefaults(ElementClass& e, int kind, bool column) {
    switch (kind) {
    case qsl_text:
        // New text starts where its script does: left, or right for Arabic and Hebrew.
        setAll(e, {{"FONTFACE", "Arial"}, {"FONTSIZE", "10"}, {"ALIGNMENT", "3"}, {"CAPTION", column ? "" : "Text"}});
        break;
    case qsl_box:
        setAll(e, {{"LEFTBORDER", "1"},
                   {"TOPBORDER", "1"},
                   {"RIGHTBORDER", "1"},
                   {"BOTTOMBORDER", "1"},
                   {"BORDERSIZE", "1"}});
        break;
    case qsl_Image:
        setAll(e, {{"AUTOFIT", "1"}});
        break;
    case qsl_DataField:
        setAll(e, {{"DATAFIELDHEIGHT", "20"}});
        break;
    case qsl_barcode:
        setAll(e, {{"CAPTION", "12345678"},
                   {"BARTYPE", "2"},
                   {"BARHEIGHT", "40"},
                   {"BARLABEL", "1"},
                   {"BACKCOLOR", "16777215"}});
        break;
    default:
        break;
    }
}

// A drawn column moves into the data field's first row and shows the first data key that no
// column shows yet.
void bindColumn(Quillstone& q, ElementClass& e, const qRect& drawn, const DataRows& data) {
    const std::string fieldKey = q.getDataField();
    auto f = q.EditItem(fieldKey);
    const auto field = f ? f->Box() : std::nullopt;
    if (!field) return;
    const int rowHeight = rowHeightOf(*f, 4);
    int top = std::max(drawn.Top, field->Top), bottom = std::min(drawn.Bottom, field->Top + rowHeight);
    if (bottom - top < 4 || top >= field->Top + rowHeight) top = field->Top + 2, bottom = field->Top + rowHeight - 2;
    // A member of the data field: placed in its first row, on the page where it was drawn.
    e.SetProperty("DATASOURCE", fieldKey);
    SetPageBox(*q.GetElementItems(), e,
               {std::clamp(drawn.Left, field->Left, field->Right), top,
                std::clamp(drawn.Right, field->Left, field->Right), bottom});
    std::vector<std::string> used;
    if (auto members = q.getDataFieldMembers())
        for (const auto& m : *members)
            if (auto me = q.EditItem(m->Key())) used.push_back(me->GetProperty("DATAKEY"));
    for (const std::string& k : data.columns)
        if (std::find(used.begin(), used.end(), k) == used.end()) {
            e.SetProperty("DATAKEY", k);
            e.SetProperty("CAPTION", k);
            if (data.isNumeric(k)) e.SetProperty("ALIGNMENT", "2");
            break;
        }
}

} // namespace

std::string baseNameFor(int kind, bool column) {
    if (column) return "Column";
    switch (kind) {
    case qsl_text:
        return "Text";
    case qsl_box:
        return "Box";
    case qsl_Image:
        return "Image";
    case qsl_DataField:
        return "DataField";
    case qsl_SummaryField:
        return "Summary";
    case qsl_barcode:
        return "Barcode";
    default:
        return "Element";
    }
}

void applyNewElementDefaults(Quillstone& q, const std::string& key, int kind, bool column, const DataRows& data) {
    auto e = q.EditItem(key);
    if (!e) return;
    e->SetProperty("ONPRINTER", "1");
    const auto box = e->Box();
    if (!box) return; // a box that is not numeric: nothing to place
    kindDefaults(*e, kind, column);
    if (column) {
        bindColumn(q, *e, *box, data);
    } else if (kind == qsl_text || kind == qsl_Image || kind == qsl_barcode) {
        const std::string summary = summaryAround(q, box->Left, box->Top, box->Right, box->Bottom);
        if (!summary.empty()) e->SetProperty("DATASOURCE", summary);
    }
}

std::string summaryAround(Quillstone& q, int x1, int y1, int x2, int y2) {
    const std::string summary = q.getSummaryField();
    auto s = summary.empty() ? nullptr : q.EditItem(summary);
    const auto box = s ? s->Box() : std::nullopt;
    if (!box) return {};
    const bool inside = x1 >= box->Left && x2 <= box->Right && y1 >= box->Top && y2 <= box->Bottom;
    return inside ? summary : std::string();
}

ColumnAdded addDataColumn(Quillstone& q, const DataRows& data, const QString& dataKey, std::optional<QPointF> at) {
    const std::string field = q.getDataField();
    auto f = field.empty() ? nullptr : q.EditItem(field);
    const auto box = f ? f->Box() : std::nullopt;
    if (!box) return {ColumnAdded::Problem::NoDataField, {}};
    if (at && !(at->x() >= box->Left && at->x() <= box->Right && at->y() >= box->Top && at->y() <= box->Bottom))
        return {ColumnAdded::Problem::OutsideDataField, {}};
    // Where it was dropped, unless a column is there: then, as without a point, after the last
    // column. A column never lies on another; the field widens for it within the page.
    constexpr int kWidth = 100, kGap = 4;
    std::vector<std::pair<int, int>> spans;
    int lastRight = box->Left - kGap;
    const int rowHeight = rowHeightOf(*f, 1);
    // In line with the columns there are (those of the rightmost); the first as a drawn one sits.
    int top = box->Top + 2, bottom = box->Top + rowHeight - 2;
    if (bottom - top < 4) top = box->Top, bottom = box->Top + rowHeight;
    if (auto members = q.getDataFieldMembers())
        for (const auto& m : *members)
            if (auto e = q.EditItem(m->Key()))
                if (const auto own = PageBox(*q.GetElementItems(), *e)) {
                    spans.emplace_back(own->Left, own->Right);
                    if (own->Right >= lastRight && e->Type() == qsl_text) top = own->Top, bottom = own->Bottom;
                    lastRight = std::max(lastRight, own->Right);
                }
    const auto takenAt = [&spans](int from) {
        return std::any_of(spans.begin(), spans.end(),
                           [from](const auto& s) { return from < s.second && from + kWidth > s.first; });
    };
    int x = lastRight + kGap;
    if (at && !takenAt(static_cast<int>(std::lround(at->x())))) x = static_cast<int>(std::lround(at->x()));
    if (x + kWidth > box->Right) {
        auto page = q.EditItem("MAINLAYOUT");
        const int pageWidth = page ? QString::fromStdString(page->GetProperty("WIDTH", "794")).toInt() : 794;
        if (x + kWidth > pageWidth) return {ColumnAdded::Problem::NoRoom, {}};
        f->SetX2(x + kWidth);
    }
    std::string name = "Col";
    for (QChar c : dataKey)
        if (c.isLetterOrNumber() && c.toLatin1()) name += c.toLatin1();
    std::string k = name;
    for (int n = 2; q.ElementExist(k); ++n) k = name + std::to_string(n);
    q.AddItem(k);
    auto e = q.EditItem(k);
    e->SetProperty("TYPE", "1");
    e->SetX1(x);
    e->SetX2(x + kWidth);
    const std::string shown = dataKey.toStdString();
    for (const auto& [property, value] :
         std::initializer_list<std::pair<const char*, std::string>>{{"ONPRINTER", "1"},
                                                                    {"FONTFACE", "Arial"},
                                                                    {"FONTSIZE", "10"},
                                                                    {"CAPTION", shown},
                                                                    {"DATASOURCE", field},
                                                                    {"DATAKEY", shown},
                                                                    {"ALIGNMENT", data.isNumeric(shown) ? "2" : "3"}})
        e->SetProperty(property, value);
    // In line with the columns there are, in the field's first row.
    SetPageBox(*q.GetElementItems(), *e, {x, top, x + kWidth, bottom});
    return {ColumnAdded::Problem::None, k};
}

void addImageElement(Quillstone& q, const std::string& key, int x, int y, int pictureWidth, int pictureHeight) {
    q.AddItem(key);
    auto e = q.EditItem(key);
    e->SetProperty("TYPE", std::to_string(qsl_Image));
    e->SetX1(x);
    e->SetY1(y);
    e->SetX2(x + std::min(pictureWidth, 400));
    e->SetY2(y + std::min(pictureHeight, 400));
    e->SetProperty("ONPRINTER", "1");
    e->SetProperty("AUTOFIT", "1");
}

bool setPicture(Quillstone& q, const std::string& key, const QString& path) {
    auto e = q.EditItem(key);
    if (!e) return false;
    if (path.isEmpty()) {
        e->SetProperty("IMAGEPATH", "");
        e->SetProperty("IMAGEKEY", "");
        return true;
    }
    const std::string full = QFileInfo(path).absoluteFilePath().toStdString();
    auto picture = Picture::FromFile(full);
    if (!picture || picture->IsNull()) return false;
    q.AddImage(full, picture);
    e->SetProperty("IMAGEPATH", full);
    e->SetProperty("IMAGEKEY", full);
    return true;
}

} // namespace quillstone::studio
