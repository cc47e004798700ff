#include "model/PagePlacement.h"

#include <algorithm>
#include <climits>

#include "model/SummaryLayout.h"
#include "model/Vocabulary.h"
#include "platform/Numbers.h"

namespace quillstone {

namespace {

int32_t saturated(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The data field a detail field stands in (its Y1 and Y2 count from the top of a row, as a
// column's do); null for every other element.
std::shared_ptr<ElementClass> detailHost(const ElementCollection& elements, const ElementClass& e) {
    if (e.DesignMark2() != 0 || e.Type() != qsl_DetailField) return nullptr;
    auto field = elements.Item(e.propertyText("DATASOURCE"));
    return field && field->Type() == qsl_DataField ? field : nullptr;
}

// The detail field whose line the element is a column of: its Y1 and Y2 count from the top of a
// line, and while designing it stands in the detail field's first line. Null for other elements.
std::shared_ptr<ElementClass> detailOf(const ElementCollection& elements, const ElementClass& e) {
    if (e.DesignMark2() != 0 || isDataFieldContainer(e.Type())) return nullptr;
    const std::string& source = e.propertyText("DATASOURCE");
    if (source.empty()) return nullptr;
    auto detail = elements.Item(source);
    return detail && detail.get() != &e && detailHost(elements, *detail) ? detail : nullptr;
}

// The top of the first row of the element's data field when it is a column or a detail field,
// the top of the detail field's first line for a column of one; 0 otherwise.
int32_t rowTopOf(const ElementCollection& elements, const ElementClass& e) {
    qRect box;
    if (const auto field = ColumnField(elements, e)) return field->readBox(box) ? box.Top : 0;
    if (const auto field = detailHost(elements, e)) return field->readBox(box) ? box.Top : 0;
    if (const auto detail = detailOf(elements, e))
        return detail->readBox(box) ? saturated(int64_t{rowTopOf(elements, *detail)} + box.Top) : 0;
    return 0;
}

// How many containers the element's place hangs on: 0 for most, 1 for a column or a detail
// field (its data field), 2 for a column of a detail field.
int depthOf(const ElementCollection& elements, const ElementClass& e) {
    if (ColumnField(elements, e) || detailHost(elements, e)) return 1;
    return detailOf(elements, e) ? 2 : 0;
}

void writeBox(ElementClass& e, const qRect& box) {
    e.SetX1(box.Left);
    e.SetY1(box.Top);
    e.SetX2(box.Right);
    e.SetY2(box.Bottom);
}

} // namespace

std::shared_ptr<ElementClass> ColumnField(const ElementCollection& elements, const ElementClass& e) {
    // The row copies of a preview stand where the engine put them.
    if (e.DesignMark2() != 0 || isDataFieldContainer(e.Type())) return nullptr;
    const std::string& source = e.propertyText("DATASOURCE");
    if (source.empty()) return nullptr;
    auto field = elements.Item(source);
    return field && field.get() != &e && field->Type() == qsl_DataField ? field : nullptr;
}

qRect ColumnInRow(const qRect& stored, int32_t rowTop) {
    return {stored.Left, saturated(int64_t{rowTop} + stored.Top), stored.Right,
            saturated(int64_t{rowTop} + stored.Bottom)};
}

qRect ColumnStoredBox(const qRect& inRow, int32_t rowTop) {
    return {inRow.Left, saturated(int64_t{inRow.Top} - rowTop), inRow.Right, saturated(int64_t{inRow.Bottom} - rowTop)};
}

std::optional<qRect> FirstRowBox(const ElementClass& dataField) {
    qRect box;
    if (!dataField.readBox(box)) return std::nullopt;
    box.Bottom = saturated(int64_t{box.Top} + roundHalfEven(dataRowHeight(dataField)));
    return box;
}

std::optional<qRect> PageBox(const ElementCollection& elements, const ElementClass& e) {
    qRect box;
    if (!e.readBox(box)) return std::nullopt;
    return ColumnInRow(box, rowTopOf(elements, e));
}

void SetPageBox(const ElementCollection& elements, ElementClass& e, const qRect& onPage) {
    writeBox(e, ColumnStoredBox(onPage, rowTopOf(elements, e)));
}

void SetPageBoxes(const ElementCollection& elements,
                  const std::vector<std::pair<std::shared_ptr<ElementClass>, qRect>>& onPage) {
    // A column's place depends on its data field's top, which may move too: fields go first, and
    // detail fields before their own columns.
    for (const int depth : {0, 1, 2})
        for (const auto& [e, box] : onPage)
            if (e && depthOf(elements, *e) == depth) SetPageBox(elements, *e, box);
}

} // namespace quillstone
