/*
 * Runs the quillstone program as a child process and checks its PDFs with poppler's pdfinfo and
 * pdfdetach and with qpdf. The first test renders the order-summary example with
 * document-information flags and two attachments, then reads back the Info fields, the XMP
 * creator, the list of embedded files and one attachment's bytes. It then renders a --pdfa file
 * and checks its PDF/A part and its syntax. The second test gives flag combinations the program
 * must refuse and expects exit code 1, one stderr line with the "quillstone: " prefix, and an
 * empty output folder.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");
const QString kExample = QStringLiteral(QS_SOURCE_DIR "/examples/order-summary/");

using Ran = quillstone::test::ProgramRun;

Ran run(const QString& program, const QStringList& args) { return quillstone::test::runProgramWhole(program, args); }

// Scans pdfinfo's "Key: value" lines and returns the trimmed rest of the first line starting with
// the key and a colon. For example, "Title:   Order 2026-0042" gives "Order 2026-0042". If no line
// has the key, the result is an empty string.
QString infoField(const QString& pdf, const QString& key) {
    for (const QString& line : run("pdfinfo", {pdf}).out.split('\n'))
        if (line.startsWith(key + ":")) return line.mid(key.size() + 1).trimmed();
    return {};
}

} // namespace

// --title and its kin override the layout's, --attach embeds files, --pdfa makes PDF/A-1b.
TEST(PdfFlags, DocumentInformationAttachmentsAndPdfA) {
    QTemporaryDir dir;
    QFile invoice(dir.filePath("invoice.xml"));
    ASSERT_TRUE(invoice.open(QIODevice::WriteOnly));
    invoice.write("<invoice number=\"2026-0042\"/>");
    invoice.close();
    const QString pdf = dir.filePath("order.pdf");
    const Ran r =
        run(kProgram, {"render", kExample + "order-summary.qsl", "--data", kExample + "rows.json", "--pdf", pdf,
                       "--title", "Order 2026-0042", "--author", "Quillstone Outfitters", "--subject", "Order summary",
                       "--keywords", "order, 2026", "--attach", invoice.fileName(), "--attach", kExample + "rows.csv"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(infoField(pdf, "Title"), "Order 2026-0042");
    EXPECT_EQ(infoField(pdf, "Author"), "Quillstone Outfitters");
    EXPECT_EQ(infoField(pdf, "Subject"), "Order summary");
    EXPECT_EQ(infoField(pdf, "Keywords"), "order, 2026");
    // The author must also appear in the XMP metadata as dc:creator, not only in the Info
    // dictionary.
    EXPECT_TRUE(run("pdfinfo", {"-meta", pdf}).out.contains("<dc:creator><rdf:Seq><rdf:li>Quillstone Outfitters"));
    const QString list = run("pdfdetach", {"-list", pdf}).out;
    EXPECT_TRUE(list.contains("2 embedded files")) << list.toStdString();
    EXPECT_TRUE(list.contains("invoice.xml"));
    EXPECT_TRUE(list.contains("rows.csv"));
    const QString saved = dir.filePath("saved.xml");
    // The attachment is extracted by name and compared byte for byte with what was written above.
    ASSERT_EQ(run("pdfdetach", {"-savefile", "invoice.xml", "-o", saved, pdf}).code, 0);
    QFile back(saved);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "<invoice number=\"2026-0042\"/>");

    const QString archival = dir.filePath("archival.pdf");
    // No --attach is given here, because the second test expects --attach with --pdfa to be
    // refused.
    const Ran a = run(kProgram, {"render", kExample + "order-summary.qsl", "--pdf", archival, "--pdfa"});
    ASSERT_EQ(a.code, 0) << a.err.toStdString();
    // pdfaid:part 1 in the XMP metadata marks the file as claiming PDF/A-1.
    EXPECT_TRUE(run("pdfinfo", {"-meta", archival}).out.contains("<pdfaid:part>1</pdfaid:part>"));
    EXPECT_EQ(run("qpdf", {"--check", archival}).code, 0);
}

// Wrong combinations are one line on standard error and exit code 1, and leave no file.
TEST(PdfFlags, WrongCombinationsAreOneLine) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    struct Case {
        QStringList args;
        QString says;
    };
    // Each expected text is matched as a substring. The missing attachment case need only name
    // missing.xml, and the folder-as-attachment case need only mention --attach.
    const Case cases[] = {
        {{"render", kExample + "order-summary.qsl", "--pdf", pdf, "--pdfa", "--attach", kExample + "rows.csv"},
         "--attach cannot go with --pdfa: PDF/A-1b does not allow attached files"},
        {{"render", kExample + "order-summary.qsl", "--pdf", pdf, "--attach", dir.filePath("missing.xml")},
         "missing.xml"},
        {{"render", kExample + "order-summary.qsl", "--pdf", pdf, "--attach", dir.path()}, "--attach"},
        {{"render", kExample + "order-summary.qsl", "--png", dir.filePath("p"), "--title", "T"},
         "go with render --pdf"},
        {{"export", kExample + "order-summary.qsl", "--json", dir.filePath("o.json"), "--pdfa"},
         "go with render --pdf"},
    };
    for (const Case& c : cases) {
        const Ran r = run(kProgram, c.args);
        EXPECT_EQ(r.code, 1) << c.args.join(' ').toStdString();
        // SkipEmptyParts drops the empty piece after the final newline, so a single message counts
        // as one line.
        const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith("quillstone: ") && lines[0].contains(c.says)) << lines[0].toStdString();
        // The folder is checked after every case, hidden files included, so a leftover temporary
        // file would fail the case too.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no output";
    }
}
