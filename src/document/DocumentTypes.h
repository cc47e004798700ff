#pragma once
#include <cstdint>
#include <memory>

#include <quillstone/model/Vocabulary.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/Picture.h>

namespace quillstone {

enum qsl_Zoom : int32_t {
    qsl_15 = 0,
    qsl_25 = 1,
    qsl_50 = 2,
    qsl_75 = 3,
    qsl_100 = 4,
    qsl_200 = 5,
    qsl_300 = 6,
    qsl_400 = 7,
    qsl_500 = 8,
};

enum qReportPrintMode : int32_t { qpm_Normal = 0, qpm_Wysiwyg = 1 };

enum NumberFormat : int32_t { nf_Number = 1, nf_Currency = 2, nf_Date = 3, nf_Time = 4, nf_Custom = 99 };

enum qsl_PaperSizes : int32_t { qsl_A4 = 0, qsl_A5 = 1, qsl_Executive = 2, qsl_Legal = 3, qsl_Letter = 4 };

/// What GetImage returns: the picture and its size in pixels.
struct QS_EXPORT ImageInfo {
    int32_t Width = 0;
    int32_t Height = 0;
    std::shared_ptr<::quillstone::Picture> Picture;
};

// Zoom factor of a level; 0 for a level outside 0..8.
QS_EXPORT double zoomFactor(int32_t level);

} // namespace quillstone
