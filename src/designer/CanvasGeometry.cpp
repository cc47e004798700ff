/*
 * Holds the canvas maths the designer uses, without any widget. Layout units times the zoom factor
 * give canvas pixels, and `hitTest` divides back to compare with page boxes. `handleCentre`,
 * `handleOrigin` and `handleAt` build on one another to find resize handles, while `dragHandle`
 * and `resizedBox` apply a drag. `keepOnPage` narrows a move to the tightest limit across all
 * moved boxes. The scroll functions share one padding convention, with the page at padding −
 * scroll.
 */
#include "designer/CanvasGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/ElementClass.h"
#include "model/PagePlacement.h"
#include "platform/CodePage.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace quillstone::canvas {

int32_t gridStep(double factor, int32_t gridSize) { return roundHalfEven(factor * gridSize); }

int32_t snap(double value, double factor, int32_t gridSize, bool alignToGrid, bool snapToGrid) {
    double v = value;
    const int32_t g = gridStep(factor, gridSize);
    // A step below one pixel has no grid lines to snap to.
    if (snapToGrid && alignToGrid && g >= 1) {
        // The remainder is taken from the rounded value but subtracted from the unrounded one.
        // With g = 10, 23 → 20, 25 → 20 (half goes down) and 27 → 30.
        const int32_t r = roundHalfEven(v) % g;
        v = r <= g / 2.0 ? v - r : v + g - r;
    }
    return std::max(0, roundHalfEven(v));
}

Size canvasSize(const ElementCollection& elements, double factor) {
    // Without MAINLAYOUT the page is 10 × 10 layout units.
    double w = 10, h = 10;
    if (auto main = elements.Item(kMainLayout)) {
        w = main->GetDouble("WIDTH", 10);
        h = main->GetDouble("HEIGHT", 10);
    }
    return {roundHalfEven(w * factor), roundHalfEven(h * factor)};
}

Size reachSize(const ElementCollection& elements, double factor) {
    Size reach = canvasSize(elements, factor);
    for (const auto& e : elements) {
        if (e->Key() == kMainLayout) continue;
        const auto box = PageBox(elements, *e);
        if (!box) continue;
        // Taking the larger of both edges also covers boxes stored the wrong way round.
        reach.Width = std::max(reach.Width, roundHalfEven(std::max(box->Left, box->Right) * factor));
        reach.Height = std::max(reach.Height, roundHalfEven(std::max(box->Top, box->Bottom) * factor));
    }
    return reach;
}

std::string sizeSignature(double factor, Size size) {
    char text[96];
    // %g keeps six significant digits, so factors that differ only beyond that give the same
    // signature.
    std::snprintf(text, sizeof text, "%g|%d|%d", factor, size.Width, size.Height);
    return text;
}

namespace {
// An element is hit where it stands on the page; geometry that is not a number cannot be hit.
bool contains(const ElementCollection& elements, const ElementClass& e, double x, double y) {
    const auto r = PageBox(elements, e);
    return r && r->Left <= x && x <= r->Right && r->Top <= y && y <= r->Bottom;
}
} // namespace

ElementPtr hitTest(const ElementCollection& elements, const ElementPtr& active, double canvasX, double canvasY,
                   double factor) {
    // A zero or negative factor is treated as 1.
    const double f = factor > 0 ? factor : 1.0;
    const double x = canvasX / f, y = canvasY / f;
    // The active element wins only while it is still the element stored under its key in the
    // collection, so a pointer that has been removed or replaced falls through to the normal
    // search.
    if (active && !equalsNoCase(active->Key(), kMainLayout) && elements.Item(active->Key()) == active &&
        contains(elements, *active, x, y))
        return active;
    // The collection is indexed from 1 and scanned from last to first, so the element drawn on top
    // is found first.
    for (int32_t i = elements.Count(); i >= 1; --i) {
        ElementPtr e = elements.Item(i);
        if (!e || equalsNoCase(e->Key(), kMainLayout)) continue;
        if (contains(elements, *e, x, y)) return e;
    }
    return nullptr;
}

Point handleCentre(const CRect& r, int32_t index) {
    // Integer halving truncates, so the middle handles of an odd-sized box sit one pixel toward
    // the left or top.
    const int32_t midX = r.Left + (r.Right - r.Left) / 2, midY = r.Top + (r.Bottom - r.Top) / 2;
    switch (index) {
    case 0:
        return {r.Left, r.Top};
    case 1:
        return {midX, r.Top};
    case 2:
        return {r.Right, r.Top};
    case 3:
        return {r.Right, midY};
    case 4:
        return {r.Right, r.Bottom};
    case 5:
        return {midX, r.Bottom};
    case 6:
        return {r.Left, r.Bottom};
    case 7:
        return {r.Left, midY};
    default:
        return {r.Left, r.Top};
    }
}

Point handleOrigin(const CRect& rect, int32_t index) {
    const Point c = handleCentre(rect, index);
    // 7 / 2 = 3, so the square runs from the centre − 3 to the centre + 3.
    return {c.X - kHandleSize / 2, c.Y - kHandleSize / 2};
}

int32_t handleAt(const CRect& rect, int32_t x, int32_t y) {
    // Where the squares of a small box overlap, the lower handle index wins.
    for (int32_t i = 0; i < kHandleCount; ++i) {
        const Point o = handleOrigin(rect, i);
        if (x >= o.X && x < o.X + kHandleSize && y >= o.Y && y < o.Y + kHandleSize) return i;
    }
    return -1;
}

void dragHandle(CRect& r, int32_t index, int32_t x, int32_t y) {
    switch (index) {
    case 0:
        r.Left = x, r.Top = y;
        break;
    case 1:
        r.Top = y;
        break;
    case 2:
        r.Right = x, r.Top = y;
        break;
    case 3:
        r.Right = x;
        break;
    case 4:
        r.Right = x, r.Bottom = y;
        break;
    case 5:
        r.Bottom = y;
        break;
    case 6:
        r.Left = x, r.Bottom = y;
        break;
    case 7:
        r.Left = x;
        break;
    default:
        break;
    }
}

qRect resizedBox(const qRect& box, int32_t handle, int32_t x, int32_t y) {
    CRect r;
    r.Left = box.Left, r.Top = box.Top, r.Right = box.Right, r.Bottom = box.Bottom;
    dragHandle(r, handle, x, y);
    // Dragging the left edge past the right one, for example, swaps them back into order.
    r.NormalizeRect();
    qRect out;
    out.Left = r.Left, out.Top = r.Top, out.Right = r.Right, out.Bottom = r.Bottom;
    return out;
}

namespace {
// The displacements along one axis that keep [lo, hi] on a page of the extent.
void limitAxis(int32_t a, int32_t b, int32_t extent, int64_t& least, int64_t& most) {
    const int64_t lo = std::min(a, b), hi = std::max(a, b);
    const int64_t keep = std::min<int64_t>(kKeepOnPage, hi - lo);
    // For example, a box 100..300 on a page 800 wide with keep = 8 gives least −292 and most 692,
    // so at least 8 units stay on the page. A box already at −50..−20 gets least 0: it cannot go
    // further left.
    least = std::max(least, std::min<int64_t>(0, keep - hi));
    most = std::min(most, std::max<int64_t>(0, extent - keep - lo));
}
} // namespace

Point keepOnPage(Point d, const std::vector<qRect>& boxes, Size page) {
    // The limits are kept in 64 bits so `keep − hi` and `extent − keep − lo` cannot overflow. With
    // no boxes the displacement passes through unchanged.
    int64_t minX = INT32_MIN, maxX = INT32_MAX, minY = INT32_MIN, maxY = INT32_MAX;
    for (const qRect& b : boxes) {
        limitAxis(b.Left, b.Right, page.Width, minX, maxX);
        limitAxis(b.Top, b.Bottom, page.Height, minY, maxY);
    }
    return {static_cast<int32_t>(std::clamp<int64_t>(d.X, minX, maxX)),
            static_cast<int32_t>(std::clamp<int64_t>(d.Y, minY, maxY))};
}

Size scrollRange(Size canvas, Size viewport, int32_t padding) {
    // For example, a canvas of 1000 with padding 20 and a viewport of 600 gives a range of 440; a
    // viewport larger than the padded canvas gives 0.
    const int64_t w = int64_t{canvas.Width} + 2 * int64_t{padding} - viewport.Width;
    const int64_t h = int64_t{canvas.Height} + 2 * int64_t{padding} - viewport.Height;
    return {static_cast<int32_t>(std::clamp<int64_t>(w, 0, INT32_MAX)),
            static_cast<int32_t>(std::clamp<int64_t>(h, 0, INT32_MAX))};
}

Point clampScroll(Point scroll, Size canvas, Size viewport, int32_t padding) {
    const Size range = scrollRange(canvas, viewport, padding);
    return {std::clamp(scroll.X, 0, range.Width), std::clamp(scroll.Y, 0, range.Height)};
}

Point toCanvas(Point widget, Point scroll, int32_t padding) {
    return {widget.X - padding + scroll.X, widget.Y - padding + scroll.Y};
}

qRect visibleArea(Size canvas, Size viewport, int32_t padding, Point scroll) {
    const Point topLeft = toCanvas({0, 0}, scroll, padding);
    qRect r;
    // While the view shows padding, the corner is clipped to 0 or to the canvas size.
    r.Left = std::clamp(topLeft.X, 0, canvas.Width);
    r.Top = std::clamp(topLeft.Y, 0, canvas.Height);
    r.Right = std::clamp(topLeft.X + viewport.Width, 0, canvas.Width);
    r.Bottom = std::clamp(topLeft.Y + viewport.Height, 0, canvas.Height);
    return r;
}

} // namespace quillstone::canvas
