/*
 * Writes the PDF/A output intent: Qt's sRGB ICC profile as a stream object, then the OutputIntent
 * dictionary naming that stream as its destination profile.
 */
#include "pdf/PdfArchive.h"

#include <QByteArray>
#include <QColorSpace>

#include "pdf/PdfFile.h"

namespace quillstone {

PdfRef pdfOutputIntent(PdfFile& file) {
    const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    const PdfRef icc = file.allocate();
    // /N 3 gives the profile's three colour components.
    file.stream(icc, "/N 3", std::string_view(profile.constData(), static_cast<size_t>(profile.size())));
    const PdfRef intent = file.allocate();
    PdfBytes o;
    o << "<</Type/OutputIntent/S/GTS_PDFA1/OutputConditionIdentifier(sRGB IEC61966-2.1)/Info(sRGB IEC61966-2.1)"
         "/DestOutputProfile "
      << icc << ">>";
    file.object(intent, o.str());
    return intent;
}

} // namespace quillstone
