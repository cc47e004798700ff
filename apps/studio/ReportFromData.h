#pragma once
#include <QString>
#include <QStringList>

namespace quillstone {
class Quillstone;
}

namespace quillstone::studio {

struct DataRows;

struct ListReportOptions {
    QString title = QStringLiteral("Report");
    int paper = 0; // PAPERNAME: 0 A4, 1 A5, 2 Executive, 3 Legal, 4 Letter
    bool landscape = false;
    // Up to two columns to group the rows by, the outermost first; none for a plain list.
    QStringList groupBy;
    // The columns the dialog offers to group by.
    QStringList groupable;
};

// Lays out a complete list report for the data on an empty control in the design state: a title,
// a header row of the column names, a data field with one column per data key sized to its
// content (numbers right-aligned), a summary with the totals of the numeric columns ("[SUM:KEY]")
// and a footer "Page [PAGE] / [MAXPAGES]". Columns are placed in the data field's first row, as
// the studio shows them while designing. Every element prints.
void buildListReport(Quillstone& q, const DataRows& data, const ListReportOptions& options);

} // namespace quillstone::studio
