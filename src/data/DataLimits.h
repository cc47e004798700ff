#pragma once
#include <cstdint>

// What one data file or query may ask of memory and time. A source past a limit is refused in one
// line naming the file and line (or the database) as soon as the limit is passed, before the rest
// of it is read.

namespace quillstone {

// A data file read whole into a table (DataSource::LoadFile, the studio's Data dock): a larger one
// is refused before it is read. A file read row by row keeps memory flat whatever its size; it
// only has to be a regular file, as every data file does.
inline constexpr int64_t kMaxRowsFileBytes = 256LL * 1024 * 1024;
// Columns of one source: the fields of a CSV header, the different keys of JSON rows, the columns
// of a query's result. A CSV row may not have more fields than its header.
inline constexpr int32_t kMaxColumns = 10000;
// One cell's text, and a column key. Counted as the bytes arrive: a larger value is never held.
inline constexpr int64_t kMaxValueBytes = 1024 * 1024;
// The texts of all the cells of one row together.
inline constexpr int64_t kMaxRowBytes = 16LL * 1024 * 1024;
// A query runs at most this long; the database stops it after that.
inline constexpr int32_t kMaxQuerySeconds = 300;

} // namespace quillstone
