/*
 * Writes one document per run of equal values of a column of the studio's rows, and provides the
 * dialog and menu action that start this. exportPerValue checks the rows, the column and the
 * folder, opens manifest.jsonl, and names every value ahead in a first pass over the groups. In a
 * second pass, writeDocument draws each group into one hidden Quillstone and exports it. A
 * document's files are written as hidden part files, and each group's outcome goes to the manifest
 * as one record. The action asks through BurstExportDialog, then exports under a modal progress
 * dialog that can cancel between documents.
 */
#include "BurstExport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <chrono>
#include <quillstone.h>
#include <set>

#include "BurstManifest.h"
#include "BurstName.h"
#include "DataRows.h"
#include "Document.h"
#include "StudioWindow.h"

namespace quillstone::studio {

namespace {

using cli::BurstManifest;
using cli::BurstOutput;
using cli::BurstRecord;

// The studio's rows, held whole, as a source the rows are cut into groups from.
class HeldRows final : public RowSource {
public:
    // Keeps a reference, not a copy, so the vector passed in must outlive this source and every
    // RowGroups that reads from it.
    explicit HeldRows(const std::vector<std::shared_ptr<DataItemCollection>>& rows) : m_rows(rows) {}
    int64_t RowCount() override { return static_cast<int64_t>(m_rows.size()); }
    std::vector<std::shared_ptr<DataItemCollection>> Rows(int64_t first, int32_t count) override {
        // Clamps the slice to rows that exist, and a negative count reads as zero. With 10 rows,
        // Rows(8, 5) gives rows 8 and 9, while Rows(10, 5) and Rows(-1, 3) give none.
        const int64_t end = std::min<int64_t>(RowCount(), first + std::max(0, count));
        if (first < 0 || first >= end) return {};
        return {m_rows.begin() + first, m_rows.begin() + end};
    }

private:
    const std::vector<std::shared_ptr<DataItemCollection>>& m_rows;
};

// The runs of equal values of the column, counted ahead for the progress.
int countRuns(const DataRows& data, const std::string& column) {
    int runs = 0;
    QString last;
    for (size_t row = 0; row < data.rows().size(); ++row) {
        const QString value = data.cell(row, column);
        // A run starts at the first row and wherever the value differs from the row before, so the
        // values A, A, B, A count three runs rather than two distinct values.
        if (row == 0 || value != last) ++runs;
        last = value;
    }
    return runs;
}

// Puts a finished part in the target's place; a link planted at the target is never followed.
bool place(const QString& part, const QString& target, QString& why) {
    const QFileInfo info(target);
    // isSymLink looks at the target itself, so a link there is refused even when it points to a
    // regular file, and nothing is written through it.
    if (info.isSymLink() || info.isDir()) {
        why = QStringLiteral("cannot write %1: it is a symbolic link or a folder").arg(target);
        return false;
    }
    // The old file is removed first because QFile::rename does not overwrite. If the rename then
    // fails, the old file is already gone.
    if (info.exists() && !QFile::remove(target)) {
        why = QStringLiteral("cannot replace %1").arg(target);
        return false;
    }
    if (!QFile::rename(part, target)) {
        why = QStringLiteral("cannot write %1").arg(target);
        return false;
    }
    return true;
}

// The notes of the document being written: kept in its manifest line, and a missing picture fails it.
struct DocumentNotes {
    std::vector<LibraryNote> notes;
    const LibraryNote* first(NoteKind kind) const {
        auto it = std::find_if(notes.begin(), notes.end(), [kind](const LibraryNote& n) { return n.Kind == kind; });
        return it == notes.end() ? nullptr : &*it;
    }
};

// Writes one document's files, all of them or none.
void writeDocument(Quillstone& preview, const Quillstone& design, const RowGroup& group, const QString& name,
                   const BurstExportChoice& choice, const QDir& folder, BurstRecord& record) {
    DocumentNotes heard;
    MessageHandler handler; // the short messages go where they always went
    // Every library note heard while this document is drawn is gathered into heard. The handler is
    // replaced again before the files are placed.
    handler.note = [&heard](const LibraryNote& note) { heard.notes.push_back(note); };
    preview.SetMessageHandler(handler);
    // In this order: the layout from design, then this group's rows, then the preview state that
    // the exports below run in.
    preparePreview(design, preview);
    preview.SetRowSource(group.Rows);
    preview.SetState(rs_Preview);
    std::vector<std::pair<QString, QString>> parts; // the part written, and its target
    // Part names carry the count of parts so far, e.g. .0.part.pdf and then .1.part.xlsx, so the
    // two kinds of one document never share a part.
    const auto partFor = [&](const QString& suffix) {
        // Names of documents never start with a dot, so the part cannot be another one's file.
        return folder.filePath(QStringLiteral(".%1.part.%2").arg(parts.size()).arg(suffix));
    };
    QString why;
    if (choice.pdf) {
        const QString part = partFor("pdf");
        if (preview.ExportPdf(part.toStdString()))
            parts.emplace_back(part, folder.filePath(name + ".pdf"));
        else
            why = QStringLiteral("cannot write %1").arg(folder.filePath(name + ".pdf"));
    }
    // The workbook is tried only when the PDF did not already fail, and its failure line carries
    // the library's error text in brackets.
    if (why.isEmpty() && choice.xlsx) {
        const QString part = partFor("xlsx");
        std::string error;
        if (preview.ExportXlsx(part.toStdString(), &error))
            parts.emplace_back(part, folder.filePath(name + ".xlsx"));
        else
            why = QStringLiteral("cannot write %1 (%2)")
                      .arg(folder.filePath(name + ".xlsx"), QString::fromStdString(error));
    }
    // At least one page is recorded, even when the preview reports none.
    record.pages = std::max(1, preview.MaxPages());
    // The preview is returned to design and cleared, so the next group starts from a fresh copy of
    // the layout.
    preview.SetState(rs_Design);
    preview.Clear(true);
    // An error the group's rows reported while being read fails the document, unless an earlier
    // failure already gave the reason.
    if (why.isEmpty() && group.Rows && !group.Rows->Error().empty()) why = QString::fromStdString(group.Rows->Error());
    // A document without a picture it should show is not the document asked for.
    if (const LibraryNote* missing = heard.first(qnote_PictureMissing); why.isEmpty() && missing)
        why = QString::fromStdString(missing->Text);
    // The notes are kept in the record whether or not the document succeeds.
    for (const auto& note : heard.notes) record.addNote(note);
    preview.SetMessageHandler(MessageHandler());
    for (const auto& [part, target] : parts) {
        // A part is placed only while nothing has failed. Once a placement sets why, the remaining
        // parts are only removed. The remove also clears a part whose rename failed, and does
        // nothing for one already renamed.
        if (why.isEmpty() && place(part, target, why)) {
            BurstOutput out{target.toStdString(), 0, {}};
            // The hash and byte count are read back from the placed file.
            out.sha256 = cli::fileSha256(out.file, &out.bytes);
            record.outputs.push_back(std::move(out));
        }
        QFile::remove(part);
    }
    record.ok = why.isEmpty();
    record.error = why.toStdString();
    // On failure the record lists no outputs.
    if (!record.ok) record.outputs.clear();
}

} // namespace

BurstExportResult exportPerValue(const Quillstone& design, const DataRows& data, const BurstExportChoice& choice,
                                 const std::function<bool(int, int)>& progress) {
    BurstExportResult result;
    const std::string column = choice.column.toStdString();
    // Each check returns before anything is written: no rows, a column the rows lack, or a folder
    // that is blank or cannot be made.
    if (data.rows().empty()) {
        result.error = BurstExportDialog::tr("There are no rows to export.");
        return result;
    }
    if (std::find(data.columns.begin(), data.columns.end(), column) == data.columns.end()) {
        result.error = BurstExportDialog::tr("The rows have no column “%1”.").arg(choice.column);
        return result;
    }
    QDir folder(choice.folder);
    if (choice.folder.isEmpty() || !folder.mkpath(".")) {
        result.error =
            BurstExportDialog::tr("The folder “%1” cannot be made.").arg(QDir::toNativeSeparators(choice.folder));
        return result;
    }
    // Made absolute so the manifest path and every target path built from it are full paths.
    folder.makeAbsolute();
    result.manifest = folder.filePath("manifest.jsonl");
    BurstManifest manifest;
    std::string error;
    if (!manifest.open(result.manifest.toStdString(), false, error)) {
        result.error = QString::fromStdString(error);
        return result;
    }

    // Counted before any document so that progress can show a total; for the values A, A, B this
    // is 2.
    const int total = countRuns(data, column);
    Quillstone preview; // never shown: the documents are drawn into it one after another
    // The names depend on every value (two that a disk would take for one are both marked), as in
    // the program.
    cli::BurstNames names;
    {
        // This first pass only runs the groups to the end so that names has seen every value
        // before any name is asked for. The groups it yields are dropped.
        RowGroups all(std::make_shared<HeldRows>(data.rows()), column, [&](int64_t, const std::string& value) {
            names.add(value);
            return false;
        });
        for (RowGroup none; all.Next(none);) {
        }
    }
    // A value whose rows come back after other rows would give a second file of the same name:
    // that document fails instead of replacing the first, as in the program.
    cli::KeyDigestSet seen;
    std::set<int64_t> repeated;
    // A group whose value's digest was seen before is marked by its index. For the values A, A, B,
    // A the groups are A, B, A, and the third one goes into repeated.
    RowGroups groups(std::make_shared<HeldRows>(data.rows()), column, [&](int64_t index, const std::string& value) {
        if (!seen.insert(cli::keyDigest(value)).second) repeated.insert(index);
        return true;
    });
    int done = 0;
    for (RowGroup group; groups.Next(group);) {
        // Asked before each document with the count done so far. A false answer stops before this
        // group, marks the result cancelled, and writes no record for that group.
        if (progress && !progress(done, total)) {
            result.cancelled = true;
            break;
        }
        BurstRecord record;
        record.key = group.Value;
        record.index = group.Index;
        record.rows = group.Count;
        const auto start = std::chrono::steady_clock::now();
        // A repeated value gets this error and no files, so the document of its first run is never
        // replaced.
        if (repeated.count(group.Index))
            record.error = "the rows of this value come again after other rows (sort the rows by " + column + ")";
        else
            writeDocument(preview, design, group, QString::fromStdString(names.name(group.Value)), choice, folder,
                          record);
        // The time covers naming and writeDocument, including the exports and the placing of
        // files.
        record.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Chooses which counter to increase by the record's outcome.
        ++(record.ok ? result.written : result.failed);
        // A failed manifest write ends the export with an error, which the action shows instead of
        // the counts.
        if (!manifest.write(record)) {
            result.error = BurstExportDialog::tr("The manifest “%1” could not be written.")
                               .arg(QDir::toNativeSeparators(result.manifest));
            break;
        }
        ++done;
    }
    // An error the groups reported is kept only when no earlier error was set.
    if (result.error.isEmpty() && !groups.Error().empty()) result.error = QString::fromStdString(groups.Error());
    // After a normal end or a manifest error, one last call reports done against total. After a
    // cancel, progress is not called again.
    if (progress && !result.cancelled) progress(done, total);
    return result;
}

// The combo lists every column of the rows, and PDF starts checked. update is tied to both boxes
// and the folder text, so Export stays enabled only while there is a column, a non-blank folder
// and at least one kind.
BurstExportDialog::BurstExportDialog(const DataRows& data, const QString& folder, QWidget* parent)
    : QDialog(parent), m_column(new QComboBox(this)), m_folder(new QLineEdit(folder, this)),
      m_pdf(new QCheckBox(tr("&PDF"), this)), m_xlsx(new QCheckBox(tr("E&xcel workbook"), this)) {
    setObjectName("burst-export");
    setWindowTitle(tr("Export One File Per Value"));
    for (const auto& column : data.columns) m_column->addItem(QString::fromStdString(column));
    m_column->setObjectName("burst-column");
    m_folder->setObjectName("burst-folder");
    m_folder->setMinimumWidth(280);
    m_pdf->setChecked(true);
    auto* browse = new QPushButton(tr("&Browse…"), this);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Output folder"), m_folder->text());
        if (!chosen.isEmpty()) m_folder->setText(chosen);
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_pdf);
    kinds->addWidget(m_xlsx);
    kinds->addStretch();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Export"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(tr("One document for each run of equal values of a column of the rows, named by "
                               "the value; a manifest.jsonl beside them records each one."),
                            this));
    // The first row of the form is the description label added just above; it wraps through its
    // property.
    form->itemAt(0)->widget()->setProperty("wordWrap", true);
    form->addRow(tr("&Column:"), m_column);
    // A label of a row that holds a layout has no buddy of its own: the folder field is its buddy.
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    folderLabel->setBuddy(m_folder);
    form->addRow(folderLabel, folderRow);
    form->addRow(tr("Files:"), kinds);
    form->addRow(buttons);
    for (QObject* box : {static_cast<QObject*>(m_pdf), static_cast<QObject*>(m_xlsx)})
        connect(static_cast<QCheckBox*>(box), &QCheckBox::toggled, this, &BurstExportDialog::update);
    connect(m_folder, &QLineEdit::textChanged, this, &BurstExportDialog::update);
    // update dereferences m_okButton, so the button is stored before the first call, which gives
    // Export its starting state.
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    update();
}

BurstExportChoice BurstExportDialog::choice() const {
    // The folder is trimmed here, as update trims it when it decides whether Export is enabled.
    return {m_column->currentText(), m_folder->text().trimmed(), m_pdf->isChecked(), m_xlsx->isChecked()};
}

void BurstExportDialog::setChoice(const BurstExportChoice& choice) {
    m_column->setCurrentText(choice.column);
    m_folder->setText(choice.folder);
    m_pdf->setChecked(choice.pdf);
    m_xlsx->setChecked(choice.xlsx);
}

void BurstExportDialog::update() {
    m_okButton->setEnabled(m_column->count() > 0 && !m_folder->text().trimmed().isEmpty() &&
                           (m_pdf->isChecked() || m_xlsx->isChecked()));
}

void sayBurstExport(QAction& action) {
    action.setText(BurstExportDialog::tr("Export One &File Per…"));
    action.setStatusTip(BurstExportDialog::tr("Write one document for each value of a column of the rows"));
}

QAction* burstExportAction(StudioWindow& window) {
    auto* action = new QAction(&window);
    action->setObjectName("file-export-per-value");
    sayBurstExport(*action);
    // Captures the window by reference; the action is a child of the window, and the window is the
    // connection's context.
    QObject::connect(action, &QAction::triggered, &window, [&window] {
        if (window.data().rows().empty()) {
            window.statusBar()->showMessage(BurstExportDialog::tr("Load rows first: the documents are cut from them."),
                                            5000);
            return;
        }
        // The dialog opens at the last export folder, and the folder of an accepted choice is
        // stored back as that folder.
        BurstExportDialog dialog(window.data(), window.settings().lastFolder("export"), &window);
        if (dialog.exec() != QDialog::Accepted) return;
        const BurstExportChoice choice = dialog.choice();
        window.settings().setLastFolder("export", choice.folder);
        QProgressDialog progress(BurstExportDialog::tr("Writing the documents…"), BurstExportDialog::tr("Cancel"), 0, 1,
                                 &window);
        progress.setObjectName("burst-progress");
        progress.setWindowModality(Qt::WindowModal);
        // With a minimum duration of zero the dialog shows at once. Its range of 0 to 1 is
        // replaced on every progress call.
        progress.setMinimumDuration(0);
        const BurstExportResult result =
            exportPerValue(window.control(), window.data(), choice, [&progress](int done, int total) {
                // The maximum is at least 1, so the bar keeps a range even with no groups. The
                // label counts from 1: done 0 of 3 reads document 1 of 3.
                progress.setMaximum(std::max(1, total));
                progress.setValue(std::min(done, std::max(1, total)));
                progress.setLabelText(BurstExportDialog::tr("Writing document %1 of %2…").arg(done + 1).arg(total));
                return !progress.wasCanceled();
            });
        progress.reset();
        // An error shows a warning instead of the counts, even when some documents were written
        // before it.
        if (!result.error.isEmpty()) {
            QMessageBox::warning(&window, BurstExportDialog::tr("Export One File Per Value"), result.error);
            return;
        }
        QString text = BurstExportDialog::tr("Documents written to %1: %2")
                           .arg(QDir::toNativeSeparators(choice.folder))
                           .arg(result.written);
        // The failed and cancelled parts are added only when they apply, e.g. "Documents written
        // to D: 4; failed: 1 (see manifest.jsonl)".
        if (result.failed) text += BurstExportDialog::tr("; failed: %1 (see manifest.jsonl)").arg(result.failed);
        if (result.cancelled) text += BurstExportDialog::tr("; cancelled");
        window.statusBar()->showMessage(text, 10000);
    });
    return action;
}

} // namespace quillstone::studio
