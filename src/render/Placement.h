#pragma once
#include <cstdint>

#include "model/ElementCollection.h"

namespace quillstone {

// The placement rules of the design canvas, whose breaking outlines an element in red: a member
// of a data field lies in its first row, a member of a summary or band inside it, every element
// inside the page margins, and a text that does not grow fits its box.
enum class Misplacement {
    None,
    OutsideRow,       // a data-field member not wholly inside the field's first row
    OutsideContainer, // a summary or band member not wholly inside its summary or band
    OutsideMargins,   // not wholly inside the page's margins
    TextCut,          // a text that does not grow and is taller than its box (see MeasureTextFit)
};

// The rule that the element's box where it stands on the page (PageBox, in canvas pixels at
// scale) breaks first, or None.
Misplacement misplacement(const ElementCollection& elements, const ElementClass& e, int32_t left, int32_t top,
                          int32_t right, int32_t bottom, double scale);

} // namespace quillstone
