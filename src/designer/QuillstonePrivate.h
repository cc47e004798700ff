#pragma once
#include <QPoint>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "designer/CanvasGeometry.h"
#include "designer/CanvasPainter.h"
#include "designer/Interaction.h"
#include "designer/LayoutSnapshot.h"
#include "designer/Quillstone.h"
#include "designer/Selection.h"
#include "designer/UndoHistory.h"
#include "document/DocumentDecoration.h"
#include "document/ReportDocument.h"
#include "document/ReportDocumentPrivate.h"
#include "platform/TrackedSink.h"

class QPainter;
class QScrollBar;
class QTimer;

namespace quillstone {

// The state of the designer control and the work behind its methods: the report document it
// shows, the selection, the gesture in progress, the view and the undo history. The document's
// events come here and go on to the host's sink; the design canvas's decoration is drawn here.
class QuillstonePrivate final : public DocumentDecoration, public ReportDocumentEvents {
public:
    explicit QuillstonePrivate(Quillstone* control);

    Quillstone* q;
    ReportDocument doc;
    SinkRef<QuillstoneEvents> m_events;

    int16_t m_borderStyle = 0;
    bool m_enabled = true;
    int32_t m_exportUnit = 0;
    int32_t m_gridSize = 0;
    bool m_alignToGrid = false;
    bool m_showGrid = true;
    int16_t m_oleDropMode = 0;
    bool m_allowLockedMovement = false;
    qRect m_viewArea;

    Selection m_selection;
    std::vector<std::string> m_announcedSelection;
    ElementPtr m_active;
    qsComponent m_createKind = qsl_Nothing;
    ReportPreview* m_preview = nullptr; // owned by the widget tree
    CanvasPainter m_canvasPainter;
    GestureState m_gesture;
    canvas::Point m_scroll;       // view offset over the canvas, canvas pixels
    QScrollBar* m_hBar = nullptr; // owned by the widget tree
    QScrollBar* m_vBar = nullptr;
    bool m_settingBars = false;
    QTimer* m_autoScrollTimer = nullptr;
    QPoint m_lastDragPoint;  // widget point of the latest left-button drag event
    int32_t m_wheelZoom = 0; // eighths of a degree turned with Ctrl towards the next zoom step
    UndoHistory m_history;

    // The document's settings and layout as the control's code reads them.
    ElementCollectionPtr elements() const { return doc.ElementItems(); }
    ReportStates state() const { return doc.State(); }
    bool stateApplied() const { return DocumentInternals::d(doc).stateApplied; }
    qsl_Zoom zooming() const { return doc.Zooming(); }
    double factor() const { return zoomFactor(doc.Zooming()); }
    int16_t padding() const { return doc.CanvasPadding(); }
    bool userMode() const { return doc.UserMode(); }
    RenderEngine& renderEngine() { return DocumentInternals::renderEngine(doc); }

    void notifyChanged(const char* name);
    // Shows what the document drew last: the page in the viewer, the canvas in the view.
    void showRendered();
    void raiseActivateAndFocus(const std::string& key);
    ElementCollectionPtr ensureElements();
    bool selectAlone(const std::string& key);
    std::vector<std::string> selectedKeys() const;
    void followActive();
    // Canvas interaction (Quillstone_mouse.cpp).
    canvas::Point canvasPoint(const QPoint& widgetPoint) const;
    int32_t snapped(double v) const;
    canvas::Size currentCanvasSize() const;
    void setScroll(canvas::Point scroll);
    void updateViewArea();
    void startPanning(const QPoint& widgetPoint);
    bool startResize(canvas::Point p);
    void startCreation(canvas::Point p);
    void startRubberBand(canvas::Point p);
    void clickElement(const ElementPtr& hit, Qt::KeyboardModifiers mods, canvas::Point p);
    void startMove(const ElementPtr& hit, canvas::Point p);
    void selectInBand(const CRect& band);
    bool finishCreation();
    bool finishMove();
    void raiseMoving(const std::string& key, bool single);
    void raiseMoved(const ElementPtr& e);
    canvas::Point gesturePoint(const QPoint& widgetPoint) const;
    void dragTo(const QPoint& widgetPoint);
    canvas::Point moveDisplacement() const;
    qRect resizeResult() const;
    bool finishResize();
    void updateCursor(const QPoint& widgetPoint);
    void rightClick(const QPoint& widgetPoint);
    // The design view (Quillstone_view.cpp): the area inside the border and the scroll bars.
    QRect viewRect() const;
    void layoutView();
    void scrollBy(int32_t dx, int32_t dy);
    void zoomAt(const QPoint& widgetPoint, bool zoomIn);
    void ensureVisible(const std::string& key);
    bool acceptsDrops() const;
    void autoScroll();
    void paintMarks(QPainter& painter, const QPoint& origin) const;
    void requestContextMenu(const QPoint& widgetPoint);
    // Keys and editing (Quillstone_edit.cpp).
    bool handleKey(QKeyEvent* event);
    void nudge(int32_t dx, int32_t dy);
    void selectAllElements();
    void selectNext(bool forward);
    void selectAfterChange(const std::vector<std::string>& keys);
    // Records the layout as an undo step when it changed since the last one. An UndoStep guard
    // records when it is made (what the host changed before) and when it ends (the action).
    void recordStep();
    void resetHistory();
    void restoreStep(const LayoutSnapshot& state);
    void announceHistory(bool wasUndo, bool wasRedo, int32_t wasCount);
    struct UndoStep {
        QuillstonePrivate& d;
        explicit UndoStep(QuillstonePrivate& p) : d(p) { d.recordStep(); }
        ~UndoStep() { d.recordStep(); }
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;
    };
    // Raises SelectionChanged when the selected keys differ from those last announced. A
    // SelectionWatch does it when the gesture or command that holds it ends.
    void announceSelection();
    struct SelectionWatch {
        QuillstonePrivate& d;
        ~SelectionWatch() { d.announceSelection(); }
    };

    // The design canvas's decoration.
    void paintGrid(Surface& canvas, double scale) override;
    void paintElementMarks(Surface& canvas, const DrawRecord& record) override;
    void paintMargins(Surface& canvas, double scale) override;

    // The document's events, passed on to the host.
    void Status(int32_t& ID) override;
    void TextRender(std::string& Value) override;
    void UnknownSystemText(std::string& Text) override;
    void RenderStart() override;
    void RenderEnd() override;
    void ReportErrorIssues(int32_t& IssueID) override;
    void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string& ElementKey,
                      std::string& CustomFormat) override;
    void PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) override;
};

// The control's engine and selection, for the library's own tests and tools; not part of the
// public surface.
struct QuillstoneInternals {
    static RenderEngine& renderEngine(Quillstone& control) { return control.d->renderEngine(); }
    static const Selection& selection(const Quillstone& control) { return control.d->m_selection; }
    static ReportDocument& document(Quillstone& control) { return control.d->doc; }
};

} // namespace quillstone
