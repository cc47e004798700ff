#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExample = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/");
// Debian's python3-openpyxl belongs to the system's Python, whatever else is first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

using Ran = quillstone::test::ProgramRun;

Ran run(const QString& program, const QStringList& args) { return quillstone::test::runProgramWhole(program, args); }

// The first sheet's rows as lists of values, read by openpyxl.
QJsonArray sheetRows(const QString& xlsx) {
    const Ran r = run(kPython, {"-c",
                                "import json, sys, openpyxl\n"
                                "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                "print(json.dumps([[c.value for c in r] for r in ws.iter_rows()]))\n",
                                xlsx});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out.toUtf8()).array();
}

} // namespace

// The sample's 95 rows as a spreadsheet and as CSV, from CSV rows read and written with a
// semicolon: headed by the members' headings, amounts as numbers, item numbers as text.
TEST(TableFlags, SpreadsheetAndCsvOfTheSample) {
    QTemporaryDir dir;
    // The sample's rows, as a semicolon-separated file.
    QFile source(kExample + "rows.csv");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QFile semicolons(dir.filePath("rows.csv"));
    ASSERT_TRUE(semicolons.open(QIODevice::WriteOnly));
    semicolons.write(source.readAll().replace(',', ';'));
    semicolons.close();

    const QString xlsx = dir.filePath("orders.xlsx"), csv = dir.filePath("orders.csv");
    const Ran r = run(kProgram, {"render", kExample + "order-summary.qsl", "--data", semicolons.fileName(),
                                 "--csv-separator", "semicolon", "--xlsx", xlsx, "--csv", csv});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("wrote " + xlsx)) << r.out.toStdString();

    const QJsonArray rows = sheetRows(xlsx);
    ASSERT_EQ(rows.size(), 96);
    EXPECT_EQ(rows[0].toArray(), (QJsonArray{"No.", "Description", "Qty", "Unit price", "Amount"}));
    EXPECT_EQ(rows[1].toArray(), (QJsonArray{"001", "Tent pegs", 2, 72.88, 145.76}));
    double total = 0;
    for (int i = 1; i < rows.size(); ++i) total += rows[i].toArray()[4].toDouble();
    EXPECT_NEAR(total, 27112.49, 0.005) << "the sum of the sample's amounts";

    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    EXPECT_EQ(lines[0], "No.;Description;Qty;Unit price;Amount\r");
    EXPECT_EQ(lines[1], "001;Tent pegs;2;72.88;145.76\r");
    EXPECT_EQ(lines.size(), 97) << "95 rows, the header and the last line end";
}

// The grouped example as a spreadsheet: each customer's footer sums the rows folded under it, each
// region's footer the rows of its customers, and the last row, the total, every row.
TEST(TableFlags, GroupedExampleFoldsWithItsSubtotals) {
    QTemporaryDir dir;
    const QString example = QStringLiteral(QS_SOURCE_DIR "/examples/sales-by-region/");
    const QString xlsx = dir.filePath("sales.xlsx");
    const Ran r =
        run(kProgram, {"render", example + "sales-by-region.qsl", "--data", example + "rows.json", "--xlsx", xlsx});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const Ran read = run(kPython, {"-c",
                                   "import json, sys, openpyxl\n"
                                   "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                   "print(json.dumps([[ws.row_dimensions[r[0].row].outline_level, r[5].value] "
                                   "for r in ws.iter_rows(min_row=2)]))\n",
                                   xlsx});
    ASSERT_EQ(read.code, 0) << read.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(read.out.toUtf8()).array();
    ASSERT_GT(rows.size(), 10);

    double customer = 0, region = 0, all = 0;
    int dataRows = 0, customerFooters = 0, regionFooters = 0;
    int previousLevel = 0;
    for (int i = 0; i + 1 < rows.size(); ++i) {
        const int level = rows[i].toArray()[0].toInt();
        const QJsonValue amount = rows[i].toArray()[1];
        if (level == 2) {
            customer += amount.toDouble();
            ++dataRows;
        } else if (level == 1 && previousLevel == 2) { // a customer's footer follows its rows
            EXPECT_NEAR(amount.toDouble(), customer, 0.005) << "row " << i + 2;
            region += customer;
            customer = 0;
            ++customerFooters;
        } else if (level == 0 && previousLevel == 1 && !amount.isNull()) { // a region's footer
            EXPECT_NEAR(amount.toDouble(), region, 0.005) << "row " << i + 2;
            all += region;
            region = 0;
            ++regionFooters;
        }
        previousLevel = level;
    }
    const QJsonArray total = rows.last().toArray();
    EXPECT_EQ(total[0].toInt(), 0);
    EXPECT_NEAR(total[1].toDouble(), all, 0.005) << "the total row";
    EXPECT_GT(all, 0);
    EXPECT_GE(customerFooters, 3);
    EXPECT_GE(regionFooters, 2);

    QFile rowsFile(example + "rows.json");
    ASSERT_TRUE(rowsFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(dataRows, QJsonDocument::fromJson(rowsFile.readAll()).array().size()) << "every row once";
}
