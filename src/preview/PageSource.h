#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>

#include "platform/Picture.h"

namespace quillstone {

// A page a viewer shows without holding its picture: the source draws the part in view when it
// comes into view, and the whole picture only when someone asks for it.
class PageSource {
public:
    virtual ~PageSource() = default;
    // The size of the whole picture; empty when there is none.
    virtual QSize pictureSize() const = 0;
    // The part in view (picture pixels, within the picture, empty when nothing is in view): what
    // was not drawn yet is drawn now.
    virtual void showPart(const QRect& part) = 0;
    // What is drawn, and the picture point at its top-left pixel.
    virtual const QImage& partImage() const = 0;
    virtual QPoint partOrigin() const = 0;
    // The whole picture, drawn when asked.
    virtual std::shared_ptr<Picture> wholePicture() const = 0;
};

} // namespace quillstone
