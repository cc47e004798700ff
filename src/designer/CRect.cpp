/*
 * Carries an element's page box between layout units and canvas pixels by multiplying or dividing
 * by LevelFactor and rounding half to even. `SetRectToCtrl` fills the corners and the separate
 * Width and Height. `SetCtrlToRect` normalises first, so the element always receives left ≤ right
 * and top ≤ bottom.
 */
#include "designer/CRect.h"

#include <utility>

#include "model/ElementClass.h"
#include "model/PagePlacement.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace quillstone {

void CRect::SetRectToCtrl(const ElementCollection& layout, const ElementClass& element) {
    // Geometry that is not a number is shown as an empty box at the origin.
    const qRect b = PageBox(layout, element).value_or(qRect{});
    const double f = LevelFactor;
    Left = roundHalfEven(b.Left * f);
    Top = roundHalfEven(b.Top * f);
    Right = roundHalfEven(b.Right * f);
    Bottom = roundHalfEven(b.Bottom * f);
    // Width and Height are rounded from the unrounded difference, so they can disagree with
    // hWidth: with f = 1, Left 1.5 → 2 and Right 2.5 → 2 give an hWidth of 0 but a Width of
    // round(1.0) = 1.
    Width = roundHalfEven((static_cast<double>(b.Right) - b.Left) * f);
    Height = roundHalfEven((static_cast<double>(b.Bottom) - b.Top) * f);
    ControlIndex = 0;
}

void CRect::SetCtrlToRect(const ElementCollection& layout, ElementClass& element) {
    NormalizeRect();
    SetPageBox(layout, element, {toLayout(Left), toLayout(Top), toLayout(Right), toLayout(Bottom)});
}

void CRect::NormalizeRect() {
    if (Left > Right) std::swap(Left, Right);
    if (Top > Bottom) std::swap(Top, Bottom);
}

bool CRect::PtInRect(float x, float y) const { return Left <= x && x < Right && Top <= y && y < Bottom; }

int32_t CRect::toLayout(double canvasValue) const {
    // This test also catches a NaN factor, and that value is then only rounded.
    if (!(LevelFactor > 0)) return roundHalfEven(canvasValue);
    return roundHalfEven(canvasValue / LevelFactor);
}

} // namespace quillstone
