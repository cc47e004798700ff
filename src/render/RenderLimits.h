#pragma once
#include <cstdint>

// What one layout may ask of the render engine, whatever its numbers say.

namespace quillstone {

// Row slots of one page.
inline constexpr int32_t kMaxRowsPerPage = 10000;
// Row copies of one page (row slots × the data field's members): a data field with many
// members gets fewer rows per page, and the engine says so.
inline constexpr int32_t kMaxCopiesPerPage = 20000;
// Lines of one master row that a detail field holds at once (from a nested array or a query per
// master row); the rest are left out, and the engine says so. Lines read in step with the master
// rows from a set of their own are never held and have no such bound.
inline constexpr int64_t kMaxLinesPerMaster = 100000;
// Distinct row keys and column keys one cross-tab gathers, and its cells: keys past these are left
// out of the grid, and the engine says so.
inline constexpr int32_t kMaxCrossTabRows = 10000;
inline constexpr int32_t kMaxCrossTabColumns = 1000;
inline constexpr int64_t kMaxCrossTabCells = 1000000;
// The page picture and the design canvas: larger ones are not made.
inline constexpr int32_t kMaxPagePictureSide = 32767;
inline constexpr int64_t kMaxPagePicturePixels = 256LL * 1024 * 1024;

} // namespace quillstone
