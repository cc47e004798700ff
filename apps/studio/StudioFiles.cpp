/*
 * Handles the document's life (new, open, save, recent files, closing) and the rows and named sets
 * it is shown with. markSaved snapshots the layout's fingerprint and the data connection; isDirty
 * compares against them, and maybeSave uses it to guard every command that would drop the
 * document. Opening reads the layout, strips the data properties off the page through
 * takeDataConnection, records the saved state, then refetches rows and sets, asking before any
 * query runs. Rows from a file, a query or a cleared source all pass through useData, which
 * updates the Data panel and the preview; m_sets is mirrored into m_connection.Sets, which saveAs
 * writes along with the layout.
 */
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QUrl>
#include <algorithm>
#include <quillstone.h>

#include "DataPanel.h"
#include "OutlinePanel.h"
#include "PropertyPanel.h"
#include "ReportFromData.h"
#include "StudioWindow.h"

// Documents (new, open, save, recent files, closing the window) and the rows they are filled with.

namespace quillstone::studio {

bool StudioWindow::isDirty() const {
    // Any difference in the layout's fingerprint from the one markSaved took counts as a change,
    // whether or not the document has a file.
    if (layoutFingerprint(*m_control) != m_savedLayout) return true;
    // An untitled document whose layout is untouched holds nothing to lose: rows loaded into it
    // are the start of a report, not a change to one.
    return !m_file.isEmpty() && !sameConnection(m_connection, m_savedConnection);
}

void StudioWindow::markSaved() {
    // Both snapshots are taken together; isDirty compares against these until the next load or
    // save.
    m_savedLayout = layoutFingerprint(*m_control);
    m_savedConnection = m_connection;
}

bool StudioWindow::maybeSave() {
    if (!isDirty()) return true;
    const QString name = m_file.isEmpty() ? tr("Untitled report") : QFileInfo(m_file).fileName();
    // Only Save and Discard let the caller go on; any other answer, such as cancelling the prompt,
    // returns false and the caller keeps the document.
    switch (m_prompts->askToSave(this, name)) {
    case Prompts::Unsaved::Save:
        // Save may still fail or be cancelled in the file dialog, and then the document stays open
        // and unsaved.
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
    // Drops a half-made element and a column placement that was waiting, so no tool carries over
    // into the next document.
    m_control->ResetCreateElement();
    m_columnPending = false;
    m_control->ClearSelection();
}

void StudioWindow::resetDocument() {
    resetTools();
    m_control->Clear(true);
    m_file.clear();
    m_suggestedName.clear();
    m_fileIsReport = false;
}

void StudioWindow::documentLoaded(const QString& file) {
    // Refresh and the two followers come before markSaved so the saved fingerprint is taken from
    // the loaded layout as it is shown.
    m_control->Refresh();
    m_follower.remember(*m_control);
    m_columnFollower.remember(*m_control);
    markSaved();
    m_shownKeys = {"-"}; // shows the (new) page's properties
    m_outline->update(*m_control, true);
    // A new untitled document passes an empty name and so is added to neither the recent files nor
    // the last folder.
    if (!file.isEmpty()) {
        m_settings.addRecentFile(file);
        m_settings.setLastFolder("report", QFileInfo(file).absolutePath());
    }
    sync();
}

bool StudioWindow::newDocument() {
    if (!maybeSave()) return false;
    resetDocument();
    // The layout is started only after resetDocument has cleared the control and the file name.
    startNewLayout(*m_control);
    documentLoaded(QString());
    return true;
}

bool StudioWindow::openReport(const QString& path) {
    if (!maybeSave()) return false;
    // Tools are reset before reading, whether the read succeeds or not.
    resetTools();
    QString reason, note;
    bool reportFile = false;
    // A file that cannot be read leaves the open document as it was.
    if (!readReport(*m_control, path, reason, &reportFile, &note)) {
        showError(tr("Open"), tr("“%1” could not be opened: %2.").arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    // m_file is set before takeDataConnection, which resolves the connection's relative paths
    // against the report's folder.
    m_file = QFileInfo(path).absoluteFilePath();
    m_fileIsReport = reportFile;
    // Taken before documentLoaded so the saved fingerprint is of the page without its data
    // properties, as the author designs it.
    const DataConnection kept = takeDataConnection();
    documentLoaded(m_file);
    statusBar()->showMessage(tr("Opened %1").arg(QDir::toNativeSeparators(m_file)), 5000);
    // An empty connection keeps m_connection as it was, while reloadKeptSets always replaces the
    // sets with the report's own.
    reloadKeptData(kept);
    reloadKeptSets(kept.Sets);
    // The rows the report opened with (its own, or those the studio held for a report without a
    // connection) are no change to it.
    m_savedConnection = m_connection;
    updateTitle();
    if (!note.isEmpty())
        showError(tr("Open"),
                  tr("“%1” is open without some of its pictures: %2.").arg(QFileInfo(path).fileName(), note));
    return true;
}

QString StudioWindow::startFolder(const QString& kind) const {
    // Before a folder is chosen in this session: the report's, else the one its rows came from.
    QStringList nearby;
    if (!m_file.isEmpty()) nearby << QFileInfo(m_file).absolutePath();
    // With no report file, the folder of the rows file is the next choice for where a dialog
    // starts.
    if (!m_connection.File.empty()) nearby << QFileInfo(QString::fromStdString(m_connection.File)).absolutePath();
    return m_settings.lastFolder(kind, nearby);
}

QString StudioWindow::suggestedReportPath() const {
    // Example: a file named Sales.v2.txt suggests Sales.v2.qsr in the start folder; an untitled
    // document uses the name from its list report, else Report.qsr.
    return QDir(startFolder("report"))
        .filePath(!m_file.isEmpty()           ? QFileInfo(m_file).completeBaseName() + ".qsr"
                  : m_suggestedName.isEmpty() ? tr("Report.qsr")
                                              : m_suggestedName);
}

bool StudioWindow::save() {
    // A file that was opened but is not a report file is never written over: Save then asks for a
    // path like Save As.
    if (m_file.isEmpty() || !m_fileIsReport) {
        const QString path =
            m_prompts->saveFileName(this, tr("Save the report"), suggestedReportPath(), tr("Report files (*.qsr)"));
        if (path.isEmpty()) return false;
        return saveAs(path);
    }
    return saveAs(m_file);
}

bool StudioWindow::saveAs(const QString& chosen) {
    QString path = chosen;
    // Only a name with no suffix gets one: Q3 becomes Q3.qsr, while Q3.draft has the suffix draft
    // and is written as given.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".qsr");
    QString reason;
    // The connection is written with the layout, putting the data properties that
    // takeDataConnection removed back into the file.
    const bool ok = writeReport(*m_control, path, reason, &m_connection);
    if (!ok) {
        showError(tr("Save"), tr("“%1” could not be saved: %2.").arg(QFileInfo(path).fileName(), reason));
        return false;
    }
    m_file = QFileInfo(path).absoluteFilePath();
    m_fileIsReport = true;
    markSaved();
    m_settings.addRecentFile(m_file);
    m_settings.setLastFolder("report", QFileInfo(m_file).absolutePath());
    statusBar()->showMessage(tr("Saved %1").arg(QDir::toNativeSeparators(m_file)), 5000);
    sync();
    return true;
}

void StudioWindow::openRecentMenu() {
    // The menu is rebuilt from the settings each time, so files saved or opened since show up at
    // once.
    m_recentMenu->clear();
    const QStringList files = m_settings.recentFiles();
    for (const QString& f : files) {
        QAction* a = m_recentMenu->addAction(QFileInfo(f).fileName());
        a->setStatusTip(QDir::toNativeSeparators(f));
        a->setToolTip(QDir::toNativeSeparators(f));
        // Each action captures its own path by value, so it still opens the right file after the
        // list changes.
        connect(a, &QAction::triggered, this, [this, f] { openReport(f); });
    }
    if (files.isEmpty()) m_recentMenu->addAction(tr("(no recent reports)"))->setEnabled(false);
}

void StudioWindow::closeEvent(QCloseEvent* event) {
    // Closing is refused while the page loop runs, and when the author cancels the save prompt.
    if (m_busy || !maybeSave()) {
        event->ignore();
        return;
    }
    if (isPreview()) setPreview(false);
    m_settings.saveWindow(*this);
    m_settings.writeControl(*m_control);
    // The fit settings are stored as the strings 1 and 0.
    m_settings.setValue("View/fitPage", fitsPage(false) ? "1" : "0");
    m_settings.setValue("View/fitPreview", fitsPage(true) ? "1" : "0");
    m_settings.sync();
    event->accept();
}

// ---------------------------------------------------------------- rows

bool StudioWindow::loadData(const QString& path) {
    // Only the setting's first character is used, as Latin-1; an empty setting passes '\0' to the
    // reader.
    const QString separator = m_settings.value("Data/separator");
    DataRows rows;
    QString reason;
    if (!readRowsFile(path, separator.isEmpty() ? '\0' : separator.at(0).toLatin1(), rows, reason)) {
        showError(tr("Open rows"), tr("The rows could not be read: %1.").arg(reason));
        return false;
    }
    m_settings.setLastFolder("data", QFileInfo(path).absolutePath());
    // The old source is dropped but the named sets are kept, since they do not depend on the main
    // rows.
    resetConnection();
    m_connection.File = QFileInfo(path).absoluteFilePath().toStdString();
    m_connection.Separator = separator.isEmpty() ? '\0' : separator.at(0).toLatin1();
    useData(std::move(rows));
    return true;
}

DataConnection StudioWindow::takeDataConnection() {
    auto layout = m_control->GetElementItems();
    // A control with no layout gives an empty connection and nothing is removed.
    if (!layout) return {};
    const DataConnection kept = DataConnection::Read(*layout, QFileInfo(m_file).absolutePath().toStdString());
    // The connection lives beside the layout while it is designed (and is written back on save),
    // so the page's properties show only what the author designs.
    if (auto page = layout->Item("MAINLAYOUT")) {
        // A page without properties has no data properties to remove, so the connection is
        // returned as read.
        if (!page->Properties()) return kept;
        auto properties = page->Properties()->GetItems();
        const QStringList names{"DATAFILE", "DATASEPARATOR", "DATAURL", "DATAQUERY", "DATAPARAMS"};
        // Matches DATASET followed by one or more digits in any case: dataset12 matches, while
        // DATASET alone or DATASETX does not.
        static const QRegularExpression set("^DATASET[0-9]+$", QRegularExpression::CaseInsensitiveOption);
        // Walks from the last item down to the first so removing item i never shifts an item not
        // yet checked; items are numbered from 1.
        for (int32_t i = properties->Count(); i >= 1; --i) {
            const QString name = QString::fromStdString(properties->Item(i)->Key());
            if (names.contains(name, Qt::CaseInsensitive) || set.match(name).hasMatch()) properties->Remove(i);
        }
    }
    return kept;
}

void StudioWindow::reloadKeptData(const DataConnection& kept) {
    if (kept.IsEmpty()) return; // a report without a connection keeps the rows the studio holds
    m_connection = kept;
    DataRows rows;
    QString reason;
    if (!kept.File.empty()) {
        const QString path = QString::fromStdString(kept.File);
        // The rows are cleared rather than kept, so no rows from the previous document show under
        // this report.
        if (!QFileInfo::exists(path)) {
            useData(DataRows{});
            statusBar()->showMessage(tr("The report's rows file %1 is missing; it opened without rows.")
                                         .arg(QDir::toNativeSeparators(path)));
            return;
        }
        if (!readRowsFile(path, kept.Separator, rows, reason)) {
            useData(DataRows{});
            statusBar()->showMessage(tr("The report's rows could not be read: %1.").arg(reason));
            return;
        }
    } else {
        // Parameters are passed to the query as name=value strings, in the report's order.
        QueryChoice query{QString::fromStdString(kept.Url), QString::fromStdString(kept.Query), {}};
        for (const auto& [name, value] : kept.Parameters)
            query.parameters << QString::fromStdString(name) + '=' + QString::fromStdString(value);
        // A query from a file is the file's author's SQL: it runs only when the person agrees.
        if (!m_prompts->askYesNo(this, tr("Run the report's query"),
                                 tr("This report reads its rows from a database. Run its query now?"),
                                 query.url + "\n\n" + query.sql)) {
            useData(DataRows{});
            statusBar()->showMessage(tr("The report's query was not run; it opened without rows."));
            return;
        }
        if (!readQuery(query, rows, reason)) {
            useData(DataRows{});
            statusBar()->showMessage(tr("The report's query gave no rows: %1.").arg(reason));
            return;
        }
    }
    useData(std::move(rows));
}

bool StudioWindow::queryDatabase() {
    QueryChoice initial;
    initial.url = m_settings.value("Query/url");
    initial.sql = m_settings.value("Query/sql");
    initial.parameters = m_settings.value("Query/parameters").split('\n', Qt::SkipEmptyParts);
    DataRows rows;
    // The dialog runs the query and stays open, showing the reason, until one gives rows.
    auto choice = m_prompts->askQuery(this, initial, [this, &rows](const QueryChoice& c) {
        // The query is remembered, unless its address holds a password (which the reader refuses).
        if (QUrl(c.url).password().isEmpty()) {
            m_settings.setValue("Query/url", c.url);
            m_settings.setValue("Query/sql", c.sql);
            m_settings.setValue("Query/parameters", c.parameters.join('\n'));
        }
        rows = DataRows{};
        QString reason;
        return readQuery(c, rows, reason) ? QString() : tr("The query gave no rows: %1.").arg(reason);
    });
    // A cancelled dialog leaves the rows and the connection as they were.
    if (!choice) return false;
    resetConnection();
    m_connection.Url = choice->url.toStdString();
    m_connection.Query = choice->sql.toStdString();
    for (const QString& parameter : choice->parameters) {
        // The name is trimmed but the value is kept as typed: id = 5 gives the name id and the
        // value " 5".
        const qsizetype equals = parameter.indexOf('=');
        m_connection.Parameters.emplace_back(parameter.left(equals).trimmed().toStdString(),
                                             parameter.mid(equals + 1).toStdString());
    }
    useData(std::move(rows));
    return true;
}

void StudioWindow::useData(DataRows rows) {
    // The previous rows are replaced, even by an empty set.
    m_data = std::move(rows);
    m_dataPanel->showRows(m_data);
    // New rows are worth a look: the Data dock comes forward (shown again if it was closed).
    if (!m_data.empty())
        if (auto* dock = findChild<QDockWidget*>("dock-data")) {
            dock->show();
            dock->raise();
        }
    if (isPreview()) preparePreviewControl(); // the preview shows the new rows
    sync();
}

void StudioWindow::clearData() {
    // Unlike resetConnection, clearing drops the named sets as well as the main source.
    m_connection = DataConnection{};
    m_sets.clear();
    showSets();
    useData(DataRows{});
}

void StudioWindow::resetConnection() {
    std::vector<DataConnection::Set> sets = std::move(m_connection.Sets);
    m_connection = DataConnection{};
    m_connection.Sets = std::move(sets);
}

void StudioWindow::showSets() {
    m_dataPanel->showSets(m_sets);
    if (isPreview()) preparePreviewControl();
}

bool StudioWindow::addDataSet(const QString& path, const QString& name) {
    QString setName = name;
    // With no name given, the author is asked, with the file's base name offered.
    if (setName.isEmpty()) {
        const auto asked =
            m_prompts->askText(this, tr("Add a named set"),
                               tr("The name a detail field's DETAILSET gives this set (letters, digits and _):"),
                               QFileInfo(path).completeBaseName());
        if (!asked) return false;
        setName = asked->trimmed();
    }
    // A name must start with a letter or _ and hold only letters, digits and _: sales_2 passes,
    // 2sales and sales-2 are refused.
    static const QRegularExpression plain("^[A-Za-z_][A-Za-z0-9_]*$");
    if (!plain.match(setName).hasMatch()) {
        showError(tr("Add a named set"), tr("“%1” is no name for a set: use letters, digits and _.").arg(setName));
        return false;
    }
    const QString separator = m_settings.value("Data/separator");
    NamedSet set;
    QString reason;
    if (!readRowsFile(path, separator.isEmpty() ? '\0' : separator.at(0).toLatin1(), set.rows, reason)) {
        showError(tr("Add a named set"), tr("The rows could not be read: %1.").arg(reason));
        return false;
    }
    set.kept.Name = setName.toStdString();
    set.kept.File = QFileInfo(path).absoluteFilePath().toStdString();
    set.kept.Separator = separator.isEmpty() ? '\0' : separator.at(0).toLatin1();
    // Names compare without case, so adding Orders while orders exists replaces that set in place.
    const auto same = [&](const NamedSet& s) {
        return QString::fromStdString(s.kept.Name).compare(setName, Qt::CaseInsensitive) == 0;
    };
    const auto at = std::find_if(m_sets.begin(), m_sets.end(), same);
    if (at != m_sets.end())
        *at = std::move(set);
    else
        m_sets.push_back(std::move(set));
    // The connection's sets are rebuilt from m_sets, so both keep the same order.
    m_connection.Sets.clear();
    for (const NamedSet& s : m_sets) m_connection.Sets.push_back(s.kept);
    m_settings.setLastFolder("data", QFileInfo(path).absolutePath());
    showSets();
    sync();
    return true;
}

void StudioWindow::reloadKeptSets(const std::vector<DataConnection::Set>& kept) {
    m_sets.clear();
    // The connection keeps every set the report named, so a save writes them all back, even those
    // that failed to load here.
    m_connection.Sets = kept;
    QStringList problems;
    for (const DataConnection::Set& k : kept) {
        NamedSet set;
        set.kept = k;
        const QString name = QString::fromStdString(k.Name);
        QString reason;
        if (!k.File.empty()) {
            const QString path = QString::fromStdString(k.File);
            if (!QFileInfo::exists(path))
                problems << tr("the set %1's file %2 is missing").arg(name, QDir::toNativeSeparators(path));
            else if (!readRowsFile(path, k.Separator, set.rows, reason))
                problems << tr("the set %1 could not be read: %2").arg(name, reason);
        } else if (!k.Query.empty()) {
            // A query from a file is the file's author's SQL: it runs only when the person agrees.
            if (!m_prompts->askYesNo(this, tr("Run the report's query"),
                                     tr("This report reads the set %1 from a database. Run its query now?").arg(name),
                                     QString::fromStdString(k.Url) + "\n\n" + QString::fromStdString(k.Query))) {
                problems << tr("the set %1's query was not run").arg(name);
            } else {
                const DataQuery query = k.ToQuery();
                const auto names = DataSource::QueryParameters(k.Query);
                // A set whose query names a parameter that its kept values do not supply, with or
                // without the colon, is read once for each master row; for example a query using
                // :ID with only TYPE given.
                const bool perMaster = std::any_of(names.begin(), names.end(), [&](const std::string& p) {
                    return std::none_of(query.Parameters.begin(), query.Parameters.end(),
                                        [&](const auto& given) { return given.first == p || given.first == ":" + p; });
                });
                if (perMaster) {
                    set.lines = DataSource::LinesQuery(query); // bound to each master row's columns
                } else {
                    QueryChoice choice{QString::fromStdString(k.Url), QString::fromStdString(k.Query), {}};
                    for (const auto& [p, value] : k.Parameters)
                        choice.parameters << QString::fromStdString(p) + '=' + QString::fromStdString(value);
                    if (!readQuery(choice, set.rows, reason))
                        problems << tr("the set %1's query gave no rows: %2").arg(name, reason);
                }
            }
        }
        // A set that failed still gets an entry, with no rows.
        m_sets.push_back(std::move(set));
    }
    showSets();
    if (!problems.isEmpty())
        statusBar()->showMessage(tr("The report opened without some of its sets: %1.").arg(problems.join("; ")));
}

bool StudioWindow::newReportFromData(const ListReportOptions& options) {
    if (!maybeSave()) return false;
    resetDocument();
    // buildListReport lays out the report from the current rows and sets and returns how many
    // columns it placed.
    const size_t columns = buildListReport(*m_control, m_data, options, m_sets);
    m_suggestedName = reportFileName(options.title);
    m_control->Refresh();
    m_follower.remember(*m_control);
    m_columnFollower.remember(*m_control);
    m_savedLayout.clear(); // a new document with content: unsaved
    // The rows it was built from count as saved; only the layout makes the document unsaved.
    m_savedConnection = m_connection;
    m_shownKeys = {"-"};
    m_outline->update(*m_control, true);
    sync();
    statusBar()->showMessage(tr("Laid out %1 columns. Preview (F5) shows them filled.").arg(columns), 8000);
    return true;
}

} // namespace quillstone::studio
