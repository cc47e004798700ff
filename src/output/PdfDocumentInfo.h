#pragma once
#include "model/ElementClass.h"
#include "platform/PdfOptions.h"

namespace quillstone {

// The options a PDF of the layout is written with: those given, and where they leave the title,
// author, subject or keywords empty, the page element's "DOCTITLE", "DOCAUTHOR", "DOCSUBJECT" and
// "DOCKEYWORDS".
PdfOptions pdfOptionsFor(const ElementPtr& page, PdfOptions given);

// The language a PDF of the layout declares, as BCP 47 ("de-DE"): the options', else the page
// element's "LOCALE", else the system's ("en" in the C locale).
std::string pdfLanguageFor(const ElementPtr& page, const PdfOptions& options);

} // namespace quillstone
