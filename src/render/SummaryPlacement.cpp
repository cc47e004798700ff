/*
 * Picks the summary's page and top slot from the count of rows that fall on the last page.
 */
#include "render/SummaryPlacement.h"

#include <algorithm>

namespace quillstone {

SummaryPlacement placeSummary(int32_t rows, int32_t rowsPerPage, int32_t rowHeight, int32_t summaryHeight,
                              int32_t lastPage) {
    // With no more than 0 slots per page, one is assumed, so the modulo never divides by zero.
    const int32_t perPage = std::max(rowsPerPage, 1);
    const int32_t onLastPage = std::max(rows, 0) % perPage;
    if (onLastPage == 0) return {lastPage, false, 0};
    // For example, 25 rows at 10 per page leave 5 rows on the last page; 5 free slots × 20 = 100 <
    // a 120-high summary, so it gets a new page.
    if (static_cast<int64_t>(perPage - onLastPage) * rowHeight < summaryHeight) return {lastPage + 1, true, 0};
    return {lastPage, false, onLastPage};
}

} // namespace quillstone
