#pragma once
#include <cstdint>

// The words every part of the library shares: the report's states, the element kinds and the
// key of the page element. Declared once here; everything above uses these names.

namespace quillstone {

// Design: the canvas shows the layout for editing. Preview: the layout is filled with the data
// rows and shown, printed or exported page by page.
enum ReportStates : int32_t { rs_Design = 1, rs_Preview = 2 };

// Element kinds, stored as decimal text in the property "TYPE".
enum qsComponent : int32_t {
    qsl_Nothing = 0,
    qsl_text = 1,
    qsl_box = 2,
    qsl_Image = 3,
    qsl_DataField = 4,
    qsl_SummaryField = 5,
    qsl_Layout = 6,
    qsl_barcode = 6,
    // Bands of the data field: printed where a group of rows starts and where it ends.
    qsl_GroupHeader = 7,
    qsl_GroupFooter = 8,
    // Inside the data field's row: the lines of one master row from a second set of rows.
    qsl_DetailField = 9,
    // A grid of totals: row keys down, column keys across, an aggregate of a value in each cell.
    qsl_CrossTab = 10,
    qsl_Selection = 99,
};

// A group header or footer: a container of the data field that flows with its rows.
inline bool isBandType(int32_t type) { return type == qsl_GroupHeader || type == qsl_GroupFooter; }

// An element of one of these kinds is never a column that the data field repeats in its rows: a
// container (the summary, a band, a detail field with its own columns) or a cross-tab.
inline bool isDataFieldContainer(int32_t type) {
    return type == qsl_SummaryField || isBandType(type) || type == qsl_DetailField || type == qsl_CrossTab;
}

// The page-setup element that every layout holds first: page size, margins, paper and
// orientation, picture embedding.
inline constexpr const char* kMainLayout = "MAINLAYOUT";

} // namespace quillstone
