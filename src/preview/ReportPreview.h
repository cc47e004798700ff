#pragma once
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Color.h"
#include "platform/Export.h"
#include "platform/Picture.h"
#include "platform/PropertyBag.h"
#include "preview/ReportPreviewEvents.h"

class QScrollBar;

namespace quillstone {

// The page viewer: shows one picture with scroll bars when it is larger than the view, lets the
// user drag it with the right mouse button, and reports mouse positions in view and picture
// coordinates.
class QS_EXPORT ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    void SetEventSink(ReportPreviewEvents* sink) { m_events = sink; }

    OleColor BackColor() const { return m_backColor; }
    void SetBackColor(OleColor v);
    std::shared_ptr<Picture> GetPicture() const { return m_picture; }
    // Replaces the picture, lays out and repaints; no picture object at all shows "error".
    void SetPicture(std::shared_ptr<Picture> picture);
    bool PicMouseScroll() const { return m_picMouseScroll; }
    void SetPicMouseScroll(bool v) { m_picMouseScroll = v; }
    bool LockUpdate() const { return m_lockUpdate; }
    void SetLockUpdate(bool v) { m_lockUpdate = v; }

    void ClearPicture();
    void ClearAndTerminate();
    // Loads a picture file; false (and no picture) when it cannot be read.
    bool OpenPicture(const std::string& FileName);
    // Copies the area (0, 0, Width, Height) of the image into a new picture and shows it.
    void PaintToBuffer(const QImage& source, int32_t Width, int32_t Height);
    // The same copy, returned without showing it; null when the copy fails.
    std::shared_ptr<Picture> BufferToPicture(const QImage& source, int32_t Width, int32_t Height);
    // A picture enlarged by twice the margins on the background, the picture drawn inside.
    std::shared_ptr<Picture> AddEffectsToImage(const std::shared_ptr<Picture>& PaintedImage, int32_t LeftMargin,
                                               int32_t TopMargin);
    std::shared_ptr<Picture> ExtractThumb() { return nullptr; }

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Where the picture's top-left corner sits in the view, and the scroll offsets.
    QPoint PicturePosition() const { return m_position; }
    QPoint ScrollOffset() const;
    bool HorizontalBarVisible() const;
    bool VerticalBarVisible() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void layoutPicture();
    void raiseMouse(int kind, QMouseEvent* event);

    ReportPreviewEvents* m_events = nullptr;
    OleColor m_backColor = kButtonFace;
    bool m_picMouseScroll = true;
    bool m_lockUpdate = false;
    std::shared_ptr<Picture> m_picture;
    QScrollBar* m_hor = nullptr;
    QScrollBar* m_ver = nullptr;
    QPoint m_position;
    bool m_panning = false;
    bool m_doubleClicked = false; // until the release that ends the double click
    QPoint m_panStart;
    QPoint m_panScrollStart;
};

} // namespace quillstone
