#pragma once
#include <QRectF>
#include <cstdint>
#include <string>
#include <vector>

#include <quillstone/platform/Color.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

class Surface;

/// A text of a barcode: the classic label under the bars, or the digits of a retail symbol.
struct BarCodeText {
    std::string Text;
    double X = 0, Y = 0;   // where it is anchored, in shape units
    double Size = 8;       // font size in points as on a 96-dpi screen, at one unit a pixel
    int32_t Align = 0;     // X is the text's 0 left edge, 1 centre, 2 right edge
    bool Baseline = false; // Y is the baseline; otherwise the top of the line
};

/// The geometry of one barcode in its own units, one unit being one pixel of the barcode picture:
/// the background, the dark bars or modules, and the texts. The picture is this shape drawn at one
/// unit a pixel; paper draws the same shape as vectors, so the bars are exact at any resolution.
struct QS_EXPORT BarCodeShape {
    double Width = 0, Height = 0;
    OleColor BackColor = 0xFFFFFF;
    OleColor ForeColor = 0;
    std::vector<QRectF> Bars;
    std::vector<BarCodeText> Texts;
    std::string FontName = "Arial";

    bool IsNull() const { return Width <= 0 || Height <= 0; }
    // Draws the shape with its top-left corner at (x, y), `unit` surface units for one shape
    // unit. The surface's font, colours and text position are as they were afterwards.
    void Paint(Surface& surface, double x, double y, double unit) const;
};

} // namespace quillstone
