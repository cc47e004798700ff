#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <quillstone/designer/QuillstoneEvents.h>
#include <quillstone/designer/QuillstoneTypes.h>
#include <quillstone/model/ElementCollection.h>
#include <quillstone/model/ValueCollection.h>
#include <quillstone/platform/Color.h>
#include <quillstone/platform/Error.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/MessageHook.h>
#include <quillstone/platform/PdfOptions.h>
#include <quillstone/platform/Picture.h>
#include <quillstone/platform/PrintOptions.h>
#include <quillstone/platform/PropertyBag.h>
#include <quillstone/platform/QtText.h>
#include <quillstone/platform/qRect.h>
#include <quillstone/text/ValueFormatter.h>

class QAbstractItemModel;
class QMimeData;

namespace quillstone {

class DataItemCollection;
class DataTable;
class ImageCollection;
class Page;
class Pages;
class QuillstonePrivate;
class QuillstoneRelay;
class ReportPreview;
class RowSource;
class DetailSource;

/// The designer control. A host places it on a window, builds or loads a layout, hands it data
/// rows and previews, prints, exports and saves the report. The report itself is a ReportDocument
/// inside the control; the control adds the design canvas with its selection, gestures, keys,
/// undo history and clipboard, and the embedded page viewer of the preview.
///
/// Every event reaches a host two ways: the event sink (QuillstoneEvents) and a Qt signal of the
/// same name in lowerCamelCase (ElementDeleting is elementDeleting). The sink hears it first; an
/// argument the handler may change (a cancel flag, a name, a formatted value) is a reference in
/// the signal too, so a slot connected directly can change it. The main settings are Q_PROPERTYs
/// whose change signals fire only when the value changes; page moves and editing commands are
/// slots.
///
/// \code
/// Quillstone designer(window);
/// designer.SetState(rs_Design);
/// QObject::connect(&designer, &Quillstone::elementDeleting, [](const QString& key, qint16& cancel) {
///     if (key == "Logo") cancel = 1;
/// });
/// designer.AddItem("Title");
/// auto title = designer.EditItem("Title");
/// title->SetProperty("TYPE", "1");
/// title->SetProperty("CAPTION", "Quarterly sales");
/// \endcode
class QS_EXPORT Quillstone : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(int zooming READ zooming WRITE setZooming NOTIFY zoomingChanged)
    Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid NOTIFY showGridChanged)
    Q_PROPERTY(bool alignToGrid READ alignToGrid WRITE setAlignToGrid NOTIFY alignToGridChanged)
    Q_PROPERTY(int gridSize READ gridSize WRITE setGridSize NOTIFY gridSizeChanged)
    Q_PROPERTY(int canvasPadding READ canvasPadding WRITE setCanvasPadding NOTIFY canvasPaddingChanged)
    Q_PROPERTY(uint backColor READ backColor WRITE setBackColor NOTIFY backColorChanged)
    Q_PROPERTY(bool showWarning READ showWarning WRITE setShowWarning NOTIFY showWarningChanged)
    Q_PROPERTY(bool lockUpdate READ lockUpdate WRITE setLockUpdate NOTIFY lockUpdateChanged)
    Q_PROPERTY(int printingMode READ printingMode WRITE setPrintingMode NOTIFY printingModeChanged)
    Q_PROPERTY(bool allowLockedMovement READ allowLockedMovement WRITE setAllowLockedMovement NOTIFY
                   allowLockedMovementChanged)
    Q_PROPERTY(int oleDropMode READ oleDropMode WRITE setOleDropMode NOTIFY oleDropModeChanged)
    Q_PROPERTY(int borderStyle READ borderStyle WRITE setBorderStyle NOTIFY borderStyleChanged)
    Q_PROPERTY(int exportUnit READ exportUnit WRITE setExportUnit NOTIFY exportUnitChanged)
    Q_PROPERTY(QString reportFile READ reportFile WRITE setReportFile NOTIFY reportFileChanged)
    Q_PROPERTY(QString tempFolder READ tempFolder WRITE setTempFolder NOTIFY tempFolderChanged)
    // The cipher key: settable from code, but never offered in a form editor nor written into a
    // form file, where it would sit in the clear.
    Q_PROPERTY(
        QString buildCode READ buildCode WRITE setBuildCode NOTIFY buildCodeChanged DESIGNABLE false STORED false)
    Q_PROPERTY(QString pictureFolder READ pictureFolder WRITE setPictureFolder NOTIFY pictureFolderChanged)
public:
    explicit Quillstone(QWidget* parent = nullptr);
    ~Quillstone() override;

    // The key with which saved layouts are enciphered unless the host sets another.
    static std::string DefaultBuildCode();

    // The host's events. The control holds the sink safely: once the sink is destroyed it is no
    // longer called (and EventSink() gives null).
    void SetEventSink(QuillstoneEvents* sink);
    QuillstoneEvents* EventSink() const;
    // Ambient user mode: false while the control sits in a form designer.
    void SetUserMode(bool userMode);
    bool UserMode() const;
    // The library's short messages raised by this control's report go to this handler instead of
    // the process-wide one (setMessageHandler); an empty handler sends them there again.
    void SetMessageHandler(MessageHandler handler);
    // Formats the values of captions whose "FORMATTYPE" asks for it before the FormatNumber event
    // hears them: designer.SetNumberFormatter(LayoutNumberFormatter()) formats them in the
    // layout's "LOCALE" as the quillstone program prints them. None by default: formatting is
    // the FormatNumber event's.
    void SetNumberFormatter(NumberFormatter Formatter);

    // ---- properties ----
    int16_t BorderStyle() const;
    void SetBorderStyle(int16_t v);
    bool Enabled() const;
    void SetEnabled(bool v);
    int32_t ExportUnit() const;
    void SetExportUnit(int32_t v);
    int32_t GridSize() const;
    void SetGridSize(int32_t v);
    ReportStates State() const;
    void SetState(ReportStates v);
    qsl_Zoom Zooming() const;
    void SetZooming(qsl_Zoom v);
    OleColor BackColor() const;
    void SetBackColor(OleColor v);
    bool AlignToGrid() const;
    void SetAlignToGrid(bool v);
    bool ShowGrid() const;
    void SetShowGrid(bool v);
    int16_t CanvasPadding() const;
    void SetCanvasPadding(int16_t v);
    int16_t OLEDropMode() const;
    void SetOLEDropMode(int16_t v);
    bool LockUpdate() const;
    void SetLockUpdate(bool v);
    std::string ReportFile() const;
    void SetReportFile(const std::string& v);
    std::string TempFolder() const;
    void SetTempFolder(const std::string& v);
    bool ShowWarning() const;
    void SetShowWarning(bool v);
    std::string BuildCode() const;
    void SetBuildCode(const std::string& v);
    qReportPrintMode PrintingMode() const;
    void SetPrintingMode(qReportPrintMode v);
    bool AllowLockedMovement() const;
    void SetAllowLockedMovement(bool v);
    // The folder against which picture paths of the layout that are not absolute are resolved
    // (loading, saving, drawing); empty takes them as the process does. Not persisted.
    std::string PictureFolder() const;
    void SetPictureFolder(const std::string& v);
    ElementCollectionPtr ElementItems() const;
    void SetElementItems(ElementCollectionPtr v);
    std::string PrepareTime() const;
    // The same properties in Qt's names and types, as Q_PROPERTYs read them and forms, bindings
    // and Qt code expect (setters below, among the slots): showGrid() is ShowGrid(),
    // setShowGrid(false) is SetShowGrid(false); a state, zoom level and printing mode as numbers,
    // the text settings as Qt strings.
    int state() const;
    int zooming() const;
    bool showGrid() const;
    bool alignToGrid() const;
    int gridSize() const;
    int canvasPadding() const;
    uint backColor() const;
    bool showWarning() const;
    bool lockUpdate() const;
    int printingMode() const;
    bool allowLockedMovement() const;
    int oleDropMode() const;
    int borderStyle() const;
    int exportUnit() const;
    QString reportFile() const;
    QString tempFolder() const;
    QString buildCode() const;
    QString pictureFolder() const;

    // Host persistence of the properties above.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // ---- document commands ----
    // An empty key is an invalid call: quillstone::Error 5, and nothing is added.
    void AddItem(const std::string& Key);
    ElementPtr EditItem(const std::string& Key = std::string());
    void EditItems(const std::string& Key, const std::string& Value);
    // Sets several properties of every selected element as one undo step (a font's face, size
    // and style together).
    void EditItems(const std::vector<std::pair<std::string, std::string>>& Values);
    ElementCollectionPtr GetElementItems() const;
    ValueCollectionPtr GetSelectedElementItems() const;
    std::string getActiveElementKey() const;
    bool ElementExist(const std::string& Key) const;
    bool ExistElementType(qsComponent WhatElement) const;
    std::string getDataField() const;
    std::string getSummaryField() const;
    ValueCollectionPtr getDataFieldMembers() const;
    std::string getAvailableName(qsComponent tComponent);
    // Gives the element Key the key NewKey and points the elements that name Key as their
    // DATASOURCE at it; false, and nothing changes, when no element has Key or NewKey is taken.
    bool ElementRename(const std::string& Key, const std::string& NewKey);
    bool ElementSetFocus(const std::string& Key);
    bool Create(qsComponent Draw);
    qsComponent getCreateElement() const;
    void ResetCreateElement();
    void AddSystemText(const std::string& Key, const std::string& Value);
    void Clear(bool CImages = true);
    bool CustomValues(const std::string& Value, const std::string& Key);
    void GarbageCleaner() {}
    // Why the last load, save, print or export failed (its code and a one-line reason); null
    // when it went through.
    std::shared_ptr<Error> getLastError() const;

    // ---- selection ----
    // A plain click on an element that is not selected adds it when one element is selected and
    // selects it alone when several are (false, the default). True makes every such click select
    // the element alone, leaving adding to Shift. Not saved with the control's properties.
    bool ClickSelectsAlone() const;
    void SetClickSelectsAlone(bool Alone);
    // Clicks with Ctrl or Shift select as the platform's item views (lists, trees, icon views) do:
    // Ctrl+click adds the element or takes it away, and Shift+click selects every element that
    // lies wholly inside the box from the anchor (the element last clicked without Shift) to the
    // clicked one. False (the default) keeps Shift+click adding or taking away one element and
    // Ctrl+click selecting nothing. Not saved with the control's properties.
    bool ItemViewClicks() const;
    void SetItemViewClicks(bool On);
    bool SetSelection(const std::string& Key);
    bool RefreshSelection();
    void SetSelectionCoordinates(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

    // ---- canvas geometry ----
    float getZoomingLevel() const;
    bool KeyPressZoom(bool ZoomIn);
    // A zoom between the fixed levels, as fitting the page to the view needs: the design canvas
    // and the preview draw at Factor (0.1 to 8; others are ignored) until Zooming is set again.
    // The wheel and the zoom keys step on to the nearest level beyond it.
    static constexpr double kMinZoomFactor = 0.1, kMaxZoomFactor = 8.0;
    void SetZoomFactor(double Factor);
    // The factor the design canvas and the preview draw at now: the free one, else the level's.
    double ZoomFactor() const;
    // The factor at which the whole page with its padding fits the control as it is sized now,
    // in the current state (the preview scales the padding with the page).
    double FitPageFactor() const;
    // While true, the design view shows the page in its middle where the view is larger than
    // the page with its padding (as the preview does); false (the default) keeps it at the top
    // left. Not saved with the control's properties.
    bool CentrePage() const;
    void SetCentrePage(bool Centre);
    // Where a layout point (pixels of the page at 100 %) shows in the widget now, in the design
    // state: zoom, padding, scrolling and centring applied.
    QPoint LayoutToWidget(double X, double Y) const;
    int16_t PixelToMillimeter(int32_t Pixels) const;
    int16_t MillimeterToPixel(double Millimeter) const;
    qRect getViewAreaCoordinates() const;
    void AdjustView(int32_t x, int32_t y);
    // Scrolls the design view as little as needed for the element to show, its top-left corner
    // first; the view reaches elements that lie right of or below the page too. Nothing happens
    // for an unknown key.
    void EnsureVisible(const std::string& Key);
    // Why the design canvas outlines the element in red (ShowWarning): where it stands on the page
    // (PageBox) it lies not wholly inside the page margins, or, a column, not inside the first row
    // of its data field, or not inside its summary or band; empty when it breaks no rule, is
    // hidden, or is unknown. In the library's language.
    std::string PlacementProblem(const std::string& Key) const;
    void Alignment(AlignTypes Align);
    std::shared_ptr<Picture> ExtractCanvasAsPicture();

    // ---- editing history and the clipboard (design state) ----
    // Every change of the layout is a step: a gesture, a key, a document command, a paste, a
    // drop the host handled, and the host's own edits of elements between two of those. Loading
    // a report and Clear start a new history. False when there is nothing to undo (redo) or the
    // control is not in the design state.
    bool CanUndo() const;
    bool CanRedo() const;
    // Copy puts the selected elements on the system clipboard as layout text (under its own MIME
    // type and as plain text); Cut also deletes them (ElementDeleting can keep one). Paste adds
    // the elements of a layout text from the clipboard with free names, one grid step right and
    // down, and selects them; false when the clipboard holds no layout.
    // Why Paste would add nothing now (pr_None when it would paste), so that a host can say so
    // without reading the clipboard itself.
    PasteRefusal PasteRefusalReason() const;
    // Runs the host's edits as one undo step: what was changed before is a step of its own, and
    // everything Edits changes (through EditItem, AddItem, Delete or any other command) is undone
    // and redone together. Outside the design state the edits run without a step.
    void EditAsOneStep(const std::function<void()>& Edits);

    // ---- report files and pictures ----
    // Each returns false exactly when it records a reason in getLastError(): a file that is no
    // report, a layout saved with another BuildCode, a layout text with a block that cannot be
    // applied (the elements read before and after it stay) or with no layout at all.
    bool BuildFile(const std::string& OutName);
    bool InitialiseReportFile();
    bool LoadProjectFile(const std::string& FileName);
    bool AddImage(const std::string& Key, std::shared_ptr<Picture> Image);
    bool RemoveImage(const std::string& Key);
    ImageInfo GetImage(const std::string& Key) const;
    std::shared_ptr<ImageCollection> Images() const;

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
    // Named sets beside the report's rows, for a detail field's "DETAILSET"; see
    // ReportDocument::AddDataSet.
    void AddDataSet(const std::string& Name, std::shared_ptr<RowSource> Rows);
    void AddDataSet(const std::string& Name, const DataTable& Table);
    void AddDataSet(const std::string& Name, std::shared_ptr<DetailSource> Lines);
    std::vector<std::string> DataSetNames() const;
    void ClearDataSets();
    // The rows of a Qt item model (a table model, a sort or filter proxy), read a page at a time
    // through ItemModelRows: its top-level rows, its columns keyed by their horizontal header
    // texts, each cell's Role (Qt::DisplayRole, or Qt::EditRole for the values under a display
    // format). The model stays the host's and is read on this thread; when it changes while the
    // preview shows, the pages are laid out and drawn again. Null drops the rows.
    void SetRowModel(const QAbstractItemModel* Model, int Role = Qt::DisplayRole);
    int32_t CurrentPage() const;
    int32_t MaxPages() const;
    std::shared_ptr<Pages> ExportItems();
    // The same items page by page: each page goes to PageDone as soon as it is drawn and is not
    // kept, so memory does not grow with the pages. Pages without items are left out, as
    // ExportItems leaves them out. PageDone returns false to stop; the result is true when every
    // page was drawn and handed over.
    bool ExportItemsByPage(const std::function<bool(const std::shared_ptr<Page>&)>& PageDone);
    bool PrintContent(const std::string& PrinterName = std::string());
    // Prints the pages, copies and sides the options choose; see ReportDocument::PrintContent.
    bool PrintContent(const std::string& PrinterName, const PrintOptions& Options);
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
    // A CSV text that a spreadsheet would take for a formula (it begins with "=", "+", "-", "@", a
    // tab or a carriage return, and is not a number) starts with an apostrophe in the file, so that
    // opening the file runs nothing; RawValues writes every text as it stands, for programs that
    // read the values themselves.
    bool ExportCsv(const std::string& FileName, char Separator, std::string* Error, bool RawValues);
    // The picture of the current preview page (page, padding, frame and background strips).
    std::shared_ptr<Picture> CurrentPagePicture() const;
    // The embedded page viewer that shows the current page in the preview state.
    ReportPreview* ReportPreview1() const;

    // ---- state shown to hosts and tools ----
    // The texts added with AddSystemText; null when there are none.
    const std::shared_ptr<ValueCollection>& SystemTexts() const;
    ElementPtr ActiveElement() const;

    QSize sizeHint() const override;

    // ---- the same for texts from Qt (QString and what converts to it), as UTF-8 ----
    template <typename T, EnableForQtText<T> = 0> void SetReportFile(const T& Path) { SetReportFile(Utf8Text(Path)); }
    template <typename T, EnableForQtText<T> = 0> void SetTempFolder(const T& Folder) {
        SetTempFolder(Utf8Text(Folder));
    }
    template <typename T, EnableForQtText<T> = 0> void SetBuildCode(const T& Key) { SetBuildCode(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> void SetPictureFolder(const T& Folder) {
        SetPictureFolder(Utf8Text(Folder));
    }
    template <typename T, EnableForQtText<T> = 0> void AddItem(const T& Key) { AddItem(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> ElementPtr EditItem(const T& Key) { return EditItem(Utf8Text(Key)); }
    template <typename K, typename V, EnableForQtText<K, V> = 0> void EditItems(const K& Key, const V& Value) {
        EditItems(Utf8Text(Key), Utf8Text(Value));
    }
    template <typename T, EnableForQtText<T> = 0> bool ElementExist(const T& Key) const {
        return ElementExist(Utf8Text(Key));
    }
    template <typename K, typename N, EnableForQtText<K, N> = 0> bool ElementRename(const K& Key, const N& NewKey) {
        return ElementRename(Utf8Text(Key), Utf8Text(NewKey));
    }
    template <typename T, EnableForQtText<T> = 0> bool ElementSetFocus(const T& Key) {
        return ElementSetFocus(Utf8Text(Key));
    }
    template <typename K, typename V, EnableForQtText<K, V> = 0> void AddSystemText(const K& Key, const V& Value) {
        AddSystemText(Utf8Text(Key), Utf8Text(Value));
    }
    template <typename V, typename K, EnableForQtText<V, K> = 0> bool CustomValues(const V& Value, const K& Key) {
        return CustomValues(Utf8Text(Value), Utf8Text(Key));
    }
    template <typename T, EnableForQtText<T> = 0> bool SetSelection(const T& Key) {
        return SetSelection(Utf8Text(Key));
    }
    template <typename T, EnableForQtText<T> = 0> bool Delete(const T& Key) { return Delete(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> void BringToFront(const T& Key) { BringToFront(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> void BringToBack(const T& Key) { BringToBack(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> void EnsureVisible(const T& Key) { EnsureVisible(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> std::string PlacementProblem(const T& Key) const {
        return PlacementProblem(Utf8Text(Key));
    }
    template <typename T, EnableForQtText<T> = 0> bool AddImage(const T& Key, std::shared_ptr<Picture> Image) {
        return AddImage(Utf8Text(Key), std::move(Image));
    }
    template <typename T, EnableForQtText<T> = 0> bool RemoveImage(const T& Key) { return RemoveImage(Utf8Text(Key)); }
    template <typename T, EnableForQtText<T> = 0> ImageInfo GetImage(const T& Key) const {
        return GetImage(Utf8Text(Key));
    }
    template <typename T, EnableForQtText<T> = 0> bool BuildFile(const T& OutName) {
        return BuildFile(Utf8Text(OutName));
    }
    template <typename T, EnableForQtText<T> = 0> bool LoadProjectFile(const T& FileName) {
        return LoadProjectFile(Utf8Text(FileName));
    }
    template <typename T, EnableForQtText<T> = 0> bool PrintContent(const T& PrinterName) {
        return PrintContent(Utf8Text(PrinterName));
    }
    template <typename T, EnableForQtText<T> = 0> bool PrintContent(const T& PrinterName, const PrintOptions& Options) {
        return PrintContent(Utf8Text(PrinterName), Options);
    }
    template <typename T, EnableForQtText<T> = 0> bool ExportPdf(const T& FileName) {
        return ExportPdf(Utf8Text(FileName));
    }
    template <typename T, EnableForQtText<T> = 0> bool ExportPdf(const T& FileName, const PdfOptions& Options) {
        return ExportPdf(Utf8Text(FileName), Options);
    }
    template <typename T, EnableForQtText<T> = 0> bool ExportXlsx(const T& FileName, std::string* Error = nullptr) {
        return ExportXlsx(Utf8Text(FileName), Error);
    }
    template <typename T, EnableForQtText<T> = 0>
    bool ExportCsv(const T& FileName, char Separator = ',', std::string* Error = nullptr) {
        return ExportCsv(Utf8Text(FileName), Separator, Error);
    }

public slots:
    void Refresh();
    // Page moves of the preview; nothing happens before the preview has built its pages.
    void NextPage();
    void PreviousPage();
    void FirstPage();
    void LastPage();
    void SetPage(int32_t Page);
    // Editing commands of the design state (see above).
    bool Undo();
    bool Redo();
    bool Cut();
    bool Copy();
    bool Paste();
    bool ClearSelection();
    bool Delete(const std::string& Key = std::string());
    void BringToFront(const std::string& Key = std::string());
    void BringToBack(const std::string& Key = std::string());
    // The Q_PROPERTY setters in Qt's names and types (uic writes setShowGrid(false)): a state (1
    // design, 2 preview), a zoom level (0 to 8) and a printing mode as numbers, the text settings
    // as Qt strings. Each does what the setter of the same property above does.
    void setState(int state);
    void setZooming(int level);
    void setShowGrid(bool show);
    void setAlignToGrid(bool align);
    void setGridSize(int size);
    void setCanvasPadding(int padding);
    void setBackColor(uint color);
    void setShowWarning(bool show);
    void setLockUpdate(bool lock);
    void setPrintingMode(int mode);
    void setAllowLockedMovement(bool allow);
    void setOleDropMode(int mode);
    void setBorderStyle(int style);
    void setExportUnit(int unit);
    void setReportFile(const QString& path);
    void setTempFolder(const QString& folder);
    void setBuildCode(const QString& key);
    void setPictureFolder(const QString& folder);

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
    // Raised after every property setter so that the host can mark its window as modified; name
    // is the property's Q_PROPERTY name ("showGrid", "zooming"; "enabled" for Enabled).
    void propertyChanged(const QString& name);

    // The events (QuillstoneEvents) as signals, after the sink has heard them.
    void status(int id);
    void textRender(QString& value);
    void escapePressed();
    void elementCreated(const QString& key);
    void addDataItems(QString& sourceKey, std::vector<std::shared_ptr<quillstone::DataItemCollection>>& rows);
    void elementActivate(const QString& key);
    void singleStringImport(QString& fieldKey, QString& fieldValue);
    void elementDeleting(const QString& key, qint16& cancel);
    void elementDeleted(const QString& key);
    void elementFocus(const QString& key);
    void documentFocus();
    void elementMoving(const QString& key, int x1, int y1, int x2, int y2, bool isSingle);
    void selectionEnd();
    void elementCreating(quillstone::qsComponent& elementType, QString& elementName);
    void selectionArea(int x1, int y1, int x2, int y2);
    void renderStart();
    void renderEnd();
    void reportErrorIssues(int issueId);
    void reportDesignerIssues(int issueId);
    void oleDragDrop(const QMimeData* data, int& effect, int button, int shift, float x, float y);
    void unknownSystemText(QString& text);
    void reportIsDirty();
    void formatNumber(QString& value, quillstone::NumberFormat& valueType, const QString& elementKey,
                      const QString& customFormat);
    void selectionChanged();
    void pointerPosition(float x, float y);
    void pageProgress(int page, int pageCount, qint16& cancel);
    void elementMoved(const QString& key, int x1, int y1, int x2, int y2);
    void contextMenu(const QString& key, float x, float y);
    void undoStackChanged();

    // The Q_PROPERTYs' change signals: only when the value changes.
    void stateChanged(int state);
    void zoomingChanged(int level);
    void showGridChanged(bool show);
    void alignToGridChanged(bool align);
    void gridSizeChanged(int size);
    void canvasPaddingChanged(int padding);
    void backColorChanged(uint color);
    void showWarningChanged(bool show);
    void lockUpdateChanged(bool lock);
    void printingModeChanged(int mode);
    void allowLockedMovementChanged(bool allow);
    void oleDropModeChanged(int mode);
    void borderStyleChanged(int style);
    void exportUnitChanged(int unit);
    void reportFileChanged(const QString& path);
    void tempFolderChanged(const QString& folder);
    void buildCodeChanged(const QString& key);
    void pictureFolderChanged(const QString& folder);

private:
    friend class QuillstonePrivate;
    friend class QuillstoneRelay;
    friend struct QuillstoneInternals;
    std::unique_ptr<QuillstonePrivate> d;
};

} // namespace quillstone
