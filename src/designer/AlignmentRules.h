#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "designer/QuillstoneTypes.h"

// The maths of the alignment commands, on plain rectangles: which selected element is the
// reference, and where every other one goes. The control reads the boxes from the selection and
// writes the results back to the elements.

namespace quillstone::alignment {

struct Box {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t width() const { return X2 - X1; }
    int32_t height() const { return Y2 - Y1; }
    bool operator==(const Box&) const = default;
};

// One selected element: its box as the selection recorded it, and its box now (none when the
// element's geometry cannot be read).
struct Item {
    Box Stored;
    std::optional<Box> Current;
};

// The coordinates a command sets on one element; the others stay as they are.
struct Change {
    std::optional<int32_t> X1, Y1, X2, Y2;
    bool any() const { return X1 || Y1 || X2 || Y2; }
    bool operator==(const Change&) const = default;
};

// What the command sets on each item, in the items' order (nothing for an item that stays). Edges: the reference is the
// element furthest out (smallest left or top, largest right or bottom), the others take its edge and keep their size.
// Sizes: the reference is the largest or smallest, the others take its width or height. Centring moves the group as a
// whole to the middle of the page. Commands without a reference, or whose reference cannot be read, change nothing.
std::vector<Change> align(AlignTypes how, const std::vector<Item>& items, int32_t pageWidth, int32_t pageHeight);

} // namespace quillstone::alignment
