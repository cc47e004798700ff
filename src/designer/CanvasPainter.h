#pragma once
#include <QImage>
#include <cstdint>

#include "model/ElementCollection.h"

namespace quillstone {

class Surface;

// Decoration of the design canvas around the elements: grid dots, corner marks and margin
// guides. Coordinates are canvas pixels.
class CanvasPainter {
public:
    // Dots in the button-shadow colour at every multiple of the step, from the origin. The step
    // is round(factor × gridSize), or 5 pixels when that is not a positive number.
    void paintGrid(Surface& canvas, double factor, int32_t gridSize);
    // Two 5-pixel lines from each corner along the two edges that meet there.
    static void paintCornerMarks(Surface& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom);
    // A dashed outline of the box a growing text takes when drawn (from its top to grownBottom),
    // where it is taller than the box drawn.
    static void paintGrownHeight(Surface& canvas, int32_t left, int32_t top, int32_t right, int32_t grownBottom);
    // Dotted guides at the four margins of the page; a margin under one pixel gets none.
    static void paintMargins(Surface& canvas, const ElementClass& page, double factor);

    static int32_t gridStepOrDefault(double factor, int32_t gridSize);

private:
    // Dots of one tile, reused while the step stays the same.
    QImage m_tile;
    int32_t m_tileStep = 0;
};

} // namespace quillstone
