#pragma once
#include <cstdint>

#include <quillstone/document/DocumentTypes.h>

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

// Why Paste would add nothing with the clipboard as it is (Quillstone::PasteRefusalReason).
enum PasteRefusal : int32_t {
    pr_None = 0,               // Paste would add the clipboard's elements
    pr_NotDesigning = 1,       // the control is not in the design state
    pr_NoLayout = 2,           // the clipboard holds no layout text
    pr_SecondDataField = 3,    // the layout would get a second data field
    pr_SecondSummaryField = 4, // the layout would get a second summary field
};

} // namespace quillstone
