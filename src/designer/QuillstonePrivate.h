#pragma once
#include <QAbstractItemModel>
#include <QPoint>
#include <QPointer>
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
#include "preview/DocumentPageSource.h"

class QPainter;
class QScrollBar;
class QTimer;
class QWheelEvent;

namespace quillstone {

// How the control tells an event: to the host's sink first (which may change the arguments),
// then as the control's Qt signal with what the sink left. The document's events come here too.
class QuillstoneRelay final : public QuillstoneEvents {
public:
    explicit QuillstoneRelay(Quillstone* control) : q(control) {}
    void setHost(QuillstoneEvents* sink) { m_host.reset(sink); }
    QuillstoneEvents* host() const { return m_host.get(); }

    void Status(int32_t& ID) override;
    void TextRender(std::string& Value) override;
    void UnknownSystemText(std::string& Text) override;
    void RenderStart() override;
    void RenderEnd() override;
    void ReportErrorIssues(int32_t& IssueID) override;
    void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string& ElementKey,
                      std::string& CustomFormat) override;
    void PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) override;
    void EscapePressed() override;
    void ElementCreated(std::string& Key) override;
    void AddDataItems(std::string& SourceKey, std::vector<std::shared_ptr<DataItemCollection>>& tmp) override;
    void ElementActivate(std::string& Key) override;
    void SingleStringImport(std::string& FieldKey, std::string& FieldValue) override;
    void ElementDeleting(std::string& Key, int16_t& Cancel) override;
    void ElementDeleted(std::string& Key) override;
    void ElementFocus(std::string& Key) override;
    void DocumentFocus() override;
    void ElementMoving(std::string& Key, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2, bool& IsSingle) override;
    void SelectionEnd() override;
    void ElementCreating(qsComponent& ElementType, std::string& ElementName) override;
    void SelectionArea(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) override;
    void ReportDesignerIssues(int32_t& IssueID) override;
    void OLEDragDrop(const QMimeData*& Data, int32_t& Effect, int16_t& Button, int16_t& Shift, float& x,
                     float& y) override;
    void ReportIsDirty() override;
    void SelectionChanged() override;
    void PointerPosition(float& X, float& Y) override;
    void ElementMoved(std::string& Key, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) override;
    void ContextMenu(std::string& Key, float& X, float& Y) override;
    void UndoStackChanged() override;

private:
    // Whether anyone listens to the signal: texts are converted only for a listener.
    template <typename Signal> bool heard(Signal signal) const;
    Quillstone* q;
    SinkRef<QuillstoneEvents> m_host;
};

// The settings that are Q_PROPERTYs, as their change signals compare them.
struct QuillstoneSettings {
    int State = 0, Zooming = 0, GridSize = 0, CanvasPadding = 0, PrintingMode = 0, OleDropMode = 0, BorderStyle = 0,
        ExportUnit = 0;
    uint BackColor = 0;
    bool ShowGrid = false, AlignToGrid = false, ShowWarning = false, LockUpdate = false, AllowLockedMovement = false;
    QString ReportFile, TempFolder, BuildCode, PictureFolder;
};

// The state of the designer control and the work behind its methods: the report document it
// shows, the selection, the gesture in progress, the view and the undo history. The design
// canvas's decoration is drawn here.
class QuillstonePrivate final : public DocumentDecoration {
public:
    explicit QuillstonePrivate(Quillstone* control);

    Quillstone* q;
    ReportDocument doc;
    DocumentPageSource m_pageSource{doc}; // what the viewer shows in the preview state
    QuillstoneRelay m_events;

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
    bool m_clickSelectsAlone = false; // a plain click never adds to a selected element
    bool m_itemViewClicks = false;    // Ctrl+click toggles, Shift+click selects from the anchor
    std::string m_anchor;             // the element a Shift+click range starts from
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
    bool m_centrePage = false; // room the page leaves in the view is shared on both sides

    // The host's item model whose rows the report shows (SetRowModel), and what watches it.
    QPointer<const QAbstractItemModel> m_rowModel;
    int m_rowRole = Qt::DisplayRole;
    std::vector<QMetaObject::Connection> m_rowModelWatch;
    bool m_rowModelChanged = false; // a reload is queued
    void forgetRowModel();
    // The model changed: its rows are handed over again, and a preview lays out and draws its
    // pages anew, on the same page while it exists. Changes in one pass of the event loop are one.
    void rowModelChanged();
    QTimer* m_autoScrollTimer = nullptr;
    QPoint m_lastDragPoint;  // widget point of the latest left-button drag event
    int32_t m_wheelZoom = 0; // eighths of a degree turned with Ctrl towards the next zoom step
    int32_t m_wheelPage = 0; // eighths of a degree turned past the end of a preview page
    UndoHistory m_history;

    // The document's settings and layout as the control's code reads them.
    ElementCollectionPtr elements() const { return doc.ElementItems(); }
    ReportStates state() const { return doc.State(); }
    bool stateApplied() const { return DocumentInternals::d(doc).stateApplied; }
    qsl_Zoom zooming() const { return doc.Zooming(); }
    double factor() const {
        const double free = DocumentInternals::d(doc).freeZoom;
        return free > 0 ? free : zoomFactor(doc.Zooming());
    }
    // The zoom level one step in or out from the factor shown now (a free factor steps to the
    // nearest level beyond it).
    int32_t steppedLevel(bool zoomIn) const;
    int16_t padding() const { return doc.CanvasPadding(); }
    bool userMode() const { return doc.UserMode(); }
    RenderEngine& renderEngine() { return DocumentInternals::renderEngine(doc); }

    void notifyChanged(const char* name);
    // A setter or a load of the host's properties: the change signals of the Q_PROPERTYs whose
    // value it changed are emitted when the watch ends.
    QuillstoneSettings settings() const;
    void announceSettings(const QuillstoneSettings& before);
    struct PropertyWatch {
        QuillstonePrivate& d;
        QuillstoneSettings before;
        explicit PropertyWatch(QuillstonePrivate& p) : d(p), before(p.settings()) {}
        ~PropertyWatch() { d.announceSettings(before); }
        PropertyWatch(const PropertyWatch&) = delete;
        PropertyWatch& operator=(const PropertyWatch&) = delete;
    };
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
    // What the scroll bars reach: the page and any element beside it.
    canvas::Size scrollExtent() const;
    void setScroll(canvas::Point scroll);
    void updateViewArea();
    // The canvas draws only what the view shows: the engine is told the visible part, and a part
    // that scrolled or grew into view is drawn again before it is shown.
    QRect visibleCanvas() const;
    void showCanvasPart();
    void drawCanvasPartIfStale();
    void startPanning(const QPoint& widgetPoint);
    bool startResize(canvas::Point p);
    void startCreation(canvas::Point p);
    void startRubberBand(canvas::Point p);
    void clickElement(const ElementPtr& hit, Qt::KeyboardModifiers mods, canvas::Point p);
    // Ctrl+click and Shift+click as item views take them (m_itemViewClicks).
    void itemViewClick(const ElementPtr& hit, bool range);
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
    // The preview (Quillstone_view.cpp): the wheel turns the page past either end of one, and a
    // zoom keeps the point of the page at a point of the viewer where it is.
    void previewWheel(QWheelEvent* event);
    struct PreviewAnchor {
        bool on = false;
        QPoint view;         // in the viewer
        double x = 0, y = 0; // the share of the page picture's width and height there
    };
    PreviewAnchor previewAnchor(const QPoint& viewerPoint) const;
    PreviewAnchor previewCentre() const;
    void keepPreviewAnchor(const PreviewAnchor& anchor);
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
    int32_t m_stepDepth = 0; // inside EditAsOneStep: the commands record no steps of their own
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
    // The viewer shows the document's page: laid out for its size, it tells the part in view.
    QRect previewWindow(const QSize& picture) override;
};

// The control's engine and selection, for the library's own tests and tools; not part of the
// public surface.
struct QuillstoneInternals {
    static RenderEngine& renderEngine(Quillstone& control) { return control.d->renderEngine(); }
    static const Selection& selection(const Quillstone& control) { return control.d->m_selection; }
    static ReportDocument& document(Quillstone& control) { return control.d->doc; }
};

} // namespace quillstone
