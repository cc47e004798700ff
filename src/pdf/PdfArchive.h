#pragma once
#include "pdf/PdfSyntax.h"

namespace quillstone {

class PdfFile;

// The output intent of a PDF/A file: colours are sRGB, by an embedded sRGB profile (ICC version
// 2, which every part of PDF/A reads). Returns the intent, for the catalog's /OutputIntents.
PdfRef pdfOutputIntent(PdfFile& file);

} // namespace quillstone
