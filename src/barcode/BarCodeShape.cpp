/*
 * Draws a barcode shape onto a surface at any scale: the background first, then every bar in one
 * fill, then each text. Each shape coordinate is multiplied by `unit` and offset by (x, y).
 */
#include "barcode/BarCodeShape.h"

#include <QFont>

#include "platform/Surface.h"

namespace quillstone {

void BarCodeShape::Paint(Surface& s, double x, double y, double unit) const {
    // Nothing is drawn for an empty shape, a non-positive unit or an inactive surface.
    if (IsNull() || unit <= 0 || !s.IsActive()) return;
    s.FillRect(x, y, x + Width * unit, y + Height * unit, BackColor);
    std::vector<QRectF> bars;
    bars.reserve(Bars.size());
    for (const QRectF& b : Bars)
        bars.emplace_back(x + b.left() * unit, y + b.top() * unit, b.width() * unit, b.height() * unit);
    s.FillRects(bars, ForeColor);
    if (Texts.empty()) return;

    // Font, colour and text position are saved because the loop changes them; they are restored at
    // the end.
    const QFont font = s.Font();
    const OleColor fore = s.ForeColor();
    const double cx = s.CurrentX, cy = s.CurrentY;
    s.SetForeColor(ForeColor);
    for (const BarCodeText& t : Texts) {
        s.SetFont(FontName, t.Size * unit);
        double left = x + t.X * unit;
        // For a centred text 40 wide anchored at X=50 with unit 1, drawing starts at x+30.
        if (t.Align == 1)
            left -= s.TextWidth(t.Text) / 2;
        else if (t.Align == 2)
            left -= s.TextWidth(t.Text);
        s.CurrentX = left;
        // A baseline anchor is moved up by the ascent, so Print gets the top of the line.
        s.CurrentY = y + t.Y * unit - (t.Baseline ? s.Ascent() : 0);
        s.Print(t.Text);
    }
    s.SetFont(font);
    s.SetForeColor(fore);
    s.CurrentX = cx;
    s.CurrentY = cy;
}

} // namespace quillstone
