#pragma once
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/platform/Color.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/Picture.h>
#include <quillstone/platform/PropertyBag.h>
#include <quillstone/preview/ReportPreviewEvents.h>

namespace quillstone {

class ReportPreviewPrivate;

/// The page viewer: shows one picture with scroll bars when it is larger than the view, lets the
/// user drag it with the right mouse button, and reports mouse positions in view and picture
/// coordinates. The designer control shows one in its preview state (Quillstone::ReportPreview1);
/// a host may place one of its own. Its events go to the sink (ReportPreviewEvents) and out as
/// signals of the same names in lowerCamelCase.
///
/// \code
/// ReportPreview viewer(window);
/// viewer.SetPicture(report.CurrentPagePicture());
/// QObject::connect(&viewer, &ReportPreview::picMouseDown, [](int button, int, int x, int y) {
///     qDebug() << "page pixel" << x << y << "button" << button;
/// });
/// \endcode
class QS_EXPORT ReportPreview : public QWidget {
    Q_OBJECT
    Q_PROPERTY(uint backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(bool picMouseScroll READ picMouseScroll WRITE setPicMouseScroll NOTIFY picMouseScrollChanged)
    Q_PROPERTY(bool lockUpdate READ lockUpdate WRITE setLockUpdate NOTIFY lockUpdateChanged)
public:
    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The host's events; a destroyed sink is no longer called.
    void SetEventSink(ReportPreviewEvents* sink);

    OleColor BackColor() const;
    void SetBackColor(OleColor v);
    std::shared_ptr<Picture> GetPicture() const;
    // Replaces the picture, lays out and repaints; no picture object at all shows "error".
    void SetPicture(std::shared_ptr<Picture> picture);
    bool PicMouseScroll() const;
    void SetPicMouseScroll(bool v);
    bool LockUpdate() const;
    void SetLockUpdate(bool v);
    // The same properties in Qt's names, as Q_PROPERTYs, forms and bindings use them (the
    // setters are slots).
    uint backColor() const { return BackColor(); }
    bool picMouseScroll() const { return PicMouseScroll(); }
    bool lockUpdate() const { return LockUpdate(); }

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
    QPoint PicturePosition() const;
    QPoint ScrollOffset() const;
    bool HorizontalBarVisible() const;
    bool VerticalBarVisible() const;

public slots:
    void setBackColor(uint color) { SetBackColor(color); }
    void setPicMouseScroll(bool on) { SetPicMouseScroll(on); }
    void setLockUpdate(bool lock) { SetLockUpdate(lock); }

signals:
    void click();
    void dblClick();
    void keyDown(int keyCode, int shift);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift);
    // Control coordinates.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    // Picture coordinates: the pixel of the picture under the mouse.
    void picMouseDown(int button, int shift, int x, int y);
    void picMouseMove(int button, int shift, int x, int y);
    void picMouseUp(int button, int shift, int x, int y);
    void pictureLoaded();
    void backColorChanged(uint color);
    void picMouseScrollChanged(bool on);
    void lockUpdateChanged(bool lock);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class ReportPreviewPrivate;
    std::unique_ptr<ReportPreviewPrivate> d;
};

} // namespace quillstone
