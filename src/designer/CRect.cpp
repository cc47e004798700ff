#include "designer/CRect.h"

#include <utility>

#include "model/ElementClass.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace quillstone {

namespace {
struct Box {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Geometry that is not a number is shown as an empty box at the origin.
Box boxOf(const ElementClass& e) {
    qRect r;
    if (!e.readBox(r)) return Box{};
    return Box{r.Left, r.Top, r.Right, r.Bottom};
}
} // namespace

void CRect::SetRectToCtrl(const ElementClass& element) {
    const Box b = boxOf(element);
    const double f = LevelFactor;
    Left = roundHalfEven(b.x1 * f);
    Top = roundHalfEven(b.y1 * f);
    Right = roundHalfEven(b.x2 * f);
    Bottom = roundHalfEven(b.y2 * f);
    Width = roundHalfEven((static_cast<double>(b.x2) - b.x1) * f);
    Height = roundHalfEven((static_cast<double>(b.y2) - b.y1) * f);
    ControlIndex = 0;
}

void CRect::SetCtrlToRect(ElementClass& element) {
    NormalizeRect();
    element.SetX1(toLayout(Left));
    element.SetY1(toLayout(Top));
    element.SetX2(toLayout(Right));
    element.SetY2(toLayout(Bottom));
}

void CRect::NormalizeRect() {
    if (Left > Right) std::swap(Left, Right);
    if (Top > Bottom) std::swap(Top, Bottom);
}

bool CRect::PtInRect(float x, float y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }

int32_t CRect::toLayout(double canvasValue) const {
    if (!(LevelFactor > 0)) return roundHalfEven(canvasValue);
    return roundHalfEven(canvasValue / LevelFactor);
}

} // namespace quillstone
