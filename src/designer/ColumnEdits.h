#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <quillstone/model/ElementClass.h>
#include <quillstone/model/ElementCollection.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/qRect.h>

namespace quillstone {

// The columns of a data field edited as the columns of a table: a column comes with its heading
// (a text of the page just above the data field, lined up with it) and with its totals (members of
// the summary or of a group band that show a total of its data key, "[SUM:AMOUNT]", under it).
// Inserting, deleting, widening and moving a column take those along and keep the row in order.
// Only the columns in line with the first one (or with the one edited) take part: a column on a
// second line of the row is left where it is. Boxes are page boxes (PageBox): a column stands in
// its data field's first row.
//
//   auto layout = designer.GetElementItems();
//   auto field = designer.EditItem(designer.getDataField());
//   designer.EditAsOneStep([&] {
//       if (auto slot = MakeColumnRoom(*layout, *field, 300, 80, cr_Narrow)) {
//           designer.AddItem("colQty");                   // goes where the slot says
//           auto qty = designer.EditItem("colQty");
//           qty->SetProperty("TYPE", "1");
//           qty->SetProperty("DATASOURCE", field->Key());
//           SetPageBox(*layout, *qty, slot->Box);
//       }
//   });

// How a row without room for one more column makes room.
enum ColumnRoom : int32_t {
    cr_Narrow = 0, // every column narrows in proportion to its width, within the page margins
    cr_Move = 1,   // the columns right of the new one move on, past the margin up to the page's edge
};

/// Where MakeColumnRoom left room for a new column, and what the new column can take its look from.
struct QS_EXPORT ColumnSlot {
    qRect Box;                                  // the new column on the page, in the first row
    std::optional<qRect> HeadingBox;            // its heading's box, when the column beside it has one
    std::shared_ptr<ElementClass> HeadingModel; // that heading
    std::shared_ptr<ElementClass> ColumnModel;  // the column beside it; null in an empty row
};

// The columns of the data field, left to right on the page (their page boxes); columns whose box is
// not numeric are left out.
QS_EXPORT std::vector<std::shared_ptr<ElementClass>> RowColumns(const ElementCollection& Elements,
                                                                const ElementClass& DataField);

// The column's heading: the text of the page (of no container) whose bottom lies just above the
// data field's top (within two rows, or 40 units) and that shares at least half of its width and
// half of the column's; the nearest one to the row when several do. Null when it has none.
QS_EXPORT std::shared_ptr<ElementClass> ColumnHeading(const ElementCollection& Elements, const ElementClass& Column);

// What travels with the column across the page: its heading, then the members of the summary and of
// group bands that show a total of its data key ("[SUM:KEY]", "[AVG:KEY]", ...) and share at least
// half the width of the narrower of the two.
QS_EXPORT std::vector<std::shared_ptr<ElementClass>> ColumnCompanions(const ElementCollection& Elements,
                                                                      const ElementClass& Column);

// Moves the companions across by as much as each edge of the column moved (Before to After), so that
// a heading stays over a column that was moved or widened.
QS_EXPORT void FollowColumn(const std::vector<std::shared_ptr<ElementClass>>& Companions, const qRect& Before,
                            const qRect& After);

// Leaves room for a column Width wide in the data field's row: before the first column whose middle
// lies right of X (after the last one without X). The columns from there on move right with their
// companions, and the data field (with the group bands and summary as wide as it) widens, within the
// page margins; a row that cannot hold it so makes room as Full says. Nothing changes, and nothing is
// returned, when the field's box is not numeric or the columns would have to be narrower than four
// units.
QS_EXPORT std::optional<ColumnSlot> MakeColumnRoom(const ElementCollection& Elements, ElementClass& DataField,
                                                   std::optional<int32_t> X, int32_t Width, ColumnRoom Full);

// Closes the gap a column leaves: the columns right of it move left, with their companions, until
// the next one stands where it stood. Call it before the column is deleted.
QS_EXPORT void CloseColumnGap(const ElementCollection& Elements, const ElementClass& Column);

// Moves the column (with its companions) to the place in its row at page X: before the first other
// column whose middle lies right of X. The columns between make way; every column keeps its width
// and the gaps of the row stay where they were. False, with nothing changed, when that is where it
// stands already.
QS_EXPORT bool MoveColumn(const ElementCollection& Elements, const ElementClass& Column, int32_t X);

} // namespace quillstone
