#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/TrackedSink.h"
#include "preview/ReportPreview.h"

class QMouseEvent;
class QScrollBar;

namespace quillstone {

class PageSource;

class ReportPreviewPrivate {
public:
    explicit ReportPreviewPrivate(ReportPreview* viewer) : q(viewer) {}
    void layoutPicture();
    void scrollByKey(int key);
    void raiseMouse(int kind, QMouseEvent* event);
    // The viewer of a control shows its page from a source instead of a picture of its own; a
    // picture the host gives it, or none, ends that. The source outlives its use here.
    static ReportPreviewPrivate& of(ReportPreview& viewer) { return *viewer.d; }
    void showSource(PageSource* source);
    // The size of what is shown, and the part of it in view (empty while the viewer is not shown).
    QSize pictureSize() const;
    QRect visiblePart() const;
    // The part the viewer's area holds, shown or not.
    QRect partInView() const;
    // Scrolls to the offset, as far as the bars reach; the size of the area that shows the picture.
    void scrollTo(const QPoint& offset);
    QSize viewSize() const;

    ReportPreview* q;
    SinkRef<ReportPreviewEvents> m_events;
    OleColor m_backColor = kButtonFace;
    bool m_picMouseScroll = true;
    bool m_lockUpdate = false;
    std::shared_ptr<Picture> m_picture;
    PageSource* m_source = nullptr;
    QScrollBar* m_hor = nullptr; // owned by the widget tree
    QScrollBar* m_ver = nullptr;
    QPoint m_position;
    bool m_panning = false;
    bool m_doubleClicked = false; // until the release that ends the double click
    QPoint m_panStart;
    QPoint m_panScrollStart;
};

} // namespace quillstone
