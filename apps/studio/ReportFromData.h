#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

struct DataRows;
struct NamedSet;

struct ListReportOptions {
    QString title = QStringLiteral("Report");
    int paper = 0; // PAPERNAME: 0 A4, 1 A5, 2 Executive, 3 Legal, 4 Letter
    bool landscape = false;
    // Up to two columns to group the rows by, the outermost first; none for a plain list.
    QStringList groupBy;
    // The columns the dialog offers (to show and to group by), which of them hold numbers, and a
    // value of each.
    QStringList groupable;
    QStringList numeric;
    QStringList examples;
    // The columns shown, in this order; empty: every column of the rows.
    QStringList columns;
    // The columns totalled in the summary and in the group footers; none: those proposeTotal
    // picks. Only columns of numbers get a total.
    std::optional<QStringList> totals;
    // The columns written as money, with two decimals and thousands separated; none: those
    // proposeMoney picks.
    std::optional<QStringList> money;
    // A master–detail report: under each row its lines from the named set detailSet, those whose
    // column detailKey holds the row's value of it (both sorted by it); empty for a list. The set
    // and key offered are those of the first named set that shares a column with the rows.
    QString detailSet, detailKey;
    QString offeredSet, offeredKey;
};

// Whether a column's total means something: a column of numbers whose name says amount or
// quantity ("AMOUNT", "QTY", "Total", "net_sales"), or, when the name says neither, whose values
// are written as money (two decimals). Never a price per unit, a rate, a percentage or a code
// ("UNITPRICE", "VAT_RATE", "DISCOUNT_PCT", "ORDER_NO", "YEAR").
bool proposeTotal(const DataRows& data, const std::string& column);
// Whether a column of numbers holds money: its values are written with two decimals, or its name
// says money and its values are not whole numbers alone.
bool proposeMoney(const DataRows& data, const std::string& column);
// What the dialog starts from: the title of the rows' file, every column, the proposed totals and
// money columns, the columns to group by.
// With named sets beside the rows, a master–detail report is offered (and proposed) when one of them
// shares a column with the rows.
ListReportOptions proposeListReport(const DataRows& data, const std::vector<NamedSet>& sets = {});
// The file name a report of this title is first saved under: the title without the characters
// that file names cannot hold, and ".qsr"; "Report.qsr" for a title that leaves nothing.
QString reportFileName(const QString& title);

// The width of a text as a report draws it in 10 pt Arial (bold or not), in layout units.
double textWidth(const QString& text, bool bold);
// The width a column showing the data key needs: its name in bold and its widest value (in the
// first rows) as shown, written as money when asked, with a little air; never below 36 units.
int columnContentWidth(const DataRows& data, const std::string& column, bool money = false);

// Lays out a complete list report for the data on an empty control in the design state: a title,
// a header row of the column names, a data field with one column per chosen data key sized to its
// content (numbers right-aligned, money with two decimals and thousands separated) and a clear gap
// between neighbours, a summary with the chosen totals ("[SUM:KEY]"), group headers and footers
// with subtotals of the same columns, and a footer "Page [PAGE] / [MAXPAGES]". Columns are placed
// in the data field's first row, as the studio shows them while designing. Every element prints.
// The title is also the document's ("DOCTITLE"). With a detail set (one of sets), each row holds a
// detail field with the set's other columns under it, a header of their names that repeats where
// the lines continue on the next page and a footer with the subtotals of its amounts; the summary
// totals the lines too ("[SUM:SET.KEY]"). The number of columns laid out.
size_t buildListReport(Quillstone& q, const DataRows& data, const ListReportOptions& options,
                       const std::vector<NamedSet>& sets = {});

} // namespace quillstone::studio
