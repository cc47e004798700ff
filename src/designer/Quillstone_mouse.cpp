// Mouse gestures on the design canvas: selecting, moving, resizing, creating and panning.
// Geometry (snapping, hit tests, handles, the view) lives in CanvasGeometry; this file only
// turns Qt's mouse events into those calls and the control's events.
#include <QMouseEvent>
#include <QResizeEvent>

#include "designer/Interaction.h"
#include "designer/Quillstone.h"
#include "files/PictureKey.h"
#include "model/DocumentCommands.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "preview/ReportPreview.h"

namespace quillstone {

namespace {
bool isLocked(const ElementPtr& e) { return e && e->GetProperty("LOCKED") == "1"; }
} // namespace

canvas::Point Quillstone::canvasPoint(const QPoint& p) const {
    return canvas::toCanvas({p.x(), p.y()}, m_scroll, m_canvasPadding);
}

int32_t Quillstone::snapped(double v) const {
    return canvas::snap(v, zoomFactor(m_zooming), m_gridSize, m_alignToGrid);
}

canvas::Size Quillstone::currentCanvasSize() const {
    if (!m_elements) return {};
    return canvas::canvasSize(*m_elements, zoomFactor(m_zooming));
}

void Quillstone::setScroll(canvas::Point scroll) {
    m_scroll = canvas::clampScroll(scroll, currentCanvasSize(), {width(), height()}, m_canvasPadding);
    updateViewArea();
    update();
}

void Quillstone::updateViewArea() {
    m_viewArea = canvas::visibleArea(currentCanvasSize(), {width(), height()}, m_canvasPadding, m_scroll);
}

void Quillstone::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_preview) m_preview->setGeometry(rect());
    setScroll(m_scroll); // a larger view may need less scrolling
}

void Quillstone::raiseMoving(const std::string& key, bool single) {
    if (!m_events) return;
    // The host receives page coordinates at every zoom.
    const CRect& w = m_gesture->Work;
    std::string k = key;
    int32_t x1 = w.toLayout(w.Left), y1 = w.toLayout(w.Top), x2 = w.toLayout(w.Right), y2 = w.toLayout(w.Bottom);
    m_events->ElementMoving(k, x1, y1, x2, y2, single);
}

void Quillstone::startMove(const ElementPtr& hit, canvas::Point p) {
    GestureState& g = *m_gesture;
    g.Work.SetRectToCtrl(*hit);
    g.Work.Key = hit->Key();
    g.Work.InUse = true;
    g.Origin = {g.Work.Left, g.Work.Top};
    g.Start = {snapped(p.X), snapped(p.Y)};
    g.Current = g.Start;
    g.Gesture = gk_Move;
    g.Drag = 1;
}

void Quillstone::mousePressEvent(QMouseEvent* event) {
    if (!m_userMode) return;
    SelectionWatch watch{*this};
    const QPoint widgetPoint = event->position().toPoint();
    const canvas::Point p = canvasPoint(widgetPoint);
    m_gesture->Work.LevelFactor = static_cast<float>(zoomFactor(m_zooming));
    if (event->button() == Qt::RightButton) {
        startPanning(widgetPoint);
        return;
    }
    if (event->button() != Qt::LeftButton || m_state != rs_Design || !m_elements) return;
    if (startResize(p)) return;
    if (m_createKind != qsl_Nothing) {
        startCreation(p);
        return;
    }
    const ElementPtr hit = canvas::hitTest(*m_elements, m_active, p.X, p.Y, m_gesture->Work.LevelFactor);
    if (!hit || hit->GetInt("HIDDEN", 0) != 0)
        startRubberBand(p);
    else
        clickElement(hit, event->modifiers(), p);
}

void Quillstone::startPanning(const QPoint& widgetPoint) {
    setCursor(Qt::SizeAllCursor);
    m_gesture->Panning = true;
    m_gesture->PanDown = {widgetPoint.x(), widgetPoint.y()};
    m_gesture->PanScroll = m_scroll;
}

// A handle of the single selected element starts a resize; false when the press is on none.
bool Quillstone::startResize(canvas::Point p) {
    if (!m_active || m_selection.Count() != 1 || m_active->GetInt("HIDDEN", 0) == 1) return false;
    GestureState& g = *m_gesture;
    CRect r = g.Work;
    r.SetRectToCtrl(*m_active);
    const int32_t handle = canvas::handleAt(r, p.X, p.Y);
    if (handle < 0) return false;
    if (isLocked(m_active)) return true; // a locked element's handles do nothing
    g.Work = r;
    g.Work.Key = m_active->Key();
    g.Work.InUse = true;
    g.Handle = handle;
    g.Drag = 2;
    g.Gesture = gk_Resize;
    update();
    return true;
}

void Quillstone::startCreation(canvas::Point p) {
    GestureState& g = *m_gesture;
    g.Start = g.Current = {snapped(p.X), snapped(p.Y)};
    g.Work.Left = g.Work.Right = g.Start.X;
    g.Work.Top = g.Work.Bottom = g.Start.Y;
    g.Work.Key.clear();
    g.Work.InUse = true;
    g.Gesture = gk_Create;
    g.Drag = 1;
}

// A press beside every element clears the selection and starts a rubber band.
void Quillstone::startRubberBand(canvas::Point p) {
    GestureState& g = *m_gesture;
    ClearSelection();
    setCursor(Qt::CrossCursor);
    m_active.reset();
    g.Start = g.Current = {snapped(p.X), snapped(p.Y)};
    g.Work.Left = g.Work.Right = g.Start.X;
    g.Work.Top = g.Work.Bottom = g.Start.Y;
    g.Work.InUse = true;
    g.Gesture = gk_RubberBand;
    g.Drag = 1;
    if (m_events) m_events->DocumentFocus();
    Refresh();
}

// A press on an element: a plain click selects it alone (or grabs the selection it belongs to),
// Shift adds or removes it.
void Quillstone::clickElement(const ElementPtr& hit, Qt::KeyboardModifiers mods, canvas::Point p) {
    m_active = hit;
    const bool shift = mods == Qt::ShiftModifier;
    if (!shift && mods != Qt::NoModifier) {
        Refresh();
        return;
    }
    std::string key = hit->Key();
    const bool selected = m_selection.Contains(key);
    if (selected && !shift) {
        startMove(hit, p);
    } else if (selected) {
        m_selection.Remove(key);
        if (m_selection.Count() == 1) ElementSetFocus(m_selection.Entries().front().Key);
    } else if (!shift) {
        // A plain click makes the element the only one selected; adding is what Shift is for.
        if (!m_selection.Empty()) m_selection.Clear();
        m_selection.Add(*hit);
        raiseActivateAndFocus(key);
        startMove(hit, p);
    } else {
        m_selection.Add(*hit);
        if (m_selection.Count() == 1) {
            raiseActivateAndFocus(key);
            startMove(hit, p);
        } else if (m_events) {
            m_events->DocumentFocus();
        }
        if (m_createKind == qsl_Nothing) unsetCursor();
    }
    Refresh();
}

void Quillstone::mouseMoveEvent(QMouseEvent* event) {
    if (!m_userMode) return;
    GestureState& g = *m_gesture;
    const QPoint wp = event->position().toPoint();
    if (m_events && m_state == rs_Design) {
        const double factor = zoomFactor(m_zooming);
        const canvas::Point c = canvasPoint(wp);
        float x = factor > 0 ? static_cast<float>(c.X / factor) : 0.0f;
        float y = factor > 0 ? static_cast<float>(c.Y / factor) : 0.0f;
        m_events->PointerPosition(x, y);
    }
    if (g.Panning && (event->buttons() & Qt::RightButton)) {
        setScroll({g.PanScroll.X - (wp.x() - g.PanDown.X), g.PanScroll.Y - (wp.y() - g.PanDown.Y)});
        return;
    }
    if (!(event->buttons() & Qt::LeftButton) || m_state != rs_Design || g.Drag == 0) return;
    const canvas::Point p = canvasPoint(wp);
    const canvas::Point s{snapped(p.X), snapped(p.Y)};
    g.Current = s;
    if (g.Drag == 2) {
        canvas::dragHandle(g.Work, g.Handle, s.X, s.Y);
        raiseMoving(g.Work.Key, true);
    } else if (g.Gesture == gk_RubberBand) {
        g.Work.Left = g.Start.X, g.Work.Top = g.Start.Y, g.Work.Right = s.X, g.Work.Bottom = s.Y;
        if (m_events) {
            CRect band = g.Work;
            band.NormalizeRect();
            int32_t x1 = band.toLayout(band.Left), y1 = band.toLayout(band.Top);
            int32_t x2 = band.toLayout(band.Right), y2 = band.toLayout(band.Bottom);
            m_events->SelectionArea(x1, y1, x2, y2);
        }
    } else if (g.Gesture == gk_Create) {
        g.Work.Right = s.X, g.Work.Bottom = s.Y;
    } else if (g.Gesture == gk_Move) {
        if (m_selection.Count() == 1 &&
            isLocked(m_elements ? m_elements->Item(m_selection.Entries().front().Key) : nullptr))
            return;
        // The outline moves by the snapped displacement, exactly as the elements will on release.
        const int32_t w = g.Work.hWidth(), h = g.Work.hHeight();
        g.Work.Left = g.Origin.X + s.X - g.Start.X;
        g.Work.Top = g.Origin.Y + s.Y - g.Start.Y;
        g.Work.Right = g.Work.Left + w;
        g.Work.Bottom = g.Work.Top + h;
        if (!m_selection.Empty()) raiseMoving(g.Work.Key, m_selection.Count() == 1);
    }
    update();
}

void Quillstone::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_userMode) return;
    SelectionWatch watch{*this};
    GestureState& g = *m_gesture;
    const bool wasPanning = g.Panning;
    g.Panning = false;
    if (event->button() == Qt::LeftButton && m_state == rs_Design && g.Drag != 0) {
        const canvas::Point p = canvasPoint(event->position().toPoint());
        g.Current = {snapped(p.X), snapped(p.Y)};
        switch (g.Gesture) {
        case gk_Create:
            finishCreation();
            break;
        case gk_RubberBand:
            g.Work.Right = g.Current.X, g.Work.Bottom = g.Current.Y;
            selectInBand(g.Work);
            break;
        case gk_Move:
            finishMove();
            break;
        case gk_Resize:
            if (m_active && m_elements && m_elements->Item(m_active->Key()) == m_active) {
                g.Work.SetCtrlToRect(*m_active);
                m_selection.Update(*m_active);
            }
            break;
        default:
            break;
        }
        g.reset();
        if (m_createKind == qsl_Nothing) unsetCursor();
        Refresh();
        return;
    }
    if (wasPanning && m_createKind == qsl_Nothing) unsetCursor();
}

void Quillstone::finishCreation() {
    qsComponent kind = m_createKind;
    std::string name;
    if (m_events) m_events->ElementCreating(kind, name);
    std::string key;
    if (!name.empty()) {
        key = freeElementName(*m_elements, name);
    } else {
        key = newPictureKey();
    }
    m_createKind = qsl_Nothing; // drawing an element ends create mode
    if (ElementExist(key)) return;
    CRect r = m_gesture->Work;
    r.NormalizeRect();
    AddItem(key);
    ElementPtr e = m_elements->Item(key);
    if (!e) return;
    e->SetX1(r.toLayout(r.Left));
    e->SetX2(r.toLayout(r.Right));
    e->SetY1(r.toLayout(r.Top));
    e->SetY2(r.toLayout(r.Bottom));
    e->SetProperty("TYPE", std::to_string(static_cast<int32_t>(kind)));
    e->SetProperty("BGCOLOR", "16711680");
    m_selection.Add(*e);
    m_active = e;
    std::string created = e->Key();
    if (m_events) m_events->ElementCreated(created);
}

void Quillstone::finishMove() {
    GestureState& g = *m_gesture;
    if (!m_elements || m_selection.Empty()) return;
    // The displacement in layout units; locked elements keep their place.
    const int32_t dx = g.Work.toLayout(g.Current.X - g.Start.X);
    const int32_t dy = g.Work.toLayout(g.Current.Y - g.Start.Y);
    if (dx == 0 && dy == 0) return;
    for (auto& entry : m_selection.Entries()) {
        ElementPtr e = m_elements->Item(entry.Key);
        if (!e || isLocked(e)) continue;
        entry.X1 += dx, entry.X2 += dx, entry.Y1 += dy, entry.Y2 += dy;
        e->SetX1(entry.X1);
        e->SetY1(entry.Y1);
        e->SetX2(entry.X2);
        e->SetY2(entry.Y2);
    }
}

void Quillstone::selectInBand(const CRect& bandIn) {
    CRect band = bandIn;
    band.LevelFactor = static_cast<float>(zoomFactor(m_zooming));
    band.NormalizeRect();
    m_selection.Clear();
    if (!m_elements) return;
    const int32_t l = band.toLayout(band.Left), t = band.toLayout(band.Top);
    const int32_t r = band.toLayout(band.Right), b = band.toLayout(band.Bottom);
    for (const auto& e : *m_elements) {
        if (equalsNoCase(e->Key(), kMainLayout) || e->GetInt("HIDDEN", 0) != 0) continue;
        qRect box; // geometry that is not a number is never in the band
        if (e->readBox(box) && l <= box.Right && r >= box.Left && t <= box.Bottom && b >= box.Top) m_selection.Add(*e);
    }
    m_selection.MarkDuplicates();
    if (m_selection.Count() == 1) {
        m_active = m_elements->Item(m_selection.Entries().front().Key);
        raiseActivateAndFocus(m_active->Key());
    } else if (m_selection.Count() > 1) {
        if (m_events) m_events->SelectionEnd();
    }
}

} // namespace quillstone
