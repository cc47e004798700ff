#include "Prompts.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillstone::studio {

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
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

std::optional<QColor> DialogPrompts::chooseColor(QWidget* parent, const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent, tr("Choose a colour"));
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> DialogPrompts::chooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent, tr("Choose a font"));
    if (!ok) return std::nullopt;
    return f;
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
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("New report from data"));
    auto* form = new QFormLayout(&dialog);
    auto* title = new QLineEdit(initial.title, &dialog);
    auto* paper = new QComboBox(&dialog);
    paper->addItems({"A4", "A5", "Executive", "Legal", "Letter"});
    paper->setCurrentIndex(initial.paper);
    auto* landscape = new QCheckBox(tr("Landscape"), &dialog);
    landscape->setChecked(initial.landscape);
    form->addRow(tr("Title:"), title);
    form->addRow(tr("Paper:"), paper);
    form->addRow(QString(), landscape);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Create"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ListReportOptions o;
    o.title = title->text();
    o.paper = paper->currentIndex();
    o.landscape = landscape->isChecked();
    return o;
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
