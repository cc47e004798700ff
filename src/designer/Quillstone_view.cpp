// The design view around the canvas: border, scroll bars, the wheel, zooming about the pointer,
// drops, the context menu and the marks drawn over the canvas.
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <climits>
#include <cmath>

#include "designer/Interaction.h"
#include "designer/KeyCommands.h"
#include "designer/QuillstonePrivate.h"
#include "designer/ViewScroll.h"
#include "model/PagePlacement.h"
#include "platform/CodePage.h"
#include "platform/LibraryText.h"
#include "platform/Numbers.h"
#include "preview/PreviewKeys.h"
#include "preview/ReportPreview.h"
#include "preview/ReportPreviewPrivate.h"

namespace quillstone {

namespace {
constexpr int32_t kBarSingleStep = 20;

// Drop effects as hosts know them: 1 copy, 2 move, 4 link, 0 none.
int32_t effectCode(Qt::DropAction a) {
    switch (a) {
    case Qt::CopyAction:
        return 1;
    case Qt::MoveAction:
        return 2;
    case Qt::LinkAction:
        return 4;
    default:
        return 0;
    }
}
Qt::DropAction actionOf(int32_t effect) {
    if (effect & 2) return Qt::MoveAction;
    if (effect & 1) return Qt::CopyAction;
    if (effect & 4) return Qt::LinkAction;
    return Qt::IgnoreAction;
}

QRect canvasRect(const CRect& r, const QPoint& origin) {
    return QRect(origin + QPoint(r.Left, r.Top), origin + QPoint(r.Right, r.Bottom));
}

// A dotted outline that shows on any colour: black and white dots in turn, filled as four thin
// strips from a checked brush (hundreds of outlines cost less than dashing lines).
void outline(QPainter& painter, const QRect& r) {
    static const QBrush dots = [] {
        QImage tile(2, 2, QImage::Format_RGB32);
        tile.setPixel(0, 0, qRgb(0, 0, 0));
        tile.setPixel(1, 1, qRgb(0, 0, 0));
        tile.setPixel(1, 0, qRgb(255, 255, 255));
        tile.setPixel(0, 1, qRgb(255, 255, 255));
        return QBrush(tile);
    }();
    const QRect n = r.normalized();
    painter.fillRect(QRect(n.left(), n.top(), n.width(), 1), dots);
    painter.fillRect(QRect(n.left(), n.bottom(), n.width(), 1), dots);
    painter.fillRect(QRect(n.left(), n.top(), 1, n.height()), dots);
    painter.fillRect(QRect(n.right(), n.top(), 1, n.height()), dots);
}
} // namespace

// ---------------------------------------------------------------- layout of the view

QRect QuillstonePrivate::viewRect() const {
    const int border = m_borderStyle == 1 ? 1 : 0;
    QRect r = q->rect().adjusted(border, border, -border, -border);
    if (!m_vBar->isHidden()) r.setRight(r.right() - m_vBar->width());
    if (!m_hBar->isHidden()) r.setBottom(r.bottom() - m_hBar->height());
    return r;
}

void QuillstonePrivate::layoutView() {
    const int border = m_borderStyle == 1 ? 1 : 0;
    const QRect inner = q->rect().adjusted(border, border, -border, -border);
    m_preview->setGeometry(inner);
    view::Bars bars;
    const bool design = userMode() && state() == rs_Design && stateApplied();
    const int extent = q->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q);
    if (design) bars = view::layoutBars(scrollExtent(), {inner.width(), inner.height()}, padding(), extent);
    m_settingBars = true;
    m_hBar->setGeometry(inner.left(), inner.top() + bars.Viewport.Height, bars.Viewport.Width, extent);
    m_vBar->setGeometry(inner.left() + bars.Viewport.Width, inner.top(), extent, bars.Viewport.Height);
    m_hBar->setRange(0, bars.Range.Width);
    m_vBar->setRange(0, bars.Range.Height);
    m_hBar->setPageStep(std::max(1, bars.Viewport.Width));
    m_vBar->setPageStep(std::max(1, bars.Viewport.Height));
    m_hBar->setSingleStep(kBarSingleStep);
    m_vBar->setSingleStep(kBarSingleStep);
    m_hBar->setVisible(bars.Horizontal);
    m_vBar->setVisible(bars.Vertical);
    m_settingBars = false;
    setScroll(m_scroll);
}

void QuillstonePrivate::scrollBy(int32_t dx, int32_t dy) { setScroll({m_scroll.X + dx, m_scroll.Y + dy}); }

// Scrolls as little as needed for the element's box to show, its top-left corner first.
void QuillstonePrivate::ensureVisible(const std::string& key) {
    const ElementPtr e = elements() ? elements()->Item(key) : nullptr;
    if (!e) return;
    CRect r;
    r.LevelFactor = static_cast<float>(factor());
    r.SetRectToCtrl(*elements(), *e);
    r.NormalizeRect();
    const QRect v = viewRect();
    canvas::Point s = m_scroll;
    const auto axis = [](int32_t& scroll, int32_t lo, int32_t hi, int32_t extent, int32_t pad) {
        // Canvas value c shows at view position c + pad - scroll.
        if (hi + pad - scroll > extent) scroll = hi + pad - extent;
        if (lo + pad - scroll < 0) scroll = lo + pad;
    };
    axis(s.X, r.Left, r.Right, v.width(), padding());
    axis(s.Y, r.Top, r.Bottom, v.height(), padding());
    if (!(s == m_scroll)) setScroll(s);
}

void Quillstone::EnsureVisible(const std::string& Key) {
    if (d->state() == rs_Design) d->ensureVisible(Key);
}

std::string Quillstone::PlacementProblem(const std::string& Key) const { return d->doc.PlacementProblem(Key); }

// ---------------------------------------------------------------- wheel and zoom

void Quillstone::wheelEvent(QWheelEvent* event) {
    if (d->userMode() && d->state() == rs_Preview) {
        d->previewWheel(event);
        return;
    }
    if (!d->userMode() || d->state() != rs_Design) {
        event->ignore();
        return;
    }
    const QPoint angle = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl + wheel steps through the zoom levels, one step per notch.
        d->m_wheelZoom += angle.y() != 0 ? angle.y() : angle.x();
        while (d->m_wheelZoom >= 120 || d->m_wheelZoom <= -120) {
            const bool in = d->m_wheelZoom > 0;
            d->m_wheelZoom += in ? -120 : 120;
            d->zoomAt(event->position().toPoint(), in);
        }
        event->accept();
        return;
    }
    d->m_wheelZoom = 0;
    const QPoint pixels = event->pixelDelta();
    int32_t dx = 0, dy = 0;
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift turns the wheel sideways.
        const int32_t turn = angle.y() != 0 ? angle.y() : angle.x();
        dx = view::wheelScroll(0, turn);
    } else if (!pixels.isNull()) {
        dx = -pixels.x(), dy = -pixels.y();
    } else {
        dx = view::wheelScroll(0, angle.x());
        dy = view::wheelScroll(0, angle.y());
    }
    d->scrollBy(dx, dy);
    event->accept();
}

// Steps the zoom with the page point under the pointer kept where it is.
void QuillstonePrivate::zoomAt(const QPoint& widgetPoint, bool zoomIn) {
    const int32_t level = steppedLevel(zoomIn);
    if (level == zooming() && factor() == zoomFactor(level)) return;
    const double before = factor(), after = zoomFactor(level);
    const QPoint v = widgetPoint - viewRect().topLeft();
    const canvas::Point scroll = m_scroll;
    q->SetZooming(static_cast<qsl_Zoom>(level));
    setScroll(view::zoomAbout({v.x(), v.y()}, scroll, padding(), before, after));
}

// The viewer leaves the wheel to the control when it can scroll no further (or the page fits the
// view): a notch down turns to the next page, shown from its top, a notch up to the previous one,
// shown from its bottom, as a document reader does. With Ctrl it zooms about the pointer.
void QuillstonePrivate::previewWheel(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    const QPoint at = m_preview->mapFrom(q, event->position().toPoint());
    if (event->modifiers() & Qt::ControlModifier) {
        m_wheelPage = 0;
        m_wheelZoom += turn;
        while (m_wheelZoom >= 120 || m_wheelZoom <= -120) {
            const bool in = m_wheelZoom > 0;
            m_wheelZoom += in ? -120 : 120;
            const int32_t level = steppedLevel(in);
            if (level == zooming() && factor() == zoomFactor(level)) continue;
            const PreviewAnchor anchor = previewAnchor(at);
            q->SetZooming(static_cast<qsl_Zoom>(level));
            keepPreviewAnchor(anchor);
        }
        event->accept();
        return;
    }
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || angle.y() == 0;
    if (sideways || doc.MaxPages() < 1) {
        event->ignore();
        return;
    }
    m_wheelZoom = 0;
    // Turned the other way, the notches towards a page are forgotten.
    if ((m_wheelPage > 0) != (turn > 0)) m_wheelPage = 0;
    m_wheelPage += turn;
    ReportPreviewPrivate& viewer = ReportPreviewPrivate::of(*m_preview);
    while (m_wheelPage >= 120 || m_wheelPage <= -120) {
        const bool back = m_wheelPage > 0;
        m_wheelPage += back ? -120 : 120;
        const QPoint scroll = m_preview->ScrollOffset();
        const int32_t page = doc.CurrentPage();
        if ((back ? page <= 1 : page >= doc.MaxPages()) || !(back ? doc.PreviousPage() : doc.NextPage())) {
            m_wheelPage = 0; // the first or last page: nothing further
            break;
        }
        showRendered();
        viewer.scrollTo(QPoint(scroll.x(), back ? INT32_MAX : 0));
    }
    event->accept();
}

QuillstonePrivate::PreviewAnchor QuillstonePrivate::previewAnchor(const QPoint& viewerPoint) const {
    PreviewAnchor a;
    const QSize picture = ReportPreviewPrivate::of(*m_preview).pictureSize();
    if (state() != rs_Preview || picture.isEmpty()) return a;
    const QPoint onPicture = viewerPoint - m_preview->PicturePosition() + m_preview->ScrollOffset();
    a.on = true;
    a.view = viewerPoint;
    a.x = static_cast<double>(onPicture.x()) / picture.width();
    a.y = static_cast<double>(onPicture.y()) / picture.height();
    return a;
}

QuillstonePrivate::PreviewAnchor QuillstonePrivate::previewCentre() const {
    const QSize view = ReportPreviewPrivate::of(*m_preview).viewSize();
    return previewAnchor(QPoint(view.width() / 2, view.height() / 2));
}

void QuillstonePrivate::keepPreviewAnchor(const PreviewAnchor& a) {
    ReportPreviewPrivate& viewer = ReportPreviewPrivate::of(*m_preview);
    const QSize picture = viewer.pictureSize();
    if (!a.on || state() != rs_Preview || picture.isEmpty()) return;
    const QPoint onPicture(static_cast<int>(std::lround(a.x * picture.width())),
                           static_cast<int>(std::lround(a.y * picture.height())));
    viewer.scrollTo(onPicture - (a.view - m_preview->PicturePosition()));
}

// ---------------------------------------------------------------- drop

bool QuillstonePrivate::acceptsDrops() const { return m_oleDropMode == 1 && userMode() && state() == rs_Design; }

void Quillstone::dragEnterEvent(QDragEnterEvent* event) {
    if (d->acceptsDrops())
        event->acceptProposedAction();
    else
        event->ignore();
}

void Quillstone::dragMoveEvent(QDragMoveEvent* event) {
    if (d->acceptsDrops())
        event->acceptProposedAction();
    else
        event->ignore();
}

// The host decides what a drop creates; it hears the data, the effect, the buttons and keys, and
// the point in layout units (on the grid when AlignToGrid is on). What it adds is one undo step.
void Quillstone::dropEvent(QDropEvent* event) {
    if (!d->acceptsDrops()) {
        event->ignore();
        return;
    }
    QuillstonePrivate::SelectionWatch watch{*d};
    QuillstonePrivate::UndoStep step(*d);
    const canvas::Point p = d->canvasPoint(event->position().toPoint());
    const double f = d->factor() > 0 ? d->factor() : 1.0;
    float x = static_cast<float>(d->snapped(p.X) / f), y = static_cast<float>(d->snapped(p.Y) / f);
    const QMimeData* data = event->mimeData();
    int32_t effect = effectCode(event->dropAction());
    int16_t button = buttonCode(event->buttons()), shift = shiftCode(event->modifiers());
    d->m_events.OLEDragDrop(data, effect, button, shift, x, y);
    const Qt::DropAction action = actionOf(effect);
    if (action == Qt::IgnoreAction) {
        event->ignore();
    } else {
        event->setDropAction(action);
        event->accept();
    }
    Refresh(); // whatever the host added shows at once
}

// ---------------------------------------------------------------- context menu and focus

bool Quillstone::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && d->state() == rs_Design && d->userMode()) {
        // A red frame says why it is there when the pointer rests on it.
        const auto* help = static_cast<QHelpEvent*>(e);
        const canvas::Point p = d->canvasPoint(help->pos());
        const double f = d->factor() > 0 ? d->factor() : 1.0;
        const ElementPtr hit = d->elements() ? canvas::hitTest(*d->elements(), d->m_active, p.X, p.Y, f) : nullptr;
        const std::string why = hit && ShowWarning() ? PlacementProblem(hit->Key()) : std::string();
        if (why.empty()) {
            QToolTip::hideText();     // a frame's explanation does not linger over other places
            return QWidget::event(e); // the host's own tooltip, if it set one
        }
        // Shown while the pointer stays on the element.
        CRect r;
        r.LevelFactor = static_cast<float>(f);
        r.SetRectToCtrl(*d->elements(), *hit);
        r.NormalizeRect();
        const QPoint origin =
            d->viewRect().topLeft() + QPoint(d->padding() - d->m_scroll.X, d->padding() - d->m_scroll.Y);
        QToolTip::showText(help->globalPos(), QString::fromStdString(hit->Key() + ": " + why), this,
                           QRect(origin + QPoint(r.Left, r.Top), origin + QPoint(r.Right, r.Bottom)));
        return true;
    }
    if (e->type() == QEvent::ContextMenu && d->state() == rs_Design) {
        // A right click is answered when the button comes up (a right drag pans); the menu key
        // asks at once.
        const auto* c = static_cast<QContextMenuEvent*>(e);
        if (c->reason() != QContextMenuEvent::Mouse && d->userMode()) d->requestContextMenu(QPoint(-1, -1));
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

// Asks the host for a context menu at the widget point; a point outside the widget (the menu key)
// means the middle of the single selected element, or of the view.
void QuillstonePrivate::requestContextMenu(const QPoint& widgetPoint) {
    QPoint at = widgetPoint;
    const double f = factor() > 0 ? factor() : 1.0;
    const QPoint origin = viewRect().topLeft() + QPoint(padding() - m_scroll.X, padding() - m_scroll.Y);
    if (!q->rect().contains(at)) {
        at = viewRect().center();
        if (elements() && m_selection.Count() == 1)
            if (auto e = elements()->Item(m_selection.Entries().front().Key)) {
                CRect r;
                r.LevelFactor = static_cast<float>(f);
                r.SetRectToCtrl(*elements(), *e);
                const QPoint centre = canvasRect(r, origin).center();
                if (viewRect().contains(centre)) at = centre;
            }
    }
    const canvas::Point p = canvasPoint(at);
    const ElementPtr hit = elements() ? canvas::hitTest(*elements(), m_active, p.X, p.Y, f) : nullptr;
    std::string key = hit && keys::selectable(*hit) ? hit->Key() : std::string();
    float x = static_cast<float>(p.X / f), y = static_cast<float>(p.Y / f);
    // The sink first: Qt's signal usually opens a menu that runs until the user picks.
    m_events.ContextMenu(key, x, y);
    emit q->customContextMenuRequested(at);
}

// In the design state Tab and Shift+Tab walk the elements instead of leaving the control.
bool Quillstone::focusNextPrevChild(bool next) {
    if (d->userMode() && d->state() == rs_Design && d->elements() &&
        !keys::walk(*d->elements(), std::string(), true).empty())
        return false;
    return QWidget::focusNextPrevChild(next);
}

// ---------------------------------------------------------------- marks over the canvas

// Handles on a single selected element, a dotted outline on each of several, and the outline of
// the gesture in progress: every moved element's outline at its new place, the resized box, the
// new element or the rubber band. Locked elements that a move leaves in place show none.
void QuillstonePrivate::paintMarks(QPainter& painter, const QPoint& origin) const {
    if (!elements()) return;
    const GestureState& g = m_gesture;
    CRect r;
    r.LevelFactor = static_cast<float>(factor());
    painter.setBrush(Qt::NoBrush);
    if (g.Drag != 0 && g.Work.InUse) {
        if (g.Gesture == gk_Move) {
            if (m_selection.Count() == 1 && isLocked(elements()->Item(m_selection.Entries().front().Key))) return;
            const canvas::Point d = moveDisplacement();
            for (const auto& entry : m_selection.Entries()) {
                if (isLocked(elements()->Item(entry.Key))) continue;
                r.Left = roundHalfEven((entry.X1 + d.X) * double{r.LevelFactor});
                r.Top = roundHalfEven((entry.Y1 + d.Y) * double{r.LevelFactor});
                r.Right = roundHalfEven((entry.X2 + d.X) * double{r.LevelFactor});
                r.Bottom = roundHalfEven((entry.Y2 + d.Y) * double{r.LevelFactor});
                r.NormalizeRect();
                outline(painter, canvasRect(r, origin));
            }
            return;
        }
        if (g.Gesture == gk_Resize) {
            const qRect box = resizeResult();
            r.Left = roundHalfEven(box.Left * double{r.LevelFactor});
            r.Top = roundHalfEven(box.Top * double{r.LevelFactor});
            r.Right = roundHalfEven(box.Right * double{r.LevelFactor});
            r.Bottom = roundHalfEven(box.Bottom * double{r.LevelFactor});
        } else {
            r.Left = g.Work.Left, r.Top = g.Work.Top, r.Right = g.Work.Right, r.Bottom = g.Work.Bottom;
            r.NormalizeRect();
        }
        outline(painter, canvasRect(r, origin));
        return;
    }
    if (m_selection.Count() == 1) {
        auto e = elements()->Item(m_selection.Entries().front().Key);
        if (!e || e->GetInt("HIDDEN", 0) == 1) return;
        r.SetRectToCtrl(*elements(), *e);
        painter.setPen(Qt::black);
        for (int32_t i = 0; i < canvas::kHandleCount; ++i) {
            const canvas::Point o = canvas::handleOrigin(r, i);
            const QRect handle(origin + QPoint(o.X, o.Y), QSize(canvas::kHandleSize, canvas::kHandleSize));
            painter.fillRect(handle, Qt::white);
            painter.drawRect(handle.adjusted(0, 0, -1, -1));
        }
        return;
    }
    for (const auto& entry : m_selection.Entries()) {
        if (entry.SkipMarks) continue;
        auto e = elements()->Item(entry.Key);
        if (!e) continue;
        r.SetRectToCtrl(*elements(), *e);
        outline(painter, canvasRect(r, origin).adjusted(-1, -1, 1, 1));
    }
}

} // namespace quillstone
