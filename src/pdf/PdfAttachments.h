#pragma once
#include <QDateTime>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/PdfSyntax.h"
#include "platform/PdfOptions.h"

namespace quillstone {

class PdfFile;

// The Factur-X / ZUGFeRD conformance level an invoice's CII XML names in its guideline
// ("MINIMUM", "BASIC WL", "BASIC", "EN 16931", "EXTENDED", "XRECHNUNG"); empty when the XML
// cannot be read or names no level the writer knows.
std::string pdfInvoiceLevel(std::string_view xml);
// How the invoice relates to the document: the lower two levels are data beside the invoice the
// pages show, the others the same invoice in another form.
const char* pdfInvoiceRelationship(const std::string& level);

// Writes an attached file: its data (compressed) as an embedded file stream with its MIME type,
// size and date, and the file specification that names it (/F and /UF as text strings) with its
// relationship to the document (empty: none said). Returns the file specification.
PdfRef pdfEmbedFile(PdfFile& file, const PdfOptions::Attachment& attachment, std::string_view relationship,
                    const QDateTime& modified);

// The name tree of the attached files: every name once (a repeated name gets " (2)", " (3)"), in
// the order PDF asks (by the bytes of the name).
std::string pdfEmbeddedFilesTree(const std::vector<std::pair<std::string, PdfRef>>& files);

} // namespace quillstone
