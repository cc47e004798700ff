#pragma once
#include <cstdint>

#include "designer/CanvasGeometry.h"

namespace quillstone {

// Scrolling and zooming of the design view as plain arithmetic: which scroll bars the view
// needs, how far the wheel and a drag past the edge scroll, and where the view goes so that the
// point under the mouse stays put while zooming. All values are pixels of the view or canvas.
namespace view {

// The view's scroll bars, laid out as the page viewer lays out its own (ScrollBarsLayout): a bar
// shows only when the page with its padding is larger than the room along that axis; a shown bar
// takes its extent from the room of the other axis.
struct Bars {
    bool Horizontal = false, Vertical = false;
    canvas::Size Viewport; // room left for the canvas
    canvas::Size Range;    // largest scroll offsets (0 when the bar is hidden)
};
Bars layoutBars(canvas::Size canvas, canvas::Size area, int32_t padding, int32_t barExtent);

// Pixels scrolled for one wheel notch (120 eighths of a degree).
constexpr int32_t kWheelNotchPixels = 60;
// The scroll offset along one axis after a wheel turn of `delta` eighths of a degree (positive
// turns away from the user and scrolls towards the origin).
int32_t wheelScroll(int32_t scroll, int32_t delta);

// The next zoom level of the keyboard and wheel steps: 1 to 8, never into or out of level 0
// (15 %, which only the host sets); a level outside 0..8 stays.
int32_t stepZoom(int32_t level, bool zoomIn);

// The scroll offset that keeps the page point under viewPoint there when the factor changes.
canvas::Point zoomAbout(canvas::Point viewPoint, canvas::Point scroll, int32_t padding, double oldFactor,
                        double newFactor);

// How far a drag scrolls the view per step when the pointer is at `pointer` along an axis of
// `extent` pixels: 0 inside, else towards the pointer, faster the further out it is.
int32_t autoScrollStep(int32_t pointer, int32_t extent);

} // namespace view
} // namespace quillstone
