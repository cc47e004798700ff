#pragma once
#include <cstdint>

#include "document/DocumentTypes.h"

namespace quillstone {

enum AlignTypes : int32_t {
    qsl_AlignLeft = 0,
    qsl_Aligntop = 1,
    qsl_Alignright = 2,
    qsl_Alignbottom = 3,
    qsl_SameWidth = 4,
    qsl_SameHeight = 5,
    qsl_SameHeightAsMax = 6,
    qsl_SameWidthAsMax = 7,
    qsl_SameHeightAsmin = 8,
    qsl_SameWidthAsmin = 9,
    qsl_CenterHoriontal = 10,
    qsl_Centervertical = 11,
};

} // namespace quillstone
