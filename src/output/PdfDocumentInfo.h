#pragma once
#include "model/ElementClass.h"
#include "platform/PdfOptions.h"

namespace quillstone {

// The options a PDF of the layout is written with: those given, and where they leave the title,
// author, subject or keywords empty, the page element's "DOCTITLE", "DOCAUTHOR", "DOCSUBJECT" and
// "DOCKEYWORDS".
PdfOptions pdfOptionsFor(const ElementPtr& page, PdfOptions given);

} // namespace quillstone
