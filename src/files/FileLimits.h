#pragma once
#include <cstdint>

// What reading one report may ask of memory and disk, whatever the file holds. A report file or
// layout text beyond its limit is not read; pictures beyond the document's budget are not
// decoded (the picture store says so once).

namespace quillstone {

// A report file (the container with its layout and pictures).
inline constexpr int64_t kMaxReportFileBytes = 128LL * 1024 * 1024;
// A layout text: a bare layout file, or the layout inside a report file.
inline constexpr int64_t kMaxLayoutTextBytes = 16LL * 1024 * 1024;
// Decoded pixels of all the pictures one document reads from files and report files. A picture
// decoded once serves every element and every spelling of its path.
inline constexpr int64_t kMaxDocumentPicturePixels = 128000000;

} // namespace quillstone
