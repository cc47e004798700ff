// The example reports' output, held against files reviewed once: the page items of the export and
// the text of the PDF. A change of the engine that moves, drops or rewords anything on a page of a
// report that does not ask for the change fails here. After an intended change of the output,
// QS_UPDATE_GOLDEN=1 writes the files anew; the diff is then reviewed like code.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/SqlSupport.h"
#include "support/TestSupport.h"

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExamples = QStringLiteral(QS_SOURCE_DIR "/examples/");
const QString kGolden = QStringLiteral(QS_TEST_DATA "/golden/");

bool updating() { return qEnvironmentVariableIntValue("QS_UPDATE_GOLDEN") == 1; }

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the program; the test fails when it does not end with 0.
bool run(const QStringList& args) {
    QProcess p;
    p.start(kProgram, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "quillstone " << args.join(' ').toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// The PDF's text in reading order, one page after the other, as poppler extracts it.
QByteArray pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The first line where two texts part, for a readable failure.
std::string firstDifference(const QByteArray& expected, const QByteArray& actual) {
    const QList<QByteArray> a = expected.split('\n'), b = actual.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = i < a.size() ? a[i] : "<end>", y = i < b.size() ? b[i] : "<end>";
        if (x != y)
            return "line " + std::to_string(i + 1) + "\n  expected: " + x.left(300).toStdString() +
                   "\n  actual:   " + y.left(300).toStdString();
    }
    return {};
}

void compareWithGolden(const QString& name, const QByteArray& actual) {
    const QString path = kGolden + name;
    if (updating()) {
        QDir().mkpath(kGolden);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(actual);
        return;
    }
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString() << " is missing (QS_UPDATE_GOLDEN=1 makes it)";
    const QByteArray expected = readAll(path);
    EXPECT_TRUE(expected == actual) << name.toStdString() << " differs at " << firstDifference(expected, actual);
}

struct Example {
    const char* name;   // the golden files' stem
    const char* layout; // under examples/
    QStringList data;   // the data arguments, with {ex} for the example's folder
    QStringList extra;  // further export arguments
};

QStringList expand(QStringList args, const QString& folder) {
    for (auto& a : args) a.replace("{ex}", folder);
    return args;
}

} // namespace

// Held rows from JSON and CSV, the WYSIWYG export, and a database query: each path by which rows
// reach the same report gives the same pages. The grouped example holds its bands, subtotals, rows
// that grow and totals carried forward.
TEST(ExampleOutput, PageItemsAndPdfTextAreUnchanged) {
    QTemporaryDir dir;
    const QString db = dir.filePath("orders.db");
    ASSERT_TRUE(quillstone::test::makeSqliteFile(kExamples + "order-summary/orders.sql", db).isEmpty());
    const Example examples[] = {
        {"order-summary-json", "order-summary/order-summary.qsl", {"--data", "{ex}rows.json"}, {}},
        {"order-summary-csv", "order-summary/order-summary.qsl", {"--data", "{ex}rows.csv"}, {}},
        {"order-summary-wysiwyg", "order-summary/order-summary.qsl", {"--data", "{ex}rows.json"}, {"--wysiwyg"}},
        {"order-summary-sqlite",
         "order-summary/order-summary.qsl",
         {"--db", "sqlite:" + db, "--param", "order=2026-0042", "--sql",
          "SELECT ITEM, DESCRIPTION, QTY, PRICE, AMOUNT FROM order_lines WHERE ORDER_NO = :order ORDER BY ITEM"},
         {}},
        {"order-summary-no-rows", "order-summary/order-summary.qsl", {}, {}},
        {"sales-by-region-json", "sales-by-region/sales-by-region.qsl", {"--data", "{ex}rows.json"}, {}},
    };
    for (const Example& ex : examples) {
        SCOPED_TRACE(ex.name);
        const QString layout = kExamples + ex.layout;
        const QString folder = QFileInfo(layout).absolutePath() + "/";
        const QStringList data = expand(ex.data, folder);
        const QString json = dir.filePath(QString(ex.name) + ".json");
        if (run(QStringList{"export", layout} + data + ex.extra + QStringList{"--json", json}))
            compareWithGolden(QString(ex.name) + ".items.json", readAll(json));
        if (!ex.extra.isEmpty()) continue; // the PDF does not depend on the export's options
        const QString pdf = dir.filePath(QString(ex.name) + ".pdf");
        if (run(QStringList{"render", layout} + data + QStringList{"--pdf", pdf}))
            compareWithGolden(QString(ex.name) + ".pdf.txt", pdfText(pdf));
    }
}

// The benchmark reports at a few pages: the flat report of the scale runs (rows from JSON), and
// the grouped and growing reports of the group runs (rows from CSV). The speed work on the drawing
// pass must leave every text where it was.
TEST(ExampleOutput, BenchmarkReportsAreUnchanged) {
    QTemporaryDir dir;
    const QString bench = QStringLiteral(QS_TEST_DATA "/bench/");
    const Example reports[] = {
        {"bench-scale", "scale.qsl", {"--data", "{ex}scale-rows.json"}, {}},
        {"bench-grouped", "grouped.qsl", {"--data", "{ex}grouped-rows.csv"}, {}},
        {"bench-growing", "growing.qsl", {"--data", "{ex}growing-rows.csv"}, {}},
    };
    for (const Example& ex : reports) {
        SCOPED_TRACE(ex.name);
        const QStringList data = expand(ex.data, bench);
        const QString json = dir.filePath(QString(ex.name) + ".json");
        if (run(QStringList{"export", bench + ex.layout} + data + QStringList{"--json", json}))
            compareWithGolden(QString(ex.name) + ".items.json", readAll(json));
        const QString pdf = dir.filePath(QString(ex.name) + ".pdf");
        if (run(QStringList{"render", bench + ex.layout} + data + QStringList{"--pdf", pdf}))
            compareWithGolden(QString(ex.name) + ".pdf.txt", pdfText(pdf));
    }
}
