#include "designer/CanvasPainter.h"

#include <QBrush>
#include <QPainter>
#include <algorithm>

#include "designer/CanvasGeometry.h"
#include "model/ElementClass.h"
#include "platform/Color.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Surface.h"

namespace quillstone {

namespace {
constexpr int32_t kDefaultGridStep = 5;
constexpr int32_t kCornerMark = 5;
// Steps up to this size are drawn from a tile; beyond it the few dots are set one by one.
constexpr int32_t kMaxTiledStep = 256;
constexpr int32_t kTileSpan = 64;
} // namespace

int32_t CanvasPainter::gridStepOrDefault(double factor, int32_t gridSize) {
    const int32_t step = canvas::gridStep(factor, gridSize);
    return step > 0 ? step : kDefaultGridStep;
}

void CanvasPainter::paintGrid(Surface& surface, double factor, int32_t gridSize) {
    if (!surface.IsActive()) return;
    // A canvas drawn a part at a time is clipped to that part: only its dots are set.
    QPainter& painter = surface.painter();
    const QRect area = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect()
                                             : QRect(0, 0, surface.Width(), surface.Height());
    if (area.isEmpty()) return;
    const int32_t step = gridStepOrDefault(factor, gridSize);
    if (step > kMaxTiledStep) {
        const auto first = [step](int64_t v) { return v <= 0 ? 0 : (v + step - 1) / step * step; };
        for (int64_t y = first(area.top()); y <= area.bottom(); y += step)
            for (int64_t x = first(area.left()); x <= area.right(); x += step)
                surface.SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), kButtonShadow);
        return;
    }
    // Setting tens of thousands of single pixels per redraw is slow through a painter; a tile
    // that holds a few rows and columns of dots is blended over the page in one fill instead.
    if (step != m_tileStep || m_tile.isNull()) {
        const int32_t span = step * std::max(1, kTileSpan / step);
        // The canvas is cleared white before the grid, so an opaque tile is copied rather than
        // blended.
        m_tile = QImage(span, span, QImage::Format_RGB32);
        m_tile.fill(Qt::white);
        const QRgb dot = toQColor(kButtonShadow).rgba();
        for (int32_t y = 0; y < span; y += step)
            for (int32_t x = 0; x < span; x += step) m_tile.setPixel(x, y, dot);
        m_tileStep = step;
    }
    // The brush tiles from the canvas origin (it moves with the painter's translation), so dots
    // sit at multiples of the step.
    painter.fillRect(area, QBrush(m_tile));
}

void CanvasPainter::paintCornerMarks(Surface& canvas, int32_t l, int32_t t, int32_t r, int32_t b) {
    if (!canvas.IsActive()) return;
    // Eight one-pixel-wide strips per element, filled without pen changes: a canvas of
    // hundreds of elements draws thousands of them on every redraw.
    QPainter& p = canvas.painter();
    const QColor c(Qt::black);
    const int32_t n = kCornerMark;
    p.fillRect(QRect(l, t, n, 1), c);
    p.fillRect(QRect(l, t, 1, n), c);
    p.fillRect(QRect(r - n + 1, t, n, 1), c);
    p.fillRect(QRect(r, t, 1, n), c);
    p.fillRect(QRect(r - n + 1, b, n, 1), c);
    p.fillRect(QRect(r, b - n + 1, 1, n), c);
    p.fillRect(QRect(l, b, n, 1), c);
    p.fillRect(QRect(l, b - n + 1, 1, n), c);
}

void CanvasPainter::paintGrownHeight(Surface& canvas, int32_t l, int32_t t, int32_t r, int32_t grownBottom) {
    constexpr OleColor kGrown = 0xD06F2F; // a calm blue, apart from the red of a warning
    const int32_t style = canvas.DrawStyle();
    canvas.SetDrawStyle(2);
    canvas.Line(l, t, l, grownBottom, kGrown);
    canvas.Line(r, t, r, grownBottom, kGrown);
    canvas.Line(l, grownBottom, r, grownBottom, kGrown);
    canvas.SetDrawStyle(style);
}

void CanvasPainter::paintMargins(Surface& canvas, const ElementClass& page, double factor) {
    const int32_t w = roundHalfEven(page.GetDouble("WIDTH", 10) * factor);
    const int32_t h = roundHalfEven(page.GetDouble("HEIGHT", 10) * factor);
    const int32_t left = roundHalfEven(page.GetDouble("MARGINLEFT", 0) * factor);
    const int32_t top = roundHalfEven(page.GetDouble("MARGINTOP", 0) * factor);
    const int32_t right = roundHalfEven(page.GetDouble("MARGINRIGHT", 0) * factor);
    const int32_t bottom = roundHalfEven(page.GetDouble("MARGINBOTTOM", 0) * factor);
    const int32_t style = canvas.DrawStyle();
    canvas.SetDrawStyle(2);
    if (left >= 1) canvas.Line(left, 0, left, h, kButtonShadow);
    if (right >= 1) canvas.Line(w - right, 0, w - right, h, kButtonShadow);
    if (top >= 1) canvas.Line(0, top, w, top, kButtonShadow);
    if (bottom >= 1) canvas.Line(0, h - bottom, w, h - bottom, kButtonShadow);
    canvas.SetDrawStyle(style);
}

} // namespace quillstone
