#pragma once
#include <QImage>
#include <cstdint>

#include "platform/Color.h"

class QPainter;

namespace quillstone {

// Gives a picture a blurred drop shadow: the pixels that differ from a mask colour form the
// picture, and where it is transparent a shadow of the chosen colour, opacity and offset shows.
class cDropShadowBlt {
public:
    // Builds the working image from the source picture. Offsets below 1 count as 1, opacity is
    // kept within 0..100. False when the source is empty.
    bool CreateFromImage(const QImage& source, OleColor MaskColor, OleColor ShadowColor, int32_t Opacity,
                         int32_t xOffset, int32_t yOffset);
    // The same from an area of an image (the drawing-context form); sizes below 1 count as 1.
    bool CreateFromDC(const QImage& source, int32_t x, int32_t y, int32_t Width, int32_t Height, OleColor MaskColor,
                      OleColor ShadowColor, int32_t Opacity, int32_t xOffset, int32_t yOffset);
    // Blends the working image onto the painter at (x, y) with a constant alpha of 0..255.
    void Paint(QPainter& painter, int32_t x, int32_t y, int32_t MaxAlpha) const;

    // The working image: picture pixels with alpha 255, shadow pixels premultiplied.
    const QImage& Image() const { return m_image; }

private:
    QImage m_image; // ARGB32, blue-green-red-alpha bytes
};

} // namespace quillstone
