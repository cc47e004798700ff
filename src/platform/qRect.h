#pragma once
#include <cstdint>

#include <quillstone/platform/Export.h>

namespace quillstone {

/// A rectangle handed in and out of the control.
struct QS_EXPORT qRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

} // namespace quillstone
