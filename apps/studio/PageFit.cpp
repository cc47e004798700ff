/*
 * Keeps the control's zoom at its fit-page factor while the mode is on, and drops the mode on any
 * other zoom change. Resize and show events on the control schedule a single refit through a zero
 * timer. m_fitting marks the zoom changes refit makes itself, so the property handler does not end
 * the mode.
 */
#include "PageFit.h"

#include <QEvent>
#include <QTimer>
#include <quillstone.h>

namespace quillstone::studio {

PageFit::PageFit(Quillstone& control, std::function<void()> fitted, QObject* parent)
    : QObject(parent), m_control(control), m_fitted(std::move(fitted)) {
    m_control.installEventFilter(this);
    // Every zoom by hand goes through a level (Zooming); the mode's own zoom sets a factor.
    connect(&m_control, &Quillstone::propertyChanged, this, [this](const QString& name) {
        // A zooming change made outside refit ends the mode.
        if (name == QLatin1String("zooming") && !m_fitting) m_on = false;
    });
}

void PageFit::setOn(bool on) {
    m_on = on;
    refit();
}

void PageFit::refit() {
    if (!m_on) return;
    const double fit = m_control.FitPageFactor();
    // An exact match skips both the zoom and the fitted callback.
    if (fit == m_control.ZoomFactor()) return;
    m_fitting = true;
    m_control.SetZoomFactor(fit);
    m_fitting = false;
    if (m_fitted) m_fitted();
}

bool PageFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_control && (event->type() == QEvent::Resize || event->type() == QEvent::Show) && m_on &&
        !m_refitPending) {
        m_refitPending = true;
        // The zero-delay timer runs once the event loop is free, so a burst of resizes gives one
        // refit.
        QTimer::singleShot(0, this, [this] {
            m_refitPending = false;
            refit();
        });
    }
    // Events are passed on unchanged; the filter only watches.
    return QObject::eventFilter(watched, event);
}

} // namespace quillstone::studio
