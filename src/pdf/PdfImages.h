#pragma once
#include <QImage>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "pdf/PdfSyntax.h"
#include "platform/Picture.h"

namespace quillstone {

class PdfFile;

// The image data of a PNG file that a PDF can carry as it stands (no decoding, no new
// compression): its IDAT data with the predictor that PNG rows use, and what the image
// dictionary says of it. Only images without transparency and without interlacing qualify.
struct PdfPngData {
    int32_t width = 0, height = 0;
    int bitsPerComponent = 8;
    int colors = 3;         // samples a pixel: 1 grey or palette index, 3 RGB
    std::string palette;    // RGB triples of a palette image
    std::string compressed; // the IDAT chunks joined: a zlib stream of filtered rows
};
// False when the file is not such a PNG file (or is damaged).
bool pdfPngData(std::string_view file, PdfPngData& out);

// What a JPEG file is, for a PDF to carry it as it stands (DCTDecode).
struct PdfJpegData {
    int32_t width = 0, height = 0;
    int components = 3; // 1 grey, 3 colour
};
// False when the file is not a baseline or progressive JPEG of 8-bit grey or colour samples, or
// when its metadata turns the picture (an orientation other than upright).
bool pdfJpegData(std::string_view file, PdfJpegData& out);

// The pictures of one document: each picture becomes one image object, written when first drawn,
// however often it is drawn. PNG and JPEG files go in as they stand where PDF can carry them;
// other pictures go in as their pixels, compressed, with their transparency as a soft mask.
class PdfImages {
public:
    // flatten: no transparency (PDF/A-1): a picture's transparent parts are drawn on white.
    // archive: no smoothing asked of the reader (PDF/A). sixteenBits: 16-bit samples (PDF 1.5 on).
    PdfImages(PdfFile& file, bool flatten, bool archive, bool sixteenBits)
        : m_file(file), m_flatten(flatten), m_archive(archive), m_sixteen(sixteenBits) {}

    struct Placed {
        PdfRef ref;
        std::string name; // the resource name ("Im1")
        bool valid() const { return static_cast<bool>(ref); }
    };
    // The image object of the picture, written now if it is the picture's first appearance.
    const Placed& use(const Picture& picture, bool smooth);

private:
    PdfRef writePixels(const QImage& image, bool smooth);

    PdfFile& m_file;
    bool m_flatten, m_archive, m_sixteen;
    std::unordered_map<qint64, Placed> m_placed; // by the pixels' cache key and smoothing
};

} // namespace quillstone
