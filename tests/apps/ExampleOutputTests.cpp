// The example reports' output, held against files reviewed once: the page items of the export and
// the text of the PDF. A change of the engine that moves, drops or rewords anything on a page of a
// report that does not ask for the change fails here. After an intended change of the output,
// QS_UPDATE_GOLDEN=1 writes the files anew; the diff is then reviewed like code.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "data/DataSource.h"
#include "designer/Quillstone.h"
#include "document/ReportDocument.h"
#include "page/Page.h"
#include "page/PageItem.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "page/TextItem.h"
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

namespace {

// The text captions of every page, page by page, as the program's JSON export lists them.
std::vector<std::vector<std::string>> exportedCaptions(const QByteArray& json) {
    std::vector<std::vector<std::string>> pages;
    for (const QJsonValue page : QJsonDocument::fromJson(json).object().value("pages").toArray()) {
        pages.emplace_back();
        for (const QJsonValue item : page.toObject().value("items").toArray())
            if (item.toObject().value("kind").toString() == "text")
                pages.back().push_back(
                    item.toObject().value("text").toObject().value("caption").toString().toStdString());
    }
    return pages;
}

// The same of a report drawn in this process.
std::vector<std::vector<std::string>> drawnCaptions(quillstone::Quillstone& control) {
    std::vector<std::vector<std::string>> pages;
    const auto drawn = control.ExportItems();
    if (!drawn) return pages;
    for (const auto& page : *drawn) {
        pages.emplace_back();
        for (const auto& item : *page->SubPages())
            if (item->ItemType() == quillstone::PageItem::Text) pages.back().push_back(item->TextElements()->Caption());
    }
    return pages;
}

} // namespace

// A host that installs the library's formatter shows the numbers and dates of a report as the
// program prints them: in the layout's LOCALE, and a layout without one in the neutral form. Without
// it, formatting is the host's (the FormatNumber event) and the values show as the data gives them.
TEST(ExampleOutput, TheFormatterAHostInstallsPrintsAsTheProgram) {
    using namespace quillstone;
    struct Case {
        const char* example; // the folder under examples/
        const char* layout;
        const char* locale; // set on the layout's page element; empty: as the example stands
        const char* raw;    // a value the page shows unformatted without the formatter
    } cases[] = {{"order-summary", "order-summary.qsl", "", "81.175119760479"},
                 {"order-summary", "order-summary.qsl", "de_DE", "81.175119760479"},
                 {"sales-by-region", "sales-by-region.qsl", "", ""},
                 {"sales-by-region", "sales-by-region.qsl", "fr_CH", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.example) + " " + c.locale);
        // The example in a folder of its own, its layout with the case's locale.
        QTemporaryDir dir;
        const QDir source(kExamples + c.example);
        for (const QString& name : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(name), dir.filePath(name)));
        const QString layout = dir.filePath(c.layout), rows = dir.filePath("rows.json");
        if (*c.locale) {
            ReportDocument text;
            ASSERT_TRUE(text.LoadProjectFile(layout.toStdString()));
            text.EditItem("MAINLAYOUT")->SetProperty("LOCALE", c.locale);
            QFile file(layout);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray::fromStdString(text.LayoutText()));
        }
        const QString json = dir.filePath("items.json");
        ASSERT_TRUE(run({"export", layout, "--data", rows, "--json", json}));
        const auto program = exportedCaptions(readAll(json));
        ASSERT_FALSE(program.empty());

        auto draw = [&](bool formatted) {
            Quillstone control;
            if (formatted) control.SetNumberFormatter(LayoutNumberFormatter());
            control.SetPictureFolder(dir.path());
            EXPECT_TRUE(control.LoadProjectFile(layout));
            control.SetRowSource(DataSource::PullFile(rows));
            control.SetState(rs_Preview);
            return drawnCaptions(control);
        };
        EXPECT_EQ(draw(true), program);
        if (*c.raw) {
            const auto unformatted = draw(false);
            EXPECT_NE(unformatted, program);
            EXPECT_TRUE(std::any_of(unformatted.begin(), unformatted.end(), [&](const std::vector<std::string>& page) {
                return std::find(page.begin(), page.end(), c.raw) != page.end();
            }));
        }
    }
}
