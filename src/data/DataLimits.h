#pragma once
#include <cstdint>

// What one data file may ask of memory.

namespace quillstone {

// A data file read whole into a table (DataSource::LoadFile, the program's --data): a larger one
// is refused before it is read. A file read row by row keeps memory flat whatever its size; it
// only has to be a regular file, as every data file does.
inline constexpr int64_t kMaxRowsFileBytes = 256LL * 1024 * 1024;

} // namespace quillstone
