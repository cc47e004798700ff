// The program's PDFs from the library's own writer, held to Qt's writer on every example and
// benchmark report, and read by the readers we did not write: qpdf, poppler, MuPDF, and a
// structure check with pikepdf for the rules the writer promises (docs/pdf-structure.md).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/PdfCompare.h"
#include "support/SqlSupport.h"
#include "support/TestSupport.h"

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExamples = QStringLiteral(QS_SOURCE_DIR "/examples/");
const QString kBench = QStringLiteral(QS_TEST_DATA "/bench/");
const QString kCheck = QStringLiteral(QS_SOURCE_DIR "/scripts/check-pdf-structure.py");
// Debian's own Python, where python3-pikepdf is installed.
const QString kPython = QStringLiteral("/usr/bin/python3");

bool render(const QStringList& args) {
    const auto r = quillstone::test::runProgramWhole(kProgram, QStringList{"render"} + args);
    EXPECT_EQ(r.code, 0) << "quillstone render " << args.join(' ').toStdString() << ": " << r.err.toStdString();
    return r.code == 0;
}

// What the structure check says of the file; empty when every rule holds.
QString structureProblems(const QString& pdf, const QStringList& claims) {
    const auto r = quillstone::test::runProgramWhole(kPython, QStringList{kCheck, pdf} + claims);
    if (r.code == 0) return {};
    return r.out + r.err +
           (r.out.isEmpty() && r.err.isEmpty() ? QStringLiteral("exit code ") + QString::number(r.code) : QString());
}

// The readers we did not write take the file without a complaint: qpdf's check, poppler's and
// MuPDF's rendering of every page, and pdffonts, which finds every font embedded, subset and with
// a map to its characters.
void expectReadable(const QString& pdf) {
    const auto check = quillstone::test::runProgramWhole("qpdf", {"--check", pdf});
    EXPECT_EQ(check.code, 0) << check.out.toStdString() << check.err.toStdString();
    EXPECT_TRUE(check.out.contains("No syntax or stream encoding errors")) << check.out.toStdString();
    const auto info = quillstone::test::runProgramWhole("pdfinfo", {pdf});
    EXPECT_EQ(info.code, 0);
    EXPECT_TRUE(info.err.isEmpty()) << "poppler: " << info.err.toStdString();
    const auto poppler = quillstone::test::runProgramWhole("pdftoppm", {"-r", "20", "-png", pdf, pdf + "-p"});
    EXPECT_EQ(poppler.code, 0);
    EXPECT_TRUE(poppler.err.isEmpty()) << "poppler: " << poppler.err.toStdString();
    const auto mupdf =
        quillstone::test::runProgramWhole("mutool", {"draw", "-q", "-r", "20", "-o", pdf + "-m%d.png", pdf});
    EXPECT_EQ(mupdf.code, 0);
    EXPECT_FALSE(mupdf.err.contains("error")) << "MuPDF: " << mupdf.err.toStdString();
    const QStringList fonts = quillstone::test::runProgram("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& line : fonts) {
        // name type encoding emb sub uni object ID: the three flags before the object number.
        const QStringList cells = line.simplified().split(' ');
        ASSERT_GE(cells.size(), 6) << line.toStdString();
        const QStringList flags = cells.mid(cells.size() - 5, 3);
        EXPECT_EQ(flags, QStringList({"yes", "yes", "yes"})) << line.toStdString();
    }
}

struct Report {
    const char* name;
    QString layout;
    QStringList data;
};

} // namespace

// Every example and benchmark report through both writers: the same text (plain and laid out),
// the words within half a point, the pages alike as pictures; and the library's file readable and
// keeping the structure rules.
TEST(PdfWriterChecks, ExamplesAsQtWritesThem) {
    QTemporaryDir dir;
    const QString db = dir.filePath("orders.db");
    ASSERT_TRUE(quillstone::test::makeSqliteFile(kExamples + "order-summary/orders.sql", db).isEmpty());
    const Report reports[] = {
        {"order-summary",
         kExamples + "order-summary/order-summary.qsl",
         {"--data", kExamples + "order-summary/rows.json"}},
        {"order-summary-sqlite",
         kExamples + "order-summary/order-summary.qsl",
         {"--db", "sqlite:" + db, "--param", "order=2026-0042", "--sql",
          "SELECT ITEM, DESCRIPTION, QTY, PRICE, AMOUNT FROM order_lines WHERE ORDER_NO = :order ORDER BY ITEM"}},
        {"sales-by-region",
         kExamples + "sales-by-region/sales-by-region.qsl",
         {"--data", kExamples + "sales-by-region/rows.json"}},
        {"labels", kExamples + "labels/labels.qsl", {"--data", kExamples + "labels/labels.json"}},
        {"invoice", kExamples + "invoice/invoice.qsl", {"--data", kExamples + "invoice/rows.json"}},
        {"bench-scale", kBench + "scale.qsl", {"--data", kBench + "scale-rows.json"}},
        {"bench-grouped", kBench + "grouped.qsl", {"--data", kBench + "grouped-rows.csv"}},
        {"bench-growing", kBench + "growing.qsl", {"--data", kBench + "growing-rows.csv"}},
    };
    for (const Report& r : reports) {
        SCOPED_TRACE(r.name);
        const QString qt = dir.filePath(QString(r.name) + "-qt.pdf"), own = dir.filePath(QString(r.name) + ".pdf");
        if (!render(QStringList{r.layout} + r.data + QStringList{"--pdf", qt, "--pdf-engine", "qt"}) ||
            !render(QStringList{r.layout} + r.data + QStringList{"--pdf", own}))
            continue;
        EXPECT_EQ(quillstone::test::runProgram("pdftotext", {own, "-"}).toStdString(),
                  quillstone::test::runProgram("pdftotext", {qt, "-"}).toStdString());
        EXPECT_EQ(quillstone::test::pdfText(own).toStdString(), quillstone::test::pdfText(qt).toStdString());
        std::string why;
        const double distance = quillstone::test::wordBoxDistance(qt, own, &why);
        EXPECT_GE(distance, 0) << why;
        EXPECT_LE(distance, quillstone::test::kWordBoxTolerance);
        const auto pixels = quillstone::test::pageDifference(qt, own);
        std::printf("%s: words within %.3f pt; pages %d, pixels: worst %d, %.4f %% over 32\n", r.name, distance,
                    pixels.pages, pixels.worst, pixels.share * 100);
        EXPECT_GT(pixels.pages, 0);
        EXPECT_LE(pixels.worst, quillstone::test::kPixelTolerance);
        EXPECT_LE(pixels.share, quillstone::test::kPixelShareTolerance);
        expectReadable(own);
        EXPECT_EQ(structureProblems(own, {"--tagged"}).toStdString(), "");
    }
}

// The archival forms and the e-invoice keep their rules; the structure check is not a check that
// passes anything: Qt's file, which has no structure, breaks its rules.
TEST(PdfWriterChecks, ArchivesAndInvoiceKeepTheirRules) {
    QTemporaryDir dir;
    const QString layout = kExamples + "invoice/invoice.qsl";
    const QStringList rows = {"--data", kExamples + "invoice/rows.json"};
    const QString xml = kExamples + "invoice/factur-x.xml";
    struct Case {
        const char* name;
        QStringList options;
        QStringList claims;
    } cases[] = {
        {"pdfa-1b", {"--pdfa"}, {"--tagged", "--pdfa", "1"}},
        {"pdfa-2b", {"--pdfa", "2b"}, {"--tagged", "--pdfa", "2"}},
        {"pdfa-3b-attached", {"--pdfa", "3b", "--attach", xml}, {"--tagged", "--pdfa", "3"}},
        {"factur-x", {"--invoice-xml", xml}, {"--tagged", "--pdfa", "3", "--invoice", "EN 16931"}},
        {"untagged", {"--untagged"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = dir.filePath(QString(c.name) + ".pdf");
        if (!render(QStringList{layout} + rows + QStringList{"--pdf", pdf} + c.options)) continue;
        expectReadable(pdf);
        EXPECT_EQ(structureProblems(pdf, c.claims).toStdString(), "");
    }
    const QString untagged = dir.filePath("untagged.pdf");
    EXPECT_NE(structureProblems(untagged, {"--tagged"}), QString()) << "an untagged file has no structure";
    const QString qt = dir.filePath("qt.pdf");
    ASSERT_TRUE(render(QStringList{layout} + rows + QStringList{"--pdf", qt, "--pdf-engine", "qt", "--pdfa"}));
    const QString said = structureProblems(qt, {"--tagged", "--pdfa", "1"});
    EXPECT_TRUE(said.contains("structure tree")) << said.toStdString();
    EXPECT_TRUE(said.contains("not named as a subset") || said.contains("MarkInfo")) << said.toStdString();
}

// The e-invoice is found where its standard puts it, and an XML that names no profile, a PDF/A
// part that cannot carry it, or a writer that cannot make it is refused in one line.
TEST(PdfWriterChecks, InvoiceRefusals) {
    QTemporaryDir dir;
    const QString layout = kExamples + "invoice/invoice.qsl";
    const QString xml = kExamples + "invoice/factur-x.xml";
    const QString pdf = dir.filePath("invoice.pdf");
    ASSERT_TRUE(render({layout, "--pdf", pdf, "--invoice-xml", xml}));
    const QString listed = quillstone::test::runProgram("pdfdetach", {"-list", pdf});
    EXPECT_TRUE(listed.contains("factur-x.xml")) << listed.toStdString();
    const auto extracted =
        quillstone::test::runProgramWhole("pdfdetach", {"-save", "1", "-o", dir.filePath("x.xml"), pdf});
    EXPECT_EQ(extracted.code, 0);
    QFile a(xml), b(dir.filePath("x.xml"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll()) << "the invoice comes back byte for byte";

    QFile plain(dir.filePath("plain.xml"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("<invoice>no profile</invoice>");
    plain.close();
    struct Case {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--invoice-xml", dir.filePath("plain.xml")}, "names no Factur-X"},
        {{"--invoice-xml", xml, "--pdfa", "2b"}, "needs PDF/A-3b"},
        {{"--invoice-xml", xml, "--pdf-engine", "qt"}, "cannot make an e-invoice"},
        {{"--attach", xml, "--pdfa", "2b"}, "PDF/A-2b does not allow attached files"},
        {{"--pdf-version", "2.0", "--pdfa", "3b"}, "PDF 2.0"},
    };
    for (const auto& c : cases) {
        const QString out = dir.filePath("refused.pdf");
        const auto r =
            quillstone::test::runProgramWhole(kProgram, QStringList{"render", layout, "--pdf", out} + c.args);
        EXPECT_EQ(r.code, 1) << c.says;
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}
