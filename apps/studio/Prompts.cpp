/*
 * Implements the studio's prompts as modal dialogs and converts printer dialog settings into the
 * report's print options. Each DialogPrompts method returns std::nullopt, an empty string or a no
 * answer when the person cancels. Printing goes through printerChoicesOf, which reads the QPrinter
 * after its dialog, then printOptionsOf, which turns those values and the current page into
 * PrintOptions. The query dialog runs the caller's QueryRun on each Run press and closes only when
 * it returns no error text.
 */
#include "Prompts.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "ReportFromDataDialog.h"

namespace quillstone::studio {

std::optional<GroupChoice> DialogPrompts::chooseGroup(QWidget* parent, const QStringList& columns,
                                                      const GroupChoice& initial) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("quillstone::studio::DialogPrompts", "Group the rows"));
    auto* form = new QFormLayout(&dialog);
    auto* column = new QComboBox(&dialog);
    column->addItems(columns);
    // findText gives -1 for a column not in the list, which max turns into the first column.
    column->setCurrentIndex(std::max(0, column->findText(initial.column)));
    auto* level = new QComboBox(&dialog);
    level->addItem(QCoreApplication::translate("quillstone::studio::DialogPrompts", "1: the outermost group"), 1);
    level->addItem(QCoreApplication::translate("quillstone::studio::DialogPrompts", "2: inside a group of level 1"), 2);
    // Any level other than 2 starts on level 1; the returned level is the chosen item's data, 1 or
    // 2.
    level->setCurrentIndex(initial.level == 2 ? 1 : 0);
    form->addRow(QCoreApplication::translate("quillstone::studio::DialogPrompts", "Group by:"), column);
    form->addRow(QCoreApplication::translate("quillstone::studio::DialogPrompts", "Level:"), level);
    auto* note = new QLabel(
        QCoreApplication::translate("quillstone::studio::DialogPrompts",
                                    "A new group starts where the column's value changes from one row to the next: "
                                    "sort the rows by it at their source."),
        &dialog);
    note->setWordWrap(true);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("quillstone::studio::DialogPrompts", "Group"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // With no columns the current text is empty, so nothing is returned even after Group.
    if (dialog.exec() != QDialog::Accepted || column->currentText().isEmpty()) return std::nullopt;
    return GroupChoice{column->currentText(), level->currentData().toInt()};
}

bool DialogPrompts::askYesNo(QWidget* parent, const QString& title, const QString& question, const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(details);
    // Yes is the default button, so Enter answers yes.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Prompts::Unsaved DialogPrompts::askToSave(QWidget* parent, const QString& document) {
    QMessageBox box(QMessageBox::Warning, tr("Unsaved changes"), tr("Save the changes to “%1”?").arg(document),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(tr("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
    // Escape or closing the box gives neither Save nor Discard and so counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return Unsaved::Save;
    case QMessageBox::Discard:
        return Unsaved::Discard;
    default:
        return Unsaved::Cancel;
    }
}

void DialogPrompts::showError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

QString DialogPrompts::openFileName(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& filter) {
    // Empty when the person cancels.
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                    const QString& filter) {
    // A name typed without an extension takes the chosen kind's, and the dialog asks before it
    // replaces a file of that name.
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggested);
    // Takes the first "*.ext" pattern of a filter, so "PDF files (*.pdf)" gives "pdf". A filter
    // without one gives an empty suffix, and no extension is added.
    const auto suffixOf = [](const QString& nameFilter) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(nameFilter);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    // The default suffix follows the filter whenever the person picks another.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& nameFilter) { dialog.setDefaultSuffix(suffixOf(nameFilter)); });
    // Empty on cancel; only the first selected file is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

std::optional<QColor> DialogPrompts::chooseColor(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent, tr("Choose a colour"));
    // Cancelling gives an invalid colour, returned as none.
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> DialogPrompts::chooseFont(QWidget* parent, const QFont& initial) {
    // The dialog lists installed faces only: a face the machine lacks opens as the face that draws
    // it, in the element's size and style, and the title says so. What the person leaves as the
    // dialog showed it keeps the element's own value.
    QFont start = initial;
    // QFontInfo reports the family actually used to draw the font, which differs from the
    // requested one when that face is not installed.
    const bool installed = QFontDatabase::hasFamily(initial.family());
    const QString drawnWith = QFontInfo(initial).family();
    if (!installed) start.setFamily(drawnWith);
    QFontDialog dialog(start, parent);
    dialog.setWindowTitle(
        installed ? tr("Choose a font")
                  : tr("Choose a font: %1 (not installed; drawn with %2)").arg(initial.family(), drawnWith));
    // Read before exec, this is the font the dialog showed at first: the baseline for what the
    // person left alone.
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QFont chosen = dialog.selectedFont();
    // An element may ask for a missing face that is drawn with another. If the person changes only
    // the size, the family reverts to the missing face and the new size is kept. Every attribute
    // equal to its starting value is restored from initial the same way.
    if (chosen.family() == shown.family()) chosen.setFamily(initial.family());
    if (chosen.pointSizeF() == shown.pointSizeF()) chosen.setPointSizeF(initial.pointSizeF());
    if (chosen.bold() == shown.bold()) chosen.setBold(initial.bold());
    if (chosen.italic() == shown.italic()) chosen.setItalic(initial.italic());
    if (chosen.underline() == shown.underline()) chosen.setUnderline(initial.underline());
    return chosen;
}

PrinterChoices printerChoicesOf(const QPrinter& printer) {
    PrinterChoices c;
    // Copies the dialog's results into plain values that printOptionsOf can convert without a
    // QPrinter.
    c.range = printer.printRange();
    c.fromPage = printer.fromPage();
    c.toPage = printer.toPage();
    c.copies = printer.copyCount();
    c.collate = printer.collateCopies();
    c.duplex = printer.duplex();
    c.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    // Qt's print dialog leaves its Page Set as a CUPS option ("page-set", "odd") in the print
    // engine's option list, counted from the first page of the range. The report's own page
    // numbers are what the author chose, so a range that starts on an even page swaps it back.
    constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    const QStringList cups = printer.printEngine()->property(kCupsOptions).toStringList();
    const qsizetype at = cups.indexOf(QStringLiteral("page-set"));
    // The list alternates names and values, so the name must sit at an even index with a value
    // after it.
    if (at >= 0 && at % 2 == 0 && at + 1 < cups.size()) {
        c.pageSet = cups.at(at + 1);
        // A range from page 2 to 7 with "odd" prints the range's first, third and fifth pages,
        // which are report pages 2, 4 and 6. It is therefore stored as "even".
        const bool swapped = printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0;
        if (swapped && c.pageSet == QLatin1String("odd"))
            c.pageSet = QStringLiteral("even");
        else if (swapped && c.pageSet == QLatin1String("even"))
            c.pageSet = QStringLiteral("odd");
    }
    // pageSet stays empty when the dialog set none, which printOptionsOf reads as all pages.
    return c;
}

PrintOptions printOptionsOf(const PrinterChoices& printer, int currentPage) {
    PrintOptions options;
    // A range from 5 to 3 prints page 5 only, since ToPage is raised to FromPage. A range with
    // fromPage 0, or a current-page choice with no page known, leaves both pages as PrintOptions
    // starts them.
    if (printer.range == QPrinter::PageRange && printer.fromPage > 0) {
        options.FromPage = printer.fromPage;
        options.ToPage = std::max(options.FromPage, printer.toPage);
    } else if (printer.range == QPrinter::CurrentPage && currentPage > 0) {
        options.FromPage = options.ToPage = currentPage;
    }
    // Copies outside 1 to kMaxCopies are pulled to the nearest end.
    options.Copies = std::clamp(printer.copies, 1, PrintOptions::kMaxCopies);
    options.Collate = printer.collate;
    options.Reverse = printer.reverse;
    // Any value other than "odd" or "even" prints all pages.
    options.PageSet = printer.pageSet == QLatin1String("odd")    ? qps_Odd
                      : printer.pageSet == QLatin1String("even") ? qps_Even
                                                                 : qps_All;
    switch (printer.duplex) {
    case QPrinter::DuplexLongSide:
        options.Duplex = qpd_LongSide;
        break;
    case QPrinter::DuplexShortSide:
        options.Duplex = qpd_ShortSide;
        break;
    case QPrinter::DuplexAuto: // what the printer does: the usual long edge where it prints two sides
        options.Duplex = qpd_LongSide;
        break;
    default:
        options.Duplex = qpd_None;
        break;
    }
    return options;
}

std::optional<PrintChoice> DialogPrompts::choosePrinter(QWidget* parent, const std::vector<std::string>& printers,
                                                        int pages, int currentPage) {
    if (printers.empty()) {
        showError(parent, tr("Print"), tr("No printer is installed on this computer."));
        return std::nullopt;
    }
    // The dialog starts on the system's default printer, else the first one.
    QString start = QPrinterInfo::defaultPrinterName();
    // When the default printer is absent from the list, or there is none, the first listed printer
    // is used.
    if (std::find(printers.begin(), printers.end(), start.toStdString()) == printers.end())
        start = QString::fromStdString(printers.front());
    // The dialog opens on that printer's settings at high resolution.
    QPrinter printer(QPrinterInfo::printerInfo(start), QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print"));
    // Printing goes to a queue: PDF files are written by Export PDF.
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies;
    // The current-page choice is offered only when the caller knows the current page.
    if (currentPage > 0) options |= QAbstractPrintDialog::PrintCurrentPage;
    dialog.setOptions(options);
    // Before the report is laid out the page count is not known: a range past the end stops at
    // the last page.
    dialog.setMinMax(1, pages > 0 ? pages : PrintOptions::kMaxCopies);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The report prints one run of pages: a list such as "1, 3-4" would print what lies between.
    if (printer.printRange() == QPrinter::PageRange && printer.pageRanges().toRangeList().size() > 1) {
        showError(parent, tr("Print"), tr("Print one run of pages at a time (such as 2-4), not a list."));
        return std::nullopt;
    }
    PrintChoice choice;
    choice.printer = printer.printerName();
    // The printer name and options come from the same QPrinter the dialog edited.
    choice.options = printOptionsOf(printerChoicesOf(printer), currentPage);
    return choice;
}

std::optional<ListReportOptions> DialogPrompts::chooseListReport(QWidget* parent, const ListReportOptions& initial) {
    ReportFromDataDialog dialog(initial, parent);
    // The options are read only when the dialog was accepted.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.options();
}

std::optional<QString> DialogPrompts::askText(QWidget* parent, const QString& title, const QString& label,
                                              const QString& value) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, &ok);
    // An accepted empty text is returned as an empty string, not as none.
    if (!ok) return std::nullopt;
    return text;
}

} // namespace quillstone::studio

namespace quillstone::studio {

namespace {
// The query dialog runs the query itself when Run is pressed and closes only when it gave rows.
class QueryDialog : public QDialog {
public:
    // The run callback is copied; when it is empty, every Run closes the dialog.
    QueryDialog(QWidget* parent, const Prompts::QueryRun& run) : QDialog(parent), m_run(run) {}
    // askQuery sets this to read the fields at the moment Run is pressed.
    std::function<QueryChoice()> choice;
    // Must be set before accept runs, since accept writes to it directly.
    QLabel* problem = nullptr;
    // The choice that last ran without error, read after exec.
    QueryChoice ran;

    void accept() override {
        const QueryChoice c = choice();
        // An empty error string means the run succeeded; any other text is shown under the form.
        const QString error = m_run ? m_run(c) : QString();
        problem->setText(error);
        // A successful run also hides an error left from an earlier attempt.
        problem->setVisible(!error.isEmpty());
        if (!error.isEmpty()) return; // stays open: the person can put it right
        ran = c;
        QDialog::accept();
    }

private:
    Prompts::QueryRun m_run;
};
} // namespace

std::optional<QueryChoice> DialogPrompts::askQuery(QWidget* parent, const QueryChoice& initial, const QueryRun& run) {
    QueryDialog dialog(parent, run);
    dialog.setObjectName("query-dialog");
    dialog.setWindowTitle(tr("Query a database"));
    dialog.resize(560, 420);
    auto* form = new QFormLayout(&dialog);
    auto* url = new QLineEdit(initial.url, &dialog);
    url->setObjectName("query-url");
    url->setPlaceholderText(tr("sqlite:/path/to/orders.db   or   postgresql://user@host:5432/database"));
    auto* sql = new QPlainTextEdit(initial.sql, &dialog);
    sql->setObjectName("query-sql");
    sql->setPlaceholderText(QStringLiteral("SELECT item, description, qty FROM orders WHERE year = :year"));
    auto* parameters = new QPlainTextEdit(initial.parameters.join('\n'), &dialog);
    parameters->setObjectName("query-parameters");
    parameters->setPlaceholderText(QStringLiteral("year=2026"));
    parameters->setMaximumHeight(80);
    auto* note = new QLabel(tr("Values are bound to the :name placeholders, one name=value a line. A "
                               "server's password comes from PGPASSWORD or a password file; it is "
                               "never asked for or kept here."),
                            &dialog);
    note->setWordWrap(true);
    dialog.problem = new QLabel(&dialog);
    dialog.problem->setObjectName("query-error");
    dialog.problem->setWordWrap(true);
    dialog.problem->setTextFormat(Qt::PlainText); // the database's message, shown as it is
    dialog.problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dialog.problem->setStyleSheet(QStringLiteral("color: #b00020"));
    dialog.problem->hide();
    form->addRow(tr("Database:"), url);
    form->addRow(tr("Query:"), sql);
    form->addRow(tr("Parameters:"), parameters);
    form->addRow(note);
    form->addRow(dialog.problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Run"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    // Captures the dialog's own widgets, which exist for every call made during exec.
    dialog.choice = [url, sql, parameters] {
        QueryChoice choice;
        choice.url = url->text().trimmed();
        choice.sql = sql->toPlainText().trimmed();
        // Empty lines are split off and whitespace-only lines dropped; each kept line is trimmed
        // and becomes one parameter entry.
        for (const QString& line : parameters->toPlainText().split('\n', Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty()) choice.parameters << line.trimmed();
        return choice;
    };
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // ran holds exactly the choice whose run succeeded.
    return dialog.ran;
}

} // namespace quillstone::studio
