#pragma once
#include <cstdint>

namespace quillstone {

// Where the summary field goes once the rows are laid out. The rows fill pages of rowsPerPage
// slots; lastPage is the index of the last page the rows make (with a summary present).
struct SummaryPlacement {
    int32_t Page = 0;     // page index the summary shows on
    bool NewPage = false; // a page of its own, added after the last page of rows
    int32_t Slot = 0;     // row slot its top sits at: 0 is the top of the data area
    bool operator==(const SummaryPlacement&) const = default;
};

// Under the last row when the free slots of the last page are tall enough; at the top of the
// data area of a new page when they are not; at the top of the page after the last full page
// when the rows fill their pages exactly (that page holds no rows yet, so no blank page is made).
SummaryPlacement placeSummary(int32_t rows, int32_t rowsPerPage, int32_t rowHeight, int32_t summaryHeight,
                              int32_t lastPage);

} // namespace quillstone
