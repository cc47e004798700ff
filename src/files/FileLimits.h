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
// Decoded pixels of all the pictures one document reads from files and report files (about
// 244 MiB decoded), so that a document's pictures and the pages drawn from them stay well within
// 512 MiB. A picture decoded once serves every element, every spelling of its path and every
// link to its file, and counts once.
inline constexpr int64_t kMaxDocumentPicturePixels = 64000000;

} // namespace quillstone
