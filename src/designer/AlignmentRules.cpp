/*
 * Works out, for an alignment command, which coordinates of each selected box change. `align`
 * sends the two centring commands straight to `centre`, which works only from the Stored boxes.
 * The other commands first pick a reference item through `reference` and `pick`, which compare
 * Stored boxes. Then `alignEdges` or `sameSize` copy the reference's Current edge or size onto the
 * others' Stored boxes. The result holds one Change per item, in item order, and the reference's
 * entry stays empty.
 */
#include "designer/AlignmentRules.h"

#include "platform/Numbers.h"

namespace quillstone::alignment {

namespace {

// Index of the item whose value beats start (and every earlier winner) strictly; none when no
// item does.
template <typename Value>
std::optional<size_t> pick(const std::vector<Item>& items, int32_t start, Value value, bool smaller) {
    // The comparison is strict, so a tie keeps the earliest index. `start` is also a bound: with
    // lefts 30, 10, 10 and a start of 800, index 1 wins, and an item at or beyond 800 can never
    // win.
    std::optional<size_t> found;
    int32_t best = start;
    for (size_t i = 0; i < items.size(); ++i) {
        const int32_t v = value(items[i].Stored);
        if (smaller ? v < best : v > best) {
            best = v;
            found = i;
        }
    }
    return found;
}

// The "smallest" commands start from the page width or height and the "largest" ones from 0. If
// every left edge lies at or past the page width, or every right edge is at or below 0, there is
// no reference.
std::optional<size_t> reference(AlignTypes how, const std::vector<Item>& items, int32_t pageW, int32_t pageH) {
    switch (how) {
    case qsl_AlignLeft:
        return pick(
            items, pageW, [](const Box& b) { return b.X1; }, true);
    case qsl_Aligntop:
        return pick(
            items, pageH, [](const Box& b) { return b.Y1; }, true);
    case qsl_Alignright:
        return pick(
            items, 0, [](const Box& b) { return b.X2; }, false);
    case qsl_Alignbottom:
        return pick(
            items, 0, [](const Box& b) { return b.Y2; }, false);
    case qsl_SameHeightAsMax:
        return pick(
            items, 0, [](const Box& b) { return b.height(); }, false);
    case qsl_SameWidthAsMax:
        return pick(
            items, 0, [](const Box& b) { return b.width(); }, false);
    case qsl_SameHeightAsmin:
        return pick(
            items, pageH, [](const Box& b) { return b.height(); }, true);
    case qsl_SameWidthAsmin:
        return pick(
            items, pageW, [](const Box& b) { return b.width(); }, true);
    default:
        return std::nullopt;
    }
}

void alignEdges(AlignTypes how, const std::vector<Item>& items, size_t ref, std::vector<Change>& out) {
    // The reference was chosen by its Stored box, but the edge is read from its Current box; the
    // other items keep the sizes of their Stored boxes.
    const Box& r = *items[ref].Current;
    // The last branch stands for bottom; this relies on `align` calling here only for commands
    // that compare at or below `qsl_Alignbottom`.
    const int32_t edge = how == qsl_AlignLeft ? r.X1 : how == qsl_Aligntop ? r.Y1 : how == qsl_Alignright ? r.X2 : r.Y2;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == ref) continue;
        const Box& s = items[i].Stored;
        Change& c = out[i];
        // For example, aligning right to an edge of 300 turns a stored box 50..120 (width 70) into
        // 230..300.
        if (how == qsl_AlignLeft)
            c.X1 = edge, c.X2 = edge + s.width();
        else if (how == qsl_Aligntop)
            c.Y1 = edge, c.Y2 = edge + s.height();
        else if (how == qsl_Alignright)
            c.X1 = edge - s.width(), c.X2 = edge;
        else
            c.Y1 = edge - s.height(), c.Y2 = edge;
    }
}

void sameSize(AlignTypes how, const std::vector<Item>& items, size_t ref, std::vector<Change>& out) {
    // Only the far edge (X2 or Y2) is set and the near edge keeps its Stored value: with a size of
    // 40 and Y1 = 100, Y2 becomes 140.
    const bool height = how == qsl_SameHeightAsMax || how == qsl_SameHeightAsmin;
    const Box& r = *items[ref].Current;
    const int32_t size = height ? r.height() : r.width();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == ref) continue;
        const Box& s = items[i].Stored;
        if (height)
            out[i].Y2 = s.Y1 + size;
        else
            out[i].X2 = s.X1 + size;
    }
}

void centre(bool horizontal, const std::vector<Item>& items, int32_t page, std::vector<Change>& out) {
    // `smallest` starts at the page extent and `largest` at 0. `found` turns true only when some
    // near edge lies below the page extent, so a group lying wholly past the page is left where it
    // is.
    int32_t smallest = page, largest = 0;
    bool found = false;
    for (const auto& item : items) {
        const Box& s = item.Stored;
        const int32_t lo = horizontal ? s.X1 : s.Y1, hi = horizontal ? s.X2 : s.Y2;
        if (lo < smallest) smallest = lo, found = true;
        if (hi > largest) largest = hi;
    }
    if (!found) return;
    // For example, with a page of 800 and the group spanning 100..300, start = round(400 − 100) =
    // 300 and d = −200, so every item moves right by 200.
    const int32_t start = roundHalfEven(page / 2.0 - (largest - smallest) / 2.0);
    const int32_t d = smallest - start;
    for (size_t i = 0; i < items.size(); ++i) {
        const Box& s = items[i].Stored;
        if (horizontal)
            out[i].X1 = s.X1 - d, out[i].X2 = s.X1 - d + s.width();
        else
            out[i].Y1 = s.Y1 - d, out[i].Y2 = s.Y1 - d + s.height();
    }
}

} // namespace

std::vector<Change> align(AlignTypes how, const std::vector<Item>& items, int32_t pageWidth, int32_t pageHeight) {
    // Starts as all-empty Changes, which is what every early return gives back.
    std::vector<Change> out(items.size());
    if (how == qsl_CenterHoriontal || how == qsl_Centervertical) {
        const bool horizontal = how == qsl_CenterHoriontal;
        centre(horizontal, items, horizontal ? pageWidth : pageHeight, out);
        return out;
    }
    const std::optional<size_t> ref = reference(how, items, pageWidth, pageHeight);
    // A reference whose current geometry cannot be read leaves every item unchanged.
    if (!ref || !items[*ref].Current) return out;
    if (how <= qsl_Alignbottom)
        alignEdges(how, items, *ref, out);
    else
        sameSize(how, items, *ref, out);
    return out;
}

} // namespace quillstone::alignment
