/*
 * Shows either a held picture or a page source that draws only the part in view; installing one
 * clears the other. layoutPicture works out bar visibility, ranges and the centring position after
 * any change of picture or size, and painting, hit coordinates and scrolling all read those
 * results. Mouse and key input is turned into host codes and sent first to the event sink, when
 * there is one, and then out as Qt signals. A right-button drag pans when PicMouseScroll is on,
 * while keys and the wheel scroll through the bars.
 */
#include "preview/ReportPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/MessageHook.h"
#include "preview/PageSource.h"
#include "preview/PreviewKeys.h"
#include "preview/ReportPreviewPrivate.h"
#include "preview/ScrollBarsLayout.h"

namespace quillstone {

namespace {
// The bars' single step. A wheel notch moves wheelScrollLines steps, so 3 lines move 60 pixels.
constexpr int kScrollLine = 20; // pixels
} // namespace

// The bars start hidden; layoutPicture decides whether they show. Painting reads the bar values,
// so each change of value repaints.
ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent), d(std::make_unique<ReportPreviewPrivate>(this)) {
    d->m_hor = new QScrollBar(Qt::Horizontal, this);
    d->m_ver = new QScrollBar(Qt::Vertical, this);
    d->m_hor->hide();
    d->m_ver->hide();
    connect(d->m_hor, &QScrollBar::valueChanged, this, [this] { update(); });
    connect(d->m_ver, &QScrollBar::valueChanged, this, [this] { update(); });
    // An arrow key or a wheel line moves the picture by a few lines of text.
    d->m_hor->setSingleStep(kScrollLine);
    d->m_ver->setSingleStep(kScrollLine);
    // Focus by click or tab, so the keys reach keyPressEvent and can scroll.
    setFocusPolicy(Qt::StrongFocus);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::SetEventSink(ReportPreviewEvents* sink) { d->m_events.reset(sink); }
OleColor ReportPreview::BackColor() const { return d->m_backColor; }
// With only a source shown, the whole picture is drawn from the source on request. With neither a
// picture nor a source, the result is null.
std::shared_ptr<Picture> ReportPreview::GetPicture() const {
    if (d->m_picture || !d->m_source) return d->m_picture;
    return d->m_source->wholePicture();
}
bool ReportPreview::PicMouseScroll() const { return d->m_picMouseScroll; }
// The signal fires only on a real change.
void ReportPreview::SetPicMouseScroll(bool v) {
    const bool changed = v != d->m_picMouseScroll;
    d->m_picMouseScroll = v;
    if (changed) emit picMouseScrollChanged(v);
}
bool ReportPreview::LockUpdate() const { return d->m_lockUpdate; }
void ReportPreview::SetLockUpdate(bool v) {
    const bool changed = v != d->m_lockUpdate;
    d->m_lockUpdate = v;
    if (changed) emit lockUpdateChanged(v);
}
QPoint ReportPreview::PicturePosition() const { return d->m_position; }

// Repaints even when the colour is the same; the signal fires only on a change.
void ReportPreview::SetBackColor(OleColor v) {
    const bool changed = v != d->m_backColor;
    d->m_backColor = v;
    update();
    if (changed) emit backColorChanged(v);
}

// A null pointer reports "error" and keeps what is shown. A Picture whose image is null clears the
// display, because the held picture becomes null and the source is dropped too.
void ReportPreview::SetPicture(std::shared_ptr<Picture> picture) {
    if (!picture) {
        showMessage("error");
        return;
    }
    d->m_picture = picture->IsNull() ? nullptr : std::move(picture);
    d->m_source = nullptr;
    d->layoutPicture();
    update();
}

void ReportPreview::ClearPicture() {
    d->m_picture.reset();
    d->m_source = nullptr;
    d->layoutPicture();
    update();
}

// Unlike ClearPicture, this neither lays out again nor repaints.
void ReportPreview::ClearAndTerminate() {
    d->m_picture.reset();
    d->m_source = nullptr;
}

// A file that cannot be loaded clears the display and raises no PictureLoaded. On success the sink
// hears of it before the signal is sent.
bool ReportPreview::OpenPicture(const std::string& FileName) {
    auto picture = Picture::FromFile(FileName);
    if (!picture) {
        ClearPicture();
        return false;
    }
    d->m_picture = std::move(picture);
    d->m_source = nullptr;
    d->layoutPicture();
    update();
    if (d->m_events) d->m_events->PictureLoaded();
    emit pictureLoaded();
    return true;
}

// Takes the region from 0,0 at the given size. Where that region reaches past the source, Qt's
// copy fills the outside with zero pixels. A null result is reported as "nogetbmp".
std::shared_ptr<Picture> ReportPreview::BufferToPicture(const QImage& source, int32_t Width, int32_t Height) {
    if (source.isNull() || Width < 1 || Height < 1) {
        showMessage("nogetbmp");
        return nullptr;
    }
    QImage copy = source.copy(0, 0, Width, Height);
    if (copy.isNull()) {
        showMessage("nogetbmp");
        return nullptr;
    }
    return std::make_shared<Picture>(std::move(copy));
}

// Clears first, so a buffer that cannot be read leaves the preview empty rather than still showing
// the old picture.
void ReportPreview::PaintToBuffer(const QImage& source, int32_t Width, int32_t Height) {
    ClearPicture();
    if (auto picture = BufferToPicture(source, Width, Height)) SetPicture(picture);
}

// Each margin is added on both sides, and negative margins count as 0. A 100×50 image with margins
// 10 and 5 gives 120×60, with the image at (10,5) on the back colour.
std::shared_ptr<Picture> ReportPreview::AddEffectsToImage(const std::shared_ptr<Picture>& PaintedImage,
                                                          int32_t LeftMargin, int32_t TopMargin) {
    if (!PaintedImage || PaintedImage->IsNull()) return nullptr;
    const int w = PaintedImage->Width() + 2 * std::max(0, LeftMargin);
    const int h = PaintedImage->Height() + 2 * std::max(0, TopMargin);
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull()) return nullptr;
    out.fill(toQColor(d->m_backColor));
    QPainter p(&out);
    p.drawImage(QPoint(std::max(0, LeftMargin), std::max(0, TopMargin)), PaintedImage->Image());
    p.end();
    return std::make_shared<Picture>(std::move(out));
}

// Missing properties fall back to the button-face colour, panning on and updates unlocked. Each
// setter raises its change signal when the value differs.
void ReportPreview::ReadProperties(const PropertyBag& bag) {
    SetBackColor(static_cast<OleColor>(static_cast<uint32_t>(bag.ReadProperty("BackColor", int32_t(kButtonFace)))));
    SetPicMouseScroll(bag.ReadProperty("PicMouseScroll", true));
    SetLockUpdate(bag.ReadProperty("LockUpdate", false));
    d->layoutPicture();
    update();
}

// Each value is written together with the same default that ReadProperties uses.
void ReportPreview::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("BackColor", int32_t(d->m_backColor), int32_t(kButtonFace));
    bag.WriteProperty("PicMouseScroll", d->m_picMouseScroll, true);
    bag.WriteProperty("LockUpdate", d->m_lockUpdate, false);
}

// isVisible is false while the control itself is not shown, so the offset is then (0,0) whatever
// the bars hold.
QPoint ReportPreview::ScrollOffset() const {
    return QPoint(d->m_hor->isVisible() ? d->m_hor->value() : 0, d->m_ver->isVisible() ? d->m_ver->value() : 0);
}
// isHidden reflects only the bar's own state, so these report what the layout decided even while
// the control is off screen.
bool ReportPreview::HorizontalBarVisible() const { return !d->m_hor->isHidden(); }
bool ReportPreview::VerticalBarVisible() const { return !d->m_ver->isHidden(); }

// Bars appear when the picture is larger than the room left for it, laid out as the design view
// lays out its own. A smaller picture is centred.
void ReportPreviewPrivate::layoutPicture() {
    const QSize picture = pictureSize();
    const int width = q->width(), height = q->height();
    const int barH = m_hor->sizeHint().height(), barV = m_ver->sizeHint().width();
    // The bar thicknesses are passed as (vertical bar width, horizontal bar height). The result
    // gives the viewport left for the picture and the scroll range.
    const ScrollBarsLayout bars = layoutScrollBars(picture, q->size(), 0, QSize(barV, barH));
    const int viewW = bars.Viewport.width(), viewH = bars.Viewport.height();
    m_hor->setVisible(bars.Horizontal);
    m_ver->setVisible(bars.Vertical);
    if (bars.Horizontal) {
        // Along the bottom, as wide as the viewport, so it stops short of the vertical bar.
        m_hor->setGeometry(0, height - barH, viewW, barH);
        m_hor->setRange(0, bars.Range.width());
        m_hor->setPageStep(viewW);
    } else {
        // A hidden bar goes back to 0, so the picture starts at its origin when the bar shows
        // again.
        m_hor->setValue(0);
    }
    if (bars.Vertical) {
        m_ver->setGeometry(width - barV, 0, barV, viewH);
        m_ver->setRange(0, bars.Range.height());
        m_ver->setPageStep(viewH);
    } else {
        m_ver->setValue(0);
    }
    // An axis without a bar is centred: a 600-pixel picture in an 800-pixel view sits at x 100.
    // Integer division drops an odd pixel.
    m_position =
        QPoint(bars.Horizontal ? 0 : (viewW - picture.width()) / 2, bars.Vertical ? 0 : (viewH - picture.height()) / 2);
}

// Drops any held picture, so the source alone decides size and content.
void ReportPreviewPrivate::showSource(PageSource* source) {
    m_picture.reset();
    m_source = source;
    layoutPicture();
    q->update();
}

// A held picture wins over a source; with neither, the size is 0×0.
QSize ReportPreviewPrivate::pictureSize() const {
    if (m_picture) return QSize(m_picture->Width(), m_picture->Height());
    if (m_source) return m_source->pictureSize();
    return QSize(0, 0);
}

// Nothing is in view while the control is not shown.
QRect ReportPreviewPrivate::visiblePart() const { return q->isVisible() ? partInView() : QRect(); }

// The control's size less any bar that is shown.
QSize ReportPreviewPrivate::viewSize() const {
    return QSize(q->width() - (m_ver->isHidden() ? 0 : m_ver->width()),
                 q->height() - (m_hor->isHidden() ? 0 : m_hor->height()));
}

// Starts at the scroll offset, shrinks by the centring offset and is clipped to the picture. For a
// 600×400 picture in an 800×600 view without bars, the position is (100,100). The rectangle
// (0,0,700,500) & (0,0,600,400) is then the whole picture.
QRect ReportPreviewPrivate::partInView() const {
    const QSize view = viewSize();
    const QRect inView(q->ScrollOffset(), QSize(view.width() - m_position.x(), view.height() - m_position.y()));
    return inView & QRect(QPoint(0, 0), pictureSize());
}

// Clamped to each bar's range; a hidden bar is left as it is.
void ReportPreviewPrivate::scrollTo(const QPoint& offset) {
    if (!m_hor->isHidden()) m_hor->setValue(std::clamp(offset.x(), 0, m_hor->maximum()));
    if (!m_ver->isHidden()) m_ver->setValue(std::clamp(offset.y(), 0, m_ver->maximum()));
}

void ReportPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(d->m_backColor));
    const QPoint scroll = ScrollOffset();
    if (d->m_picture) {
        // The source rectangle starts at the scroll offset in picture pixels, so the visible part
        // lands at the centring position.
        p.drawImage(d->m_position, d->m_picture->Image(),
                    QRect(scroll, QSize(width() - d->m_position.x(), height() - d->m_position.y())));
    } else if (d->m_source) {
        // Only the part in view is drawn, and only when it was not drawn yet.
        // A paint shows the viewer even when it is not on screen (a grab).
        d->m_source->showPart(d->partInView());
        const QImage& part = d->m_source->partImage();
        // The part's origin is in picture pixels, so it is shifted by the centring position and
        // back by the scroll.
        if (!part.isNull()) p.drawImage(d->m_position - scroll + d->m_source->partOrigin(), part);
    }
    // Painted only when both bars show, since only then is there a gap between them.
    if (!d->m_hor->isHidden() && !d->m_ver->isHidden()) {
        // The square between the two bars.
        const QRect corner(d->m_ver->x(), d->m_hor->y(), d->m_ver->width(), d->m_hor->height());
        p.fillRect(corner, toQColor(kButtonFace));
        QStyleOption option;
        option.initFrom(this);
        option.rect = corner;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, this);
    }
}

// Bar sizes, ranges and centring all depend on the control's size.
void ReportPreview::resizeEvent(QResizeEvent*) { d->layoutPicture(); }

// Each mouse event goes to the sink and out as signals, in control and in picture coordinates.
void ReportPreviewPrivate::raiseMouse(int kind, QMouseEvent* event) {
    // kind is 0 for a press, 1 for a move and 2 for a release. On press and release the event's
    // own button is added in, because buttons() no longer holds a button that has just been
    // released.
    int16_t button = buttonCode(kind == 1 ? event->buttons() : (event->button() | event->buttons()));
    int16_t shift = shiftCode(event->modifiers());
    float x = static_cast<float>(event->position().x()), y = static_cast<float>(event->position().y());
    const QPoint scroll = q->ScrollOffset();
    int32_t pb = button, ps = shift;
    // Picture coordinates truncate the control position, take off the centring and add the scroll.
    // x 150.7 with position 100 and no scroll gives 50.
    int32_t px = static_cast<int32_t>(x) - m_position.x() + scroll.x();
    int32_t py = static_cast<int32_t>(y) - m_position.y() + scroll.y();
    auto* sink = m_events.get();
    // For each kind the order is: sink in control coordinates, signal, sink in picture
    // coordinates, signal.
    if (kind == 0) {
        if (sink) sink->MouseDown(button, shift, x, y);
        emit q->mouseDown(button, shift, x, y);
        if (sink) sink->PicMouseDown(pb, ps, px, py);
        emit q->picMouseDown(pb, ps, px, py);
    } else if (kind == 1) {
        if (sink) sink->MouseMove(button, shift, x, y);
        emit q->mouseMove(button, shift, x, y);
        if (sink) sink->PicMouseMove(pb, ps, px, py);
        emit q->picMouseMove(pb, ps, px, py);
    } else {
        if (sink) sink->MouseUp(button, shift, x, y);
        emit q->mouseUp(button, shift, x, y);
        if (sink) sink->PicMouseUp(pb, ps, px, py);
        emit q->picMouseUp(pb, ps, px, py);
    }
}

void ReportPreview::mousePressEvent(QMouseEvent* event) {
    // A right-button press starts panning only when PicMouseScroll is on. The mouse point and the
    // bar values at the start are the reference for each later move.
    if (event->button() == Qt::RightButton && d->m_picMouseScroll) {
        d->m_panning = true;
        d->m_panStart = event->position().toPoint();
        d->m_panScrollStart = QPoint(d->m_hor->value(), d->m_ver->value());
        setCursor(Qt::SizeAllCursor);
    }
    d->raiseMouse(0, event);
}

void ReportPreview::mouseMoveEvent(QMouseEvent* event) {
    if (d->m_panning) {
        // The picture follows the mouse, within the bars' limits.
        const QPoint delta = d->m_panStart - event->position().toPoint();
        if (!d->m_hor->isHidden())
            d->m_hor->setValue(std::clamp(d->m_panScrollStart.x() + delta.x(), 0, d->m_hor->maximum()));
        if (!d->m_ver->isHidden())
            d->m_ver->setValue(std::clamp(d->m_panScrollStart.y() + delta.y(), 0, d->m_ver->maximum()));
    }
    d->raiseMouse(1, event);
}

void ReportPreview::mouseReleaseEvent(QMouseEvent* event) {
    if (d->m_panning) {
        d->m_panning = false;
        // Panning ends on any button's release.
        unsetCursor();
    }
    d->raiseMouse(2, event);
    // The release that ends a double click raises no second Click: Down, Up, Click, DblClick, Up.
    const bool endsDoubleClick = std::exchange(d->m_doubleClicked, false);
    // Click only for the left button released inside the control.
    if (!endsDoubleClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (d->m_events) d->m_events->Click();
        emit click();
    }
}

// The flag is taken back by the release that follows, which then raises no Click.
void ReportPreview::mouseDoubleClickEvent(QMouseEvent*) {
    d->m_doubleClicked = true;
    if (d->m_events) d->m_events->DblClick();
    emit dblClick();
}

// The reading keys move the picture: the arrows by a line, PageUp and PageDown by a screen, Home
// and End to the top and the bottom. Keys with Ctrl or Alt are left to the host (page moves).
void ReportPreviewPrivate::scrollByKey(int key) {
    // Left and Right use the horizontal bar and every other key the vertical one. Keys not in the
    // switch do nothing.
    QScrollBar* bar = (key == Qt::Key_Left || key == Qt::Key_Right) ? m_hor : m_ver;
    if (bar->isHidden()) return;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // Steps use the single step of 20 pixels; page steps use the viewport size set in
        // layoutPicture.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        break;
    }
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    // KeyDown is raised for every press, with code 0 for a key that has none.
    int16_t code = virtualKeyCode(event->key(), event->modifiers()), shift = shiftCode(event->modifiers());
    if (d->m_events) d->m_events->KeyDown(code, shift);
    emit keyDown(code, shift);
    // KeyPress only for text whose first character is below 0x8000, so it fits a positive int16_t.
    if (!event->text().isEmpty() && event->text().at(0).unicode() < 0x8000) {
        int16_t ascii = static_cast<int16_t>(event->text().at(0).unicode());
        if (d->m_events) d->m_events->KeyPress(ascii);
        emit keyPress(ascii);
    }
    // Scrolling only without Ctrl, Alt or Meta, so those combinations stay with the host.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        d->scrollByKey(event->key());
}

// The wheel scrolls the picture (sideways with Shift or a sideways wheel); with Ctrl, or past the
// end the picture scrolls to, it is left to the parent (the designer control zooms, and turns the
// page).
void ReportPreview::wheelEvent(QWheelEvent* event) {
    // Ignored, so the event passes on to the parent.
    if (event->modifiers() & Qt::ControlModifier) {
        event->ignore();
        return;
    }
    const QPoint angle = event->angleDelta();
    // Sideways with Shift, or when the wheel turned only horizontally.
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || (angle.y() == 0 && angle.x() != 0);
    QScrollBar* bar = sideways ? d->m_hor : d->m_ver;
    // With no bar in that direction the parent gets the event.
    if (bar->isHidden()) {
        event->ignore();
        return;
    }
    const QPoint pixels = event->pixelDelta();
    int move = 0;
    if (!pixels.isNull()) {
        // Pixel deltas win when present. Sideways with Shift on a vertical-only pixel delta uses
        // its y.
        move = -(sideways ? (pixels.x() != 0 ? pixels.x() : pixels.y()) : pixels.y());
    } else {
        const int turn = angle.y() != 0 ? angle.y() : angle.x();
        // One notch down is angle.y −120, so move = 120 × 3 × 20 / 120 = 60 pixels with 3 wheel
        // lines.
        move = -turn * QApplication::wheelScrollLines() * bar->singleStep() / 120;
    }
    const int before = bar->value();
    bar->setValue(std::clamp(before + move, bar->minimum(), bar->maximum()));
    // If the bar was already at its end, the event is ignored so the parent can turn the page. A
    // zero move is accepted.
    if (bar->value() == before && move != 0)
        event->ignore();
    else
        event->accept();
}

void ReportPreview::keyReleaseEvent(QKeyEvent* event) {
    // Coded as in keyPressEvent, so KeyDown and KeyUp give the same code for the same key.
    int16_t code = virtualKeyCode(event->key(), event->modifiers()), shift = shiftCode(event->modifiers());
    if (d->m_events) d->m_events->KeyUp(code, shift);
    emit keyUp(code, shift);
}

} // namespace quillstone
