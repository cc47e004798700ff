/*
 * Fills the empty title, author, subject and keywords of the given PDF options from the page
 * element's properties; a null page changes nothing.
 */
#include "output/PdfDocumentInfo.h"

namespace quillstone {

PdfOptions pdfOptionsFor(const ElementPtr& page, PdfOptions given) {
    if (!page) return given;
    auto fill = [&](std::string& field, const char* property) {
        if (field.empty()) field = page->GetProperty(property);
    };
    fill(given.Title, "DOCTITLE");
    fill(given.Author, "DOCAUTHOR");
    fill(given.Subject, "DOCSUBJECT");
    fill(given.Keywords, "DOCKEYWORDS");
    return given;
}

} // namespace quillstone
