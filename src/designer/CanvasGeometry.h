#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "designer/CRect.h"
#include "model/ElementCollection.h"
#include "platform/qRect.h"

namespace quillstone {

// The design canvas's geometry as plain functions: grid snapping, canvas size, hit tests,
// resize handles and the view over the canvas. Nothing here touches a widget.
namespace canvas {

struct Size {
    int32_t Width = 0, Height = 0;
    bool operator==(const Size&) const = default;
};

struct Point {
    int32_t X = 0, Y = 0;
    bool operator==(const Point&) const = default;
};

// Grid step in canvas pixels: round(factor × gridSize).
int32_t gridStep(double factor, int32_t gridSize);

// Snaps one canvas coordinate. With alignToGrid and a step of at least one pixel the value moves
// to the nearer grid line (a remainder of exactly half a step goes down); without snapping, or
// with no usable step, it is kept. Either way it is rounded and never negative.
int32_t snap(double value, double factor, int32_t gridSize, bool alignToGrid, bool snapToGrid = true);

// The page on the canvas: MAINLAYOUT's WIDTH and HEIGHT (10 when absent) times the factor.
Size canvasSize(const ElementCollection& elements, double factor);
// How far the view reaches: the page, and beyond it as far as any element stands to the right or
// below (so that an element left outside the page can still be scrolled to).
Size reachSize(const ElementCollection& elements, double factor);
// What the layout step compares to skip resizing when nothing changed.
std::string sizeSignature(double factor, Size size);

// The element under a canvas point, where it stands on the page (PageBox): the active element
// when it contains the point, else the topmost (last in the collection) that does. MAINLAYOUT is never hit. Edges
// belong to the element. Null when nothing is hit.
ElementPtr hitTest(const ElementCollection& elements, const ElementPtr& active, double canvasX, double canvasY,
                   double factor);

// Resize handles: 0 top-left, 1 top middle, 2 top-right, 3 right middle, 4 bottom-right,
// 5 bottom middle, 6 bottom-left, 7 left middle.
constexpr int32_t kHandleCount = 8;
constexpr int32_t kHandleSize = 7;
Point handleCentre(const CRect& rect, int32_t index);
// The 7 × 7 square of the handle centred on its point: left, top (size kHandleSize).
Point handleOrigin(const CRect& rect, int32_t index);
// The handle under the canvas point, -1 when none.
int32_t handleAt(const CRect& rect, int32_t x, int32_t y);
// Moves the edges that the handle controls to (x, y).
void dragHandle(CRect& rect, int32_t index, int32_t x, int32_t y);
// The box a resize gives, in layout units: the edges that the handle controls go to (x, y), the
// others keep their values, and a box dragged through itself is put the right way round.
qRect resizedBox(const qRect& box, int32_t handle, int32_t x, int32_t y);

// Units of an element that a move keeps on the page (all of a smaller element).
constexpr int32_t kKeepOnPage = 8;
// Limits a displacement of the boxes (layout units) so that no box leaves the page wholly; a box
// already beyond that limit cannot move further away but may come back.
Point keepOnPage(Point displacement, const std::vector<qRect>& boxes, Size page);

// The view over the canvas. The page sits at padding − scroll inside a viewport of the given
// size; scroll offsets run from 0 to the maximum below.
Size scrollRange(Size canvas, Size viewport, int32_t padding);
Point clampScroll(Point scroll, Size canvas, Size viewport, int32_t padding);
// Widget point → canvas point.
Point toCanvas(Point widget, Point scroll, int32_t padding);
// The part of the canvas the viewport shows, in canvas pixels (empty sides clipped to the page).
qRect visibleArea(Size canvas, Size viewport, int32_t padding, Point scroll);

} // namespace canvas
} // namespace quillstone
