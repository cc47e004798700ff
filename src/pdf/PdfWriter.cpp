/*
 * Drives the whole PDF file. The constructor numbers the page tree and, unless tagging is
 * automatic, decides tagging at once. documentPages() can settle an automatic choice from the page
 * count, but only before any page is written. pageDrawn() writes each page's content stream and
 * page object immediately. documentDone() then writes the fonts, page tree, structure tree and
 * catalog with its attachments, output intent and XMP. It finishes the file with the information
 * dictionary and an MD5-based identifier.
 */
#include "pdf/PdfWriter.h"

#include <QCryptographicHash>

#include "pdf/PdfArchive.h"
#include "pdf/PdfAttachments.h"
#include "platform/PdfMetadata.h"

namespace quillstone {

// PDF/A-1 gets version 14; any other file gets 20 when Version asks for it and 17 otherwise.
int pdfVersionFor(const PdfOptions& options) {
    if (options.PdfA == 1) return 14;
    return options.Version == 20 ? 20 : 17;
}

const char* PdfWriter::producer() { return "Quillstone"; }

// Images are flattened only for PDF/A-1, and are archival for any PDF/A part. They may use 16-bit
// samples from version 15 on.
PdfWriter::PdfWriter(PdfFile::Output output, const PdfOptions& options, const std::string& language,
                     const QDateTime& created)
    : m_options(options), m_language(language),
      // Whole seconds: the dates of the information dictionary and of the XMP packet agree.
      m_created(QDateTime::fromSecsSinceEpoch(created.toSecsSinceEpoch(), Qt::UTC)),
      m_file(std::move(output), PdfFileSettings{pdfVersionFor(options), options.PdfA != 1, kPdfDeflateLevel}),
      m_fonts(m_file), m_images(m_file, options.PdfA == 1, options.PdfA != 0, pdfVersionFor(options) >= 15),
      m_content(m_fonts, m_images) {
    // The page tree is numbered first, so that every page object can name it as /Parent before it
    // is written in documentDone.
    m_pageTree = m_file.allocate();
    if (m_options.Tagging != qpt_Auto) documentPages(0);
}

void PdfWriter::documentPages(int32_t pages) {
    // Tagging is decided once, and never after a page is written: pages already out would lack
    // marked content and /StructParents.
    if (m_decided || !m_pages.empty()) return;
    m_decided = true;
    // Automatic tagging applies only when the count is between 1 and kPdfTaggedPages.
    if (m_options.Tagging == qpt_On || (m_options.Tagging == qpt_Auto && pages > 0 && pages <= kPdfTaggedPages)) {
        m_structure = std::make_unique<PdfStructure>(m_file);
        m_content.setStructure(m_structure.get());
    }
}

PdfWriter::~PdfWriter() = default;

bool PdfWriter::pageDrawn(PageDrawing& page) {
    if (failed() || m_done) return false;
    // The page's number is known before its content is written, so the content writer can be given
    // it.
    const PdfRef pageRef = m_file.allocate();
    const PdfRef contents = m_file.allocate();
    // One buffer is reused for every page's content.
    m_page.clear();
    m_content.write(page, pageRef, m_page);
    m_file.stream(contents, std::string_view(), m_page.str());
    PdfBytes p;
    p << "<</Type/Page/Parent " << m_pageTree << "/MediaBox[0 0 " << PdfReal{page.paperPoints.width()} << ' '
      << PdfReal{page.paperPoints.height()} << "]/Resources" << m_content.resources() << "/Contents " << contents;
    // The entries are read after the content is written, so they describe this page.
    if (m_structure) p << m_structure->pageEntries();
    p << ">>";
    m_file.object(pageRef, p.str());
    m_pages.push_back(pageRef);
    return !failed();
}

PdfRef PdfWriter::writeInfo() {
    const PdfRef info = m_file.allocate();
    // The date is in UTC and written like "D:20240101120000Z".
    const QByteArray date = "D:" + m_created.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z";
    const std::string_view when(date.constData(), static_cast<size_t>(date.size()));
    PdfBytes o;
    o << "<<";
    auto entry = [&o](const char* key, const std::string& value) {
        // Empty values are left out of the dictionary.
        if (!value.empty()) o << PdfName{key} << pdfText(value);
    };
    // PDF 2.0 keeps the dates here and says the rest in the XMP packet alone.
    if (m_file.settings().version < 20) {
        entry("Title", m_options.Title);
        entry("Author", m_options.Author);
        entry("Subject", m_options.Subject);
        entry("Keywords", m_options.Keywords);
        entry("Creator", m_options.Creator);
        o << "/Producer" << PdfLiteral{producer()};
    }
    o << "/CreationDate" << PdfLiteral{when} << "/ModDate" << PdfLiteral{when} << ">>";
    m_file.object(info, o.str());
    return info;
}

bool PdfWriter::documentDone() {
    // A second call writes nothing and reports the same state.
    if (m_done) return !failed();
    m_done = true;
    if (failed()) return false;
    m_fonts.writeAll(m_options.PdfA == 1);

    PdfBytes tree;
    tree << "<</Type/Pages/Kids[";
    // Kids are listed in the order the pages were drawn; /Count is their number.
    for (size_t i = 0; i < m_pages.size(); ++i) tree << (i ? " " : "") << m_pages[i];
    tree << "]/Count " << static_cast<int64_t>(m_pages.size()) << ">>";
    m_file.object(m_pageTree, tree.str());

    PdfBytes catalog;
    catalog << "<</Type/Catalog/Pages " << m_pageTree;
    if (m_structure) {
        const PdfRef root = m_structure->finish();
        catalog << "/MarkInfo<</Marked true>>/StructTreeRoot " << root;
    }
    if (!m_language.empty()) catalog << "/Lang" << PdfLiteral{std::string_view(m_language)};
    if (!m_options.Title.empty()) catalog << "/ViewerPreferences<</DisplayDocTitle true>>";

    // Attached files; an e-invoice first, under the name its standard gives it.
    std::string invoiceLevel;
    std::vector<std::pair<std::string, PdfRef>> files;
    std::vector<PdfRef> associated;
    const bool archive3 = m_options.PdfA == 3;
    if (!m_options.InvoiceXml.empty()) {
        invoiceLevel = pdfInvoiceLevel(m_options.InvoiceXml);
        // The invoice is embedded under the fixed name "factur-x.xml", with a relationship that
        // depends on its level, and is always listed in /AF.
        PdfOptions::Attachment invoice{"factur-x.xml", m_options.InvoiceXml, "text/xml"};
        const PdfRef spec = pdfEmbedFile(m_file, invoice, pdfInvoiceRelationship(invoiceLevel), m_created);
        files.emplace_back(invoice.Name, spec);
        associated.push_back(spec);
    }
    for (const PdfOptions::Attachment& a : m_options.Attachments) {
        PdfOptions::Attachment attached = a;
        // For PDF/A-3, each attachment gets a MIME type (octet-stream when none is given) and the
        // relationship "Unspecified", and is listed in /AF. Other files list only the invoice
        // there.
        if (archive3 && attached.MimeType.empty()) attached.MimeType = "application/octet-stream";
        const PdfRef spec = pdfEmbedFile(m_file, attached, archive3 ? "Unspecified" : "", m_created);
        files.emplace_back(a.Name, spec);
        if (archive3) associated.push_back(spec);
    }
    if (!files.empty()) catalog << "/Names<</EmbeddedFiles " << pdfEmbeddedFilesTree(files) << ">>";
    if (!associated.empty()) {
        catalog << "/AF[";
        for (size_t i = 0; i < associated.size(); ++i) catalog << (i ? " " : "") << associated[i];
        catalog << ']';
    }
    if (m_options.PdfA) catalog << "/OutputIntents[" << pdfOutputIntent(m_file) << ']';

    // The XMP packet: plain in an archival file, so that any reader finds it, compressed otherwise.
    PdfXmpClaims claims;
    // PDF/UA-1 is a PDF 1.7 standard: a PDF 2.0 file keeps its structure and claims nothing.
    claims.universalAccess = m_structure != nullptr && m_file.settings().version < 20;
    claims.invoiceLevel = invoiceLevel;
    const QByteArray xmp = pdfXmpPacket(m_options, m_created, QString::fromLatin1(producer()), claims);
    const PdfRef metadata = m_file.allocate();
    m_file.stream(metadata, "/Type/Metadata/Subtype/XML",
                  std::string_view(xmp.constData(), static_cast<size_t>(xmp.size())), m_options.PdfA == 0);
    catalog << "/Metadata " << metadata << ">>";
    const PdfRef root = m_file.allocate();
    m_file.object(root, catalog.str());
    const PdfRef info = writeInfo();

    // The file's identifier: what it is and when it was made.
    QCryptographicHash id(QCryptographicHash::Md5);
    id.addData(xmp);
    // Adding the count of bytes written so far lets two files with the same XMP still get
    // different identifiers when their sizes differ.
    id.addData(QByteArray::number(static_cast<qint64>(m_file.written())));
    const QByteArray digest = id.result();
    return m_file.finish(root, info, std::string_view(digest.constData(), static_cast<size_t>(digest.size())));
}

} // namespace quillstone
