// Mouse gestures on the design canvas: selecting, moving, resizing, creating and panning.
// Geometry (snapping, hit tests, handles, the view) lives in CanvasGeometry; this file only
// turns Qt's mouse events into those calls and the control's events.
#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "designer/Interaction.h"
#include "designer/KeyCommands.h"
#include "designer/QuillstonePrivate.h"
#include "designer/ViewScroll.h"
#include "files/PictureKey.h"
#include "model/DocumentCommands.h"
#include "model/PagePlacement.h"
#include "model/SummaryLayout.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "preview/ReportPreview.h"

namespace quillstone {

canvas::Point QuillstonePrivate::canvasPoint(const QPoint& p) const {
    const QPoint origin = viewRect().topLeft();
    return canvas::toCanvas({p.x() - origin.x(), p.y() - origin.y()}, m_scroll, padding());
}

int32_t QuillstonePrivate::snapped(double v) const { return canvas::snap(v, factor(), m_gridSize, m_alignToGrid); }

canvas::Size QuillstonePrivate::currentCanvasSize() const {
    if (!elements()) return {};
    return canvas::canvasSize(*elements(), factor());
}

canvas::Size QuillstonePrivate::scrollExtent() const {
    if (!elements()) return {};
    return canvas::reachSize(*elements(), factor());
}

void QuillstonePrivate::setScroll(canvas::Point scroll) {
    const QRect v = viewRect();
    const canvas::Size extent = scrollExtent();
    m_scroll = canvas::clampScroll(scroll, extent, {v.width(), v.height()}, padding());
    if (m_centrePage) {
        // Along an axis the page does not fill, it stands in the middle: a negative offset.
        const int64_t spareW = int64_t{v.width()} - extent.Width - 2 * int64_t{padding()};
        const int64_t spareH = int64_t{v.height()} - extent.Height - 2 * int64_t{padding()};
        if (spareW > 0) m_scroll.X = -static_cast<int32_t>(spareW / 2);
        if (spareH > 0) m_scroll.Y = -static_cast<int32_t>(spareH / 2);
    }
    m_settingBars = true;
    if (m_hBar->value() != m_scroll.X) m_hBar->setValue(m_scroll.X);
    if (m_vBar->value() != m_scroll.Y) m_vBar->setValue(m_scroll.Y);
    m_settingBars = false;
    updateViewArea();
    showCanvasPart();
    q->update();
}

void QuillstonePrivate::updateViewArea() {
    const QRect v = viewRect();
    m_viewArea = canvas::visibleArea(currentCanvasSize(), {v.width(), v.height()}, padding(), m_scroll);
}

void Quillstone::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    d->layoutView(); // a larger view may need less scrolling
}

void QuillstonePrivate::raiseMoving(const std::string& key, bool single) {
    // The host receives the page coordinates the element gets when the button is released.
    qRect box;
    if (m_gesture.Gesture == gk_Resize) {
        box = resizeResult();
    } else {
        const canvas::Point d = moveDisplacement();
        for (const auto& entry : m_selection.Entries())
            if (equalsNoCase(entry.Key, key)) {
                box.Left = entry.X1 + d.X, box.Top = entry.Y1 + d.Y;
                box.Right = entry.X2 + d.X, box.Bottom = entry.Y2 + d.Y;
            }
    }
    std::string k = key;
    m_events.ElementMoving(k, box.Left, box.Top, box.Right, box.Bottom, single);
}

// The box the element got, where it stands on the page.
void QuillstonePrivate::raiseMoved(const ElementPtr& e) {
    auto box = e && elements() ? PageBox(*elements(), *e) : std::nullopt;
    if (!box) return;
    std::string key = e->Key();
    m_events.ElementMoved(key, box->Left, box->Top, box->Right, box->Bottom);
}

void QuillstonePrivate::startMove(const ElementPtr& hit, canvas::Point p) {
    GestureState& g = m_gesture;
    // The host may have changed a selected element since it was selected: a move starts from
    // where the elements are now.
    for (const std::string& key : selectedKeys())
        if (auto e = elements()->Item(key)) m_selection.Update(*elements(), *e);
    g.Work.SetRectToCtrl(*elements(), *hit);
    g.Work.Key = hit->Key();
    g.Work.InUse = true;
    g.Origin = {g.Work.Left, g.Work.Top};
    g.Start = {snapped(p.X), snapped(p.Y)};
    g.Current = g.Start;
    g.Gesture = gk_Move;
    g.Drag = 1;
}

void Quillstone::mousePressEvent(QMouseEvent* event) {
    if (!d->userMode()) return;
    QuillstonePrivate::SelectionWatch watch{*d};
    const QPoint widgetPoint = event->position().toPoint();
    const canvas::Point p = d->canvasPoint(widgetPoint);
    d->m_gesture.Work.LevelFactor = static_cast<float>(d->factor());
    if (event->button() == Qt::RightButton) {
        d->startPanning(widgetPoint);
        return;
    }
    if (event->button() != Qt::LeftButton || d->state() != rs_Design || !d->elements()) return;
    d->recordStep(); // the host's edits since the last action are a step of their own
    d->m_lastDragPoint = widgetPoint;
    if (d->startResize(p)) return;
    if (d->m_createKind != qsl_Nothing) {
        d->startCreation(p);
        return;
    }
    const ElementPtr hit = canvas::hitTest(*d->elements(), d->m_active, p.X, p.Y, d->m_gesture.Work.LevelFactor);
    if (!hit || hit->GetInt("HIDDEN", 0) != 0)
        d->startRubberBand(p);
    else
        d->clickElement(hit, event->modifiers(), p);
}

void QuillstonePrivate::startPanning(const QPoint& widgetPoint) {
    q->setCursor(Qt::SizeAllCursor);
    m_gesture.Panning = true;
    m_gesture.PanMoved = false;
    m_gesture.PanDown = {widgetPoint.x(), widgetPoint.y()};
    m_gesture.PanScroll = m_scroll;
}

// A handle of the single selected element starts a resize; false when the press is on none.
bool QuillstonePrivate::startResize(canvas::Point p) {
    if (m_selection.Count() != 1) return false;
    const ElementPtr e = elements()->Item(m_selection.Entries().front().Key);
    if (!e || e->GetInt("HIDDEN", 0) == 1) return false;
    GestureState& g = m_gesture;
    CRect r = g.Work;
    r.SetRectToCtrl(*elements(), *e);
    const int32_t handle = canvas::handleAt(r, p.X, p.Y);
    if (handle < 0) return false;
    m_active = e;
    if (isLocked(e)) return true; // a locked element's handles do nothing
    m_selection.Update(*elements(), *e);
    g.Work = r;
    g.Work.Key = e->Key();
    g.Work.InUse = true;
    g.Start = g.Current = {snapped(p.X), snapped(p.Y)};
    g.Handle = handle;
    g.Drag = 2;
    g.Gesture = gk_Resize;
    q->update();
    return true;
}

void QuillstonePrivate::startCreation(canvas::Point p) {
    GestureState& g = m_gesture;
    g.Start = g.Current = {snapped(p.X), snapped(p.Y)};
    g.Work.Left = g.Work.Right = g.Start.X;
    g.Work.Top = g.Work.Bottom = g.Start.Y;
    g.Work.Key.clear();
    g.Work.InUse = true;
    g.Gesture = gk_Create;
    g.Drag = 1;
}

// A press beside every element clears the selection and starts a rubber band.
void QuillstonePrivate::startRubberBand(canvas::Point p) {
    GestureState& g = m_gesture;
    q->ClearSelection();
    q->setCursor(Qt::CrossCursor);
    m_active.reset();
    g.Start = g.Current = {snapped(p.X), snapped(p.Y)};
    g.Work.Left = g.Work.Right = g.Start.X;
    g.Work.Top = g.Work.Bottom = g.Start.Y;
    g.Work.InUse = true;
    g.Gesture = gk_RubberBand;
    g.Drag = 1;
    m_events.DocumentFocus();
    q->update();
}

// A press on an element: a plain click grabs the selection it belongs to, or selects it (beside
// a single selected element, alone after several), Shift adds or removes it. The marks are drawn
// over the canvas, so nothing is rendered again.
void QuillstonePrivate::clickElement(const ElementPtr& hit, Qt::KeyboardModifiers mods, canvas::Point p) {
    m_active = hit;
    q->update();
    const bool shift = mods == Qt::ShiftModifier;
    if (m_itemViewClicks && (shift || mods == Qt::ControlModifier)) {
        itemViewClick(hit, shift);
        return;
    }
    if (!shift && mods != Qt::NoModifier) return;
    std::string key = hit->Key();
    if (!shift) m_anchor = key;
    const bool selected = m_selection.Contains(key);
    if (selected && !shift) {
        startMove(hit, p);
    } else if (selected) {
        m_selection.Remove(key);
        if (m_selection.Count() == 1) q->ElementSetFocus(m_selection.Entries().front().Key);
    } else if (!shift) {
        // A plain click adds the element to one selected element and starts afresh after several,
        // unless the host leaves adding to Shift.
        if (m_selection.Count() > 1 || (m_clickSelectsAlone && !m_selection.Empty())) m_selection.Clear();
        m_selection.Add(*elements(), *hit);
        raiseActivateAndFocus(key);
        startMove(hit, p);
    } else {
        m_selection.Add(*elements(), *hit);
        if (m_selection.Count() == 1) {
            raiseActivateAndFocus(key);
            startMove(hit, p);
        } else {
            m_events.DocumentFocus();
        }
        if (m_createKind == qsl_Nothing) q->unsetCursor();
    }
}

// Ctrl+click adds or takes away the element and makes it the anchor; Shift+click selects what lies
// wholly inside the box from the anchor to the element, as a rubber band over both would.
void QuillstonePrivate::itemViewClick(const ElementPtr& hit, bool range) {
    const std::string key = hit->Key();
    const ElementPtr anchor = range && !m_anchor.empty() ? elements()->Item(m_anchor) : nullptr;
    const auto from = anchor ? PageBox(*elements(), *anchor) : std::nullopt;
    const auto to = PageBox(*elements(), *hit);
    if (range && from && to) {
        const qRect box{std::min(from->Left, to->Left), std::min(from->Top, to->Top), std::max(from->Right, to->Right),
                        std::max(from->Bottom, to->Bottom)};
        std::vector<std::string> keys;
        for (const auto& e : *elements()) {
            if (!keys::selectable(*e)) continue;
            const auto b = PageBox(*elements(), *e);
            const bool inside =
                b && b->Left >= box.Left && b->Right <= box.Right && b->Top >= box.Top && b->Bottom <= box.Bottom;
            if (inside || e == anchor || e == hit) keys.push_back(e->Key());
        }
        selectAfterChange(keys);
        return;
    }
    m_anchor = key;
    if (!range && m_selection.Contains(key)) {
        m_selection.Remove(key);
        if (m_selection.Count() == 1) q->ElementSetFocus(m_selection.Entries().front().Key);
        return;
    }
    if (range) m_selection.Clear(); // no anchor yet: the element alone
    if (!m_selection.Contains(key)) m_selection.Add(*elements(), *hit);
    if (m_selection.Count() == 1)
        raiseActivateAndFocus(key);
    else
        m_events.DocumentFocus();
}

// The displacement of a move in layout units: the snapped pointer's travel divided by the zoom,
// rounded once, and held so that no moved element leaves the page.
canvas::Point QuillstonePrivate::moveDisplacement() const {
    const GestureState& g = m_gesture;
    if (!elements()) return {};
    const canvas::Point d{g.Work.toLayout(g.Current.X - g.Start.X), g.Work.toLayout(g.Current.Y - g.Start.Y)};
    std::vector<qRect> boxes;
    for (const auto& entry : m_selection.Entries()) {
        if (isLocked(elements()->Item(entry.Key))) continue;
        qRect b;
        b.Left = entry.X1, b.Top = entry.Y1, b.Right = entry.X2, b.Bottom = entry.Y2;
        boxes.push_back(b);
    }
    return canvas::keepOnPage(d, boxes, canvas::canvasSize(*elements(), 1.0));
}

// The box a resize gives on release: only the edges that the handle moves change.
qRect QuillstonePrivate::resizeResult() const {
    const GestureState& g = m_gesture;
    const ElementPtr e = elements() ? elements()->Item(g.Work.Key) : nullptr;
    const auto box = e ? PageBox(*elements(), *e) : std::nullopt;
    if (!box) return qRect{};
    return canvas::resizedBox(*box, g.Handle, g.Work.toLayout(g.Current.X), g.Work.toLayout(g.Current.Y));
}

void Quillstone::mouseMoveEvent(QMouseEvent* event) {
    if (!d->userMode()) return;
    GestureState& g = d->m_gesture;
    const QPoint wp = event->position().toPoint();
    if (d->state() == rs_Design) {
        const double factor = d->factor();
        const canvas::Point c = d->canvasPoint(wp);
        float x = factor > 0 ? static_cast<float>(c.X / factor) : 0.0f;
        float y = factor > 0 ? static_cast<float>(c.Y / factor) : 0.0f;
        d->m_events.PointerPosition(x, y);
    }
    if (g.Panning && (event->buttons() & Qt::RightButton)) {
        const QPoint travel(wp.x() - g.PanDown.X, wp.y() - g.PanDown.Y);
        if (travel.manhattanLength() >= QApplication::startDragDistance()) g.PanMoved = true;
        d->setScroll({g.PanScroll.X - travel.x(), g.PanScroll.Y - travel.y()});
        return;
    }
    if (!(event->buttons() & Qt::LeftButton) || d->state() != rs_Design || g.Drag == 0) {
        if (event->buttons() == Qt::NoButton) d->updateCursor(wp);
        return;
    }
    d->m_lastDragPoint = wp;
    d->dragTo(wp);
    // Past the edge of the view the page scrolls under the pointer, also while it stays still.
    if (d->viewRect().contains(wp))
        d->m_autoScrollTimer->stop();
    else if (!d->m_autoScrollTimer->isActive())
        d->m_autoScrollTimer->start();
}

// The snapped canvas point of the gesture for the pointer at the widget point: never left of or
// above the page, and as far right and down as the pointer goes.
canvas::Point QuillstonePrivate::gesturePoint(const QPoint& wp) const {
    const canvas::Point p = canvasPoint(wp);
    return {snapped(p.X), snapped(p.Y)};
}

// One step of the left-button gesture with the pointer at the widget point.
void QuillstonePrivate::dragTo(const QPoint& wp) {
    GestureState& g = m_gesture;
    const canvas::Point s = gesturePoint(wp);
    g.Current = s;
    if (g.Drag == 2) {
        canvas::dragHandle(g.Work, g.Handle, s.X, s.Y);
        raiseMoving(g.Work.Key, true);
    } else if (g.Gesture == gk_RubberBand) {
        g.Work.Left = g.Start.X, g.Work.Top = g.Start.Y, g.Work.Right = s.X, g.Work.Bottom = s.Y;
        {
            // The corners as dragged: where the band started, then where the pointer is.
            const CRect& band = g.Work;
            int32_t x1 = band.toLayout(band.Left), y1 = band.toLayout(band.Top);
            int32_t x2 = band.toLayout(band.Right), y2 = band.toLayout(band.Bottom);
            m_events.SelectionArea(x1, y1, x2, y2);
        }
    } else if (g.Gesture == gk_Create) {
        g.Work.Right = s.X, g.Work.Bottom = s.Y;
    } else if (g.Gesture == gk_Move) {
        if (m_selection.Count() == 1 &&
            isLocked(elements() ? elements()->Item(m_selection.Entries().front().Key) : nullptr))
            return;
        const int32_t w = g.Work.hWidth(), h = g.Work.hHeight();
        g.Work.Left = g.Origin.X + s.X - g.Start.X;
        g.Work.Top = g.Origin.Y + s.Y - g.Start.Y;
        g.Work.Right = g.Work.Left + w;
        g.Work.Bottom = g.Work.Top + h;
        if (!m_selection.Empty()) raiseMoving(g.Work.Key, m_selection.Count() == 1);
    }
    q->update();
}

void QuillstonePrivate::autoScroll() {
    const GestureState& g = m_gesture;
    if (g.Drag == 0 || state() != rs_Design) {
        m_autoScrollTimer->stop();
        return;
    }
    const QRect v = viewRect();
    const QPoint at = m_lastDragPoint - v.topLeft();
    const canvas::Point before = m_scroll;
    scrollBy(view::autoScrollStep(at.x(), v.width()), view::autoScrollStep(at.y(), v.height()));
    if (m_scroll == before) return;
    dragTo(m_lastDragPoint);
}

void Quillstone::mouseReleaseEvent(QMouseEvent* event) {
    if (!d->userMode()) return;
    QuillstonePrivate::SelectionWatch watch{*d};
    GestureState& g = d->m_gesture;
    const QPoint wp = event->position().toPoint();
    const bool wasPanning = g.Panning;
    g.Panning = false;
    d->m_autoScrollTimer->stop();
    if (event->button() == Qt::RightButton && wasPanning) {
        if (d->m_createKind == qsl_Nothing) unsetCursor();
        // A right click without movement asks for the context menu; a right drag only pans.
        if (!g.PanMoved && d->state() == rs_Design) d->rightClick(wp);
        return;
    }
    if (event->button() == Qt::LeftButton && d->state() == rs_Design && g.Drag != 0) {
        const bool lockedAlone =
            g.Gesture == gk_Move && d->m_selection.Count() == 1 &&
            isLocked(d->elements() ? d->elements()->Item(d->m_selection.Entries().front().Key) : nullptr);
        if (!lockedAlone) g.Current = d->gesturePoint(wp); // a locked element alone stays
        bool changed = false;
        switch (g.Gesture) {
        case gk_Create:
            g.Work.Right = g.Current.X, g.Work.Bottom = g.Current.Y;
            changed = d->finishCreation();
            break;
        case gk_RubberBand:
            g.Work.Right = g.Current.X, g.Work.Bottom = g.Current.Y;
            // A click beside every element selects nothing; only a dragged band meets elements.
            if (!(g.Start == g.Current)) d->selectInBand(g.Work);
            break;
        case gk_Move:
            changed = d->finishMove();
            break;
        case gk_Resize:
            changed = d->finishResize();
            break;
        default:
            break;
        }
        g.reset();
        if (d->m_createKind == qsl_Nothing) unsetCursor();
        if (changed)
            Refresh();
        else
            update();
        d->recordStep();
        d->updateCursor(wp);
        return;
    }
    if (wasPanning && d->m_createKind == qsl_Nothing) unsetCursor();
}

// A right click selects the element under the pointer (unless it already belongs to the
// selection) and asks the host for its context menu.
void QuillstonePrivate::rightClick(const QPoint& wp) {
    const canvas::Point p = canvasPoint(wp);
    const double f = factor();
    const ElementPtr hit = elements() ? canvas::hitTest(*elements(), m_active, p.X, p.Y, f) : nullptr;
    if (hit && keys::selectable(*hit) && !m_selection.Contains(hit->Key())) {
        m_selection.Clear();
        m_selection.Add(*elements(), *hit);
        m_active = hit;
        raiseActivateAndFocus(hit->Key());
        q->update();
    }
    requestContextMenu(wp);
}

bool QuillstonePrivate::finishCreation() {
    qsComponent kind = m_createKind;
    std::string name;
    m_events.ElementCreating(kind, name);
    std::string key;
    if (!name.empty()) {
        key = freeElementName(*elements(), name);
    } else {
        key = newPictureKey();
    }
    m_createKind = qsl_Nothing; // drawing an element ends create mode
    if (q->ElementExist(key)) return false;
    CRect r = m_gesture.Work;
    r.NormalizeRect();
    q->AddItem(key);
    ElementPtr e = elements()->Item(key);
    if (!e) return false;
    e->SetX1(r.toLayout(r.Left));
    e->SetX2(r.toLayout(r.Right));
    e->SetY1(r.toLayout(r.Top));
    e->SetY2(r.toLayout(r.Bottom));
    e->SetProperty("TYPE", std::to_string(static_cast<int32_t>(kind)));
    e->SetProperty("BGCOLOR", "16711680");
    m_selection.Add(*elements(), *e);
    m_active = e;
    std::string created = e->Key();
    m_events.ElementCreated(created);
    return true;
}

bool QuillstonePrivate::finishMove() {
    if (!elements() || m_selection.Empty()) return false;
    // Locked elements keep their place.
    const canvas::Point d = moveDisplacement();
    if (d.X == 0 && d.Y == 0) return false;
    std::vector<ElementPtr> moved;
    std::vector<std::pair<ElementPtr, qRect>> from, to;
    for (auto& entry : m_selection.Entries()) {
        ElementPtr e = elements()->Item(entry.Key);
        if (!e || isLocked(e)) continue;
        from.emplace_back(e, qRect{entry.X1, entry.Y1, entry.X2, entry.Y2});
        entry.X1 += d.X, entry.X2 += d.X, entry.Y1 += d.Y, entry.Y2 += d.Y;
        to.emplace_back(e, qRect{entry.X1, entry.Y1, entry.X2, entry.Y2});
        moved.push_back(e);
    }
    SetPageBoxes(*elements(), to);
    for (const auto& follower : moveFollowers(*elements(), from)) moved.push_back(follower);
    for (const auto& e : moved) raiseMoved(e);
    return !moved.empty();
}

bool QuillstonePrivate::finishResize() {
    const ElementPtr e = elements() ? elements()->Item(m_gesture.Work.Key) : nullptr;
    const auto page = e ? PageBox(*elements(), *e) : std::nullopt;
    qRect stored;
    if (!page || !e->readBox(stored)) return false;
    const qRect before = *page, after = resizeResult();
    // Edges the handle did not move keep their text as it was; the others move on the page by as
    // much as the handle took them.
    if (after.Left != before.Left) e->SetX1(stored.Left + after.Left - before.Left);
    if (after.Top != before.Top) e->SetY1(stored.Top + after.Top - before.Top);
    if (after.Right != before.Right) e->SetX2(stored.Right + after.Right - before.Right);
    if (after.Bottom != before.Bottom) e->SetY2(stored.Bottom + after.Bottom - before.Bottom);
    m_selection.Update(*elements(), *e);
    if (after.Left == before.Left && after.Top == before.Top && after.Right == before.Right &&
        after.Bottom == before.Bottom)
        return false;
    raiseMoved(e);
    return true;
}

void QuillstonePrivate::selectInBand(const CRect& bandIn) {
    CRect band = bandIn;
    band.LevelFactor = static_cast<float>(factor());
    band.NormalizeRect();
    m_selection.Clear();
    q->update();
    if (!elements()) return;
    const int32_t l = band.toLayout(band.Left), t = band.toLayout(band.Top);
    const int32_t r = band.toLayout(band.Right), b = band.toLayout(band.Bottom);
    for (const auto& e : *elements()) {
        if (equalsNoCase(e->Key(), kMainLayout) || e->GetInt("HIDDEN", 0) != 0) continue;
        const auto box = PageBox(*elements(), *e); // geometry that is not a number is never in the band
        if (box && l <= box->Right && r >= box->Left && t <= box->Bottom && b >= box->Top)
            m_selection.Add(*elements(), *e);
    }
    m_selection.MarkDuplicates();
    if (m_selection.Count() == 1) {
        m_active = elements()->Item(m_selection.Entries().front().Key);
        raiseActivateAndFocus(m_active->Key());
    } else if (m_selection.Count() > 1) {
        m_events.SelectionEnd();
    }
}

// The pointer over the canvas shows what a press would do: resize at a handle of the single
// selected element, move over a selected element, draw while an element kind is armed.
void QuillstonePrivate::updateCursor(const QPoint& wp) {
    if (!userMode() || state() != rs_Design || !elements()) return;
    if (m_createKind != qsl_Nothing) {
        q->setCursor(Qt::CrossCursor);
        return;
    }
    const canvas::Point p = canvasPoint(wp);
    if (m_selection.Count() == 1) {
        const ElementPtr e = elements()->Item(m_selection.Entries().front().Key);
        if (e && e->GetInt("HIDDEN", 0) != 1 && !isLocked(e)) {
            CRect r;
            r.LevelFactor = static_cast<float>(factor());
            r.SetRectToCtrl(*elements(), *e);
            static const Qt::CursorShape kShapes[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                                      Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                      Qt::SizeBDiagCursor, Qt::SizeHorCursor};
            const int32_t handle = canvas::handleAt(r, p.X, p.Y);
            if (handle >= 0) {
                q->setCursor(kShapes[handle]);
                return;
            }
        }
    }
    const ElementPtr hit = canvas::hitTest(*elements(), m_active, p.X, p.Y, factor());
    const bool movable = hit && keys::selectable(*hit) && m_selection.Contains(hit->Key()) &&
                         !(isLocked(hit) && m_selection.Count() == 1);
    if (movable)
        q->setCursor(Qt::SizeAllCursor);
    else
        q->unsetCursor();
}

} // namespace quillstone
