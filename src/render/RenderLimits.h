#pragma once
#include <cstdint>

// What one layout may ask of the render engine, whatever its numbers say.

namespace quillstone {

// Row slots of one page.
inline constexpr int32_t kMaxRowsPerPage = 10000;
// Row copies of one page (row slots × the data field's members): a data field with many
// members gets fewer rows per page, and the engine says so.
inline constexpr int32_t kMaxCopiesPerPage = 20000;
// The page picture and the design canvas: larger ones are not made.
inline constexpr int32_t kMaxPagePictureSide = 32767;
inline constexpr int64_t kMaxPagePicturePixels = 256LL * 1024 * 1024;

} // namespace quillstone
