// Reads arbitrary bytes as the PNG and JPEG files whose data the PDF writer carries as it stands:
// what it takes from them (sizes, palette, the compressed rows, the frame header, the Exif
// orientation) must never be read from outside the bytes, and what it accepts must be sound.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pdf/PdfImages.h"

using namespace quillstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    PdfPngData png;
    if (pdfPngData(bytes, png)) {
        if (png.width <= 0 || png.height <= 0 || png.compressed.empty()) std::abort();
        if (!png.palette.empty() && png.palette.size() % 3 != 0) std::abort();
    }
    PdfJpegData jpeg;
    if (pdfJpegData(bytes, jpeg) &&
        (jpeg.width <= 0 || jpeg.height <= 0 || (jpeg.components != 1 && jpeg.components != 3)))
        std::abort();
    return 0;
}
