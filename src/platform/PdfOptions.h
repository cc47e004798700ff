#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Export.h"

namespace quillstone {

// Which writer makes a PDF file: the library's own, or Qt's QPdfWriter (kept for comparison and
// as a fallback; it writes no structure and no PDF/A beyond PDF/A-1b).
enum qPdfEngine : int32_t { qpe_Own = 0, qpe_Qt = 1 };
// Tagged PDF, a structure tree in reading order for screen readers: qpt_Auto tags a document of up
// to kPdfTaggedPages pages (letters, invoices, statements: a structure costs such a document a few
// milliseconds) and leaves a longer one untagged (a structure doubles the time a page takes and
// triples its bytes); qpt_On and qpt_Off tag every document and none.
enum qPdfTagging : int32_t { qpt_Auto = 0, qpt_On = 1, qpt_Off = 2 };
inline constexpr int32_t kPdfTaggedPages = 50;

/// What a PDF says about itself and what it carries: the document information (title, author,
/// subject, keywords, the program that made it), written both as the document's information
/// dictionary and as its XMP metadata; the archival form; attached files; the structure that
/// screen readers follow; an e-invoice.
///
/// \code
/// quillstone::PdfOptions options;
/// options.Title = "Invoice 2026-0042";
/// options.InvoiceXml = ciiXml;          // Factur-X / ZUGFeRD: PDF/A-3b with factur-x.xml inside
/// if (!report.ExportPdf("/srv/out/invoice.pdf", options)) showError(report.getLastError());
/// \endcode
struct QS_EXPORT PdfOptions {
    std::string Title;
    std::string Author;
    std::string Subject;
    std::string Keywords;
    std::string Creator = "Quillstone";
    // The archival form, conformance level B: 0 none, 1 PDF/A-1b, 2 PDF/A-2b, 3 PDF/A-3b (true is
    // PDF/A-1b). Fonts embedded, colours calibrated, metadata in XMP; PDF/A-1b also without
    // transparency, PDF/A-3b with attached files.
    int32_t PdfA = 0;

    struct Attachment {
        std::string Name;     // the file name the reader shows
        std::string Data;     // the file's bytes
        std::string MimeType; // empty when unknown
        // Where Data is empty: the file the bytes are read from as the PDF is written, a piece at a
        // time, so that memory does not grow with the file's size.
        std::string Path;
    };
    std::vector<Attachment> Attachments;

    // The writer of the file.
    qPdfEngine Engine = qpe_Own;
    // A structure tree in reading order for screen readers (tagged PDF): the title a heading,
    // the data field a table, pictures and barcodes figures with their alternate text, page
    // furniture marked as such. The library's own writer only.
    qPdfTagging Tagging = qpt_Auto;
    // The document's language ("de-DE"); empty: the layout's "LOCALE".
    std::string Language;
    // The version of PDF: 17 for PDF 1.7 (the default; PDF/A-1b files are PDF 1.4), 20 for PDF
    // 2.0 (the library's own writer, without PDF/A).
    int32_t Version = 17;
    // A Factur-X / ZUGFeRD e-invoice: the invoice's CII XML, embedded as "factur-x.xml" with its
    // profile in the XMP metadata. Makes the file PDF/A-3b (PdfA 0 or 3).
    std::string InvoiceXml;

    // Why these options cannot make a PDF ("PDF/A-1b does not allow attached files"); empty when
    // they can.
    std::string Problem() const {
        if (PdfA < 0 || PdfA > 3) return "PDF/A part " + std::to_string(PdfA) + " is not one the writer makes";
        if (Version != 17 && Version != 20)
            return "PDF version " + std::to_string(Version) + " is not one the writer makes";
        if (Version == 20 && (PdfA != 0 || Engine == qpe_Qt || !InvoiceXml.empty()))
            return "PDF 2.0 goes with the library's own writer, without PDF/A";
        if (Engine == qpe_Qt) {
            if (PdfA > 1) return "Qt's PDF writer makes PDF/A-1b only";
            if (!InvoiceXml.empty()) return "Qt's PDF writer cannot make an e-invoice";
        } else if (Engine != qpe_Own) {
            return "unknown PDF writer " + std::to_string(Engine);
        }
        if (!InvoiceXml.empty() && (PdfA == 1 || PdfA == 2)) return "an e-invoice needs PDF/A-3b";
        if (PdfA == 1 && !Attachments.empty()) return "PDF/A-1b does not allow attached files";
        if (PdfA == 2 && !Attachments.empty()) return "PDF/A-2b does not allow attached files";
        return std::string();
    }
};

} // namespace quillstone
