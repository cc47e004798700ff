#pragma once
#include <cstdint>
#include <string>

namespace quillstone {

class ElementClass;
class ElementCollection;

// One rectangle in canvas pixels with the zoom factor that carries it to and from layout space.
// The designer reuses it for the element being moved or resized, a new element's outline and the
// rubber band.
class CRect {
public:
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    // Stored size, set by SetRectToCtrl; independent of the corners.
    int32_t Width = 0, Height = 0;
    float LevelFactor = 1.0f;
    std::string Key;
    bool InUse = false;
    int32_t ControlIndex = 0;

    int32_t hWidth() const { return Right - Left; }
    int32_t hHeight() const { return Bottom - Top; }

    // Takes the element's box where it stands on the page (PageBox) scaled to the canvas.
    // Non-numeric geometry reads as 0.
    void SetRectToCtrl(const ElementCollection& layout, const ElementClass& element);
    // Normalises, then moves the element to the rectangle in layout units on the page.
    void SetCtrlToRect(const ElementCollection& layout, ElementClass& element);
    void NormalizeRect();
    // Right and bottom edges are outside.
    bool PtInRect(float x, float y) const;

    // A canvas value in layout units. A factor of 0 (a zoom level without a factor) leaves the
    // value as it is rather than dividing by zero.
    int32_t toLayout(double canvasValue) const;
};

} // namespace quillstone
