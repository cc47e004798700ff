#pragma once
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GroupBands.h"
#include "ReportFromData.h"
#include "quillstone.h"

class QPrinter;
class QWidget;

namespace quillstone::studio {

// A database query as the person writes it: where the database is, the SQL with ":name"
// placeholders, and the parameters' values ("name=value" per entry).
struct QueryChoice {
    QString url;
    QString sql;
    QStringList parameters;
};

// A printer and what goes to it: the pages, the copies and the sides.
struct PrintChoice {
    QString printer;
    PrintOptions options;
};

// What the print dialog left in the printer: the page range (the current page when that was
// chosen; pages count from 1), the copies, collation, the sides, the odd or even pages and the
// page order.
struct PrinterChoices {
    int range = 0; // QPrinter::PrintRange
    int fromPage = 0, toPage = 0, copies = 1;
    bool collate = true;
    int duplex = 0;  // QPrinter::DuplexMode
    QString pageSet; // "odd", "even", or empty for all pages, numbered as the report's pages
    bool reverse = false;
};
PrinterChoices printerChoicesOf(const QPrinter& printer);
PrintOptions printOptionsOf(const PrinterChoices& printer, int currentPage);

// Everything the studio asks the person at the screen goes through here, so that tests can
// answer in place of the dialogs.
class Prompts {
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~Prompts() = default;
    // The document has unsaved changes: save, discard or cancel what was asked for.
    virtual Unsaved askToSave(QWidget* parent, const QString& document) = 0;
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
    // Empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                 const QString& filter) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
    // One of the installed printers and what to print on it, for a report of pages pages (0 when
    // not counted yet) showing currentPage (0 outside the preview); none when cancelled.
    virtual std::optional<PrintChoice> choosePrinter(QWidget* parent, const std::vector<std::string>& printers,
                                                     int pages, int currentPage) = 0;
    virtual std::optional<ListReportOptions> chooseListReport(QWidget* parent, const ListReportOptions& initial) = 0;
    virtual std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                           const QString& value) = 0;
    // A query, run by run (which gives the reason it failed, empty when it gave rows) each time
    // the person asks; a failing query leaves the dialog open with the reason shown in it. The
    // query that ran, or none when the person gave up.
    using QueryRun = std::function<QString(const QueryChoice&)>;
    virtual std::optional<QueryChoice> askQuery(QWidget* parent, const QueryChoice& initial, const QueryRun& run) = 0;
    // A question with a yes and a no; the details (one item a line) are shown below it.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& question, const QString& details) = 0;
    // The column to group the rows by (one of columns) and the group's level; none when cancelled.
    virtual std::optional<GroupChoice> chooseGroup(QWidget* parent, const QStringList& columns,
                                                   const GroupChoice& initial) = 0;
};

// The dialogs a person sees.
class DialogPrompts : public Prompts {
    Q_DECLARE_TR_FUNCTIONS(quillstone::studio::DialogPrompts)

public:
    Unsaved askToSave(QWidget* parent, const QString& document) override;
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filter) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
    std::optional<PrintChoice> choosePrinter(QWidget* parent, const std::vector<std::string>& printers, int pages,
                                             int currentPage) override;
    std::optional<ListReportOptions> chooseListReport(QWidget* parent, const ListReportOptions& initial) override;
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& value) override;
    std::optional<QueryChoice> askQuery(QWidget* parent, const QueryChoice& initial, const QueryRun& run) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& question, const QString& details) override;
    std::optional<GroupChoice> chooseGroup(QWidget* parent, const QStringList& columns,
                                           const GroupChoice& initial) override;
};

} // namespace quillstone::studio
