#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <quillstone/model/ElementClass.h>
#include <quillstone/model/ElementCollection.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/qRect.h>

namespace quillstone {

// Where an element stands on the page. Most elements stand where their box (X1, Y1, X2, Y2) says.
// A column of a data field (an element whose "DATASOURCE" names a data field, other than a summary
// field or a group band) is stored once for every row: its X1 and X2 are on the page, but its Y1
// and Y2 count from the top of a row. The render engine draws it in each row at the row's top plus
// Y1 to the row's top plus Y2. While the layout is designed a column stands in the data field's
// first row, whose top is the data field's Y1: the canvas draws it there, the mouse finds and
// moves it there, and the placement warnings judge it there. A data field moved down takes its
// columns with it, since their Y1 and Y2 do not change.
//
// The designer control, the report document, the program and the studio all place columns
// through these functions; a host that edits columns in page coordinates does the same.
//
//   auto layout = designer.GetElementItems();
//   auto qty = designer.EditItem("colQty");     // Y1 3, Y2 21, in a data field whose Y1 is 156
//   auto box = PageBox(*layout, *qty);           // Top 159, Bottom 177: where the canvas shows it
//   box->Left += 10, box->Right += 10;
//   SetPageBox(*layout, *qty, *box);             // X1 and X2 move by 10; Y1 stays 3

// The data field whose column the element is; null for every other element (the page element,
// a summary field or group band, a member of a summary or band, an element of no container, and
// the row copies a preview makes).
QS_EXPORT std::shared_ptr<ElementClass> ColumnField(const ElementCollection& Elements, const ElementClass& Element);

// Where a column stored with the box Stored stands in a row whose top is RowTop, and back.
QS_EXPORT qRect ColumnInRow(const qRect& Stored, int32_t RowTop);
QS_EXPORT qRect ColumnStoredBox(const qRect& InRow, int32_t RowTop);

// The data field's first row on the page: its left, top and right, and its top plus the row height
// ("DATAFIELDHEIGHT", at least 1); nothing when the field's box is not numeric.
QS_EXPORT std::optional<qRect> FirstRowBox(const ElementClass& DataField);

// Where the element stands on the page: a column in its data field's first row, every other
// element at its box. Nothing when its box is not numeric. A column whose data field's box is not
// numeric stands at its box.
QS_EXPORT std::optional<qRect> PageBox(const ElementCollection& Elements, const ElementClass& Element);

// Moves the element to the box on the page, writing the stored box that puts it there.
QS_EXPORT void SetPageBox(const ElementCollection& Elements, ElementClass& Element, const qRect& OnPage);

// Moves several elements to their boxes on the page at once: data fields before their columns,
// so that a column moved with its data field ends where it is asked to be.
QS_EXPORT void SetPageBoxes(const ElementCollection& Elements,
                            const std::vector<std::pair<std::shared_ptr<ElementClass>, qRect>>& OnPage);

} // namespace quillstone
