/*
 * Stateless helpers for the design view's scrolling and zooming. Where a result could overflow,
 * they widen to 64-bit or double and clamp back into int32.
 */
#include "designer/ViewScroll.h"

#include "preview/ScrollBarsLayout.h"

#include <algorithm>
#include <cmath>

namespace quillstone::view {

Bars layoutBars(canvas::Size canvasSize, canvas::Size area, int32_t padding, int32_t barExtent) {
    const ScrollBarsLayout l = layoutScrollBars(QSize(canvasSize.Width, canvasSize.Height),
                                                QSize(area.Width, area.Height), padding, QSize(barExtent, barExtent));
    Bars b;
    b.Horizontal = l.Horizontal;
    b.Vertical = l.Vertical;
    b.Viewport = {l.Viewport.width(), l.Viewport.height()};
    b.Range = {l.Range.width(), l.Range.height()};
    return b;
}

int32_t wheelScroll(int32_t scroll, int32_t delta) {
    // One notch of 120 scrolls back 60 pixels: scroll 200 with delta 120 gives 140, and a negative
    // delta scrolls forward.
    const int64_t moved = int64_t{scroll} - int64_t{delta} * kWheelNotchPixels / 120;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX));
}

int32_t stepZoom(int32_t level, bool zoomIn) {
    // Level 0 fails both tests, so it stays 0 either way; 8 stays 8 on zoom in.
    if (zoomIn) return level >= 1 && level < 8 ? level + 1 : level;
    return level > 1 && level <= 8 ? level - 1 : level;
}

canvas::Point zoomAbout(canvas::Point viewPoint, canvas::Point scroll, int32_t padding, double oldFactor,
                        double newFactor) {
    if (oldFactor <= 0 || newFactor <= 0) return scroll;
    const canvas::Point c = canvas::toCanvas(viewPoint, scroll, padding);
    const double ratio = newFactor / oldFactor;
    const auto axis = [&](int32_t canvasValue, int32_t viewValue) {
        // Scales the canvas point and subtracts its view position: canvas X 100, ratio 2, padding
        // 10 and view X 50 give scroll 160.
        const double s = std::round(canvasValue * ratio) + padding - viewValue;
        return static_cast<int32_t>(std::clamp<double>(s, INT32_MIN, INT32_MAX));
    };
    return {axis(c.X, viewPoint.X), axis(c.Y, viewPoint.Y)};
}

int32_t autoScrollStep(int32_t pointer, int32_t extent) {
    constexpr int32_t kMin = 4, kMax = 60;
    // Ten pixels before the edge gives -(5 + 4) = -9; the step grows by one per two pixels out,
    // capped at 60.
    if (pointer < 0) return -std::clamp(-pointer / 2 + kMin, kMin, kMax);
    if (pointer >= extent) return std::clamp((pointer - extent + 1) / 2 + kMin, kMin, kMax);
    return 0;
}

} // namespace quillstone::view
