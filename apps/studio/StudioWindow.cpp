#include "StudioWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <quillstone.h>

#include "DataPanel.h"
#include "Formatting.h"
#include "GroupBands.h"
#include "Icons.h"
#include "Languages.h"
#include "OutlinePanel.h"
#include "PropertyCatalog.h"
#include "PropertyPanel.h"

namespace quillstone::studio {

// The control's events, passed on to the window.
class StudioEvents : public QuillstoneEvents {
public:
    explicit StudioEvents(StudioWindow& w) : m_w(w) {}

    void SelectionChanged() override { m_w.onSelectionChanged(); }
    void UndoStackChanged() override { m_w.onSelectionChanged(); } // the window only catches up
    void OLEDragDrop(const QMimeData*& Data, int32_t& Effect, int16_t&, int16_t&, float& x, float& y) override {
        Effect = m_w.onDrop(Data, x, y) ? 1 : 0; // a copy of the name or the picture, or nothing
    }
    void RenderEnd() override { m_w.onLayoutChanged(); }
    void ReportIsDirty() override { m_w.onLayoutChanged(); }
    void PointerPosition(float& X, float& Y) override { m_w.onPointer(X, Y); }
    void ElementMoving(std::string& Key, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2, bool&) override {
        m_w.onMoving(Key, X1, Y1, X2, Y2);
    }
    void ElementCreating(qsComponent& ElementType, std::string& ElementName) override {
        ElementName = m_w.baseNameFor(ElementType);
    }
    void ElementCreated(std::string& Key) override { m_w.onElementCreated(Key); }
    void EscapePressed() override { m_w.onEscape(); }
    void ReportErrorIssues(int32_t& IssueID) override { m_w.m_lastIssue = IssueID; }
    void PageProgress(int32_t& Page, int32_t& PageCount, int16_t& Cancel) override {
        if (m_w.onPageDone(Page, PageCount)) Cancel = 1;
    }
    void FormatNumber(std::string& Value, NumberFormat& ValueType, std::string&, std::string& CustomFormat) override {
        Value = m_formatter.format(m_w.m_control ? m_w.m_control->GetElementItems().get() : nullptr, Value, ValueType,
                                   CustomFormat);
    }

private:
    StudioWindow& m_w;
    CaptionFormatter m_formatter;
};

namespace {

const char* const kReportFilter = QT_TRANSLATE_NOOP(
    "quillstone::studio::StudioWindow", "Reports (*.qsr *.qsl);;Report files (*.qsr);;Layouts (*.qsl);;All files (*)");
const char* const kDataFilter =
    QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow",
                      "Rows (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;All files (*)");
constexpr int kZoomPercent[] = {15, 25, 50, 75, 100, 200, 300, 400, 500};

double millimetres(double layoutUnits) { return layoutUnits * 25.4 / 96.0; }

// How many elements of a kind the layout text on the clipboard holds (the control copies under
// its own MIME type and as plain text).
int clipboardElements(qsComponent kind) {
    const QMimeData* data = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->mimeData() : nullptr;
    if (!data) return 0;
    const QString type = QStringLiteral("application/x-quillstone-layout");
    XML_Settings reader;
    reader.SetContents(data->hasFormat(type) ? data->data(type).toStdString() : data->text().toStdString());
    int count = 0;
    const std::string wanted = std::to_string(kind);
    if (auto blocks = reader.ExtractBlock("ELEMENTS"))
        for (const auto& block : *blocks)
            if (auto items = reader.SplitBlock(block->Value()))
                for (const auto& item : *items)
                    if (item->Key() == "TYPE" && item->Value() == wanted) ++count;
    return count;
}

struct AlignCommand {
    const char* name;
    const char* text;
    const char* icon;
    int type;
};
const AlignCommand kAlignments[] = {
    {"align-left", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Align &Left Edges"), "align-left",
     qsl_AlignLeft},
    {"align-right", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Align &Right Edges"), "align-right",
     qsl_Alignright},
    {"align-top", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Align &Top Edges"), "align-top", qsl_Aligntop},
    {"align-bottom", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Align &Bottom Edges"), "align-bottom",
     qsl_Alignbottom},
    {"center-horizontal", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Centre &Across the Page"),
     "center-horizontal", qsl_CenterHoriontal},
    {"center-vertical", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Centre &Down the Page"),
     "center-vertical", qsl_Centervertical},
    {"same-width", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Same &Width as the First"), "same-width",
     qsl_SameWidth},
    {"same-height", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Same &Height as the First"), "same-height",
     qsl_SameHeight},
    {"same-width-max", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Same Width as the W&idest"), "same-width",
     qsl_SameWidthAsMax},
    {"same-width-min", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Same Width as the &Narrowest"),
     "same-width", qsl_SameWidthAsmin},
    {"same-height-max", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Same Height as the T&allest"),
     "same-height", qsl_SameHeightAsMax},
    {"same-height-min", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Same Height as the &Lowest"),
     "same-height", qsl_SameHeightAsmin},
};

} // namespace

StudioWindow::StudioWindow(std::unique_ptr<Prompts> prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>()) {
    setObjectName("StudioWindow");
    setWindowIcon(icon("report-from-data"));
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pageBar = new QToolBar(tr("Pages"), centre);
    m_pageBar->setObjectName("page-bar");
    m_pageBar->setIconSize(QSize(20, 20));
    layout->addWidget(m_pageBar);
    m_stack = new QStackedWidget(centre);
    m_control = new Quillstone(m_stack);
    m_control->setObjectName("designer");
    m_control->setFocusPolicy(Qt::StrongFocus); // clicks on the canvas bring keys (Escape) to it
    m_previewControl = new Quillstone(m_stack);
    m_previewControl->setObjectName("preview");
    m_stack->addWidget(m_control);
    m_stack->addWidget(m_previewControl);
    layout->addWidget(m_stack, 1);
    setCentralWidget(centre);
    m_events = std::make_unique<StudioEvents>(*this);
    m_previewEvents = std::make_unique<StudioEvents>(*this);

    buildActions();
    const QString separator = m_settings.value("Data/separator");
    action(separator == ";" ? "csv-semicolon" : separator == "\t" ? "csv-tab" : "csv-auto")->setChecked(true);
    buildMenus();
    buildToolBars();
    buildDocks();
    buildStatusBar();

    // The control's settings: on a first start, a grid to snap to on a calm background.
    if (!m_settings.readControl(*m_control)) {
        m_control->SetGridSize(10);
        m_control->SetAlignToGrid(true);
        m_control->SetShowGrid(true);
        m_control->SetBackColor(0xD9D4CF);
    }
    // The short messages of the two controls' reports become the studio's, naming the report.
    const MessageHandler messages{[this](const std::string& text) { libraryMessage(text); },
                                  [](const std::string&, const std::string&) { return false; }};
    m_control->SetMessageHandler(messages);
    m_previewControl->SetMessageHandler(messages);
    m_control->SetEventSink(m_events.get());
    m_control->SetState(rs_Design);
    m_control->SetOLEDropMode(1); // column names and pictures are dropped on the page
    connect(m_control, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_contextMenu->popup(m_control->mapToGlobal(at)); });
    m_previewControl->SetEventSink(m_previewEvents.get());
    m_previewControl->SetState(rs_Design);
    startNewLayout(*m_control);
    m_control->Refresh();
    m_follower.remember(*m_control);
    m_savedLayout = layoutFingerprint(*m_control);

    // Most of the screen on a first start; afterwards where the person left it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        resize(std::max(1024, available.width() * 9 / 10), std::max(700, available.height() * 9 / 10));
    }
    m_settings.restoreWindow(*this);
    m_pageBar->hide();
    sync();
    if (!m_settings.problem().isEmpty())
        statusBar()->showMessage(
            tr("The settings were not read (%1): this session starts from the defaults.").arg(m_settings.problem()));
}

StudioWindow::~StudioWindow() {
    m_control->SetEventSink(nullptr);
    m_previewControl->SetEventSink(nullptr);
}

void StudioWindow::libraryMessage(const std::string& text) {
    static const std::map<std::string, const char*> kReadable = {
        {"err", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "a part of the layout could not be read")},
        {"nobmp", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "a picture could not be read")},
        {"feil i RefreshPreviewControl",
         QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "the page could not be drawn")},
    };
    auto it = kReadable.find(text);
    const QString what = it != kReadable.end() ? tr(it->second) : QString::fromStdString(text);
    const QString document = m_file.isEmpty() ? tr("The report") : tr("“%1”").arg(QFileInfo(m_file).fileName());
    showError(tr("Report"), tr("%1: %2.").arg(document, what));
}

// ---------------------------------------------------------------- building the window

QAction* StudioWindow::addAction(const QString& name, const QString& text, const QString& iconName,
                                 const QKeySequence& shortcut, const QString& tip) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!iconName.isEmpty()) a->setIcon(icon(iconName));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    if (!tip.isEmpty()) a->setStatusTip(tip);
    m_actions[name] = a;
    return a;
}

QAction* StudioWindow::action(const QString& name) const {
    auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

void StudioWindow::buildActions() {
    connect(addAction("file-new", tr("&New"), "new", QKeySequence::New, tr("Start an empty report")),
            &QAction::triggered, this, [this] { newDocument(); });
    connect(addAction("file-open", tr("&Open…"), "open", QKeySequence::Open, tr("Open a report file or a layout")),
            &QAction::triggered, this, [this] {
                const QString path = m_prompts->openFileName(this, tr("Open a report"), m_settings.lastFolder("report"),
                                                             tr(kReportFilter));
                if (!path.isEmpty()) openReport(path);
            });
    connect(addAction("file-save", tr("&Save"), "save", QKeySequence::Save, tr("Save the report file")),
            &QAction::triggered, this, [this] { save(); });
    connect(addAction("file-save-as", tr("Save &As…"), QString(), QKeySequence::SaveAs,
                      tr("Save the report under another name")),
            &QAction::triggered, this, [this] {
                const QString suggested =
                    QDir(m_settings.lastFolder("report"))
                        .filePath(m_file.isEmpty() ? tr("Report.qsr") : QFileInfo(m_file).completeBaseName() + ".qsr");
                const QString path =
                    m_prompts->saveFileName(this, tr("Save the report as"), suggested, tr("Report files (*.qsr)"));
                if (!path.isEmpty()) saveAs(path);
            });
    connect(addAction("file-export-pdf", tr("&Export PDF…"), "export-pdf", QKeySequence(tr("Ctrl+E")),
                      tr("Write every page to a PDF file")),
            &QAction::triggered, this, [this] {
                const QString base = m_file.isEmpty() ? tr("Report") : QFileInfo(m_file).completeBaseName();
                const QString path = m_prompts->saveFileName(
                    this, tr("Export PDF"), QDir(m_settings.lastFolder("export")).filePath(base + ".pdf"),
                    tr("PDF files (*.pdf)"));
                if (path.isEmpty()) return;
                m_settings.setLastFolder("export", QFileInfo(path).absolutePath());
                exportPdf(path);
            });
    connect(addAction("file-export-table", tr("Export &Spreadsheet…"), QString(), QKeySequence(),
                      tr("Write the rows to an Excel workbook or a CSV file")),
            &QAction::triggered, this, [this] {
                const QString base = m_file.isEmpty() ? tr("Report") : QFileInfo(m_file).completeBaseName();
                QString path = m_prompts->saveFileName(this, tr("Export spreadsheet"),
                                                       QDir(m_settings.lastFolder("export")).filePath(base + ".xlsx"),
                                                       tr("Excel workbooks (*.xlsx);;CSV files (*.csv)"));
                if (path.isEmpty()) return;
                const QString suffix = QFileInfo(path).suffix().toLower();
                if (suffix != "xlsx" && suffix != "csv") path += ".xlsx";
                m_settings.setLastFolder("export", QFileInfo(path).absolutePath());
                exportTable(path);
            });
    connect(addAction("file-print", tr("&Print…"), "print", QKeySequence::Print, tr("Print the report")),
            &QAction::triggered, this, [this] {
                // The pages are counted once laid out: in the preview.
                const int pages = isPreview() ? std::max(1, m_previewControl->MaxPages()) : 0;
                const QString printer = m_prompts->choosePrinter(this, ReportDocument::InstalledPrinters(), pages);
                if (!printer.isEmpty()) print(printer);
            });
    connect(addAction("file-report-from-data", tr("New Report from &Data…"), "report-from-data", QKeySequence(),
                      tr("Lay out a list report for the loaded rows")),
            &QAction::triggered, this, [this] {
                if (m_data.columns.empty()) {
                    showError(tr("New report from data"), tr("Load rows first (Data ▸ Open JSON/CSV…)."));
                    return;
                }
                ListReportOptions initial;
                initial.title = QFileInfo(m_data.source).completeBaseName();
                for (const std::string& c : m_data.columns) initial.groupable << QString::fromStdString(c);
                if (auto options = m_prompts->chooseListReport(this, initial)) newReportFromData(*options);
            });
    connect(addAction("file-quit", tr("&Quit"), QString(), QKeySequence::Quit), &QAction::triggered, this,
            &QWidget::close);

    // Undo, redo and the clipboard are the control's own: its history and its layout text. The
    // docks and the commands catch up at once.
    const auto editCommand = [this](const char* name, const QString& text, const char* iconName,
                                    QKeySequence::StandardKey key, auto command) {
        connect(addAction(name, text, iconName, key), &QAction::triggered, this, [this, command] {
            if (isPreview()) return;
            command();
            sync();
        });
    };
    editCommand("edit-undo", tr("&Undo"), "undo", QKeySequence::Undo, [this] { m_control->Undo(); });
    editCommand("edit-redo", tr("&Redo"), "redo", QKeySequence::Redo, [this] { m_control->Redo(); });
    editCommand("edit-cut", tr("Cu&t"), "cut", QKeySequence::Cut, [this] { m_control->Cut(); });
    editCommand("edit-copy", tr("&Copy"), "copy", QKeySequence::Copy, [this] { m_control->Copy(); });
    editCommand("edit-paste", tr("&Paste"), "paste", QKeySequence::Paste, [this] {
        if (m_control->Paste()) return;
        // The control never pastes a second data field or summary (a report repeats one and sums
        // up in one); say which one kept the paste out.
        for (const auto& [kind, existing, name] :
             {std::tuple{qsl_DataField, m_control->getDataField(), tr("data field")},
              std::tuple{qsl_SummaryField, m_control->getSummaryField(), tr("summary")}}) {
            const int pasted = clipboardElements(kind);
            if (pasted > 1 || (pasted == 1 && !existing.empty())) {
                showError(tr("Paste"), tr("A report has one %1, and the clipboard holds another: nothing was pasted. "
                                          "Copy the elements inside it instead.")
                                           .arg(name));
                return;
            }
        }
        statusBar()->showMessage(tr("The clipboard holds no report elements to paste."), 5000);
    });
    connect(addAction("edit-delete", tr("&Delete"), "delete", QKeySequence::Delete, tr("Delete the selected elements")),
            &QAction::triggered, this, [this] { deleteSelection(); });
    connect(addAction("edit-select-all", tr("Select &All"), QString(), QKeySequence::SelectAll), &QAction::triggered,
            this, [this] { selectAll(); });

    for (const auto& a : kAlignments) {
        const int type = a.type;
        connect(addAction(a.name, tr(a.text), a.icon), &QAction::triggered, this, [this, type] { align(type); });
    }
    connect(addAction("order-front", tr("Bring to &Front"), "front", QKeySequence(tr("Ctrl+]"))), &QAction::triggered,
            this, [this] { bringToFront(true); });
    connect(addAction("order-back", tr("Send to &Back"), "back", QKeySequence(tr("Ctrl+["))), &QAction::triggered, this,
            [this] { bringToFront(false); });

    connect(addAction("zoom-in", tr("Zoom &In"), "zoom-in", QKeySequence::ZoomIn), &QAction::triggered, this, [this] {
        shown().KeyPressZoom(true);
        updateZoomLabel();
    });
    connect(addAction("zoom-out", tr("Zoom &Out"), "zoom-out", QKeySequence::ZoomOut), &QAction::triggered, this,
            [this] {
                shown().KeyPressZoom(false);
                updateZoomLabel();
            });
    connect(addAction("zoom-fit", tr("&Fit Page"), "fit-page", QKeySequence(tr("Ctrl+0"))), &QAction::triggered, this,
            [this] { fitPage(); });
    m_zoomGroup = new QActionGroup(this);
    for (int level = 0; level <= 8; ++level) {
        QAction* a = addAction(QStringLiteral("zoom-%1").arg(kZoomPercent[level]),
                               QStringLiteral("%1 %").arg(kZoomPercent[level]), QString());
        a->setCheckable(true);
        m_zoomGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, level] { setZoom(level); });
    }
    QAction* grid = addAction("view-grid", tr("Show &Grid"), "grid", QKeySequence(tr("Ctrl+'")));
    grid->setCheckable(true);
    connect(grid, &QAction::toggled, this, [this](bool on) {
        m_control->SetShowGrid(on);
        m_control->Refresh();
    });
    QAction* snap = addAction("view-snap", tr("&Snap to Grid"), "snap", QKeySequence(tr("Ctrl+Shift+'")));
    snap->setCheckable(true);
    connect(snap, &QAction::toggled, this, [this](bool on) { m_control->SetAlignToGrid(on); });
    auto* states = new QActionGroup(this);
    QAction* design =
        addAction("view-design", tr("&Design"), "design", QKeySequence(tr("F4")), tr("Lay out the report"));
    QAction* preview = addAction("view-preview", tr("&Preview"), "preview", QKeySequence(tr("F5")),
                                 tr("See the pages filled with the rows"));
    for (QAction* a : {design, preview}) {
        a->setCheckable(true);
        states->addAction(a);
    }
    design->setChecked(true);
    connect(design, &QAction::triggered, this, [this] { setPreview(false); });
    connect(preview, &QAction::triggered, this, [this] { setPreview(true); });

    connect(addAction("page-first", tr("&First Page"), "first", QKeySequence(tr("Ctrl+Home"))), &QAction::triggered,
            this, [this] { showPage(1); });
    connect(addAction("page-previous", tr("&Previous Page"), "previous", QKeySequence(tr("Ctrl+PgUp"))),
            &QAction::triggered, this, [this] { showPage(m_previewControl->CurrentPage() - 1); });
    connect(addAction("page-next", tr("&Next Page"), "next", QKeySequence(tr("Ctrl+PgDown"))), &QAction::triggered,
            this, [this] { showPage(m_previewControl->CurrentPage() + 1); });
    connect(addAction("page-last", tr("&Last Page"), "last", QKeySequence(tr("Ctrl+End"))), &QAction::triggered, this,
            [this] { showPage(m_previewControl->MaxPages()); });

    connect(addAction("data-open", tr("&Open JSON/CSV…"), "data", QKeySequence(tr("Ctrl+Shift+O"))),
            &QAction::triggered, this, [this] {
                const QString path =
                    m_prompts->openFileName(this, tr("Open rows"), m_settings.lastFolder("data"), tr(kDataFilter));
                if (!path.isEmpty()) loadData(path);
            });
    connect(addAction("data-query", tr("&Query a Database…"), "database", QKeySequence(),
                      tr("Read rows from an SQLite file or a PostgreSQL server")),
            &QAction::triggered, this, [this] { queryDatabase(); });
    // The CSV field separator ("" takes the file's kind: a comma, a tab for .tsv).
    auto* separators = new QActionGroup(this);
    for (const auto& [name, text, value] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"csv-auto", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Comma (tab for .tsv)"), ""},
             {"csv-semicolon", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Semicolon"), ";"},
             {"csv-tab", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Tab"), "\t"}}) {
        QAction* a = addAction(name, tr(text), QString());
        a->setCheckable(true);
        a->setData(QString::fromLatin1(value));
        separators->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, a] { m_settings.setValue("Data/separator", a->data().toString()); });
    }
    connect(addAction("data-clear", tr("&Forget the Rows"), "clear"), &QAction::triggered, this,
            [this] { clearData(); });
    connect(addAction("report-layout-key", tr("Layout &Key…"), QString(), QKeySequence(),
                      tr("The key report files are saved and opened with")),
            &QAction::triggered, this, [this] {
                auto key = m_prompts->askText(
                    this, tr("Layout key"),
                    tr("Report files are saved with this key and opened with it. It only hides the layout from casual "
                       "reading; it is not encryption.\nKey (empty: plain text):"),
                    QString::fromStdString(m_control->BuildCode()));
                if (key) m_control->SetBuildCode(key->toStdString());
            });
    connect(addAction("help-about", tr("&About Quillstone Studio"), QString()), &QAction::triggered, this, [this] {
        QMessageBox::about(this, tr("About Quillstone Studio"),
                           tr("<b>Quillstone Studio</b><p>Lay out report pages, fill them with rows from a file and "
                              "print them or write them as PDF.</p>"));
    });
}

namespace {
// Adds the action of that name to a menu or tool bar; an empty name adds a separator.
template <typename Bar> void addToBar(Bar* bar, QAction* a) {
    if (a)
        bar->addAction(a);
    else
        bar->addSeparator();
}
} // namespace

void StudioWindow::buildMenus() {
    auto addTo = [this](auto* bar, const char* name) { addToBar(bar, *name ? action(name) : nullptr); };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(action("file-new"));
    file->addAction(action("file-report-from-data"));
    file->addAction(action("file-open"));
    m_recentMenu = file->addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName("file-recent");
    connect(m_recentMenu, &QMenu::aboutToShow, this, [this] { openRecentMenu(); });
    file->addSeparator();
    file->addAction(action("file-save"));
    file->addAction(action("file-save-as"));
    file->addSeparator();
    file->addAction(action("file-export-pdf"));
    file->addAction(action("file-export-table"));
    file->addAction(action("file-print"));
    file->addSeparator();
    file->addAction(action("file-quit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    for (const char* name :
         {"edit-undo", "edit-redo", "", "edit-cut", "edit-copy", "edit-paste", "edit-delete", "", "edit-select-all"})
        addTo(edit, name);

    QMenu* format = menuBar()->addMenu(tr("F&ormat"));
    for (int i = 0; i < 6; ++i) format->addAction(action(kAlignments[i].name));
    format->addSeparator();
    for (int i = 6; i < 12; ++i) format->addAction(action(kAlignments[i].name));
    format->addSeparator();
    format->addAction(action("order-front"));
    format->addAction(action("order-back"));

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(action("view-design"));
    view->addAction(action("view-preview"));
    view->addSeparator();
    view->addAction(action("zoom-in"));
    view->addAction(action("zoom-out"));
    view->addAction(action("zoom-fit"));
    QMenu* levels = view->addMenu(tr("&Zoom"));
    for (int level = 0; level <= 8; ++level)
        levels->addAction(action(QStringLiteral("zoom-%1").arg(kZoomPercent[level])));
    view->addSeparator();
    view->addAction(action("view-grid"));
    view->addAction(action("view-snap"));
    view->addSeparator();
    // The language is read once at the start: a choice takes effect on the next start.
    QMenu* languages = view->addMenu(tr("&Language"));
    languages->setObjectName("view-language");
    auto* spoken = new QActionGroup(this);
    for (const Language& language : offeredLanguages()) {
        QAction* a = addAction(QStringLiteral("language-") + (language.code.isEmpty() ? "system" : language.code),
                               language.code.isEmpty() ? tr("&System") : language.name, QString());
        a->setCheckable(true);
        a->setChecked(language.code == m_settings.language());
        spoken->addAction(a);
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, code = language.code] {
            if (code == m_settings.language()) return;
            m_settings.setLanguage(code);
            statusBar()->showMessage(tr("The studio speaks the chosen language from its next start."));
        });
    }
    if (!spoken->checkedAction()) action("language-system")->setChecked(true);
    view->addSeparator();
    for (const char* name : {"page-first", "page-previous", "page-next", "page-last"}) view->addAction(action(name));
    m_viewMenu = view;

    QMenu* data = menuBar()->addMenu(tr("&Data"));
    data->addAction(action("data-open"));
    data->addAction(action("data-query"));
    QMenu* separator = data->addMenu(tr("CSV &Separator"));
    for (const char* name : {"csv-auto", "csv-semicolon", "csv-tab"}) separator->addAction(action(name));
    data->addAction(action("data-clear"));
    data->addSeparator();
    data->addAction(action("file-report-from-data"));

    QMenu* report = menuBar()->addMenu(tr("&Report"));
    report->addAction(action("report-layout-key"));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(action("help-about"));

    // What a right click on the page offers.
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName("context-menu");
    for (const char* name : {"edit-cut", "edit-copy", "edit-paste", "edit-delete", "", "order-front", "order-back"})
        addTo(m_contextMenu, name);
    QMenu* arrange = m_contextMenu->addMenu(tr("&Align"));
    for (const auto& a : kAlignments) arrange->addAction(action(a.name));
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(action("edit-select-all"));
}

void StudioWindow::buildToolBars() {
    auto addTo = [this](auto* bar, const char* name) { addToBar(bar, *name ? action(name) : nullptr); };
    QToolBar* main = addToolBar(tr("Main"));
    main->setObjectName("toolbar-main");
    main->setIconSize(QSize(22, 22));
    for (const char* name : {"file-new",
                             "file-open",
                             "file-save",
                             "",
                             "file-export-pdf",
                             "file-print",
                             "",
                             "edit-undo",
                             "edit-redo",
                             "",
                             "edit-cut",
                             "edit-copy",
                             "edit-paste",
                             "edit-delete",
                             "",
                             "view-design",
                             "view-preview",
                             "",
                             "zoom-out",
                             "zoom-in",
                             "zoom-fit",
                             "",
                             "view-grid",
                             "view-snap"})
        addTo(main, name);
    // Design and Preview read best with their names.
    for (const char* name : {"view-design", "view-preview"})
        if (auto* b = qobject_cast<QToolButton*>(main->widgetForAction(action(name))))
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QToolBar* arrange = addToolBar(tr("Arrange"));
    arrange->setObjectName("toolbar-arrange");
    arrange->setIconSize(QSize(22, 22));
    for (const char* name : {"align-left", "center-horizontal", "align-right", "align-top", "center-vertical",
                             "align-bottom", "", "same-width", "same-height", "", "order-front", "order-back"})
        addTo(arrange, name);

    m_pageBar->addAction(action("page-first"));
    m_pageBar->addAction(action("page-previous"));
    m_pageBar->addWidget(new QLabel(tr("  Page "), m_pageBar));
    m_pageNumber = new QSpinBox(m_pageBar);
    m_pageNumber->setObjectName("page-number");
    m_pageNumber->setRange(1, 1);
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setMinimumWidth(70);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageBar->addWidget(m_pageNumber);
    m_pageCount = new QLabel(m_pageBar);
    m_pageBar->addWidget(m_pageCount);
    m_pageBar->addAction(action("page-next"));
    m_pageBar->addAction(action("page-last"));
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != m_previewControl->CurrentPage()) showPage(page);
    });
}

void StudioWindow::buildDocks() {
    auto dock = [this](const QString& name, const QString& title, QWidget* content, Qt::DockWidgetArea area) {
        auto* d = new QDockWidget(title, this);
        d->setObjectName(name);
        d->setWidget(content);
        d->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                       QDockWidget::DockWidgetClosable);
        addDockWidget(area, d);
        return d;
    };
    // The tools sit where the lines start and the properties where they end: mirrored in a
    // right-to-left language, whose dock areas Qt leaves in place.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const Qt::DockWidgetArea start = mirrored ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
    const Qt::DockWidgetArea end = mirrored ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
    m_toolbox = new Toolbox(this);
    QDockWidget* tools = dock("dock-toolbox", tr("Toolbox"), m_toolbox, start);
    connect(m_toolbox, &Toolbox::toolChosen, this, [this](Tool t) { chooseTool(t); });

    m_outline = new OutlinePanel(this);
    QDockWidget* outline = dock("dock-outline", tr("Outline"), m_outline, start);
    connect(m_outline, &OutlinePanel::selectionChosen, this,
            [this](const std::vector<std::string>& keys) { selectElements(keys); });
    connect(m_outline, &OutlinePanel::renameRequested, this, [this](const QString& key, const QString& name) {
        if (name.isEmpty() || name.contains('<') || name.contains('>') ||
            !m_control->ElementRename(key.toStdString(), name.toStdString()))
            showError(tr("Rename"), tr("“%1” cannot be renamed to “%2”: another element has that name, the name is "
                                       "empty or holds < or >, or it is the page.")
                                        .arg(key, name));
        m_outline->update(*m_control, true);
        sync();
    });

    m_properties = new PropertyPanel(*m_prompts, this);
    QDockWidget* properties = dock("dock-properties", tr("Properties"), m_properties, end);
    connect(m_properties, &PropertyPanel::edited, this,
            [this](const std::vector<std::string>& keys, const std::vector<std::pair<QString, QString>>& values) {
                applyProperties(keys, values);
            });

    m_dataPanel = new DataPanel(this);
    QDockWidget* data = dock("dock-data", tr("Data"), m_dataPanel, end);
    connect(m_dataPanel, &DataPanel::openRequested, action("data-open"), &QAction::trigger);
    connect(m_dataPanel, &DataPanel::queryRequested, action("data-query"), &QAction::trigger);
    connect(m_dataPanel, &DataPanel::clearRequested, this, [this] { clearData(); });
    connect(m_dataPanel, &DataPanel::reportRequested, action("file-report-from-data"), &QAction::trigger);
    connect(m_dataPanel, &DataPanel::columnChosen, this, [this](const QString& key) { addColumnFor(key); });

    splitDockWidget(tools, outline, Qt::Vertical);
    tabifyDockWidget(properties, data);
    properties->raise();
    resizeDocks({tools, properties}, {190, 330}, Qt::Horizontal);
    resizeDocks({tools, outline}, {330, 400}, Qt::Vertical);

    m_viewMenu->addSeparator();
    for (QDockWidget* d : {tools, outline, properties, data}) m_viewMenu->addAction(d->toggleViewAction());
}

void StudioWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    m_pointerLabel = new QLabel(bar);
    m_sizeLabel = new QLabel(bar);
    m_zoomLabel = new QLabel(bar);
    m_progress = new QProgressBar(bar);
    m_progress->setMaximumWidth(220);
    m_progress->setTextVisible(true);
    m_cancel = new QToolButton(bar);
    m_cancel->setText(tr("Cancel"));
    m_cancel->setObjectName("busy-cancel");
    connect(m_cancel, &QToolButton::clicked, this, [this] { m_cancelRequested = true; });
    for (QLabel* l : {m_pointerLabel, m_sizeLabel, m_zoomLabel}) {
        l->setMinimumWidth(110);
        l->setAlignment(Qt::AlignCenter);
    }
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_cancel);
    bar->addPermanentWidget(m_pointerLabel);
    bar->addPermanentWidget(m_sizeLabel);
    bar->addPermanentWidget(m_zoomLabel);
    m_progress->hide();
    m_cancel->hide();
}

// ---------------------------------------------------------------- documents

bool StudioWindow::isDirty() const { return layoutFingerprint(*m_control) != m_savedLayout; }

bool StudioWindow::maybeSave() {
    if (!isDirty()) return true;
    const QString name = m_file.isEmpty() ? tr("Untitled report") : QFileInfo(m_file).fileName();
    switch (m_prompts->askToSave(this, name)) {
    case Prompts::Unsaved::Save:
        return save();
    case Prompts::Unsaved::Discard:
        return true;
    default:
        return false;
    }
}

void StudioWindow::resetTools() {
    if (isPreview()) setPreview(false);
    m_toolbox->setTool(Tool::Pointer);
    m_control->ResetCreateElement();
    m_columnPending = false;
    m_control->ClearSelection();
}

void StudioWindow::resetDocument() {
    resetTools();
    m_control->Clear(true);
    m_file.clear();
    m_fileIsReport = false;
}

void StudioWindow::documentLoaded(const QString& file) {
    m_control->Refresh();
    m_follower.remember(*m_control);
    m_savedLayout = layoutFingerprint(*m_control);
    m_shownKeys = {"-"}; // shows the (new) page's properties
    m_outline->update(*m_control, true);
    if (!file.isEmpty()) {
        m_settings.addRecentFile(file);
        m_settings.setLastFolder("report", QFileInfo(file).absolutePath());
    }
    sync();
}

bool StudioWindow::newDocument() {
    if (!maybeSave()) return false;
    resetDocument();
    startNewLayout(*m_control);
    documentLoaded(QString());
    return true;
}

bool StudioWindow::openReport(const QString& path) {
    if (!maybeSave()) return false;
    resetTools();
    QString reason, note;
    bool reportFile = false;
    // A file that cannot be read leaves the open document as it was.
    if (!readReport(*m_control, path, reason, &reportFile, &note)) {
        showError(tr("Open"), tr("“%1” could not be opened: %2.").arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    m_file = QFileInfo(path).absoluteFilePath();
    m_fileIsReport = reportFile;
    documentLoaded(m_file);
    statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(m_file)), 5000);
    if (!note.isEmpty())
        showError(tr("Open"),
                  tr("“%1” is open without some of its pictures: %2.").arg(QFileInfo(path).fileName(), note));
    return true;
}

bool StudioWindow::save() {
    if (m_file.isEmpty() || !m_fileIsReport) {
        const QString suggested =
            QDir(m_settings.lastFolder("report"))
                .filePath(m_file.isEmpty() ? tr("Report.qsr") : QFileInfo(m_file).completeBaseName() + ".qsr");
        const QString path =
            m_prompts->saveFileName(this, tr("Save the report"), suggested, tr("Report files (*.qsr)"));
        if (path.isEmpty()) return false;
        return saveAs(path);
    }
    return saveAs(m_file);
}

bool StudioWindow::saveAs(const QString& chosen) {
    QString path = chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".qsr");
    QString reason;
    const bool ok = writeReport(*m_control, path, reason);
    if (!ok) {
        showError(tr("Save"), tr("“%1” could not be saved: %2.").arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    m_file = QFileInfo(path).absoluteFilePath();
    m_fileIsReport = true;
    m_savedLayout = layoutFingerprint(*m_control);
    m_settings.addRecentFile(m_file);
    m_settings.setLastFolder("report", QFileInfo(m_file).absolutePath());
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(m_file)), 5000);
    sync();
    return true;
}

void StudioWindow::openRecentMenu() {
    m_recentMenu->clear();
    const QStringList files = m_settings.recentFiles();
    for (const QString& f : files) {
        QAction* a = m_recentMenu->addAction(QFileInfo(f).fileName());
        a->setStatusTip(QDir::toNativeSeparators(f));
        a->setToolTip(QDir::toNativeSeparators(f));
        connect(a, &QAction::triggered, this, [this, f] { openReport(f); });
    }
    if (files.isEmpty()) m_recentMenu->addAction(tr("(no recent reports)"))->setEnabled(false);
}

void StudioWindow::closeEvent(QCloseEvent* event) {
    if (m_busy || !maybeSave()) {
        event->ignore();
        return;
    }
    if (isPreview()) setPreview(false);
    m_settings.saveWindow(*this);
    m_settings.writeControl(*m_control);
    m_settings.sync();
    event->accept();
}

void StudioWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_started) return;
    m_started = true;
    // Once laid out, the page is shown whole unless a zoom was chosen before.
    if (!m_settings.raw().contains("Control/Zooming")) QTimer::singleShot(0, this, [this] { fitPage(); });
}

// ---------------------------------------------------------------- data

bool StudioWindow::loadData(const QString& path) {
    const QString separator = m_settings.value("Data/separator");
    DataRows rows;
    QString reason;
    if (!readRowsFile(path, separator.isEmpty() ? '\0' : separator.at(0).toLatin1(), rows, reason)) {
        showError(tr("Open rows"), tr("The rows could not be read: %1.").arg(reason));
        return false;
    }
    m_settings.setLastFolder("data", QFileInfo(path).absolutePath());
    useData(std::move(rows));
    return true;
}

bool StudioWindow::queryDatabase() {
    QueryChoice initial;
    initial.url = m_settings.value("Query/url");
    initial.sql = m_settings.value("Query/sql");
    initial.parameters = m_settings.value("Query/parameters").split('\n', Qt::SkipEmptyParts);
    auto choice = m_prompts->askQuery(this, initial);
    if (!choice) return false;
    DataRows rows;
    QString reason;
    const bool ok = readQuery(*choice, rows, reason);
    // The query is remembered, unless its address holds a password (which the reader refuses).
    if (QUrl(choice->url).password().isEmpty()) {
        m_settings.setValue("Query/url", choice->url);
        m_settings.setValue("Query/sql", choice->sql);
        m_settings.setValue("Query/parameters", choice->parameters.join('\n'));
    }
    if (!ok) {
        showError(tr("Query a database"), tr("The query gave no rows: %1.").arg(reason));
        return false;
    }
    useData(std::move(rows));
    return true;
}

void StudioWindow::useData(DataRows rows) {
    m_data = std::move(rows);
    m_dataPanel->showRows(m_data);
    if (isPreview()) preparePreviewControl(); // the preview shows the new rows
    sync();
}

void StudioWindow::clearData() { useData(DataRows{}); }

bool StudioWindow::newReportFromData(const ListReportOptions& options) {
    if (!maybeSave()) return false;
    resetDocument();
    buildListReport(*m_control, m_data, options);
    m_control->Refresh();
    m_follower.remember(*m_control);
    m_savedLayout.clear(); // a new document with content: unsaved
    m_shownKeys = {"-"};
    m_outline->update(*m_control, true);
    sync();
    statusBar()->showMessage(tr("Laid out %1 columns. Preview (F5) shows them filled.").arg(m_data.columns.size()),
                             8000);
    return true;
}

bool StudioWindow::addColumnFor(const QString& key, std::optional<QPointF> at) {
    const std::string field = m_control->getDataField();
    if (field.empty() || isPreview()) {
        // A drop is answered in the status bar: a dialog would hold the drag open.
        const QString why = tr("Draw a data field first: the columns go into its rows.");
        if (at)
            statusBar()->showMessage(why, 5000);
        else
            showError(tr("Add a column"), why);
        return false;
    }
    auto f = m_control->EditItem(field);
    if (at && !(at->x() >= f->X1() && at->x() <= f->X2() && at->y() >= f->Y1() && at->y() <= f->Y2())) {
        statusBar()->showMessage(tr("Drop a column on the data field."), 5000);
        return false;
    }
    // Where it was dropped, or after the last column; one row high.
    int x = f->X1() + 4;
    if (at) {
        x = static_cast<int>(std::lround(at->x()));
    } else if (auto members = m_control->getDataFieldMembers()) {
        for (const auto& m : *members)
            if (auto e = m_control->EditItem(m->Key())) x = std::max(x, e->X2() + 4);
    }
    const int rowHeight = std::max(1, QString::fromStdString(f->GetProperty("DATAFIELDHEIGHT", "20")).toInt());
    const int width = 100;
    if (x + width > f->X2()) x = std::max(f->X1(), f->X2() - width);
    std::string name = "Col";
    for (QChar c : key)
        if (c.isLetterOrNumber() && c.toLatin1()) name += c.toLatin1();
    std::string k = name;
    for (int n = 2; m_control->ElementExist(k); ++n) k = name + std::to_string(n);
    m_control->AddItem(k);
    auto e = m_control->EditItem(k);
    e->SetProperty("TYPE", "1");
    e->SetX1(x);
    e->SetX2(std::min(f->X2(), x + width));
    e->SetY1(f->Y1() + 2);
    e->SetY2(f->Y1() + std::max(4, rowHeight - 2));
    for (const auto& [property, value] : std::initializer_list<std::pair<const char*, std::string>>{
             {"ONPRINTER", "1"},
             {"FONTFACE", "Arial"},
             {"FONTSIZE", "10"},
             {"CAPTION", key.toStdString()},
             {"DATASOURCE", field},
             {"DATAKEY", key.toStdString()},
             {"ALIGNMENT", m_data.isNumeric(key.toStdString()) ? "2" : "3"}})
        e->SetProperty(property, value);
    selectElements({k});
    return true;
}

bool StudioWindow::addGroup() {
    if (isPreview()) return false;
    if (m_control->getDataField().empty()) {
        showError(toolName(Tool::Group), tr("Draw a data field first: a group gathers its rows."));
        return false;
    }
    QStringList columns;
    for (const std::string& c : groupableColumns(*m_control, m_data)) columns << QString::fromStdString(c);
    if (columns.isEmpty()) {
        showError(toolName(Tool::Group),
                  tr("There is no column to group by: add a column to the data field or open rows first."));
        return false;
    }
    // The first column no group uses yet, at the first free level.
    QStringList used;
    for (const std::string& band : bandKeys(*m_control))
        if (auto e = m_control->EditItem(band)) used << QString::fromStdString(e->GetProperty("GROUPKEY"));
    GroupChoice initial{columns.front(), groupColumnAt(*m_control, 1).empty() ? 1 : 2};
    for (const QString& c : columns)
        if (!used.contains(c, Qt::CaseInsensitive)) {
            initial.column = c;
            break;
        }
    const auto choice = m_prompts->chooseGroup(this, columns, initial);
    if (!choice || choice->column.trimmed().isEmpty()) return false;
    const int level = std::clamp(choice->level, 1, 2);
    const std::string taken = groupColumnAt(*m_control, level);
    if (!taken.empty()) {
        showError(toolName(Tool::Group), tr("Level %1 already groups by %2: change its bands in the Properties dock, "
                                            "or delete them first.")
                                             .arg(level)
                                             .arg(QString::fromStdString(taken)));
        return false;
    }
    // The control records a step when one of its commands runs, and the host's edits since then
    // join the next one. Bringing nothing to the front records the layout as it stands (what a new
    // report from data built, say), so that the bands and their members are one step of their own.
    m_control->ClearSelection();
    m_control->BringToFront();
    GroupBandKeys keys;
    try {
        keys = addGroupBands(*m_control, m_data, choice->column.trimmed().toStdString(), level, tr("Subtotal"),
                             tr("%1 rows"));
    } catch (const Error&) {
        showError(toolName(Tool::Group), tr("The data field's position cannot be read: set its Left, Top, Right and "
                                            "Bottom in the Properties dock first."));
        return false;
    }
    selectElements({keys.header, keys.footer});
    statusBar()->showMessage(tr("Grouped by %1: the header shows its value, the footer its subtotals. Preview (F5) "
                                "shows them filled.")
                                 .arg(choice->column),
                             8000);
    return true;
}

// A column name from the data dock becomes a column of the data field; a picture file an image
// element of the picture's size.
bool StudioWindow::onDrop(const QMimeData* data, float x, float y) {
    if (!data || isPreview()) return false;
    if (data->hasFormat(dataKeyMimeType()))
        return addColumnFor(QString::fromUtf8(data->data(dataKeyMimeType())), QPointF(x, y));
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        auto picture = path.isEmpty() ? nullptr : Picture::FromFile(path.toStdString());
        if (!picture || picture->IsNull()) continue;
        const std::string key = m_control->getAvailableName(qsl_Image);
        m_control->AddItem(key);
        auto e = m_control->EditItem(key);
        e->SetProperty("TYPE", std::to_string(qsl_Image));
        e->SetX1(static_cast<int>(std::lround(x)));
        e->SetY1(static_cast<int>(std::lround(y)));
        e->SetX2(e->X1() + std::min(picture->Width(), 400));
        e->SetY2(e->Y1() + std::min(picture->Height(), 400));
        e->SetProperty("ONPRINTER", "1");
        e->SetProperty("AUTOFIT", "1");
        setImage(key, path);
        selectElements({key});
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- design and preview

bool StudioWindow::isPreview() const { return m_stack->currentWidget() == m_previewControl; }

Quillstone& StudioWindow::shown() const { return isPreview() ? *m_previewControl : *m_control; }

// The preview shows a copy of the layout with the columns in their rows, so the design and its
// history never see the preview's row copies.
void StudioWindow::preparePreviewControl() {
    preparePreview(*m_control, *m_previewControl);
    m_previewControl->AddDataItems(m_data.table); // the rows, and "[SUM:KEY]" and the other column facts
    m_previewControl->SetState(rs_Preview);
}

void StudioWindow::releasePreviewControl() {
    m_previewControl->SetState(rs_Design);
    m_previewControl->Clear(true);
}

void StudioWindow::setPreview(bool preview) {
    if (preview == isPreview() || m_busy) {
        action(preview ? "view-preview" : "view-design")->setChecked(true);
        return;
    }
    if (preview) {
        m_toolbox->setTool(Tool::Pointer);
        m_control->ResetCreateElement();
        m_columnPending = false;
        setBusy(true, tr("Preparing the preview…"));
        preparePreviewControl();
        setBusy(false, QString());
        m_stack->setCurrentWidget(m_previewControl);
    } else {
        m_stack->setCurrentWidget(m_control);
        releasePreviewControl(); // its rows and copies wait for the next preview
        m_control->Refresh();
    }
    action(preview ? "view-preview" : "view-design")->setChecked(true);
    m_pageBar->setVisible(preview);
    // Previewing is about the rows; designing about the properties.
    if (auto* dock = findChild<QDockWidget*>(preview ? "dock-data" : "dock-properties")) dock->raise();
    m_toolbox->setEnabled(!preview);
    m_properties->setEditable(!preview);
    m_outline->setEditable(!preview);
    m_shownKeys = {"-"};
    sync();
}

void StudioWindow::showPage(int page) {
    if (!isPreview() || m_previewControl->MaxPages() == 0) return;
    page = std::clamp(page, 1, m_previewControl->MaxPages());
    m_previewControl->SetPage(page - 1);
    updatePageBar();
}

void StudioWindow::updatePageBar() {
    const int pages = std::max(1, m_previewControl->MaxPages());
    const int current = std::clamp(m_previewControl->CurrentPage(), 1, pages);
    QSignalBlocker block(m_pageNumber);
    m_pageNumber->setRange(1, pages);
    m_pageNumber->setValue(current);
    m_pageCount->setText(tr(" of %1  ").arg(pages));
    const bool preview = isPreview();
    action("page-first")->setEnabled(preview && current > 1);
    action("page-previous")->setEnabled(preview && current > 1);
    action("page-next")->setEnabled(preview && current < pages);
    action("page-last")->setEnabled(preview && current < pages);
}

// ---------------------------------------------------------------- printing and export

void StudioWindow::setBusy(bool busy, const QString& what, bool cancellable) {
    m_busy = busy;
    m_cancelRequested = false;
    m_progress->setVisible(busy);
    m_cancel->setVisible(busy && cancellable);
    menuBar()->setEnabled(!busy);
    // Shortcuts too: no command may run inside the page loop.
    if (busy) {
        m_enabledBeforeBusy.clear();
        for (const auto& [name, a] : m_actions) {
            m_enabledBeforeBusy[name] = a->isEnabled();
            a->setEnabled(false);
        }
    } else {
        for (const auto& [name, enabled] : m_enabledBeforeBusy) m_actions[name]->setEnabled(enabled);
        m_enabledBeforeBusy.clear();
    }
    for (QToolBar* t : findChildren<QToolBar*>()) t->setEnabled(!busy);
    for (QDockWidget* d : findChildren<QDockWidget*>()) d->widget()->setEnabled(!busy);
    centralWidget()->setEnabled(!busy);
    if (busy) {
        m_progress->setRange(0, 0);
        m_progress->setFormat(what);
        statusBar()->showMessage(what);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        QApplication::restoreOverrideCursor();
        statusBar()->clearMessage();
        m_toolbox->setEnabled(!isPreview());
    }
}

bool StudioWindow::onPageDone(int page, int pages) {
    if (!m_busy) return false;
    m_progress->setRange(0, pages);
    m_progress->setValue(page);
    m_progress->setFormat(tr("page %v of %m"));
    // The window keeps repainting, and the Cancel button can be pressed, while pages are made.
    QCoreApplication::processEvents();
    return m_cancelRequested;
}

bool StudioWindow::exportPdf(const QString& path) {
    // From the preview's copy; without a preview on screen, from a copy made for the export.
    const bool previewing = isPreview();
    m_lastIssue = 0;
    setBusy(true, tr("Writing the PDF"), true);
    if (!previewing) preparePreviewControl();
    const bool ok = m_previewControl->ExportPdf(QFileInfo(path).absoluteFilePath().toStdString());
    const bool cancelled = m_cancelRequested;
    if (!previewing) releasePreviewControl();
    setBusy(false, QString());
    if (cancelled) {
        statusBar()->showMessage(tr("The PDF was not written: cancelled."), 5000);
        return false;
    }
    if (!ok) {
        showError(tr("Export PDF"), tr("“%1” could not be written: the folder is missing or cannot be written to, or "
                                       "the disk is full.")
                                        .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

// The data field's rows, as the preview's copy of the report has them: XLSX, or CSV by the name.
bool StudioWindow::exportTable(const QString& path) {
    const bool previewing = isPreview();
    setBusy(true, tr("Writing the rows"), true);
    if (!previewing) preparePreviewControl();
    const std::string target = QFileInfo(path).absoluteFilePath().toStdString();
    std::string error;
    const bool csv = QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0;
    // The separator chosen for reading (Data ▸ CSV Separator), else a comma.
    const QString chosen = m_settings.value("Data/separator");
    const char separator = chosen == ";" ? ';' : chosen == "\t" ? '\t' : ',';
    const bool ok =
        csv ? m_previewControl->ExportCsv(target, separator, &error) : m_previewControl->ExportXlsx(target, &error);
    const bool cancelled = m_cancelRequested;
    if (!previewing) releasePreviewControl();
    setBusy(false, QString());
    if (cancelled) {
        statusBar()->showMessage(tr("The rows were not written: cancelled."), 5000);
        return false;
    }
    if (!ok) {
        showError(
            tr("Export spreadsheet"),
            tr("“%1” could not be written: %2.").arg(QDir::toNativeSeparators(path), QString::fromStdString(error)));
        return false;
    }
    statusBar()->showMessage(tr("Wrote %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

bool StudioWindow::print(const QString& printer) {
    const bool previewing = isPreview();
    m_lastIssue = 0;
    setBusy(true, tr("Printing"), true);
    if (!previewing) preparePreviewControl();
    m_previewControl->SetReportFile(m_file.isEmpty() ? tr("Untitled report").toStdString()
                                                     : QFileInfo(m_file).fileName().toStdString());
    const bool ok = m_previewControl->PrintContent(printer.toStdString());
    const bool cancelled = m_cancelRequested;
    const int pages = m_previewControl->MaxPages();
    if (!previewing) releasePreviewControl();
    setBusy(false, QString());
    if (cancelled) {
        statusBar()->showMessage(tr("Printing cancelled."), 5000);
        return false;
    }
    if (!ok) {
        const QString document = m_file.isEmpty() ? tr("the report") : tr("“%1”").arg(QFileInfo(m_file).fileName());
        showError(tr("Print"), tr("Printing %1 on “%2” failed (printer error %3): the printer could not be opened or "
                                  "the print system refused the job.")
                                   .arg(document, printer)
                                   .arg(m_lastIssue ? m_lastIssue : 482));
        return false;
    }
    statusBar()->showMessage(tr("Sent %1 pages to %2").arg(pages).arg(printer), 5000);
    return true;
}

void StudioWindow::showError(const QString& title, const QString& text) {
    statusBar()->showMessage(text, 10000);
    m_prompts->showError(this, title, text);
}

// ---------------------------------------------------------------- designing

void StudioWindow::chooseTool(Tool tool) {
    m_columnPending = false;
    if (isPreview()) {
        m_toolbox->setTool(Tool::Pointer);
        return;
    }
    if (tool == Tool::Pointer) {
        m_control->ResetCreateElement();
        return;
    }
    if (tool == Tool::Group) {
        m_toolbox->setTool(Tool::Pointer); // nothing to draw: the tool asks and is done
        m_control->ResetCreateElement();
        addGroup();
        return;
    }
    if ((tool == Tool::DataField && !m_control->getDataField().empty()) ||
        (tool == Tool::Summary && !m_control->getSummaryField().empty())) {
        showError(toolName(tool), tr("A report has one %1; select the one there is to change it.").arg(toolNoun(tool)));
        m_toolbox->setTool(Tool::Pointer);
        return;
    }
    if (tool == Tool::Column && m_control->getDataField().empty()) {
        showError(toolName(tool), tr("Draw a data field first: the columns go into its rows."));
        m_toolbox->setTool(Tool::Pointer);
        return;
    }
    static const std::map<Tool, qsComponent> kinds = {{Tool::Text, qsl_text},      {Tool::Box, qsl_box},
                                                      {Tool::Image, qsl_Image},    {Tool::DataField, qsl_DataField},
                                                      {Tool::Column, qsl_text},    {Tool::Summary, qsl_SummaryField},
                                                      {Tool::Barcode, qsl_barcode}};
    m_columnPending = tool == Tool::Column;
    // Nothing stays selected, so that no handle is in the way of the first corner.
    m_control->ClearSelection();
    m_control->Refresh();
    m_control->Create(kinds.at(tool));
    m_control->setFocus();
    statusBar()->showMessage(tr("Drag on the page to draw the %1. Esc cancels.").arg(toolNoun(tool)));
}

void StudioWindow::onEscape() {
    m_columnPending = false;
    m_control->ResetCreateElement();
    m_toolbox->setTool(Tool::Pointer);
    statusBar()->clearMessage();
}

std::string StudioWindow::baseNameFor(int kind) const {
    if (m_columnPending) return "Column";
    switch (kind) {
    case qsl_text:
        return "Text";
    case qsl_box:
        return "Box";
    case qsl_Image:
        return "Image";
    case qsl_DataField:
        return "DataField";
    case qsl_SummaryField:
        return "Summary";
    case qsl_barcode:
        return "Barcode";
    default:
        return "Element";
    }
}

std::string StudioWindow::summaryAt(int x1, int y1, int x2, int y2) const {
    const std::string summary = m_control->getSummaryField();
    if (summary.empty()) return {};
    auto s = m_control->EditItem(summary);
    const bool inside = x1 >= s->X1() && x2 <= s->X2() && y1 >= s->Y1() && y2 <= s->Y2();
    return inside ? summary : std::string();
}

// New elements get what a report author expects: they print, texts are readable and say what
// they are, a column drawn in the data field becomes its member, an image asks for its picture.
void StudioWindow::onElementCreated(const std::string& key) {
    auto e = m_control->EditItem(key);
    if (!e) return;
    const int kind = elementKind(*m_control, key);
    const bool column = m_columnPending;
    m_columnPending = false;
    m_toolbox->setTool(Tool::Pointer);
    statusBar()->clearMessage();
    // The new element alone is selected (the control adds it to what was selected before).
    m_control->ClearSelection();
    m_control->SetSelection(key);
    e->SetProperty("ONPRINTER", "1");
    auto set = [&e](std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) e->SetProperty(name, value);
    };
    try {
        const int x1 = e->X1(), y1 = e->Y1(), x2 = e->X2(), y2 = e->Y2();
        switch (kind) {
        case qsl_text:
            // New text starts where its script does: left, or right for Arabic and Hebrew.
            set({{"FONTFACE", "Arial"}, {"FONTSIZE", "10"}, {"ALIGNMENT", "3"}, {"CAPTION", column ? "" : "Text"}});
            break;
        case qsl_box:
            set({{"LEFTBORDER", "1"},
                 {"TOPBORDER", "1"},
                 {"RIGHTBORDER", "1"},
                 {"BOTTOMBORDER", "1"},
                 {"BORDERSIZE", "1"}});
            break;
        case qsl_Image:
            set({{"AUTOFIT", "1"}});
            break;
        case qsl_DataField:
            set({{"DATAFIELDHEIGHT", "20"}});
            break;
        case qsl_barcode:
            set({{"CAPTION", "12345678"},
                 {"BARTYPE", "2"},
                 {"BARHEIGHT", "40"},
                 {"BARLABEL", "1"},
                 {"BACKCOLOR", "16777215"}});
            break;
        default:
            break;
        }
        if (column) {
            // Into the data field's first row, bound to the first data key no column shows yet.
            const std::string fieldKey = m_control->getDataField();
            if (auto f = m_control->EditItem(fieldKey)) {
                const int rowHeight =
                    std::max(4, QString::fromStdString(f->GetProperty("DATAFIELDHEIGHT", "20")).toInt());
                int top = std::max(y1, f->Y1()), bottom = std::min(y2, f->Y1() + rowHeight);
                if (bottom - top < 4 || top >= f->Y1() + rowHeight) top = f->Y1() + 2, bottom = f->Y1() + rowHeight - 2;
                e->SetY1(top);
                e->SetY2(bottom);
                e->SetX1(std::clamp(x1, f->X1(), f->X2()));
                e->SetX2(std::clamp(x2, f->X1(), f->X2()));
                e->SetProperty("DATASOURCE", fieldKey);
                std::vector<std::string> used;
                if (auto members = m_control->getDataFieldMembers())
                    for (const auto& m : *members)
                        if (auto me = m_control->EditItem(m->Key())) used.push_back(me->GetProperty("DATAKEY"));
                for (const std::string& k : m_data.columns)
                    if (std::find(used.begin(), used.end(), k) == used.end()) {
                        e->SetProperty("DATAKEY", k);
                        e->SetProperty("CAPTION", k);
                        if (m_data.isNumeric(k)) e->SetProperty("ALIGNMENT", "2");
                        break;
                    }
            }
        } else if (kind == qsl_text || kind == qsl_Image || kind == qsl_barcode) {
            // Drawn inside the summary: one of its members.
            const std::string summary = summaryAt(x1, y1, x2, y2);
            if (!summary.empty()) e->SetProperty("DATASOURCE", summary);
        }
    } catch (const Error&) {
        // A new element has numeric geometry; nothing to do otherwise.
    }
    if (kind == qsl_Image) QTimer::singleShot(0, this, [this, key] { chooseImageFor(key); });
}

void StudioWindow::chooseImageFor(const std::string& key) {
    if (!m_control->ElementExist(key)) return;
    const QString path = m_prompts->openFileName(this, tr("Choose the picture"), m_settings.lastFolder("picture"),
                                                 tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)"));
    if (path.isEmpty()) return;
    setImage(key, path);
    m_control->Refresh();
}

void StudioWindow::setImage(const std::string& key, const QString& path) {
    auto e = m_control->EditItem(key);
    if (!e) return;
    if (path.isEmpty()) {
        e->SetProperty("IMAGEPATH", "");
        e->SetProperty("IMAGEKEY", "");
        return;
    }
    auto picture = Picture::FromFile(QFileInfo(path).absoluteFilePath().toStdString());
    if (!picture || picture->IsNull()) {
        showError(
            tr("Picture"),
            tr("“%1” is not a picture that can be read (PNG, JPEG, GIF or BMP).").arg(QFileInfo(path).fileName()));
        return;
    }
    // The picture is stored under its file's path; saving copies it into the report file.
    const std::string pictureKey = QFileInfo(path).absoluteFilePath().toStdString();
    m_control->AddImage(pictureKey, picture);
    e->SetProperty("IMAGEPATH", QFileInfo(path).absoluteFilePath().toStdString());
    e->SetProperty("IMAGEKEY", pictureKey);
    m_settings.setLastFolder("picture", QFileInfo(path).absolutePath());
}

std::vector<std::string> StudioWindow::selectedKeys() const {
    std::vector<std::string> keys;
    if (auto list = m_control->GetSelectedElementItems())
        for (const auto& item : *list) keys.push_back(item->Key());
    return keys;
}

void StudioWindow::selectElements(const std::vector<std::string>& keys) {
    if (isPreview()) return;
    if (keys.empty()) {
        m_control->ElementSetFocus("MAINLAYOUT");
    } else {
        m_control->ClearSelection();
        for (const std::string& k : keys) m_control->SetSelection(k);
        m_control->RefreshSelection();
    }
    m_control->Refresh();
    sync();
}

void StudioWindow::selectAll() {
    if (isPreview()) return;
    m_control->ClearSelection();
    if (auto elements = m_control->GetElementItems())
        for (const auto& e : *elements)
            if (e->Key() != "MAINLAYOUT" && e->GetProperty("HIDDEN", "0") != "1") m_control->SetSelection(e->Key());
    m_control->RefreshSelection();
    m_control->Refresh();
}

void StudioWindow::deleteSelection() {
    if (isPreview() || selectedKeys().empty()) return;
    m_control->Delete();
}

void StudioWindow::bringToFront(bool front) {
    if (isPreview()) return;
    if (front)
        m_control->BringToFront();
    else
        m_control->BringToBack();
    m_control->Refresh();
}

void StudioWindow::align(int type) {
    if (isPreview()) return;
    if (type == qsl_SameWidth || type == qsl_SameHeight) {
        sameSize(type == qsl_SameWidth);
        return;
    }
    m_control->Alignment(static_cast<AlignTypes>(type));
}

// The control leaves "same width" and "same height" to its host: the first selected element is
// the measure for the others.
void StudioWindow::sameSize(bool width) {
    const auto keys = selectedKeys();
    if (keys.size() < 2) return;
    auto reference = m_control->EditItem(keys.front());
    const auto box = reference ? reference->Box() : std::nullopt;
    if (!box) return; // the reference's geometry is not numeric
    const int size = width ? box->Right - box->Left : box->Bottom - box->Top;
    for (size_t i = 1; i < keys.size(); ++i) {
        auto e = m_control->EditItem(keys[i]);
        const auto own = e ? e->Box() : std::nullopt;
        if (!own) continue;
        if (width)
            e->SetX2(own->Left + size);
        else
            e->SetY2(own->Top + size);
    }
    m_control->Refresh();
}

void StudioWindow::applyProperty(const QString& name, const QString& value) {
    applyProperties(m_properties->keys(), {{name, value}});
}

void StudioWindow::applyProperties(const std::vector<std::string>& keys,
                                   const std::vector<std::pair<QString, QString>>& values) {
    if (isPreview()) return;
    for (const auto& [name, value] : values) {
        const std::string n = name.toStdString(), v = value.toStdString();
        if (keys.empty()) {
            // The page: a new paper or orientation brings its size.
            auto page = m_control->EditItem("MAINLAYOUT");
            page->SetProperty(n, v);
            if (name == "PAPERNAME" || name == "ORIENTATION") {
                const PaperSize size = paperSize(QString::fromStdString(page->GetProperty("PAPERNAME", "0")).toInt(),
                                                 page->GetProperty("ORIENTATION", "0") != "0");
                page->SetProperty("WIDTH", std::to_string(size.width));
                page->SetProperty("HEIGHT", std::to_string(size.height));
            }
        } else if (name == "NAME") {
            if (value.isEmpty() || value.contains('<') || value.contains('>') ||
                !m_control->ElementRename(keys.front(), v))
                showError(tr("Rename"), tr("“%1” cannot be renamed to “%2”: another element has that name, or the "
                                           "name is empty or holds < or >.")
                                            .arg(QString::fromStdString(keys.front()), value));
        } else if (name == "IMAGEPATH") {
            for (const std::string& k : keys) setImage(k, value);
        } else if (keys == selectedKeys()) {
            m_control->EditItems(n, v); // one edit of every selected element
        } else {
            for (const std::string& k : keys)
                if (auto e = m_control->EditItem(k)) e->SetProperty(n, v);
        }
    }
    m_control->Refresh();
    sync();
}

// ---------------------------------------------------------------- zoom

void StudioWindow::setZoom(int level) {
    shown().SetZooming(static_cast<qsl_Zoom>(std::clamp(level, 0, 8)));
    updateZoomLabel();
}

void StudioWindow::fitPage() {
    auto page = shown().EditItem("MAINLAYOUT");
    const double w = QString::fromStdString(page->GetProperty("WIDTH", "794")).toDouble();
    const double h = QString::fromStdString(page->GetProperty("HEIGHT", "1123")).toDouble();
    const int pad = shown().CanvasPadding();
    int best = 0;
    for (int level = 8; level >= 0; --level) {
        const double f = zoomFactor(level);
        const double padding = isPreview() ? std::round(pad * f) : pad;
        if (w * f + 2 * padding <= shown().width() && h * f + 2 * padding <= shown().height()) {
            best = level;
            break;
        }
    }
    setZoom(best);
}

void StudioWindow::updateZoomLabel() {
    const int level = shown().Zooming();
    m_zoomLabel->setText(level >= 0 && level <= 8 ? QStringLiteral("%1 %").arg(kZoomPercent[level]) : QString());
    if (QAction* a = action(QStringLiteral("zoom-%1").arg(level >= 0 && level <= 8 ? kZoomPercent[level] : 100)))
        a->setChecked(true);
}

// ---------------------------------------------------------------- keeping the window in step

// The control raises several events for one gesture or command; the window catches up once,
// when the event loop is next free.
void StudioWindow::onSelectionChanged() { requestSync(); }

void StudioWindow::onLayoutChanged() {
    // Columns follow their data field at once, within the gesture that moved it.
    if (!isPreview() && !m_following) {
        m_following = true;
        if (m_follower.follow(*m_control)) QTimer::singleShot(0, m_control, [c = m_control] { c->Refresh(); });
        m_following = false;
    }
    requestSync();
}

void StudioWindow::requestSync() {
    if (m_syncPending) return;
    m_syncPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_syncPending) sync();
    });
}

void StudioWindow::onPointer(float x, float y) {
    m_pointerLabel->setText(QStringLiteral("%1, %2 mm").arg(millimetres(x), 0, 'f', 1).arg(millimetres(y), 0, 'f', 1));
}

void StudioWindow::onMoving(const std::string&, int x1, int y1, int x2, int y2) {
    m_sizeLabel->setText(QStringLiteral("%1 × %2 mm")
                             .arg(millimetres(std::abs(x2 - x1)), 0, 'f', 1)
                             .arg(millimetres(std::abs(y2 - y1)), 0, 'f', 1));
}

// Brings the docks, the title and the commands in step with the control. Changes it makes
// itself (columns following their field) come back through the events and run it again.
void StudioWindow::sync() {
    m_syncPending = false;
    if (m_syncing) {
        m_syncAgain = true;
        return;
    }
    m_syncing = true;
    do {
        m_syncAgain = false;
        const bool design = !isPreview();
        const std::vector<std::string> keys = design ? selectedKeys() : std::vector<std::string>{};
        QStringList containers, dataKeys;
        for (const std::string& k : containerKeys(*m_control)) containers << QString::fromStdString(k);
        for (const std::string& k : bandKeys(*m_control)) containers << QString::fromStdString(k);
        for (const std::string& k : groupableColumns(*m_control, m_data)) dataKeys << QString::fromStdString(k);
        m_properties->setContainers(containers);
        m_properties->setDataKeys(dataKeys);
        if (design) m_outline->update(*m_control); // the preview's row copies are no elements of the design
        if (keys != m_shownKeys) {
            m_shownKeys = keys;
            m_properties->showElements(*m_control, keys);
        } else {
            m_properties->refreshValues();
        }
        m_outline->select(keys);
        // The size of the selection.
        QString size;
        if (keys.size() == 1)
            if (auto e = m_control->EditItem(keys.front()))
                if (const auto box = e->Box()) {
                    onMoving(keys.front(), box->Left, box->Top, box->Right, box->Bottom);
                    size = m_sizeLabel->text();
                }
        m_sizeLabel->setText(keys.size() > 1 ? tr("%1 selected").arg(keys.size()) : size);
    } while (m_syncAgain);
    m_syncing = false;
    updateTitle();
    updateActions();
    updatePageBar();
    updateZoomLabel();
}

void StudioWindow::updateTitle() {
    const QString name = m_file.isEmpty() ? tr("Untitled report") : QFileInfo(m_file).fileName();
    setWindowTitle(QStringLiteral("%1[*] — Quillstone Studio").arg(name));
    setWindowModified(isDirty());
}

void StudioWindow::updateActions() {
    const bool design = !isPreview();
    const size_t selected = design ? selectedKeys().size() : 0;
    for (const auto& a : kAlignments) {
        const bool centring = a.type == qsl_CenterHoriontal || a.type == qsl_Centervertical;
        action(a.name)->setEnabled(design && (centring ? selected >= 1 : selected >= 2));
    }
    action("edit-delete")->setEnabled(selected > 0);
    action("edit-undo")->setEnabled(design && m_control->CanUndo());
    action("edit-redo")->setEnabled(design && m_control->CanRedo());
    action("edit-cut")->setEnabled(selected > 0);
    action("edit-copy")->setEnabled(selected > 0);
    action("edit-paste")->setEnabled(design);
    action("order-front")->setEnabled(selected > 0);
    action("order-back")->setEnabled(selected > 0);
    action("edit-select-all")->setEnabled(design);
    action("data-clear")->setEnabled(!m_data.empty());
    action("file-report-from-data")->setEnabled(!m_data.columns.empty());
    action("view-grid")->setChecked(m_control->ShowGrid());
    action("view-snap")->setChecked(m_control->AlignToGrid());
    action("view-grid")->setEnabled(design);
    action("view-snap")->setEnabled(design);
}

} // namespace quillstone::studio
