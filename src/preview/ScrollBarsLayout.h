#pragma once
#include <QSize>
#include <cstdint>

namespace quillstone {

// Which scroll bars a view needs for its content, and how far they scroll; the design view and
// the page viewer lay out their bars with it. A bar shows only when the content with its padding
// on both sides is larger than the room along that axis; a shown bar takes its thickness from
// the room of the other axis, so the two are decided together. Sizes are pixels; sums are taken
// in 64 bits, so no size overflows the ranges.
struct ScrollBarsLayout {
    bool Horizontal = false, Vertical = false;
    QSize Viewport{0, 0}; // room left for the content
    QSize Range{0, 0};    // largest scroll offsets (0 along an axis without a bar)
};

// barThickness: the height of the horizontal bar and the width of the vertical one.
ScrollBarsLayout layoutScrollBars(QSize content, QSize area, int32_t padding, QSize barThickness);

} // namespace quillstone
