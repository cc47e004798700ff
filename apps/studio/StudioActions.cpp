/*
 * Creates every command of the studio window as a QAction registered by name in m_actions and
 * wires its trigger to a window method. buildActions must run before buildMenus and buildToolBars,
 * because those look actions up by name. Actions are created with empty texts, and menus and tool
 * bars with empty titles. retranslate fills these in from the tables below, matching by object
 * name, and fills them again whenever the language changes. updateActions and updateZoomLabel then
 * set which commands are enabled and which are checked, from the selection, the mode and the zoom.
 */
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
#include "OutlinePanel.h"
#include "PageFit.h"
#include "ReportFromData.h"
#include "StudioWindow.h"

// The window's commands: its actions (one per command, named for tests and tool bars), the menus,
// tool bars and context menu that show them, and whether each can run now.

namespace quillstone::studio {

namespace {

// QT_TRANSLATE_NOOP only marks the string for translation under the StudioWindow context; the
// later tr(kReportFilter) calls inside StudioWindow do the lookup.
const char* const kReportFilter = QT_TRANSLATE_NOOP(
    "quillstone::studio::StudioWindow", "Reports (*.qsr *.qsl);;Report files (*.qsr);;Layouts (*.qsl);;All files (*)");
const char* const kDataFilter =
    QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow",
                      "Rows (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;All files (*)");
// The index into this table is the zoom level handed to setZoom and returned by Zooming(); the
// loops over levels 0 to 8 rely on its nine entries.
constexpr int kZoomPercent[] = {15, 25, 50, 75, 100, 200, 300, 400, 500};

// One alignment command: the action's name, its menu text, its icon name and the qsl_ value handed
// to align(); the max/min size commands reuse the plain size icons.
struct AlignCommand {
    const char* name;
    const char* text;
    const char* icon;
    int type;
};
// The order is used by position: buildMenus puts entries 0–5 (edges and centres) and 6–11 (sizes)
// into the Format menu as two separated groups.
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

// The texts of the window's actions and menus, set again whenever the language changes.
struct ActionText {
    const char* name;
    const char* text;
    const char* tip;
};
// A null tip clears the status tip on each retranslation. Actions missing from this table keep
// whatever text they were created with, such as the zoom levels and the named languages; alignment
// actions take their text from kAlignments instead.
const ActionText kActionTexts[] = {
    {"file-new", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&New"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Start an empty report")},
    {"file-open", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Open…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Open a report file or a layout")},
    {"file-save", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Save"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Save the report file")},
    {"file-save-as", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Save &As…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Save the report under another name")},
    {"file-export-pdf", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Export PDF…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Write every page to a PDF file")},
    {"file-export-table", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Export &Spreadsheet…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Write the rows to an Excel workbook or a CSV file")},
    {"file-print", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Print…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Print the report")},
    {"file-report-from-data", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "New Report from &Data…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow",
                       "Lay out a list report for the loaded rows (without rows, open them first)")},
    {"file-close", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Close"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Close the report")},
    {"file-quit", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Quit"), nullptr},
    {"edit-undo", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Undo"), nullptr},
    {"edit-redo", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Redo"), nullptr},
    {"edit-cut", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Cu&t"), nullptr},
    {"edit-copy", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Copy"), nullptr},
    {"edit-paste", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Paste"), nullptr},
    {"edit-delete", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Delete"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Delete the selected elements")},
    {"edit-select-all", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Select &All"), nullptr},
    {"edit-full-row-narrow", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Narrow Every Column"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow",
                       "A column inserted into a full row makes room by narrowing every column of the row")},
    {"edit-full-row-move", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Move the Columns On"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow",
                       "A column inserted into a full row pushes the columns right of it past the margin")},
    {"order-front", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Bring to &Front"), nullptr},
    {"order-back", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Send to &Back"), nullptr},
    {"zoom-in", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Zoom &In"), nullptr},
    {"zoom-out", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Zoom &Out"), nullptr},
    {"zoom-fit", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Fit Page"), nullptr},
    {"view-grid", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Show &Grid"), nullptr},
    {"view-snap", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Snap to Grid"), nullptr},
    {"view-design", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Design"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Lay out the report")},
    {"view-preview", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Preview"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "See the pages filled with the rows")},
    {"page-first", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&First Page"), nullptr},
    {"page-previous", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Previous Page"), nullptr},
    {"page-next", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Next Page"), nullptr},
    {"page-last", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Last Page"), nullptr},
    {"language-system", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&System"), nullptr},
    {"data-open", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Open JSON/CSV…"), nullptr},
    {"data-query", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Query a Database…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Read rows from an SQLite file or a PostgreSQL server")},
    {"data-add-set", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Add a Named Set…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Read a second set of rows for a detail field's lines")},
    {"csv-auto", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Comma (tab for .tsv)"), nullptr},
    {"csv-semicolon", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Semicolon"), nullptr},
    {"csv-tab", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Tab"), nullptr},
    {"data-clear", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Forget the Rows"), nullptr},
    {"report-page-setup", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Page Setup…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "The paper, its orientation and the margins")},
    {"report-data", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Data Connection…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Where the report's rows come from: a file or a query")},
    {"report-group", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Group the Rows…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Add a group header and footer by a column")},
    {"report-locale", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Locale…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "How the report writes numbers and dates")},
    {"report-document", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Document &Information…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "The title, author, subject and keywords of the PDF")},
    {"report-layout-key", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Layout &Key…"),
     QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "The key report files are saved and opened with")},
    {"help-about", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&About Quillstone Studio"), nullptr},
};

// Object names of the menus built in buildMenus; retranslate finds each menu by this name, so both
// places must spell it the same way.
const std::pair<const char*, const char*> kMenuTitles[] = {
    {"menu-file", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&File")},
    {"file-recent", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "Open &Recent")},
    {"menu-edit", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Edit")},
    {"menu-full-row", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "When a &Row Is Full")},
    {"menu-format", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "F&ormat")},
    {"menu-view", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&View")},
    {"menu-zoom", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Zoom")},
    {"view-language", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Language")},
    {"menu-data", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Data")},
    {"menu-separator", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "CSV &Separator")},
    {"menu-report", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Report")},
    {"menu-help", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Help")},
    {"menu-align", QT_TRANSLATE_NOOP("quillstone::studio::StudioWindow", "&Align")},
};

} // namespace

// Registers the action under its name, so a second action with the same name replaces the first in
// the map while the first stays a child of the window.
QAction* StudioWindow::addAction(const QString& name, const QString& text, const QString& iconName,
                                 const QKeySequence& shortcut, const QString& tip) {
    auto* a = new QAction(text, this); // named texts are set (and set again) by retranslate()
    a->setObjectName(name);
    if (!iconName.isEmpty()) a->setIcon(icon(iconName));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    // An application-wide shortcut also fires while focus is in a floating dock.
    a->setShortcutContext(Qt::ApplicationShortcut); // in a floating dock too; a dialog's modality still blocks it
    if (!tip.isEmpty()) a->setStatusTip(tip);
    m_actions[name] = a;
    return a;
}

// Returns null for a name never registered. Most callers use the result directly, so the name must
// have been added by one of the build functions first.
QAction* StudioWindow::action(const QString& name) const {
    auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

// Builds every action before any menu or tool bar looks them up by name.
void StudioWindow::buildActions() {
    buildFileActions();
    buildEditActions();
    buildViewActions();
    buildDataActions();
}

void StudioWindow::buildFileActions() {
    connect(addAction("file-new", QString(), "new", QKeySequence::New), &QAction::triggered, this,
            [this] { newDocument(); });
    connect(addAction("file-open", QString(), "open", QKeySequence::Open), &QAction::triggered, this, [this] {
        // openFileName returns an empty path when the user cancels, and nothing is opened then.
        const QString path =
            m_prompts->openFileName(this, tr("Open a report"), startFolder("report"), tr(kReportFilter));
        if (!path.isEmpty()) openReport(path);
    });
    connect(addAction("file-save", QString(), "save", QKeySequence::Save), &QAction::triggered, this,
            [this] { save(); });
    connect(addAction("file-save-as", QString(), QString(), QKeySequence::SaveAs), &QAction::triggered, this, [this] {
        const QString path =
            m_prompts->saveFileName(this, tr("Save the report as"), suggestedReportPath(), tr("Report files (*.qsr)"));
        if (!path.isEmpty()) saveAs(path);
    });
    connect(addAction("file-export-pdf", QString(), "export-pdf", QKeySequence(tr("Ctrl+E"))), &QAction::triggered,
            this, [this] {
                // The suggested file name is the report's base name, or "Report" for a report
                // never saved, placed in the last export folder.
                const QString base = m_file.isEmpty() ? tr("Report") : QFileInfo(m_file).completeBaseName();
                QString path =
                    m_prompts->saveFileName(this, tr("Export PDF"), QDir(startFolder("export")).filePath(base + ".pdf"),
                                            tr("PDF files (*.pdf)"));
                if (path.isEmpty()) return;
                // The suffix check ignores case. "sales.PDF" is kept, "sales" becomes "sales.pdf"
                // and "sales.txt" becomes "sales.txt.pdf".
                if (QFileInfo(path).suffix().compare("pdf", Qt::CaseInsensitive) != 0) path += ".pdf";
                // Remembers the folder so the next export starts there.
                m_settings.setLastFolder("export", QFileInfo(path).absolutePath());
                exportPdf(path);
            });
    connect(addAction("file-export-table", QString(), QString()), &QAction::triggered, this, [this] {
        const QString base = m_file.isEmpty() ? tr("Report") : QFileInfo(m_file).completeBaseName();
        QString path = m_prompts->saveFileName(this, tr("Export spreadsheet"),
                                               QDir(startFolder("export")).filePath(base + ".xlsx"),
                                               tr("Excel workbooks (*.xlsx);;CSV files (*.csv)"));
        if (path.isEmpty()) return;
        // Only xlsx and csv, in any case, are kept; any other suffix gets ".xlsx" added.
        // "list.CSV" stays as it is and "list.ods" becomes "list.ods.xlsx".
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix != "xlsx" && suffix != "csv") path += ".xlsx";
        m_settings.setLastFolder("export", QFileInfo(path).absolutePath());
        exportTable(path);
    });
    connect(addAction("file-print", QString(), "print", QKeySequence::Print), &QAction::triggered, this, [this] {
        // The pages are counted once laid out: in the preview.
        const int pages = isPreview() ? std::max(1, m_previewControl->MaxPages()) : 0;
        const int current = isPreview() ? m_previewControl->CurrentPage() : 0;
        // Prints only when the printer prompt returns a choice.
        if (auto c = m_prompts->choosePrinter(this, ReportDocument::InstalledPrinters(), pages, current))
            print(c->printer, c->options);
    });
    connect(addAction("file-report-from-data", QString(), "report-from-data"), &QAction::triggered, this, [this] {
        // Without rows the command offers to open them first, and goes on with them.
        if (m_data.columns.empty()) {
            if (!m_prompts->askYesNo(this, tr("New report from data"),
                                     tr("A report from data is laid out for rows, and none are loaded yet. Open a "
                                        "rows file now?"),
                                     tr("A database query: Data ▸ Query a Database…")))
                return;
            const QString path = m_prompts->openFileName(this, tr("Open rows"), startFolder("data"), tr(kDataFilter));
            if (path.isEmpty() || !loadData(path)) return;
        }
        // proposeListReport builds the starting options from the loaded rows and named sets. The
        // report is laid out only when the dialog returns options.
        if (auto options = m_prompts->chooseListReport(this, proposeListReport(m_data, m_sets)))
            newReportFromData(*options);
    });
    // Close runs the same code as New and leaves an empty report.
    connect(addAction("file-close", QString(), QString(), QKeySequence::Close), &QAction::triggered, this,
            [this] { newDocument(); });
    connect(addAction("file-quit", QString(), QString(), QKeySequence::Quit), &QAction::triggered, this,
            &QWidget::close);
}

void StudioWindow::buildEditActions() {
    // Undo, redo and the clipboard are the control's own: its history and its layout text. The
    // docks and the commands catch up at once.
    const auto editCommand = [this](const char* name, const char* iconName, QKeySequence::StandardKey key,
                                    auto command) {
        connect(addAction(name, QString(), iconName, key), &QAction::triggered, this, [this, command] {
            if (isPreview()) return;
            command();
            sync();
        });
    };
    editCommand("edit-undo", "undo", QKeySequence::Undo, [this] { stepHistory(true); });
    editCommand("edit-redo", "redo", QKeySequence::Redo, [this] { stepHistory(false); });
    // Ctrl+Y as well as the desktop's own redo keys, as authors know it from other designers.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(tr("Ctrl+Y")), QKeySequence(tr("Ctrl+Shift+Z"))})
        if (!redoKeys.contains(key)) redoKeys << key;
    action("edit-redo")->setShortcuts(redoKeys);
    editCommand("edit-cut", "cut", QKeySequence::Cut, [this] { m_control->Cut(); });
    editCommand("edit-copy", "copy", QKeySequence::Copy, [this] { m_control->Copy(); });
    editCommand("edit-paste", "paste", QKeySequence::Paste, [this] { paste(); });
    connect(addAction("edit-delete", QString(), "delete", QKeySequence::Delete), &QAction::triggered, this,
            [this] { deleteSelection(); });
    connect(addAction("edit-select-all", QString(), QString(), QKeySequence::SelectAll), &QAction::triggered, this,
            [this] { selectAll(); });
    // How a full row makes room for an inserted column.
    auto* fullRows = new QActionGroup(this);
    // The two choices form an exclusive group. The checked one comes from the "Edit/fullRow"
    // setting. "move" checks Move, since for Narrow (true == false) is false. Any other value, or
    // none, checks Narrow, since false == false.
    for (const auto& [name, value] : {std::pair{"edit-full-row-narrow", "narrow"}, {"edit-full-row-move", "move"}}) {
        QAction* a = addAction(name, QString(), QString());
        a->setCheckable(true);
        a->setChecked((m_settings.value("Edit/fullRow") == "move") == (QLatin1String(value) == "move"));
        fullRows->addAction(a);
        // Only the setting changes here; the value is copied into a QString so the lambda does not
        // hold the literal.
        connect(a, &QAction::triggered, this,
                [this, value = QString::fromLatin1(value)] { m_settings.setValue("Edit/fullRow", value); });
    }

    for (const auto& a : kAlignments) {
        const int type = a.type;
        // The alignment value is copied into the lambda because the loop variable does not outlive
        // the loop.
        connect(addAction(a.name, QString(), a.icon), &QAction::triggered, this, [this, type] { align(type); });
    }
    connect(addAction("order-front", QString(), "front", QKeySequence(tr("Ctrl+]"))), &QAction::triggered, this,
            [this] { bringToFront(true); });
    connect(addAction("order-back", QString(), "back", QKeySequence(tr("Ctrl+["))), &QAction::triggered, this,
            [this] { bringToFront(false); });
}

void StudioWindow::buildViewActions() {
    connect(addAction("zoom-in", QString(), "zoom-in", QKeySequence::ZoomIn), &QAction::triggered, this, [this] {
        // Zooms whichever control is shown, the design or the preview, and then refreshes the
        // percentage and the checked level.
        shown().KeyPressZoom(true);
        updateZoomLabel();
    });
    connect(addAction("zoom-out", QString(), "zoom-out", QKeySequence::ZoomOut), &QAction::triggered, this, [this] {
        shown().KeyPressZoom(false);
        updateZoomLabel();
    });
    QAction* fit = addAction("zoom-fit", QString(), "fit-page", QKeySequence(tr("Ctrl+0")));
    fit->setCheckable(true); // a mode: the page stays fitted until a zoom by hand
    connect(fit, &QAction::triggered, this, [this] { fitPage(); });
    m_zoomGroup = new QActionGroup(this);
    // ExclusiveOptional lets the group have no checked level, which updateZoomLabel uses while the
    // page is fitted.
    m_zoomGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional); // none while fitted
    // Creates the nine level actions, named "zoom-15" to "zoom-500"; their text is set here and is
    // not translated later.
    for (int level = 0; level <= 8; ++level) {
        QAction* a = addAction(QStringLiteral("zoom-%1").arg(kZoomPercent[level]),
                               QStringLiteral("%1 %").arg(kZoomPercent[level]), QString());
        a->setCheckable(true);
        m_zoomGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, level] { setZoom(level); });
    }
    QAction* grid = addAction("view-grid", QString(), "grid", QKeySequence(tr("Ctrl+'")));
    grid->setCheckable(true);
    // Grid and snap follow toggled, not triggered, so the setChecked calls in updateActions also
    // reach the control. The grid needs a Refresh to be redrawn.
    connect(grid, &QAction::toggled, this, [this](bool on) {
        m_control->SetShowGrid(on);
        m_control->Refresh();
    });
    QAction* snap = addAction("view-snap", QString(), "snap", QKeySequence(tr("Ctrl+Shift+'")));
    snap->setCheckable(true);
    connect(snap, &QAction::toggled, this, [this](bool on) { m_control->SetAlignToGrid(on); });
    // Design and Preview are exclusive and start in design. Only triggered switches the mode, so
    // checking them from code does not.
    auto* states = new QActionGroup(this);
    QAction* design = addAction("view-design", QString(), "design", QKeySequence(tr("F4")));
    QAction* preview = addAction("view-preview", QString(), "preview", QKeySequence(tr("F5")));
    for (QAction* a : {design, preview}) {
        a->setCheckable(true);
        states->addAction(a);
    }
    design->setChecked(true);
    connect(design, &QAction::triggered, this, [this] { setPreview(false); });
    connect(preview, &QAction::triggered, this, [this] { setPreview(true); });

    connect(addAction("page-first", QString(), "first", QKeySequence(tr("Ctrl+Home"))), &QAction::triggered, this,
            [this] { showPage(1); });
    // The neighbour page is computed from the current one and passed to showPage as it is; from
    // page 1, Previous passes 0.
    connect(addAction("page-previous", QString(), "previous", QKeySequence(tr("Ctrl+PgUp"))), &QAction::triggered, this,
            [this] { showPage(m_previewControl->CurrentPage() - 1); });
    connect(addAction("page-next", QString(), "next", QKeySequence(tr("Ctrl+PgDown"))), &QAction::triggered, this,
            [this] { showPage(m_previewControl->CurrentPage() + 1); });
    connect(addAction("page-last", QString(), "last", QKeySequence(tr("Ctrl+End"))), &QAction::triggered, this,
            [this] { showPage(m_previewControl->MaxPages()); });
}

void StudioWindow::buildDataActions() {
    connect(
        addAction("data-open", QString(), "data", QKeySequence(tr("Ctrl+Shift+O"))), &QAction::triggered, this, [this] {
            const QString path = m_prompts->openFileName(this, tr("Open rows"), startFolder("data"), tr(kDataFilter));
            if (!path.isEmpty()) loadData(path);
        });
    connect(addAction("data-add-set", QString(), "data"), &QAction::triggered, this, [this] {
        const QString path = m_prompts->openFileName(this, tr("Add a named set"), startFolder("data"), tr(kDataFilter));
        if (!path.isEmpty()) addDataSet(path);
    });
    connect(addAction("data-query", QString(), "database"), &QAction::triggered, this, [this] { queryDatabase(); });
    // The CSV field separator ("" takes the file's kind: a comma, a tab for .tsv).
    auto* separators = new QActionGroup(this);
    // Each separator stores its value in the action's data. "" lets the file's kind decide, and a
    // click stores the value in "Data/separator".
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"csv-auto", ""}, {"csv-semicolon", ";"}, {"csv-tab", "\t"}}) {
        QAction* a = addAction(name, QString(), QString());
        a->setCheckable(true);
        a->setData(QString::fromLatin1(value));
        separators->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, a] { m_settings.setValue("Data/separator", a->data().toString()); });
    }
    connect(addAction("data-clear", QString(), "clear"), &QAction::triggered, this, [this] { clearData(); });
    // The report-wide settings: the page's properties, shown in the Properties dock at their row.
    for (const auto& [name, row] :
         {std::pair{"report-page-setup", "PAPERNAME"}, {"report-locale", "LOCALE"}, {"report-document", "DOCTITLE"}})
        connect(addAction(name, QString(), QString()), &QAction::triggered, this,
                [this, row = QString::fromLatin1(row)] { showPageProperty(row); });
    connect(addAction("report-data", QString(), "data"), &QAction::triggered, this, [this] {
        // A report that reads a database asks its query again; any other opens a rows file.
        if (!m_connection.Query.empty())
            queryDatabase();
        else
            action("data-open")->trigger();
    });
    connect(addAction("report-group", QString(), "group"), &QAction::triggered, this, [this] { addGroup(); });
    connect(addAction("report-layout-key", QString(), QString()), &QAction::triggered, this, [this] {
        // The prompt starts with the current build code. A cancelled prompt leaves the key
        // unchanged, while an accepted empty text stores an empty key, which the prompt calls
        // plain text.
        auto key = m_prompts->askText(
            this, tr("Layout key"),
            tr("Report files are saved with this key and opened with it. It only hides the layout from casual "
               "reading; it is not encryption.\nKey (empty: plain text):"),
            QString::fromStdString(m_control->BuildCode()));
        if (key) m_control->SetBuildCode(key->toStdString());
    });
    connect(addAction("help-about", QString(), QString()), &QAction::triggered, this, [this] {
        QMessageBox::about(this, tr("About Quillstone Studio"),
                           tr("<b>Quillstone Studio</b><p>Lay out report pages, fill them with rows from a file and "
                              "print them or write them as PDF.</p>"));
    });
}

// The control pastes what the clipboard holds, or says why it would not; a report repeats one data
// field and sums up in one summary.
void StudioWindow::paste() {
    // Paste returns true once something was pasted; otherwise the control is asked why it refused.
    if (m_control->Paste()) return;
    const PasteRefusal why = m_control->PasteRefusalReason();
    // A second data field or summary gets an error dialog. Any other refusal only shows a status
    // message for five seconds.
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
    // A null action becomes a separator, so an action name that was never registered also shows as
    // a separator.
    if (a)
        bar->addAction(a);
    else
        bar->addSeparator();
}
} // namespace

void StudioWindow::buildMenus() {
    // addTo turns "" into a separator. menu creates a submenu with an empty title and an object
    // name that retranslate later uses to title it.
    auto addTo = [this](auto* bar, const char* name) { addToBar(bar, *name ? action(name) : nullptr); };
    const auto menu = [](auto* bar, const char* name) {
        QMenu* m = bar->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    QMenu* file = menu(menuBar(), "menu-file");
    file->addAction(action("file-new"));
    file->addAction(action("file-report-from-data"));
    file->addAction(action("file-open"));
    // The recent files are listed afresh each time the submenu is about to open.
    m_recentMenu = menu(file, "file-recent");
    connect(m_recentMenu, &QMenu::aboutToShow, this, [this] { openRecentMenu(); });
    // Saving, then every way out of the studio (exports and printing), then quitting.
    for (const char* name : {"", "file-save", "file-save-as", "file-close", "", "file-export-pdf", "file-export-table",
                             "file-print", "", "file-quit"})
        addTo(file, name);
    // The per-value export is inserted just before Print, so it sits between the spreadsheet
    // export and Print.
    file->insertAction(action("file-print"), burstExportAction(*this));

    QMenu* edit = menu(menuBar(), "menu-edit");
    for (const char* name : {"edit-undo", "edit-redo", "", "edit-cut", "edit-copy", "edit-paste", "edit-delete", "",
                             "edit-select-all", ""})
        addTo(edit, name);
    QMenu* fullRow = menu(edit, "menu-full-row");
    fullRow->addAction(action("edit-full-row-narrow"));
    fullRow->addAction(action("edit-full-row-move"));

    QMenu* format = menu(menuBar(), "menu-format");
    // The first six alignments are edges and centres and the next six are sizes, following the
    // order of kAlignments.
    for (int i = 0; i < 6; ++i) format->addAction(action(kAlignments[i].name));
    format->addSeparator();
    for (int i = 6; i < 12; ++i) format->addAction(action(kAlignments[i].name));
    format->addSeparator();
    format->addAction(action("order-front"));
    format->addAction(action("order-back"));

    QMenu* view = menu(menuBar(), "menu-view");
    view->addAction(action("view-design"));
    view->addAction(action("view-preview"));
    view->addSeparator();
    view->addAction(action("zoom-in"));
    view->addAction(action("zoom-out"));
    view->addAction(action("zoom-fit"));
    QMenu* levels = menu(view, "menu-zoom");
    for (int level = 0; level <= 8; ++level)
        levels->addAction(action(QStringLiteral("zoom-%1").arg(kZoomPercent[level])));
    view->addSeparator();
    view->addAction(action("view-grid"));
    view->addAction(action("view-snap"));
    view->addSeparator();
    // A language chosen here is spoken at once, and from the next start on.
    QMenu* languages = menu(view, "view-language");
    auto* spoken = new QActionGroup(this);
    // Each offered language gets an action named "language-" plus its code, or "language-system"
    // for the empty code. That one gets its text from retranslate, and the others keep their own
    // name.
    for (const Language& language : offeredLanguages()) {
        QAction* a = addAction(QStringLiteral("language-") + (language.code.isEmpty() ? "system" : language.code),
                               language.code.isEmpty() ? QString() : language.name, QString());
        a->setCheckable(true);
        // The action matching the stored language is checked.
        a->setChecked(language.code == m_settings.language());
        spoken->addAction(a);
        languages->addAction(a);
        connect(a, &QAction::triggered, this, [this, code = language.code] {
            // Choosing the language already in use does nothing.
            if (code == m_settings.language()) return;
            m_settings.setLanguage(code);
            useLanguage(code); // the window hears the change and says everything again
            statusBar()->showMessage(tr("The studio speaks the chosen language now and from its next start."), 5000);
        });
    }
    // If the stored language is not among those offered, System is checked. This expects
    // offeredLanguages to include an entry with an empty code.
    if (!spoken->checkedAction()) action("language-system")->setChecked(true);
    view->addSeparator();
    for (const char* name : {"page-first", "page-previous", "page-next", "page-last"}) view->addAction(action(name));
    m_viewMenu = view;

    QMenu* data = menu(menuBar(), "menu-data");
    data->addAction(action("data-open"));
    data->addAction(action("data-query"));
    data->addAction(action("data-add-set"));
    QMenu* separator = menu(data, "menu-separator");
    for (const char* name : {"csv-auto", "csv-semicolon", "csv-tab"}) separator->addAction(action(name));
    data->addAction(action("data-clear"));
    data->addSeparator();
    // The same report-from-data action also appears in the File menu; both entries share its state
    // and shortcut.
    data->addAction(action("file-report-from-data"));

    // Everything that concerns the report as a whole.
    QMenu* report = menu(menuBar(), "menu-report");
    for (const char* name : {"report-page-setup", "report-data", "report-group", "report-locale", "report-document", "",
                             "report-layout-key"})
        addTo(report, name);

    QMenu* help = menu(menuBar(), "menu-help");
    help->addAction(action("help-about"));

    // What a right click on the page offers.
    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName("context-menu");
    // The right-click menu reuses the edit and order actions, so their enabled state follows
    // updateActions here too.
    for (const char* name : {"edit-cut", "edit-copy", "edit-paste", "edit-delete", "", "order-front", "order-back"})
        addTo(m_contextMenu, name);
    QMenu* arrange = menu(m_contextMenu, "menu-align");
    for (const auto& a : kAlignments) arrange->addAction(action(a.name));
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(action("edit-select-all"));
}

void StudioWindow::buildToolBars() {
    auto addTo = [this](auto* bar, const char* name) { addToBar(bar, *name ? action(name) : nullptr); };
    QToolBar* main = addToolBar(QString());
    main->setObjectName("toolbar-main");
    main->setIconSize(QSize(22, 22));
    // Tool bar titles stay empty until retranslate names them "Main" and "Arrange".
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

    QToolBar* arrange = addToolBar(QString());
    arrange->setObjectName("toolbar-arrange");
    arrange->setIconSize(QSize(22, 22));
    for (const char* name : {"align-left", "center-horizontal", "align-right", "align-top", "center-vertical",
                             "align-bottom", "", "same-width", "same-height", "", "order-front", "order-back"})
        addTo(arrange, name);

    // m_pageBar already exists here, and the navigation actions and page controls are added to it.
    m_pageBar->addAction(action("page-first"));
    m_pageBar->addAction(action("page-previous"));
    auto* pageLabel = new QLabel(m_pageBar);
    pageLabel->setObjectName("page-label");
    m_pageBar->addWidget(pageLabel);
    m_pageNumber = new QSpinBox(m_pageBar);
    m_pageNumber->setObjectName("page-number");
    // The range stays 1 to 1 until a page count is known.
    m_pageNumber->setRange(1, 1);
    // Without keyboard tracking, typing "12" gives a single valueChanged once entry ends, not a
    // jump to page 1 first.
    m_pageNumber->setKeyboardTracking(false);
    m_pageNumber->setMinimumWidth(70);
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_pageBar->addWidget(m_pageNumber);
    m_pageCount = new QLabel(m_pageBar);
    m_pageBar->addWidget(m_pageCount);
    m_pageBar->addAction(action("page-next"));
    m_pageBar->addAction(action("page-last"));
    connect(m_pageNumber, &QSpinBox::valueChanged, this, [this](int page) {
        // A value set from code for the page already shown does not show it again.
        if (page != m_previewControl->CurrentPage()) showPage(page);
    });
}

void StudioWindow::retranslate() {
    // Table entries whose action was never created are skipped.
    for (const auto& t : kActionTexts)
        if (QAction* a = action(QString::fromLatin1(t.name))) {
            a->setText(tr(t.text));
            a->setStatusTip(t.tip ? tr(t.tip) : QString());
        }
    // Alignment actions are always created by buildEditActions, so they are used without a null
    // check.
    for (const auto& a : kAlignments) action(a.name)->setText(tr(a.text));
    for (const auto& [name, title] : kMenuTitles)
        if (auto* m = findChild<QMenu*>(QString::fromLatin1(name))) m->setTitle(tr(title));
    if (auto* t = findChild<QToolBar*>("toolbar-main")) t->setWindowTitle(tr("Main"));
    if (auto* t = findChild<QToolBar*>("toolbar-arrange")) t->setWindowTitle(tr("Arrange"));
    m_pageBar->setWindowTitle(tr("Pages"));
    if (auto* l = m_pageBar->findChild<QLabel*>("page-label")) l->setText(tr("  Page "));
    // The per-value export action is found by its object name and given its texts by
    // sayBurstExport.
    if (auto* burst = findChild<QAction*>("file-export-per-value")) sayBurstExport(*burst);
    retranslateDocks();
    // Before startup finishes, only the texts are set; the outline and sync() wait until the
    // window is running.
    if (!m_started) return;
    m_outline->update(*m_control, true); // the kinds' names
    sync();                              // the title, the page count, the status bar
}

void StudioWindow::updateActions() {
    const bool design = !isPreview();
    // In preview the selection counts as empty, so every command that needs a selection is
    // disabled there.
    const size_t selected = design ? selectedKeys().size() : 0;
    for (const auto& a : kAlignments) {
        // Centring works on a single element, while the other alignments need at least two. With
        // one element selected, Centre Across is enabled but Align Left is not.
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
    // Forgetting the rows depends only on whether rows are loaded, in either mode.
    action("data-clear")->setEnabled(!m_data.empty());
    // Grid and snap are checked from the control's own state, so the toggled handlers apply the
    // same value back.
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
    // While fitted, Fit Page is checked and no level is. Otherwise the current level is checked,
    // with any level outside 0–8 treated as 100 %.
    if (fitted) {
        if (QAction* checked = m_zoomGroup->checkedAction()) checked->setChecked(false);
    } else if (QAction* a =
                   action(QStringLiteral("zoom-%1").arg(level >= 0 && level <= 8 ? kZoomPercent[level] : 100))) {
        a->setChecked(true);
    }
}

} // namespace quillstone::studio
