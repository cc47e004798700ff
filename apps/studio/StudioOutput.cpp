#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <quillstone.h>

#include "Document.h"
#include "OutlinePanel.h"
#include "PageFit.h"
#include "PropertyPanel.h"
#include "StudioWindow.h"

// The preview and what is made from it: pages to look at, PDF and spreadsheet files, print jobs,
// with the window kept busy while the page loop runs.

namespace quillstone::studio {

bool StudioWindow::isPreview() const { return m_stack->currentWidget() == m_previewControl; }

Quillstone& StudioWindow::shown() const { return isPreview() ? *m_previewControl : *m_control; }

// The preview shows a copy of the layout with the columns in their rows, so the design and its
// history never see the preview's row copies.
void StudioWindow::preparePreviewControl() {
    preparePreview(*m_control, *m_previewControl);
    m_previewControl->AddDataItems(m_data.table); // the rows, and "[SUM:KEY]" and the other column facts
    m_previewControl->ClearDataSets();
    for (const NamedSet& set : m_sets) {
        if (set.lines)
            m_previewControl->AddDataSet(set.kept.Name, set.lines);
        else if (set.loaded())
            m_previewControl->AddDataSet(set.kept.Name, set.rows.table);
    }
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
        m_previewFit->refit();                          // its own zoom: fitted to its view unless the author zoomed it
        m_previewControl->ReportPreview1()->setFocus(); // the reading keys scroll the page shown
    } else {
        m_stack->setCurrentWidget(m_control);
        releasePreviewControl(); // its rows and copies wait for the next preview
        m_control->Refresh();
        m_designFit->refit();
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

bool StudioWindow::runOutput(const OutputJob& job) {
    // From the preview's copy; without a preview on screen, from a copy made for the job.
    const bool previewing = isPreview();
    setBusy(true, job.busy, true);
    if (!previewing) preparePreviewControl();
    QString done, failure;
    const bool ok = job.run(done, failure);
    const bool cancelled = m_cancelRequested;
    if (!previewing) releasePreviewControl();
    setBusy(false, QString());
    if (cancelled) {
        statusBar()->showMessage(job.cancelled, 5000);
        return false;
    }
    if (!ok) {
        showError(job.errorTitle, failure);
        return false;
    }
    statusBar()->showMessage(done, 5000);
    return true;
}

bool StudioWindow::exportPdf(const QString& path) {
    return runOutput({tr("Writing the PDF"), tr("The PDF was not written: cancelled."), tr("Export PDF"),
                      [&](QString& done, QString& failure) {
                          if (!m_previewControl->ExportPdf(QFileInfo(path).absoluteFilePath().toStdString())) {
                              failure = tr("“%1” could not be written: the folder is missing or cannot be written "
                                           "to, or the disk is full.")
                                            .arg(QDir::toNativeSeparators(path));
                              return false;
                          }
                          done = tr("Wrote %1").arg(QDir::toNativeSeparators(path));
                          return true;
                      }});
}

// The data field's rows, as the preview's copy of the report has them: XLSX, or CSV by the name.
bool StudioWindow::exportTable(const QString& path) {
    return runOutput({tr("Writing the rows"), tr("The rows were not written: cancelled."), tr("Export spreadsheet"),
                      [&](QString& done, QString& failure) {
                          const std::string target = QFileInfo(path).absoluteFilePath().toStdString();
                          std::string error;
                          const bool csv = QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0;
                          // The separator chosen for reading (Data ▸ CSV Separator), else a comma.
                          const QString chosen = m_settings.value("Data/separator");
                          const char separator = chosen == ";" ? ';' : chosen == "\t" ? '\t' : ',';
                          if (!(csv ? m_previewControl->ExportCsv(target, separator, &error)
                                    : m_previewControl->ExportXlsx(target, &error))) {
                              failure = tr("“%1” could not be written: %2.")
                                            .arg(QDir::toNativeSeparators(path), QString::fromStdString(error));
                              return false;
                          }
                          done = tr("Wrote %1").arg(QDir::toNativeSeparators(path));
                          return true;
                      }});
}

bool StudioWindow::print(const QString& printer, const PrintOptions& options) {
    return runOutput(
        {tr("Printing"), tr("Printing cancelled."), tr("Print"), [&](QString& done, QString& failure) {
             m_previewControl->SetReportFile(m_file.isEmpty() ? tr("Untitled report").toStdString()
                                                              : QFileInfo(m_file).fileName().toStdString());
             const bool ok = m_previewControl->PrintContent(printer.toStdString(), options);
             const auto error = m_previewControl->getLastError();
             const int reportPages = m_previewControl->MaxPages();
             if (!ok && error && error->Number() == qerr_InvalidCall) {
                 failure = tr("Nothing was printed: the chosen pages are not in the report (pages 1 to %1).")
                               .arg(reportPages);
                 return false;
             }
             if (!ok) {
                 const QString document =
                     m_file.isEmpty() ? tr("the report") : tr("“%1”").arg(QFileInfo(m_file).fileName());
                 failure = tr("Printing %1 on “%2” failed (printer error %3): the printer could not be opened or "
                              "the print system refused the job.")
                               .arg(document, printer)
                               .arg(error ? error->Number() : 482);
                 return false;
             }
             const auto printed = options.PrintedPages(reportPages);
             const auto pages = std::count_if(printed.begin(), printed.end(), [](int32_t p) { return p >= 0; });
             done = tr("Sent %1 pages to %2").arg(pages).arg(printer);
             return true;
         }});
}

// The page viewer scrolls with the wheel and leaves Ctrl + wheel to the window: a zoom level per
// notch, as in design.
namespace {
// Keys a text box needs itself even with Ctrl: undoing and redoing its typing, the clipboard,
// selecting all of it, and moving and deleting by words. Its other Ctrl and Alt keys (the line's
// start and end on some desktops, say) give way to the window's shortcuts.
bool textBoxNeeds(QKeyEvent* key) {
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return true;
    for (const auto standard :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
          QKeySequence::SelectAll, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
          QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord, QKeySequence::DeleteStartOfWord,
          QKeySequence::DeleteEndOfWord})
        if (key->matches(standard)) return true;
    return false;
}

bool isTextBox(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
           qobject_cast<const QTextEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o) ||
           qobject_cast<const QComboBox*>(o);
}
} // namespace

// The window's shortcuts work wherever the focus is: a text box of the window (the preview's page
// number, a property being typed) keeps only the keys it needs itself.
bool StudioWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !isTextBox(watched))
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    const QWidget* window = widget ? widget->window() : nullptr;
    const bool ours = window == this || (window && window->parentWidget() == this); // or a floating dock
    if (!ours || textBoxNeeds(key)) return QMainWindow::eventFilter(watched, event);
    const QKeySequence pressed(key->keyCombination());
    for (const auto& [name, a] : m_actions)
        if (a->isEnabled() && a->shortcuts().contains(pressed)) return true; // not taken: the shortcut runs
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quillstone::studio
