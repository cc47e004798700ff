#pragma once
#include <cstdint>

namespace quillstone {

class Surface;
struct DrawRecord;

// What the design canvas shows around the elements on screen (grid, corner marks, margin
// guides). A document draws none of it on its own; the designer control gives it one.
class DocumentDecoration {
public:
    virtual ~DocumentDecoration() = default;
    virtual void paintGrid(Surface& canvas, double scale) = 0;
    virtual void paintElementMarks(Surface& canvas, const DrawRecord& record) = 0;
    virtual void paintMargins(Surface& canvas, double scale) = 0;
};

} // namespace quillstone
