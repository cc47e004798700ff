#include "preview/ReportPreview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

#include "platform/MessageHook.h"
#include "preview/PreviewKeys.h"

namespace quillstone {

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent) {
    m_hor = new QScrollBar(Qt::Horizontal, this);
    m_ver = new QScrollBar(Qt::Vertical, this);
    m_hor->hide();
    m_ver->hide();
    connect(m_hor, &QScrollBar::valueChanged, this, [this] { update(); });
    connect(m_ver, &QScrollBar::valueChanged, this, [this] { update(); });
    setFocusPolicy(Qt::StrongFocus);
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::SetBackColor(OleColor v) {
    m_backColor = v;
    update();
}

void ReportPreview::SetPicture(std::shared_ptr<Picture> picture) {
    if (!picture) {
        showMessage("error");
        return;
    }
    m_picture = picture->IsNull() ? nullptr : std::move(picture);
    layoutPicture();
    update();
}

void ReportPreview::ClearPicture() {
    m_picture.reset();
    layoutPicture();
    update();
}

void ReportPreview::ClearAndTerminate() { m_picture.reset(); }

bool ReportPreview::OpenPicture(const std::string& FileName) {
    auto picture = Picture::FromFile(FileName);
    if (!picture) {
        ClearPicture();
        return false;
    }
    m_picture = std::move(picture);
    layoutPicture();
    update();
    if (m_events) m_events->PictureLoaded();
    return true;
}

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

void ReportPreview::PaintToBuffer(const QImage& source, int32_t Width, int32_t Height) {
    ClearPicture();
    if (auto picture = BufferToPicture(source, Width, Height)) SetPicture(picture);
}

std::shared_ptr<Picture> ReportPreview::AddEffectsToImage(const std::shared_ptr<Picture>& PaintedImage,
                                                          int32_t LeftMargin, int32_t TopMargin) {
    if (!PaintedImage || PaintedImage->IsNull()) return nullptr;
    const int w = PaintedImage->Width() + 2 * std::max(0, LeftMargin);
    const int h = PaintedImage->Height() + 2 * std::max(0, TopMargin);
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull()) return nullptr;
    out.fill(toQColor(m_backColor));
    QPainter p(&out);
    p.drawImage(QPoint(std::max(0, LeftMargin), std::max(0, TopMargin)), PaintedImage->Image());
    p.end();
    return std::make_shared<Picture>(std::move(out));
}

void ReportPreview::ReadProperties(const PropertyBag& bag) {
    m_backColor = static_cast<OleColor>(static_cast<uint32_t>(bag.ReadProperty("BackColor", int32_t(kButtonFace))));
    m_picMouseScroll = bag.ReadProperty("PicMouseScroll", true);
    m_lockUpdate = bag.ReadProperty("LockUpdate", false);
    layoutPicture();
    update();
}

void ReportPreview::WriteProperties(PropertyBag& bag) const {
    bag.WriteProperty("BackColor", int32_t(m_backColor), int32_t(kButtonFace));
    bag.WriteProperty("PicMouseScroll", m_picMouseScroll, true);
    bag.WriteProperty("LockUpdate", m_lockUpdate, false);
}

QPoint ReportPreview::ScrollOffset() const {
    return QPoint(m_hor->isVisible() ? m_hor->value() : 0, m_ver->isVisible() ? m_ver->value() : 0);
}
bool ReportPreview::HorizontalBarVisible() const { return !m_hor->isHidden(); }
bool ReportPreview::VerticalBarVisible() const { return !m_ver->isHidden(); }

// Bars appear when the picture is larger than the room left for it; a shown bar takes room from
// the other direction, so both are decided together. A smaller picture is centred.
void ReportPreview::layoutPicture() {
    const int pw = m_picture ? m_picture->Width() : 0, ph = m_picture ? m_picture->Height() : 0;
    const int barH = m_hor->sizeHint().height(), barV = m_ver->sizeHint().width();
    bool needH = false, needV = false;
    for (int pass = 0; pass < 2; ++pass) {
        needH = pw > width() - (needV ? barV : 0);
        needV = ph > height() - (needH ? barH : 0);
    }
    const int viewW = std::max(0, width() - (needV ? barV : 0)), viewH = std::max(0, height() - (needH ? barH : 0));
    m_hor->setVisible(needH);
    m_ver->setVisible(needV);
    if (needH) {
        m_hor->setGeometry(0, height() - barH, viewW, barH);
        m_hor->setRange(0, pw - viewW);
        m_hor->setPageStep(viewW);
    } else {
        m_hor->setValue(0);
    }
    if (needV) {
        m_ver->setGeometry(width() - barV, 0, barV, viewH);
        m_ver->setRange(0, ph - viewH);
        m_ver->setPageStep(viewH);
    } else {
        m_ver->setValue(0);
    }
    m_position = QPoint(needH ? 0 : (viewW - pw) / 2, needV ? 0 : (viewH - ph) / 2);
}

void ReportPreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_backColor));
    if (m_picture) {
        const QPoint scroll = ScrollOffset();
        p.drawImage(m_position, m_picture->Image(),
                    QRect(scroll, QSize(width() - m_position.x(), height() - m_position.y())));
    }
    if (!m_hor->isHidden() && !m_ver->isHidden()) {
        // The square between the two bars.
        const QRect corner(m_ver->x(), m_hor->y(), m_ver->width(), m_hor->height());
        p.fillRect(corner, toQColor(kButtonFace));
        QStyleOption option;
        option.initFrom(this);
        option.rect = corner;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, this);
    }
}

void ReportPreview::resizeEvent(QResizeEvent*) { layoutPicture(); }

void ReportPreview::raiseMouse(int kind, QMouseEvent* event) {
    if (!m_events) return;
    int16_t button = buttonCode(kind == 1 ? event->buttons() : (event->button() | event->buttons()));
    int16_t shift = shiftCode(event->modifiers());
    float x = static_cast<float>(event->position().x()), y = static_cast<float>(event->position().y());
    const QPoint scroll = ScrollOffset();
    int32_t pb = button, ps = shift;
    int32_t px = static_cast<int32_t>(x) - m_position.x() + scroll.x();
    int32_t py = static_cast<int32_t>(y) - m_position.y() + scroll.y();
    if (kind == 0) {
        m_events->MouseDown(button, shift, x, y);
        m_events->PicMouseDown(pb, ps, px, py);
    } else if (kind == 1) {
        m_events->MouseMove(button, shift, x, y);
        m_events->PicMouseMove(pb, ps, px, py);
    } else {
        m_events->MouseUp(button, shift, x, y);
        m_events->PicMouseUp(pb, ps, px, py);
    }
}

void ReportPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && m_picMouseScroll) {
        m_panning = true;
        m_panStart = event->position().toPoint();
        m_panScrollStart = QPoint(m_hor->value(), m_ver->value());
        setCursor(Qt::SizeAllCursor);
    }
    raiseMouse(0, event);
}

void ReportPreview::mouseMoveEvent(QMouseEvent* event) {
    if (m_panning) {
        // The picture follows the mouse, within the bars' limits.
        const QPoint delta = m_panStart - event->position().toPoint();
        if (!m_hor->isHidden()) m_hor->setValue(std::clamp(m_panScrollStart.x() + delta.x(), 0, m_hor->maximum()));
        if (!m_ver->isHidden()) m_ver->setValue(std::clamp(m_panScrollStart.y() + delta.y(), 0, m_ver->maximum()));
    }
    raiseMouse(1, event);
}

void ReportPreview::mouseReleaseEvent(QMouseEvent* event) {
    if (m_panning) {
        m_panning = false;
        unsetCursor();
    }
    raiseMouse(2, event);
    // The release that ends a double click raises no second Click: Down, Up, Click, DblClick, Up.
    const bool endsDoubleClick = std::exchange(m_doubleClicked, false);
    if (m_events && !endsDoubleClick && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        m_events->Click();
}

void ReportPreview::mouseDoubleClickEvent(QMouseEvent*) {
    m_doubleClicked = true;
    if (m_events) m_events->DblClick();
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    if (!m_events) return;
    int16_t code = virtualKeyCode(event->key(), event->modifiers()), shift = shiftCode(event->modifiers());
    m_events->KeyDown(code, shift);
    if (!event->text().isEmpty() && event->text().at(0).unicode() < 0x8000) {
        int16_t ascii = static_cast<int16_t>(event->text().at(0).unicode());
        m_events->KeyPress(ascii);
    }
}

void ReportPreview::keyReleaseEvent(QKeyEvent* event) {
    if (!m_events) return;
    int16_t code = virtualKeyCode(event->key(), event->modifiers()), shift = shiftCode(event->modifiers());
    m_events->KeyUp(code, shift);
}

} // namespace quillstone
