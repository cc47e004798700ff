/*
 * Checks the PDF export's document information, PDF/A-1b output and attached files by running the
 * exported file through qpdf and the poppler tools and reading what they print. `run` collects a
 * finished process's output and exit code, `infoField` picks one pdfinfo field from it, and
 * `expectSound` checks a file's structure. The first three tests build their layout with
 * `makeLayout` and then export; the last test calls `pdfInfoUpdate` directly on hand-made file
 * ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "designer/Quillstone.h"
#include "platform/PdfMetadata.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

// If the process does not finish, `code` stays -1 and both streams stay empty, so the caller's
// checks on them fail too.
struct Ran {
    QString out, err;
    int code = -1;
};

Ran run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    Ran r;
    // This also returns false when the program could not be started, so a missing tool shows up as
    // a failure rather than as empty output that looks valid.
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return r;
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.code = p.exitCode();
    return r;
}

// pdfinfo's "Key: value" lines.
QString infoField(const QString& pdf, const QString& key) {
    // For example, "Title:   Given title" matches the key "Title" and gives "Given title". Because
    // the colon is part of the match, "Mod" would not match "ModDate". A field that is absent
    // gives an empty string.
    for (const QString& line : run("pdfinfo", {pdf}).out.split('\n'))
        if (line.startsWith(key + ":")) return line.mid(key.size() + 1).trimmed();
    return {};
}

// The file is a well-formed PDF: qpdf finds nothing wrong and poppler reads it without repairs.
void expectSound(const QString& pdf) {
    const Ran check = run("qpdf", {"--check", pdf});
    EXPECT_EQ(check.code, 0) << check.out.toStdString() << check.err.toStdString();
    // qpdf must exit with 0 and also print its clean summary line.
    EXPECT_TRUE(check.out.contains("No syntax or stream encoding errors")) << check.out.toStdString();
    const Ran info = run("pdfinfo", {pdf});
    EXPECT_EQ(info.code, 0);
    // pdfinfo writes to stderr when it has to repair the file, so empty stderr means it read the
    // file as written.
    EXPECT_TRUE(info.err.isEmpty()) << "poppler repaired the file: " << info.err.toStdString();
}

// A one-page layout with a line of text and the document information on its page element.
void makeLayout(Quillstone& q) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    // The non-ASCII letters, the `&` and the angle brackets test encoding in the information
    // dictionary and escaping in the XMP.
    page->SetProperty("DOCTITLE", "Quarterly report: Grüße & <more>");
    page->SetProperty("DOCAUTHOR", "Ann O'Neil");
    page->SetProperty("DOCSUBJECT", "Sales, Q1 2026");
    page->SetProperty("DOCKEYWORDS", "sales; 2026; Köln");
    auto text = test::addElement(q, "T", 1, 40, 40, 400, 70);
    text->SetProperty("CAPTION", "Body text");
    text->SetProperty("ONPRINTER", "1");
}

} // namespace

// The layout's document information is in every PDF, as the information dictionary and as XMP.
TEST(PdfDocument, LayoutInformationInEveryPdf) {
    Quillstone q;
    makeLayout(q);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("info.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    expectSound(pdf);
    EXPECT_EQ(infoField(pdf, "Title"), "Quarterly report: Grüße & <more>");
    EXPECT_EQ(infoField(pdf, "Author"), "Ann O'Neil");
    EXPECT_EQ(infoField(pdf, "Subject"), "Sales, Q1 2026");
    EXPECT_EQ(infoField(pdf, "Keywords"), "sales; 2026; Köln");
    EXPECT_EQ(infoField(pdf, "Creator"), "Quillstone");
    const QString xmp = run("pdfinfo", {"-meta", pdf}).out;
    // pdfinfo shows the information dictionary unescaped, but the XMP must carry the XML entities.
    EXPECT_TRUE(xmp.contains("<rdf:li xml:lang=\"x-default\">Quarterly report: Grüße &amp; &lt;more&gt;</rdf:li>"))
        << xmp.toStdString();
    EXPECT_TRUE(xmp.contains("<dc:creator><rdf:Seq><rdf:li>Ann O'Neil</rdf:li></rdf:Seq></dc:creator>"));
    EXPECT_TRUE(xmp.contains("<rdf:li xml:lang=\"x-default\">Sales, Q1 2026</rdf:li>"));
    EXPECT_TRUE(xmp.contains("<pdf:Keywords>sales; 2026; Köln</pdf:Keywords>"));
    // The PDF/A identification appears only when `PdfA` is set.
    EXPECT_FALSE(xmp.contains("pdfaid")) << "not archival unless asked";
    EXPECT_TRUE(run("pdftotext", {pdf, "-"}).out.contains("Body text"));
}

// Options override the layout field by field; PDF/A-1b says so in its XMP and keeps the rest.
TEST(PdfDocument, OptionsOverrideTheLayoutAndPdfAIdentifiesItself) {
    Quillstone q;
    makeLayout(q);
    QTemporaryDir dir;
    PdfOptions options;
    // Only `Title` is set, so every other field falls back to the layout's value.
    options.Title = "Given title";
    options.PdfA = true;
    const QString pdf = dir.filePath("a.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString(), options));
    expectSound(pdf);
    EXPECT_EQ(infoField(pdf, "Title"), "Given title");
    EXPECT_EQ(infoField(pdf, "Author"), "Ann O'Neil") << "from the layout";
    const QString xmp = run("pdfinfo", {"-meta", pdf}).out;
    EXPECT_TRUE(xmp.contains("<pdfaid:part>1</pdfaid:part>")) << xmp.toStdString();
    EXPECT_TRUE(xmp.contains("<pdfaid:conformance>B</pdfaid:conformance>"));
    // The two dates agree, as PDF/A asks of the information dictionary and the XMP.
    const QString created = infoField(pdf, "CreationDate");
    EXPECT_FALSE(created.isEmpty());
    // Both dates are written from one time, so they compare equal as strings.
    EXPECT_EQ(created, infoField(pdf, "ModDate"));
    EXPECT_TRUE(run("pdftotext", {pdf, "-"}).out.contains("Body text"));
    QFile bytes(pdf);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    const QByteArray all = bytes.readAll();
    EXPECT_TRUE(all.contains("/OutputIntents")) << "a calibrated colour space, as PDF/A-1b needs";
    // The file must end exactly at the end marker written last, with no bytes after it.
    EXPECT_TRUE(all.endsWith("%%EOF\n")) << "nothing after the end";
}

// Attached files travel inside the PDF byte for byte; PDF/A-1b refuses them and writes nothing.
TEST(PdfDocument, AttachedFilesAndTheirRefusalWithPdfA) {
    Quillstone q;
    makeLayout(q);
    QTemporaryDir dir;
    PdfOptions options;
    const std::string xml = "<?xml version=\"1.0\"?><invoice total=\"42.00\">Grüße</invoice>";
    // The length is passed explicitly because the literal starts with a NUL byte. It also holds an
    // end marker and "trail", which must survive as file data.
    const std::string binary("\x00\x01\xFF\xFE%%EOF\ntrailer\x00", 15);
    options.Attachments.push_back({"invoice.xml", xml, "application/xml"});
    // An attachment without a MIME type must still be embedded.
    options.Attachments.push_back({"raw.bin", binary, ""});
    const QString pdf = dir.filePath("attached.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString(), options));
    expectSound(pdf);
    const QString list = run("pdfdetach", {"-list", pdf}).out;
    EXPECT_TRUE(list.contains("2 embedded files")) << list.toStdString();
    EXPECT_TRUE(list.contains("invoice.xml"));
    EXPECT_TRUE(list.contains("raw.bin"));
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // `-saveall` writes each attachment under its own name into `out`; the loop below reads them
    // back and compares them with the data given.
    ASSERT_EQ(run("pdfdetach", {"-saveall", "-o", out, pdf}).code, 0);
    for (const auto& a : options.Attachments) {
        QFile f(QDir(out).filePath(QString::fromStdString(a.Name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.Name;
        EXPECT_EQ(f.readAll().toStdString(), a.Data) << a.Name;
    }
    EXPECT_EQ(infoField(pdf, "Title"), "Quarterly report: Grüße & <more>");

    options.PdfA = true;
    // `Problem()` reports the conflict before any export; `ExportPdf` then returns false and
    // creates no file.
    EXPECT_EQ(options.Problem(), "PDF/A-1b does not allow attached files");
    const QString refused = dir.filePath("refused.pdf");
    EXPECT_FALSE(q.ExportPdf(refused.toStdString(), options));
    EXPECT_FALSE(QFile::exists(refused));
}

// The update needs the writer's trailer; an end it does not know gives no update (and the export
// fails rather than drop the information silently).
TEST(PdfDocument, InformationUpdateNeedsTheTrailer) {
    PdfOptions o;
    o.Title = "T";
    // This is the fixed time that must appear below as the `CreationDate` string.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    // Input with no trailer gives an empty update.
    EXPECT_TRUE(pdfInfoUpdate("%PDF-1.4\nnot the end", 100, o, t, "P").isEmpty());
    EXPECT_TRUE(pdfInfoUpdate("trailer\n<<\n/Root 2 0 R\n>>\nstartxref\n50\n%%EOF", 100, o, t, "P").isEmpty())
        << "no /Size";
    // Worked case: `/Size 3` makes the new information object number 3. The update starts with
    // "\n", so the object lies at 1000 + 1 = 1001. The new trailer raises `/Size` to 4, points
    // `/Info` at 3 0 R, takes `/Prev 50` from the old `startxref` and keeps `/ID`.
    const QByteArray update = pdfInfoUpdate(
        "xref\n0 3\ntrailer\n<<\n/Size 3\n/Info 1 0 R\n/Root 2 0 R\n/ID [<AB> <AB>]\n>>\nstartxref\n50\n%%EOF", 1000, o,
        t, "P");
    ASSERT_FALSE(update.isEmpty());
    EXPECT_TRUE(update.startsWith("\n3 0 obj\n")) << "the next free object, after a line end";
    EXPECT_TRUE(update.contains("\n3 1\n0000001001 00000 n\r\n")) << "its offset in the file";
    EXPECT_TRUE(update.contains("/Size 4\n/Root 2 0 R\n/Info 3 0 R\n/Prev 50\n/ID [<AB> <AB>]\n"));
    EXPECT_TRUE(update.contains("/CreationDate (D:20260101000000Z)"));
    const qsizetype xref = update.indexOf("xref\n");
    // `startxref` is the file offset of the new xref section: the 1000 bytes before the update
    // plus that section's position inside the update.
    EXPECT_TRUE(update.endsWith("startxref\n" + QByteArray::number(1000 + xref) + "\n%%EOF\n"));
}
