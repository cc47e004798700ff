#pragma once
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <string>

#include "model/ElementCollection.h"
#include "platform/Color.h"

class QImage;

namespace quillstone {

class ImageCollection;
class iTextComponent;
class Surface;
struct DrawRecord;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// What the render engine needs from the control that owns it. The control implements it; the
// engine never sees the control itself.
class RenderHost {
public:
    virtual ~RenderHost() = default;

    virtual bool userMode() const = 0;
    virtual ElementCollectionPtr elements() const = 0;
    virtual std::shared_ptr<ImageCollection> images() const = 0;
    virtual ReportStates state() const = 0;
    virtual double zoomFactor() const = 0;
    virtual int32_t canvasPadding() const = 0;
    virtual OleColor backColor() const = 0;
    virtual bool lockUpdate() const = 0;
    virtual bool showWarning() const = 0;
    virtual int32_t printingMode() const = 0; // 1 WYSIWYG
    virtual int32_t adjustX() const = 0;      // print adjustment, millimetres
    virtual int32_t adjustY() const = 0;
    virtual void setPrepareTime(const std::string& text) = 0;
    virtual void renderStart() = 0;
    virtual void renderEnd() = 0;
    // The text engine's events (system texts, host formatting).
    virtual iTextComponent* textEvents() = 0;

    // Design-canvas decoration drawn around the elements (grid, corner marks, margin guides).
    virtual void paintGrid(Surface& canvas, double scale) {}
    virtual void paintElementMarks(Surface& canvas, const DrawRecord& record) {}
    virtual void paintMargins(Surface& canvas, double scale) {}
    // The drop shadow around the page of the preview picture; page is the page frame.
    virtual void paintPageShadow(QImage& picture, const QRect& page) {}
    // The part of the preview page picture (of that size, in its pixels) that the host's viewer
    // shows; an empty one when no viewer shows the page, so that none of it is drawn.
    virtual QRect previewWindow(const QSize& picture) { return {}; }
};

#pragma GCC diagnostic pop

} // namespace quillstone
