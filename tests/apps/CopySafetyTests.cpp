// The spreadsheet, CSV and PDF copies of hostile values open in the programs they are made for:
// formulas neutralised in CSV, cells and number formats within what a spreadsheet takes, text that
// is not UTF-8 repaired, metadata that XML can hold, attachment names a PDF reader can read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "support/LimitedProcess.h"
#include "support/SqlSupport.h"
#include "support/TestSupport.h"

using namespace quillstone::test;

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
// Debian's python3-openpyxl belongs to the system's Python, whatever else is first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
}

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// A layout whose data field shows ITEM, CODE and AMOUNT; AMOUNT is money in a currency whose symbol
// is 60 euro signs, which makes a number format of 190 bytes.
QByteArray tableLayout(const QByteArray& title) {
    const QByteArray euros = QString(60, QChar(0x20AC)).toUtf8();
    return "<ELEMENTS>\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
           "<DOCTITLE>" +
           title +
           "</DOCTITLE>\n</CONTROL>\n"
           "<CONTROL>\n<NAME>Rows</NAME>\n<X1>38</X1>\n<Y1>100</Y1>\n<X2>756</X2>\n<Y2>1000</Y2>\n<TYPE>4</TYPE>\n"
           "<DATAFIELDHEIGHT>30</DATAFIELDHEIGHT>\n<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n"
           "<CONTROL>\n<NAME>colItem</NAME>\n<X1>4</X1>\n<Y1>4</Y1>\n<X2>300</X2>\n<Y2>24</Y2>\n<TYPE>1</TYPE>\n"
           "<DATASOURCE>Rows</DATASOURCE>\n<DATAKEY>ITEM</DATAKEY>\n<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n"
           "<CONTROL>\n<NAME>colCode</NAME>\n<X1>310</X1>\n<Y1>4</Y1>\n<X2>450</X2>\n<Y2>24</Y2>\n<TYPE>1</TYPE>\n"
           "<DATASOURCE>Rows</DATASOURCE>\n<DATAKEY>CODE</DATAKEY>\n<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n"
           "<CONTROL>\n<NAME>colAmount</NAME>\n<X1>460</X1>\n<Y1>4</Y1>\n<X2>700</X2>\n<Y2>24</Y2>\n<TYPE>1</TYPE>\n"
           "<DATASOURCE>Rows</DATASOURCE>\n<DATAKEY>AMOUNT</DATAKEY>\n<FORMATTYPE>2</FORMATTYPE>\n<CUSTOMFORMAT>" +
           euros + "</CUSTOMFORMAT>\n<ONPRINTER>1</ONPRINTER>\n</CONTROL>\n</ELEMENTS>\n";
}

// Rows a database can hold and a CSV file cannot: text that is not UTF-8, control characters.
const char* const kHostileRows =
    "CREATE TABLE t (ITEM TEXT, CODE TEXT, AMOUNT TEXT);\n"
    "INSERT INTO t VALUES ('=HYPERLINK(\"http://evil.example\",\"click\")', '1e5', '12.50');\n"
    "INSERT INTO t VALUES ('=cmd|'' /C calc''!A0', '2e-3', '-12.50');\n"
    "INSERT INTO t VALUES ('+1+2', '-0', '3');\n"
    "INSERT INTO t VALUES ('@SUM(A1)', '-1,234.5', '4');\n"
    "INSERT INTO t VALUES (CAST(X'09783D31' AS TEXT), 'a', '5');\n"
    "INSERT INTO t VALUES (CAST(X'0D41' AS TEXT), 'b', '6');\n"
    "INSERT INTO t VALUES (CAST(X'FF41' AS TEXT), 'c', '7');\n"
    "INSERT INTO t VALUES (replace(hex(zeroblob(20000)), '0', 'Z'), 'd', '8');\n";

// The first sheet's cells as openpyxl reads them: per row, [value, type] of each cell.
QJsonArray sheetCells(const QString& xlsx) {
    const ProgramRun r = runProgramWhole(kPython, {"-c",
                                                   "import json, sys, openpyxl\n"
                                                   "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                                   "print(json.dumps([[[c.value, c.data_type, c.number_format] "
                                                   "for c in r] for r in ws.iter_rows()]))\n",
                                                   xlsx});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    return QJsonDocument::fromJson(r.out.toUtf8()).array();
}

} // namespace

// What each copy makes of hostile values, checked by the readers other programs use.
TEST(CopySafety, HostileValuesMakeCopiesOtherProgramsOpen) {
    QTemporaryDir dir;
    writeFile(dir.filePath("rows.sql"), kHostileRows);
    ASSERT_EQ(makeSqliteFile(dir.filePath("rows.sql"), dir.filePath("rows.db")), "");
    writeFile(dir.filePath("table.qsl"), tableLayout("Q1\x01 report\x1b"));
    const QString csv = dir.filePath("t.csv"), raw = dir.filePath("raw.csv"), xlsx = dir.filePath("t.xlsx");
    const QStringList common = {"render", dir.filePath("table.qsl"),
                                "--db",   "sqlite:" + dir.filePath("rows.db"),
                                "--sql",  "SELECT ITEM, CODE, AMOUNT FROM t ORDER BY rowid"};
    const ProgramRun r = runProgramWhole(kProgram, common + QStringList{"--csv", csv, "--xlsx", xlsx});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Each note once, naming its column.
    for (const char* note : {"note: a text of column ITEM is longer than the 32,767 characters",
                             "note: column ITEM holds text that is not UTF-8",
                             "note: the number format of column AMOUNT is longer than the 127 bytes"})
        EXPECT_EQ(r.err.count(note), 1) << note << "\n" << r.err.toStdString();

    // CSV: a text a spreadsheet would run starts with an apostrophe; numbers, also as text, do not.
    const QList<QByteArray> lines = contentOf(csv).split('\n');
    ASSERT_GE(lines.size(), 10);
    const std::vector<std::pair<int, QByteArray>> expected = {
        {1, "\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"click\"\")\",1e5,12.50\r"},
        {2, "'=cmd|' /C calc'!A0,2e-3,-12.50\r"},
        {3, "'+1+2,-0,3\r"},
        {4, "'@SUM(A1),\"-1,234.5\",4\r"},
        {5, "'\tx=1,a,5\r"},
        {6, "\"'\rA\",b,6\r"},
        {7, "\xFF"
            "A,c,7\r"}, // the CSV copy keeps the bytes as the data gave them
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line], text) << "line " << line;
    EXPECT_EQ(lines[8], QByteArray(40000, 'Z') + ",d,8\r") << "the CSV copy keeps a long text whole";
    // Raw values, for programs that read them themselves.
    const ProgramRun asIs = runProgramWhole(kProgram, common + QStringList{"--csv", raw, "--csv-raw"});
    ASSERT_EQ(asIs.code, 0) << asIs.err.toStdString();
    EXPECT_EQ(contentOf(raw).split('\n')[3], "+1+2,-0,3\r");

    // The spreadsheet opens; "1e5", "2e-3" and "-0" stay text, amounts are numbers in the
    // column's plain format, bad bytes show U+FFFD and a long text is cut at 32,767 characters.
    const QJsonArray rows = sheetCells(xlsx);
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[1].toArray()[0].toArray()[0], "=HYPERLINK(\"http://evil.example\",\"click\")");
    EXPECT_EQ(rows[1].toArray()[0].toArray()[1], "s") << "a formula's text is a text cell";
    for (int row : {1, 2, 3}) {
        const QJsonArray code = rows[row].toArray()[1].toArray();
        EXPECT_TRUE(code[0].isString()) << code[0].toVariant().toString().toStdString();
        EXPECT_EQ(code[1], "s");
    }
    const QJsonArray amount = rows[2].toArray()[2].toArray();
    EXPECT_EQ(amount[0].toDouble(), -12.5);
    EXPECT_EQ(amount[2], "#,##0.00");
    EXPECT_EQ(rows[7].toArray()[0].toArray()[0], QString(QChar(0xFFFD)) + "A");
    EXPECT_EQ(rows[8].toArray()[0].toArray()[0].toString().size(), 32767);

    // The workbook's title keeps what XML allows of DOCTITLE, as does the PDF's XMP packet.
    const ProgramRun title = runProgramWhole(
        kPython, {"-c", "import sys, openpyxl\nprint(openpyxl.load_workbook(sys.argv[1]).properties.title)", xlsx});
    EXPECT_EQ(title.out.trimmed(), "Q1 report");
    const QString pdf = dir.filePath("t.pdf");
    ASSERT_EQ(runProgramWhole(kProgram, common + QStringList{"--pdf", pdf, "--author", "A\x02uthor"}).code, 0);
    const ProgramRun xmp = runProgramWhole(
        kPython, {"-c",
                  "import subprocess, sys, xml.dom.minidom\n"
                  "meta = subprocess.run(['pdfinfo', '-meta', sys.argv[1]], capture_output=True).stdout\n"
                  "meta = meta[meta.index(b'<x:xmpmeta'):meta.index(b'</x:xmpmeta>') + 12]\n"
                  "d = xml.dom.minidom.parseString(meta)\n"
                  "print(d.getElementsByTagName('rdf:li')[0].firstChild.data)\n",
                  pdf});
    EXPECT_EQ(xmp.code, 0) << xmp.err.toStdString();
    EXPECT_EQ(xmp.out.trimmed(), "Q1 report");
}

// An attached file's name is a PDF string whatever it holds (its Unicode name as /UF), and the
// file is streamed into the PDF: a large one costs the program no more memory than a small one.
TEST(CopySafety, AttachedFilesKeepTheirNamesAndAreStreamed) {
    QTemporaryDir dir;
    const QString example = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/order-summary.qsl");
    const QString odd = dir.filePath("a(b)\\c )名前.xml");
    writeFile(odd, "<invoice total=\"42.00\"/>");
    const QString big = dir.filePath("big.bin");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray piece(1 << 20, '\0');
        for (int i = 0; i < piece.size(); i += 97) piece[i] = static_cast<char>(i * 31);
        for (int i = 0; i < 120; ++i) f.write(piece); // 120 MiB
    }
    const QString pdf = dir.filePath("attached.pdf");
    const LimitedRun r = runLimited(kProgram, {"render", example, "--pdf", pdf, "--attach", odd, "--attach", big}, 700);
    ASSERT_FALSE(r.exhausted) << "the attached files are streamed, not held";
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(runProgramWhole("qpdf", {"--check", pdf}).code, 0)
        << runProgramWhole("qpdf", {"--check", pdf}).out.toStdString();
    const QString list = runProgramWhole("pdfdetach", {"-list", pdf}).out;
    EXPECT_TRUE(list.contains("2 embedded files")) << list.toStdString();
    EXPECT_TRUE(list.contains("a(b)\\c )名前.xml")) << list.toStdString();
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    ASSERT_EQ(runProgramWhole("pdfdetach", {"-saveall", "-o", out, pdf}).code, 0);
    EXPECT_EQ(contentOf(QDir(out).filePath("a(b)\\c )名前.xml")), "<invoice total=\"42.00\"/>");
    EXPECT_EQ(QFile(QDir(out).filePath("big.bin")).size(), 120 << 20);
    EXPECT_EQ(contentOf(QDir(out).filePath("big.bin")), contentOf(big));

    // Together the attached files may come to 256 MiB; more is refused before anything is read.
    const ProgramRun many = runProgramWhole(kProgram, {"render", example, "--pdf", dir.filePath("many.pdf"), "--attach",
                                                       big, "--attach", big, "--attach", big});
    EXPECT_EQ(many.code, 1);
    EXPECT_TRUE(many.err.contains("the attached files come to more than 256 MiB together")) << many.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("many.pdf")));
}
