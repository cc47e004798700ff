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
    column->setCurrentIndex(std::max(0, column->findText(initial.column)));
    auto* level = new QComboBox(&dialog);
    level->addItem(QCoreApplication::translate("quillstone::studio::DialogPrompts", "1: the outermost group"), 1);
    level->addItem(QCoreApplication::translate("quillstone::studio::DialogPrompts", "2: inside a group of level 1"), 2);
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
    if (dialog.exec() != QDialog::Accepted || column->currentText().isEmpty()) return std::nullopt;
    return GroupChoice{column->currentText(), level->currentData().toInt()};
}

bool DialogPrompts::askYesNo(QWidget* parent, const QString& title, const QString& question, const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box.setInformativeText(details);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

Prompts::Unsaved DialogPrompts::askToSave(QWidget* parent, const QString& document) {
    QMessageBox box(QMessageBox::Warning, tr("Unsaved changes"), tr("Save the changes to “%1”?").arg(document),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(tr("Your changes are lost if you do not save them."));
    box.setDefaultButton(QMessageBox::Save);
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
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                    const QString& filter) {
    // A name typed without an extension takes the chosen kind's, and the dialog asks before it
    // replaces a file of that name.
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(suggested);
    const auto suffixOf = [](const QString& nameFilter) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(nameFilter);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& nameFilter) { dialog.setDefaultSuffix(suffixOf(nameFilter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

std::optional<QColor> DialogPrompts::chooseColor(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent, tr("Choose a colour"));
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> DialogPrompts::chooseFont(QWidget* parent, const QFont& initial) {
    // The dialog lists installed faces only: a face the machine lacks opens as the face that draws
    // it, in the element's size and style, and the title says so. What the person leaves as the
    // dialog showed it keeps the element's own value.
    QFont start = initial;
    const bool installed = QFontDatabase::hasFamily(initial.family());
    const QString drawnWith = QFontInfo(initial).family();
    if (!installed) start.setFamily(drawnWith);
    QFontDialog dialog(start, parent);
    dialog.setWindowTitle(
        installed ? tr("Choose a font")
                  : tr("Choose a font: %1 (not installed; drawn with %2)").arg(initial.family(), drawnWith));
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QFont chosen = dialog.selectedFont();
    if (chosen.family() == shown.family()) chosen.setFamily(initial.family());
    if (chosen.pointSizeF() == shown.pointSizeF()) chosen.setPointSizeF(initial.pointSizeF());
    if (chosen.bold() == shown.bold()) chosen.setBold(initial.bold());
    if (chosen.italic() == shown.italic()) chosen.setItalic(initial.italic());
    if (chosen.underline() == shown.underline()) chosen.setUnderline(initial.underline());
    return chosen;
}

QString DialogPrompts::choosePrinter(QWidget* parent, const std::vector<std::string>& printers, int pages) {
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Print"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* list = new QComboBox(&dialog);
    const QString standard = QPrinterInfo::defaultPrinterName();
    for (const std::string& name : printers) list->addItem(QString::fromStdString(name));
    if (int i = list->findText(standard); i >= 0) list->setCurrentIndex(i);
    form->addRow(tr("Printer:"), list);
    form->addRow(tr("Pages:"), new QLabel(pages > 0 ? tr("all %1").arg(pages) : tr("all"), &dialog));
    layout->addLayout(form);
    if (printers.empty()) layout->addWidget(new QLabel(tr("No printer is installed on this computer."), &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Print"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!printers.empty());
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return {};
    return list->currentText();
}

std::optional<ListReportOptions> DialogPrompts::chooseListReport(QWidget* parent, const ListReportOptions& initial) {
    ReportFromDataDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.options();
}

std::optional<QString> DialogPrompts::askText(QWidget* parent, const QString& title, const QString& label,
                                              const QString& value) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, value, &ok);
    if (!ok) return std::nullopt;
    return text;
}

} // namespace quillstone::studio

namespace quillstone::studio {

std::optional<QueryChoice> DialogPrompts::askQuery(QWidget* parent, const QueryChoice& initial) {
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Query a database"));
    dialog.resize(560, 420);
    auto* form = new QFormLayout(&dialog);
    auto* url = new QLineEdit(initial.url, &dialog);
    url->setPlaceholderText(tr("sqlite:/path/to/orders.db   or   postgresql://user@host:5432/database"));
    auto* sql = new QPlainTextEdit(initial.sql, &dialog);
    sql->setPlaceholderText(QStringLiteral("SELECT item, description, qty FROM orders WHERE year = :year"));
    auto* parameters = new QPlainTextEdit(initial.parameters.join('\n'), &dialog);
    parameters->setPlaceholderText(QStringLiteral("year=2026"));
    parameters->setMaximumHeight(80);
    auto* note = new QLabel(tr("Values are bound to the :name placeholders, one name=value a line. A "
                               "server's password comes from PGPASSWORD or a password file; it is "
                               "never asked for or kept here."),
                            &dialog);
    note->setWordWrap(true);
    form->addRow(tr("Database:"), url);
    form->addRow(tr("Query:"), sql);
    form->addRow(tr("Parameters:"), parameters);
    form->addRow(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Run"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QueryChoice choice;
    choice.url = url->text().trimmed();
    choice.sql = sql->toPlainText().trimmed();
    for (const QString& line : parameters->toPlainText().split('\n', Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty()) choice.parameters << line.trimmed();
    return choice;
}

} // namespace quillstone::studio
