#pragma once
#include <QObject>
#include <functional>

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

// Fit page as a mode: while it is on, the control shows its whole page as large as its view
// allows, and fits it again when the view is resized and when the page changes size (a turned
// page) or the control starts to show it. A zoom made by hand (a level, the zoom keys, Ctrl +
// wheel) ends the mode; the page then stays at that zoom.
class PageFit : public QObject {
public:
    // fitted: called after every zoom the mode makes (the window shows the new zoom).
    PageFit(Quillstone& control, std::function<void()> fitted, QObject* parent = nullptr);

    bool isOn() const { return m_on; }
    // On: fits now. Off: the zoom stays as it is.
    void setOn(bool on);
    // While on, fits the page when it no longer fits exactly (its size or the view's changed).
    void refit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Quillstone& m_control;
    std::function<void()> m_fitted;
    bool m_on = false;
    bool m_fitting = false;      // the zoom change is the mode's own
    bool m_refitPending = false; // a refit waits for the event loop (resizes come in bursts)
};

} // namespace quillstone::studio
