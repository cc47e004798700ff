#pragma once
#include <cstdint>
#include <string>

#include "platform/Export.h"

namespace quillstone {

// Files that are read whole come from outside. Before one is read, its path must name a regular
// file (a link to one is followed) no larger than the reader's limit: a device reads without
// end, a pipe without a writer blocks, and a huge file is read into memory before anything
// looks at it. Returns an empty text when the file may be read, else a one-line reason that
// names the path.
QS_EXPORT std::string inputFileProblem(const std::string& path, int64_t maxBytes);

// A byte count as people read it ("128 MiB").
QS_EXPORT std::string byteCountText(int64_t bytes);

} // namespace quillstone
