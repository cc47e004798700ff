#pragma once
#include <cstdint>
#include <string>

#include <quillstone/platform/Export.h>

namespace quillstone {

// Files that are read whole come from outside. Before one is read, its path must name a regular
// file (a link to one is followed) no larger than the reader's limit: a device reads without
// end, a pipe without a writer blocks, and a huge file is read into memory before anything
// looks at it. Returns an empty text when the file may be read, else a one-line reason that
// names the path.
QS_EXPORT std::string inputFileProblem(const std::string& path, int64_t maxBytes);

// What kind of problem inputFileProblem found; the reason is in the host's language when it
// installed the library's translation, so callers tell the kinds apart by this, not by the text.
enum InputFileFault : int32_t { iff_None = 0, iff_Missing = 1, iff_TooLarge = 2, iff_Unreadable = 3 };
QS_EXPORT std::string inputFileProblem(const std::string& path, int64_t maxBytes, InputFileFault& fault);

// A byte count as people read it ("128 MiB").
QS_EXPORT std::string byteCountText(int64_t bytes);

} // namespace quillstone
