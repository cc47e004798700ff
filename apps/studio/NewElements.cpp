/*
 * Sets up the elements the studio creates and keeps their container membership current. A freshly
 * drawn element first gets properties by kind. A column is then bound into the data field's first
 * row; any other element joins whichever band, summary or first row encloses it, and joinContainer
 * also runs on its own after moves. addDataColumn builds a column, plus a heading when its
 * neighbours have them, inside one EditAsOneStep call, with keys from freeKeyFor and looks copied
 * by takeLook. Image elements are added first and get their picture from setPicture afterwards.
 */
#include "NewElements.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <quillstone.h>
#include <utility>
#include <vector>

#include "DataRows.h"
#include "ReportFromData.h"

namespace quillstone::studio {

namespace {

// The height is the field's DATAFIELDHEIGHT, read as 20 when absent and never below least. A value
// that is not a number reads as 0 through toInt, so least is returned.
int rowHeightOf(const ElementClass& field, int least) {
    return std::max(least, QString::fromStdString(field.GetProperty("DATAFIELDHEIGHT", "20")).toInt());
}

// Pairs are set in order, so a later pair with the same name overwrites an earlier one.
void setAll(ElementClass& e, std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) e.SetProperty(name, value);
}

// Kinds without a case, the summary field among them, get no properties here.
void kindDefaults(ElementClass& e, int kind, bool column) {
    switch (kind) {
    // A text drawn as a column starts with an empty caption. bindColumn replaces it only when some
    // data key is still free; otherwise it stays empty.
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
        // The sample caption "12345678" is one of the values showsPlaceholder treats as
        // replaceable.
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
    // With no data field key, or a field without a numeric box, the element keeps only the kind
    // defaults already applied.
    const std::string fieldKey = q.getDataField();
    auto f = q.EditItem(fieldKey);
    const auto field = f ? f->Box() : std::nullopt;
    if (!field) return;
    const int rowHeight = rowHeightOf(*f, 4);
    // The drawn box is cut vertically to the first row. With the field's Top at 100 and a row
    // height of 20, a box drawn from 90 to 130 becomes 100 to 120.
    int top = std::max(drawn.Top, field->Top), bottom = std::min(drawn.Bottom, field->Top + rowHeight);
    // Two cases take the whole row inset by 2: less than 4 units of the drawn box fall in the row,
    // or the box starts at or below the row's bottom. In the example above, a box drawn from 125
    // becomes 102 to 118.
    if (bottom - top < 4 || top >= field->Top + rowHeight) top = field->Top + 2, bottom = field->Top + rowHeight - 2;
    // A member of the data field: placed in its first row, on the page where it was drawn.
    e.SetProperty("DATASOURCE", fieldKey);
    SetPageBox(*q.GetElementItems(), e,
               {std::clamp(drawn.Left, field->Left, field->Right), top,
                std::clamp(drawn.Right, field->Left, field->Right), bottom});
    // Collects the data keys the field's members already show; a member whose key no longer opens
    // for editing is skipped.
    std::vector<std::string> used;
    if (auto members = q.getDataFieldMembers())
        for (const auto& m : *members)
            if (auto me = q.EditItem(m->Key())) used.push_back(me->GetProperty("DATAKEY"));
    // Takes the first column in data order that no member shows, comparing case-sensitively. When
    // every key is used, the element keeps its defaults and gets no DATAKEY.
    for (const std::string& k : data.columns)
        if (std::find(used.begin(), used.end(), k) == used.end()) {
            e.SetProperty("DATAKEY", k);
            e.SetProperty("CAPTION", k);
            // Only numeric keys change ALIGNMENT, to the same "2" that addDataColumn gives numeric
            // columns.
            if (data.isNumeric(k)) e.SetProperty("ALIGNMENT", "2");
            break;
        }
}

} // namespace

// column wins over every kind; kinds not listed fall back to "Element".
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
    // A key that does not open for editing changes nothing.
    if (!e) return;
    // ONPRINTER is set before the box check, so even an element without a numeric box gets it.
    e->SetProperty("ONPRINTER", "1");
    const auto box = e->Box();
    if (!box) return; // a box that is not numeric: nothing to place
    // Kind defaults come first because bindColumn then overwrites CAPTION and ALIGNMENT for a
    // column.
    kindDefaults(*e, kind, column);
    if (column)
        bindColumn(q, *e, *box, data);
    else
        joinContainer(q, key);
}

// The comparison is exact, so "text" or " Text" counts as the author's own caption. An element
// with no DATAKEY and an empty caption matches on the first test alone.
bool showsPlaceholder(const ElementClass& e) {
    const std::string caption = e.GetProperty("CAPTION");
    return caption.empty() || caption == "Text" || caption == "12345678" || caption == e.GetProperty("DATAKEY");
}

namespace {
// Edges are inclusive: an inner box that shares an edge with the outer one is still held.
bool holds(const qRect& outer, const qRect& inner) {
    return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
           inner.Bottom <= outer.Bottom;
}
// Edges are exclusive: boxes that only touch along an edge do not meet.
bool meets(const qRect& a, const qRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
// The data field counts as a container here, but containerAround's first pass skips it.
bool isContainerKind(int kind) { return kind == qsl_DataField || isDataFieldContainer(kind); }
} // namespace

// Bands and summaries are tried before data fields. A box inside a band that also lies in a data
// field's first row therefore joins the band.
std::string containerAround(const Quillstone& q, const qRect& box) {
    auto elements = q.GetElementItems();
    if (!elements) return {};
    std::string found;
    int64_t smallest = 0;
    for (const auto& e : *elements) {
        if (!isDataFieldContainer(e->Type())) continue;
        const auto b = e->Box();
        if (!b || !holds(*b, box)) continue;
        // The product is taken in 64 bits so a large box cannot overflow an int.
        const int64_t area = int64_t{b->Right - b->Left} * (b->Bottom - b->Top);
        // Only a strictly smaller area replaces the current pick. Nested containers resolve to the
        // innermost, and between equal areas the earlier element in the layout wins.
        if (found.empty() || area < smallest) found = e->Key(), smallest = area;
    }
    if (!found.empty()) return found;
    // Among data fields, the first in layout order whose first row holds the box wins.
    for (const auto& e : *elements)
        if (e->Type() == qsl_DataField)
            if (const auto row = FirstRowBox(*e); row && holds(*row, box)) return e->Key();
    // Empty means no container; joinContainer writes it as an empty DATASOURCE.
    return {};
}

bool joinContainer(Quillstone& q, const std::string& key) {
    auto elements = q.GetElementItems();
    // The page box is taken before anything changes, so it can be written back unchanged under the
    // new owner.
    auto e = elements ? elements->Item(key) : nullptr;
    const auto box = e ? PageBox(*elements, *e) : std::nullopt;
    // Containers, MAINLAYOUT and elements without a page box never change owner.
    if (!box || isContainerKind(e->Type()) || key == "MAINLAYOUT") return false;
    const std::string now = e->GetProperty("DATASOURCE");
    const std::string target = containerAround(q, *box);
    // Owner keys compare case-insensitively, so "band1" and "BAND1" are the same container and
    // nothing is written. Two empty keys also match.
    if (QString::fromStdString(now).compare(QString::fromStdString(target), Qt::CaseInsensitive) == 0) return false;
    // A member that still meets its container stays in it (its red frame says it sticks out).
    if (auto old = now.empty() ? nullptr : elements->Item(now)) {
        // For a data field only its first row counts as its area, as in containerAround.
        const auto area = old->Type() == qsl_DataField ? FirstRowBox(*old) : old->Box();
        // A member dragged half out of a band still overlaps it and keeps its owner. Only once it
        // overlaps no longer does it take the target, which may be empty.
        if (isContainerKind(old->Type()) && area && meets(*area, *box)) return false;
    }
    e->SetProperty("DATASOURCE", target);
    // The same page box is rewritten under the new owner so the element does not jump.
    SetPageBox(*elements, *e, *box);
    return true;
}

namespace {
// A key of the prefix and the data key's letters and digits, free in the layout.
std::string freeKeyFor(const Quillstone& q, const char* prefix, const QString& dataKey) {
    // Prefix "Col" and data key "Unit price" give "ColUnitprice"; if that is taken,
    // "ColUnitprice2", then 3 and on, until ElementExist reports the key free. Punctuation, spaces
    // and characters outside Latin-1 are dropped.
    std::string name = prefix;
    for (QChar c : dataKey)
        if (c.isLetterOrNumber() && c.toLatin1()) name += c.toLatin1();
    std::string k = name;
    for (int n = 2; q.ElementExist(k); ++n) k = name + std::to_string(n);
    return k;
}

// The look of a text (its font and colour), taken from another.
void takeLook(ElementClass& e, const ElementClass& model) {
    // Only font, colour and border properties are copied; caption, alignment and data binding stay
    // as they are.
    for (const char* p :
         {"FONTFACE", "FONTSIZE", "BOLD", "ITALIC", "UNDERLINE", "FONTCOLOR", "BACKCOLOR", "USEBACKCOLOR", "LEFTBORDER",
          "TOPBORDER", "RIGHTBORDER", "BOTTOMBORDER", "BORDERSIZE", "BORDERCOLOR"}) {
        const std::string v = model.GetProperty(p);
        // Empty model values are skipped, so the target keeps its own value for them.
        if (!v.empty()) e.SetProperty(p, v);
    }
}
} // namespace

ColumnAdded addDataColumn(Quillstone& q, const DataRows& data, const QString& dataKey, std::optional<QPointF> at,
                          ColumnRoom full) {
    const std::string field = q.getDataField();
    auto f = field.empty() ? nullptr : q.EditItem(field);
    auto layout = q.GetElementItems();
    const auto box = f ? f->Box() : std::nullopt;
    // Returns NoDataField before any change when there is no data field key, no numeric field box
    // or no layout.
    if (!box || !layout) return {ColumnAdded::Problem::NoDataField, {}, {}};
    if (at) {
        // In the data field, or in the row of headings just above it.
        int top = box->Top;
        for (const auto& c : RowColumns(*layout, *f))
            if (auto heading = ColumnHeading(*layout, *c))
                if (const auto h = heading->Box()) top = std::min(top, h->Top);
        // The bounds are inclusive on all four sides, so a point exactly on the field's edge is
        // accepted.
        if (!(at->x() >= box->Left && at->x() <= box->Right && at->y() >= top && at->y() <= box->Bottom))
            return {ColumnAdded::Problem::OutsideDataField, {}, {}};
    }
    const std::string shown = dataKey.toStdString();
    const bool numeric = data.isNumeric(shown);
    // Width is what columnContentWidth returns, capped at 240 units.
    const int width = std::min(240, columnContentWidth(data, shown));
    // Starts as NoRoom, so a failed MakeColumnRoom returns that problem with empty keys.
    ColumnAdded added{ColumnAdded::Problem::NoRoom, {}, {}};
    // Everything in the lambda is one editing step; an early return ends the step with only what
    // was done so far.
    q.EditAsOneStep([&] {
        const auto slot =
            MakeColumnRoom(*layout, *f, at ? std::optional<int32_t>(std::lround(at->x())) : std::nullopt, width, full);
        if (!slot) return;
        added.problem = ColumnAdded::Problem::None;
        // The key is made free before AddItem, so AddItem is never handed a key already in the
        // layout.
        added.key = freeKeyFor(q, "Col", dataKey);
        q.AddItem(added.key);
        auto e = q.EditItem(added.key);
        e->SetProperty("TYPE", "1");
        // These values are set before takeLook. The model column's font therefore overrides Arial
        // 10, while CAPTION, DATASOURCE, DATAKEY and ALIGNMENT stay.
        for (const auto& [property, value] :
             std::initializer_list<std::pair<const char*, std::string>>{{"ONPRINTER", "1"},
                                                                        {"FONTFACE", "Arial"},
                                                                        {"FONTSIZE", "10"},
                                                                        {"CAPTION", shown},
                                                                        {"DATASOURCE", field},
                                                                        {"DATAKEY", shown},
                                                                        {"ALIGNMENT", numeric ? "2" : "3"}})
            e->SetProperty(property, value);
        // Without a model column, the new one keeps the plain values above.
        if (slot->ColumnModel) takeLook(*e, *slot->ColumnModel);
        SetPageBox(*layout, *e, slot->Box);
        // A heading is made only when MakeColumnRoom supplies both a place and a model heading;
        // otherwise heading stays empty in the result.
        if (!slot->HeadingBox || !slot->HeadingModel) return;
        added.heading = freeKeyFor(q, "Head", dataKey);
        q.AddItem(added.heading);
        auto h = q.EditItem(added.heading);
        h->SetProperty("TYPE", "1");
        h->SetProperty("ONPRINTER", "1");
        takeLook(*h, *slot->HeadingModel);
        h->SetProperty("CAPTION", shown);
        h->SetProperty("ALIGNMENT", numeric ? "2" : "3"); // a heading reads as its column
        SetPageBox(*layout, *h, *slot->HeadingBox);
    });
    return added;
}

// Returns the column's right edge and one unit below the first row's top, a point addDataColumn
// accepts as inside the data field.
std::optional<QPointF> pointAfterColumn(const Quillstone& q, const std::string& key) {
    auto layout = q.GetElementItems();
    auto f = layout ? layout->Item(q.getDataField()) : nullptr;
    const auto row = f ? FirstRowBox(*f) : std::nullopt;
    if (!row) return std::nullopt;
    for (const auto& c : RowColumns(*layout, *f)) {
        auto heading = ColumnHeading(*layout, *c);
        // Either the column's own key or its heading's key selects it; keys compare
        // case-sensitively here.
        const bool named = c->Key() == key || (heading && heading->Key() == key);
        // A named column without a page box is passed over and the search continues.
        if (const auto box = PageBox(*layout, *c); named && box) return QPointF(box->Right, row->Top + 1);
    }
    return std::nullopt;
}

// The key is not checked for use, and the picture itself is not set here.
void addImageElement(Quillstone& q, const std::string& key, int x, int y, int pictureWidth, int pictureHeight) {
    q.AddItem(key);
    auto e = q.EditItem(key);
    e->SetProperty("TYPE", std::to_string(qsl_Image));
    e->SetX1(x);
    e->SetY1(y);
    // Each side is capped separately: a 1200 by 300 picture gives a 400 by 300 element.
    e->SetX2(x + std::min(pictureWidth, 400));
    e->SetY2(y + std::min(pictureHeight, 400));
    e->SetProperty("ONPRINTER", "1");
    e->SetProperty("AUTOFIT", "1");
}

bool setPicture(Quillstone& q, const std::string& key, const QString& path) {
    auto e = q.EditItem(key);
    if (!e) return false;
    // Clearing reports success even when the element had no picture.
    if (path.isEmpty()) {
        e->SetProperty("IMAGEPATH", "");
        e->SetProperty("IMAGEKEY", "");
        return true;
    }
    // The absolute path is both the key passed to AddImage and the value of IMAGEPATH and
    // IMAGEKEY.
    const std::string full = QFileInfo(path).absoluteFilePath().toStdString();
    auto picture = Picture::FromFile(full);
    // A file that fails to load, or loads as a null picture, leaves the element and the image
    // store unchanged.
    if (!picture || picture->IsNull()) return false;
    q.AddImage(full, picture);
    e->SetProperty("IMAGEPATH", full);
    e->SetProperty("IMAGEKEY", full);
    return true;
}

} // namespace quillstone::studio
