#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <quillstone.h>

#include "BurstExport.h"
#include "Icons.h"
#include "Languages.h"
#include "PageFit.h"
#include "StudioWindow.h"

// The window's commands: its actions (one per command, named for tests and tool bars), the menus,
// tool bars and context menu that show them, and whether each can run now.

namespace quillstone::studio {

namespace {

const char* const kReportFilter = QT_TRANSLATE_NOOP(
    "quillstone::studio::StudioWindow", "Reports (*.qsr *.qsl);;Report files (*.qsr);;Layouts (*.qsl);;All files (*)");
const char* const kDataFilter =
    QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow",
                      "Rows (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;All files (*)");
constexpr int kZoomPercent[] = {15, 25, 50, 75, 100, 200, 300, 400, 500};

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
    buildFileActions();
    buildEditActions();
    buildViewActions();
    buildDataActions();
}

void StudioWindow::buildFileActions() {
    connect(addAction("file-new", tr("&New"), "new", QKeySequence::New, tr("Start an empty report")),
            &QAction::triggered, this, [this] { newDocument(); });
    connect(addAction("file-open", tr("&Open…"), "open", QKeySequence::Open, tr("Open a report file or a layout")),
            &QAction::triggered, this, [this] {
                const QString path =
                    m_prompts->openFileName(this, tr("Open a report"), startFolder("report"), tr(kReportFilter));
                if (!path.isEmpty()) openReport(path);
            });
    connect(addAction("file-save", tr("&Save"), "save", QKeySequence::Save, tr("Save the report file")),
            &QAction::triggered, this, [this] { save(); });
    connect(addAction("file-save-as", tr("Save &As…"), QString(), QKeySequence::SaveAs,
                      tr("Save the report under another name")),
            &QAction::triggered, this, [this] {
                const QString path = m_prompts->saveFileName(this, tr("Save the report as"), suggestedReportPath(),
                                                             tr("Report files (*.qsr)"));
                if (!path.isEmpty()) saveAs(path);
            });
    connect(addAction("file-export-pdf", tr("&Export PDF…"), "export-pdf", QKeySequence(tr("Ctrl+E")),
                      tr("Write every page to a PDF file")),
            &QAction::triggered, this, [this] {
                const QString base = m_file.isEmpty() ? tr("Report") : QFileInfo(m_file).completeBaseName();
                QString path =
                    m_prompts->saveFileName(this, tr("Export PDF"), QDir(startFolder("export")).filePath(base + ".pdf"),
                                            tr("PDF files (*.pdf)"));
                if (path.isEmpty()) return;
                if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";
                m_settings.setLastFolder("export", QFileInfo(path).absolutePath());
                exportPdf(path);
            });
    connect(addAction("file-export-table", tr("Export &Spreadsheet…"), QString(), QKeySequence(),
                      tr("Write the rows to an Excel workbook or a CSV file")),
            &QAction::triggered, this, [this] {
                const QString base = m_file.isEmpty() ? tr("Report") : QFileInfo(m_file).completeBaseName();
                QString path = m_prompts->saveFileName(this, tr("Export spreadsheet"),
                                                       QDir(startFolder("export")).filePath(base + ".xlsx"),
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
                const int current = isPreview() ? m_previewControl->CurrentPage() : 0;
                if (auto c = m_prompts->choosePrinter(this, ReportDocument::InstalledPrinters(), pages, current))
                    print(c->printer, c->options);
            });
    connect(addAction("file-report-from-data", tr("New Report from &Data…"), "report-from-data", QKeySequence(),
                      tr("Lay out a list report for the loaded rows")),
            &QAction::triggered, this, [this] {
                if (m_data.columns.empty()) {
                    showError(tr("New report from data"), tr("Load rows first (Data ▸ Open JSON/CSV…)."));
                    return;
                }
                if (auto options = m_prompts->chooseListReport(this, proposeListReport(m_data, m_sets)))
                    newReportFromData(*options);
            });
    connect(addAction("file-close", tr("&Close"), QString(), QKeySequence::Close, tr("Close the report")),
            &QAction::triggered, this, [this] { newDocument(); });
    connect(addAction("file-quit", tr("&Quit"), QString(), QKeySequence::Quit), &QAction::triggered, this,
            &QWidget::close);
}

void StudioWindow::buildEditActions() {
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
    editCommand("edit-undo", tr("&Undo"), "undo", QKeySequence::Undo, [this] { stepHistory(true); });
    editCommand("edit-redo", tr("&Redo"), "redo", QKeySequence::Redo, [this] { stepHistory(false); });
    // Ctrl+Y as well as the desktop's own redo keys, as authors know it from other designers.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(tr("Ctrl+Y")), QKeySequence(tr("Ctrl+Shift+Z"))})
        if (!redoKeys.contains(key)) redoKeys << key;
    action("edit-redo")->setShortcuts(redoKeys);
    editCommand("edit-cut", tr("Cu&t"), "cut", QKeySequence::Cut, [this] { m_control->Cut(); });
    editCommand("edit-copy", tr("&Copy"), "copy", QKeySequence::Copy, [this] { m_control->Copy(); });
    editCommand("edit-paste", tr("&Paste"), "paste", QKeySequence::Paste, [this] { paste(); });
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
}

void StudioWindow::buildViewActions() {
    connect(addAction("zoom-in", tr("Zoom &In"), "zoom-in", QKeySequence::ZoomIn), &QAction::triggered, this, [this] {
        shown().KeyPressZoom(true);
        updateZoomLabel();
    });
    connect(addAction("zoom-out", tr("Zoom &Out"), "zoom-out", QKeySequence::ZoomOut), &QAction::triggered, this,
            [this] {
                shown().KeyPressZoom(false);
                updateZoomLabel();
            });
    QAction* fit = addAction("zoom-fit", tr("&Fit Page"), "fit-page", QKeySequence(tr("Ctrl+0")));
    fit->setCheckable(true); // a mode: the page stays fitted until a zoom by hand
    connect(fit, &QAction::triggered, this, [this] { fitPage(); });
    m_zoomGroup = new QActionGroup(this);
    m_zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional); // none while fitted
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
}

void StudioWindow::buildDataActions() {
    connect(addAction("data-open", tr("&Open JSON/CSV…"), "data", QKeySequence(tr("Ctrl+Shift+O"))),
            &QAction::triggered, this, [this] {
                const QString path =
                    m_prompts->openFileName(this, tr("Open rows"), startFolder("data"), tr(kDataFilter));
                if (!path.isEmpty()) loadData(path);
            });
    connect(addAction("data-add-set", tr("&Add a Named Set…"), "data", QKeySequence(),
                      tr("Read a second set of rows for a detail field's lines")),
            &QAction::triggered, this, [this] {
                const QString path =
                    m_prompts->openFileName(this, tr("Add a named set"), startFolder("data"), tr(kDataFilter));
                if (!path.isEmpty()) addDataSet(path);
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

// The control pastes what the clipboard holds, or says why it would not; a report repeats one data
// field and sums up in one summary.
void StudioWindow::paste() {
    if (m_control->Paste()) return;
    const PasteRefusal why = m_control->PasteRefusalReason();
    if (why == pr_SecondDataField || why == pr_SecondSummaryField) {
        showError(tr("Paste"), tr("A report has one %1, and the clipboard holds another: nothing was pasted. "
                                  "Copy the elements inside it instead.")
                                   .arg(why == pr_SecondDataField ? tr("data field") : tr("summary")));
        return;
    }
    statusBar()->showMessage(tr("The clipboard holds no report elements to paste."), 5000);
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
    // Saving, then every way out of the studio (exports and printing), then quitting.
    for (const char* name : {"", "file-save", "file-save-as", "file-close", "", "file-export-pdf", "file-export-table",
                             "file-print", "", "file-quit"})
        addTo(file, name);
    file->insertAction(action("file-print"), burstExportAction(*this));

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
    data->addAction(action("data-add-set"));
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

void StudioWindow::updateZoomLabel() {
    const int level = shown().Zooming();
    m_zoomLabel->setText(
        QStringLiteral("%1 %").arg(std::lround(shown().ZoomFactor() * 100))); // a fitted page between levels too
    const bool fitted = fitOf(shown()).isOn();
    action("zoom-fit")->setChecked(fitted);
    if (fitted) {
        if (QAction* checked = m_zoomGroup->checkedAction()) checked->setChecked(false);
    } else if (QAction* a =
                   action(QStringLiteral("zoom-%1").arg(level >= 0 && level <= 8 ? kZoomPercent[level] : 100))) {
        a->setChecked(true);
    }
}

} // namespace quillstone::studio
