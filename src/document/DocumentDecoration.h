#pragma once
#include <QRect>
#include <QSize>
#include <cstdint>

namespace quillstone {

class Surface;
struct DrawRecord;

// What a control on screen adds to a document's drawing: what the design canvas shows around the
// elements (grid, corner marks, margin guides), and which part of the preview page its viewer
// shows. A document draws none of it on its own; the designer control gives it one.
class DocumentDecoration {
public:
    virtual ~DocumentDecoration() = default;
    virtual void paintGrid(Surface& canvas, double scale) = 0;
    virtual void paintElementMarks(Surface& canvas, const DrawRecord& record) = 0;
    virtual void paintMargins(Surface& canvas, double scale) = 0;
    // The part of the preview page picture (of that size) in view; empty when none is shown.
    virtual QRect previewWindow(const QSize& picture) = 0;
};

} // namespace quillstone
