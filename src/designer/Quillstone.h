#pragma once
#include <QWidget>

class QScrollBar;
class QTimer;
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/CanvasGeometry.h"
#include "designer/QuillstoneEvents.h"
#include "designer/QuillstoneTypes.h"
#include "designer/Selection.h"
#include "model/ElementCollection.h"
#include "model/ValueCollection.h"
#include "platform/Color.h"
#include "platform/Error.h"
#include "platform/Export.h"
#include "platform/PdfOptions.h"
#include "platform/Picture.h"
#include "platform/PropertyBag.h"
#include "platform/qRect.h"

namespace quillstone {

class CanvasPainter;
class UndoHistory;
struct ElementState;
class DataItemCollection;
class DataTable;
class RowSource;
class ImageCollection;
class Page;
class Pages;
class PrintTarget;
class RenderEngine;
struct GestureState;
class ReportFileStore;
class ReportPreview;

// The designer control. A host places it on a window, builds or loads a layout, hands it data
// rows and previews, prints, exports and saves the report. The control is a façade: the work is
// done by the model, the file, render and output engines.
class QS_EXPORT Quillstone : public QWidget {
    Q_OBJECT
public:
    explicit Quillstone(QWidget* parent = nullptr);
    ~Quillstone() override;

    // The key with which saved layouts are enciphered unless the host sets another.
    static std::string DefaultBuildCode();

    void SetEventSink(QuillstoneEvents* sink) { m_events = sink; }
    QuillstoneEvents* EventSink() const { return m_events; }
    // Ambient user mode: false while the control sits in a form designer.
    void SetUserMode(bool userMode) { m_userMode = userMode; }
    bool UserMode() const { return m_userMode; }

    // ---- properties ----
    int16_t BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int16_t v);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool v);
    int32_t ExportUnit() const { return m_exportUnit; }
    void SetExportUnit(int32_t v);
    int32_t GridSize() const { return m_gridSize; }
    void SetGridSize(int32_t v);
    ReportStates State() const { return m_state; }
    void SetState(ReportStates v);
    qsl_Zoom Zooming() const { return m_zooming; }
    void SetZooming(qsl_Zoom v);
    OleColor BackColor() const { return m_backColor; }
    void SetBackColor(OleColor v);
    bool AlignToGrid() const { return m_alignToGrid; }
    void SetAlignToGrid(bool v);
    bool ShowGrid() const { return m_showGrid; }
    void SetShowGrid(bool v);
    int16_t CanvasPadding() const { return m_canvasPadding; }
    void SetCanvasPadding(int16_t v);
    int16_t OLEDropMode() const { return m_oleDropMode; }
    void SetOLEDropMode(int16_t v);
    bool LockUpdate() const { return m_lockUpdate; }
    void SetLockUpdate(bool v);
    std::string ReportFile() const { return m_reportFile; }
    void SetReportFile(const std::string& v);
    std::string TempFolder() const { return m_tempFolder; }
    void SetTempFolder(const std::string& v);
    bool ShowWarning() const { return m_showWarning; }
    void SetShowWarning(bool v);
    std::string BuildCode() const { return m_buildCode; }
    void SetBuildCode(const std::string& v);
    qReportPrintMode PrintingMode() const { return m_printingMode; }
    void SetPrintingMode(qReportPrintMode v);
    bool AllowLockedMovement() const { return m_allowLockedMovement; }
    void SetAllowLockedMovement(bool v);
    ElementCollectionPtr ElementItems() const { return m_elements; }
    void SetElementItems(ElementCollectionPtr v);
    std::string PrepareTime() const { return m_prepareTime; }

    // Host persistence of the properties above.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // ---- document commands ----
    // An empty key is an invalid call: quillstone::Error 5, and nothing is added.
    void AddItem(const std::string& Key);
    ElementPtr EditItem(const std::string& Key = std::string());
    void EditItems(const std::string& Key, const std::string& Value);
    ElementCollectionPtr GetElementItems() const { return m_elements; }
    ValueCollectionPtr GetSelectedElementItems() const;
    std::string getActiveElementKey() const;
    bool ElementExist(const std::string& Key) const;
    bool ExistElementType(qsComponent WhatElement) const;
    std::string getDataField() const;
    std::string getSummaryField() const;
    ValueCollectionPtr getDataFieldMembers() const;
    std::string getAvailableName(qsComponent tComponent);
    bool ElementRename(const std::string& Key, const std::string& NewKey);
    bool ElementSetFocus(const std::string& Key);
    bool Delete(const std::string& Key = std::string());
    void BringToFront(const std::string& Key = std::string());
    void BringToBack(const std::string& Key = std::string());
    bool Create(qsComponent Draw);
    qsComponent getCreateElement() const;
    void ResetCreateElement();
    void AddSystemText(const std::string& Key, const std::string& Value);
    void Clear(bool CImages = true);
    bool CustomValues(const std::string& Value, const std::string& Key);
    void GarbageCleaner() {}
    std::shared_ptr<Error> getLastError() const { return nullptr; }

    // ---- selection ----
    bool ClearSelection();
    bool SetSelection(const std::string& Key);
    bool RefreshSelection();
    void SetSelectionCoordinates(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

    // ---- canvas geometry ----
    float getZoomingLevel() const;
    bool KeyPressZoom(bool ZoomIn);
    int16_t PixelToMillimeter(int32_t Pixels) const;
    int16_t MillimeterToPixel(double Millimeter) const;
    qRect getViewAreaCoordinates() const { return m_viewArea; }
    void AdjustView(int32_t x, int32_t y);
    void Alignment(AlignTypes Align);
    std::shared_ptr<Picture> ExtractCanvasAsPicture();

    // ---- editing history and the clipboard (design state) ----
    // Every change of the layout is a step: a gesture, a key, a document command, a paste, a
    // drop the host handled, and the host's own edits of elements between two of those. Loading
    // a report and Clear start a new history. False when there is nothing to undo (redo) or the
    // control is not in the design state.
    bool Undo();
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Copy puts the selected elements on the system clipboard as layout text (under its own MIME
    // type and as plain text); Cut also deletes them (ElementDeleting can keep one). Paste adds
    // the elements of a layout text from the clipboard with free names, one grid step right and
    // down, and selects them; false when the clipboard holds no layout.
    bool Cut();
    bool Copy();
    bool Paste();

    // ---- report files and pictures ----
    bool BuildFile(const std::string& OutName);
    bool InitialiseReportFile();
    bool LoadProjectFile(const std::string& FileName);
    bool AddImage(const std::string& Key, std::shared_ptr<Picture> Image);
    bool RemoveImage(const std::string& Key);
    ImageInfo GetImage(const std::string& Key) const;
    std::shared_ptr<ImageCollection> Images() const { return m_images; }

    // ---- data, rendering, navigation, output ----
    void AddDataItems(std::vector<std::shared_ptr<DataItemCollection>> Items);
    // The rows of a data table, with its column facts offered as the system texts "[SUM:KEY]",
    // "[COUNT:KEY]", "[MIN:KEY]", "[MAX:KEY]" and "[AVG:KEY]"; they replace those of the table
    // handed over before.
    void AddDataItems(const DataTable& Table);
    // Rows pulled a page at a time, instead of rows held whole: the source is asked for its row
    // count when the preview builds its pages and for the rows of a page when that page is drawn
    // (see RowSource). Its system texts replace those of the table or source handed over before.
    // Rows handed over with AddDataItems later replace the source.
    void SetRowSource(std::shared_ptr<RowSource> Source);
    void Refresh();
    void NextPage();
    void PreviousPage();
    void FirstPage();
    void LastPage();
    void SetPage(int32_t Page);
    int32_t CurrentPage() const;
    int32_t MaxPages() const;
    std::shared_ptr<Pages> ExportItems();
    // The same items page by page: each page goes to PageDone as soon as it is drawn and is not
    // kept, so memory does not grow with the pages. Pages without items are left out, as
    // ExportItems leaves them out. PageDone returns false to stop; the result is true when every
    // page was drawn and handed over.
    bool ExportItemsByPage(const std::function<bool(const std::shared_ptr<Page>&)>& PageDone);
    bool PrintContent(const std::string& PrinterName = std::string());
    // Writes every page to a PDF file; text stays text and fonts are embedded. The document
    // information comes from the page element's "DOCTITLE", "DOCAUTHOR", "DOCSUBJECT" and
    // "DOCKEYWORDS".
    bool ExportPdf(const std::string& FileName);
    // The same with the options' document information where it is given (the layout's where it
    // is empty), PDF/A-1b and attached files. False, with nothing written, when the options have
    // a Problem().
    bool ExportPdf(const std::string& FileName, const PdfOptions& Options);
    // Writes the rows of the data field as a spreadsheet (XLSX) or a CSV file (RFC 4180, UTF-8):
    // one column per member that shows a data column, left to right, headed by its "HEADER"
    // (else its "DATAKEY"); each row as the report shows it, but numbers as numbers and dates as
    // dates, the member's format as the cell's number format. The rows are those handed to
    // AddDataItems or SetRowSource (pulled in chunks: memory stays flat). PageProgress counts the
    // rows written and can stop the export. False with the reason in Error, leaving no file.
    bool ExportXlsx(const std::string& FileName, std::string* Error = nullptr);
    bool ExportCsv(const std::string& FileName, char Separator = ',', std::string* Error = nullptr);
    // The picture of the current preview page (page, padding, frame and background strips).
    std::shared_ptr<Picture> CurrentPagePicture() const;
    // The embedded page viewer that shows the current page in the preview state.
    ReportPreview* ReportPreview1() const { return m_preview; }

    // ---- state shown to hosts and tools ----
    // The texts added with AddSystemText; null when there are none.
    const std::shared_ptr<ValueCollection>& SystemTexts() const { return m_systemTexts; }
    ElementPtr ActiveElement() const { return m_active; }
    const Selection& CurrentSelection() const { return m_selection; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool focusNextPrevChild(bool next) override;

signals:
    // Raised after every property setter so that the host can mark its window as modified.
    void propertyChanged(const QString& name);

private:
    friend class ControlRenderHost;
    friend struct QuillstoneInternals;
    RenderEngine& renderEngine();
    void raiseActivateAndFocus(const std::string& key);
    ElementCollectionPtr ensureElements();
    ReportFileStore fileStore();
    void notifyChanged(const char* name);
    bool selectAlone(const std::string& key);
    std::vector<std::string> selectedKeys() const;
    void followActive();
    void removeDynamicElements();
    void onEnterPreview();
    void releaseRenderState();
    void clearImages();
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
    void restoreStep(const std::vector<std::shared_ptr<const ElementState>>& state);
    void announceHistory(bool wasUndo, bool wasRedo, int32_t wasCount);
    struct UndoStep {
        Quillstone& q;
        explicit UndoStep(Quillstone& control) : q(control) { q.recordStep(); }
        ~UndoStep() { q.recordStep(); }
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;
    };
    bool printPages(const std::function<std::unique_ptr<PrintTarget>(const ElementPtr&)>& open,
                    const std::function<bool()>& afterPage = nullptr);
    // ExportXlsx and ExportCsv: format 0 XLSX, 1 CSV.
    bool exportTable(int32_t format, const std::string& FileName, char Separator, std::string* Error);
    void setDataFacts(const std::vector<std::pair<std::string, std::string>>& texts);
    // Raises SelectionChanged when the selected keys differ from those last announced. A
    // SelectionWatch does it when the gesture or command that holds it ends.
    void announceSelection();
    struct SelectionWatch {
        Quillstone& q;
        ~SelectionWatch() { q.announceSelection(); }
    };

    QuillstoneEvents* m_events = nullptr;
    bool m_userMode = true;

    int16_t m_borderStyle = 0;
    bool m_enabled = true;
    int32_t m_exportUnit = 0;
    int32_t m_gridSize = 0;
    ReportStates m_state = rs_Preview;
    bool m_stateApplied = false;
    qsl_Zoom m_zooming = qsl_100;
    OleColor m_backColor = kButtonFace;
    bool m_alignToGrid = false;
    bool m_showGrid = true;
    int16_t m_canvasPadding = 30;
    int16_t m_oleDropMode = 0;
    bool m_lockUpdate = false;
    std::string m_reportFile;
    std::string m_tempFolder = "0";
    bool m_showWarning = true;
    std::string m_buildCode;
    qReportPrintMode m_printingMode = qpm_Normal;
    bool m_allowLockedMovement = false;
    std::string m_prepareTime;
    qRect m_viewArea;
    int16_t m_adjustX = 0, m_adjustY = 0;

    ElementCollectionPtr m_elements;
    std::shared_ptr<ImageCollection> m_images;
    std::shared_ptr<ValueCollection> m_systemTexts;
    std::vector<std::string> m_dataFactKeys; // system texts set from the last data table
    Selection m_selection;
    std::vector<std::string> m_announcedSelection;
    ElementPtr m_active;
    qsComponent m_createKind = qsl_Nothing;
    std::shared_ptr<RenderEngine> m_render;
    ReportPreview* m_preview = nullptr; // owned by the widget tree
    std::unique_ptr<CanvasPainter> m_canvasPainter;
    std::unique_ptr<GestureState> m_gesture;
    canvas::Point m_scroll;       // view offset over the canvas, canvas pixels
    QScrollBar* m_hBar = nullptr; // owned by the widget tree
    QScrollBar* m_vBar = nullptr;
    bool m_settingBars = false;
    QTimer* m_autoScrollTimer = nullptr;
    QPoint m_lastDragPoint;  // widget point of the latest left-button drag event
    int32_t m_wheelZoom = 0; // eighths of a degree turned with Ctrl towards the next zoom step
    std::unique_ptr<UndoHistory> m_history;
};

} // namespace quillstone
