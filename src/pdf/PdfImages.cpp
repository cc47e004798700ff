/*
 * Turns pictures into PDF image objects for one document, each written once per image and
 * smoothing flag. use first tries to embed the picture's own source bytes: a PNG or JPEG that the
 * two parsers accept and whose size matches the decoded image is copied in compressed, PNG image
 * data behind a Flate filter with PNG predictors, JPEG as is behind DCTDecode. Anything else goes
 * to writePixels, which writes 8-bit grey or RGB samples and either blends transparency onto white
 * or adds a soft mask. The parsers only read headers and reject whatever the direct path cannot
 * express.
 */
#include "pdf/PdfImages.h"

#include <cstring>

#include "pdf/PdfFile.h"

namespace quillstone {

namespace {
// The readers do no bounds checks; callers check the sizes first.
uint32_t be32(std::string_view s, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) | static_cast<uint8_t>(s[at + 3]);
}
uint16_t be16(std::string_view s, size_t at) {
    return static_cast<uint16_t>((static_cast<uint8_t>(s[at]) << 8) | static_cast<uint8_t>(s[at + 1]));
}
uint16_t le16(std::string_view s, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | (static_cast<uint8_t>(s[at + 1]) << 8));
}

// The orientation an Exif block (its TIFF header on) gives the picture; 1 (upright) when it says
// none.
int exifOrientation(std::string_view tiff) {
    // The TIFF header is 8 bytes: byte order, magic number, offset of the first directory.
    if (tiff.size() < 8) return 1;
    // "II" marks little-endian; anything else is read big-endian.
    const bool little = tiff[0] == 'I';
    auto u16 = [&](size_t at) { return little ? le16(tiff, at) : be16(tiff, at); };
    auto u32 = [&](size_t at) -> uint32_t {
        return little ? (static_cast<uint32_t>(le16(tiff, at)) | (static_cast<uint32_t>(le16(tiff, at + 2)) << 16))
                      : be32(tiff, at);
    };
    const uint32_t ifd = u32(4);
    if (ifd + 2 > tiff.size()) return 1;
    const uint16_t entries = u16(ifd);
    for (uint32_t i = 0; i < entries; ++i) {
        // Each directory entry is 12 bytes; a SHORT value such as the orientation (tag 0x0112)
        // sits in the value field at offset 8.
        const size_t at = ifd + 2 + i * 12u;
        if (at + 12 > tiff.size()) break;
        if (u16(at) == 0x0112) return u16(at + 8);
    }
    return 1;
}
} // namespace

bool pdfPngData(std::string_view file, PdfPngData& out) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // The signature plus a full IHDR chunk: 4 length, 4 type, 13 data, 4 CRC bytes.
    if (file.size() < 8 + 25 || std::memcmp(file.data(), kSignature, 8) != 0) return false;
    out = PdfPngData();
    bool header = false;
    // Each chunk adds 12 bytes around its data; CRCs are not checked.
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = be32(file, at);
        // Compared as a remainder so that at + 12 + length cannot wrap around.
        if (length > file.size() - at - 12) return false;
        const std::string_view type = file.substr(at + 4, 4);
        const std::string_view data = file.substr(at + 8, length);
        if (type == "IHDR") {
            if (length < 13) return false;
            out.width = static_cast<int32_t>(be32(data, 0));
            out.height = static_cast<int32_t>(be32(data, 4));
            out.bitsPerComponent = static_cast<uint8_t>(data[8]);
            const int colorType = static_cast<uint8_t>(data[9]);
            const int interlace = static_cast<uint8_t>(data[12]);
            // Nonzero compression or filter methods and interlaced images are rejected: the
            // predictor decodes rows in plain top-to-bottom order.
            if (interlace != 0 || data[10] != 0 || data[11] != 0) return false;
            if (colorType == 0)
                out.colors = 1;
            else if (colorType == 2)
                out.colors = 3;
            else if (colorType == 3)
                out.colors = 1;
            else
                return false;                      // grey or colour with an alpha channel
            // One byte that PLTE replaces; if no PLTE comes it stays one byte and the size check
            // after the loop rejects the file.
            if (colorType == 3) out.palette = " "; // a palette must follow
            const int b = out.bitsPerComponent;
            // Truecolour needs 8 or 16 bits and palette images at most 8.
            if (!(b == 1 || b == 2 || b == 4 || b == 8 || b == 16) || (colorType == 2 && b < 8) ||
                (colorType == 3 && b == 16))
                return false;
            header = true;
        } else if (type == "PLTE") {
            out.palette.assign(data);
        } else if (type == "tRNS") {
            return false; // transparency: drawn from the pixels, with a mask
        } else if (type == "IDAT") {
            // IDAT chunks are one zlib stream split up, so they are joined in order.
            out.compressed.append(data);
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    if (!header || out.width <= 0 || out.height <= 0 || out.compressed.empty()) return false;
    // Palette entries are three bytes each.
    if (!out.palette.empty() && (out.palette.size() < 3 || out.palette.size() % 3 != 0)) return false;
    return true;
}

bool pdfJpegData(std::string_view file, PdfJpegData& out) {
    if (file.size() < 4 || static_cast<uint8_t>(file[0]) != 0xFF || static_cast<uint8_t>(file[1]) != 0xD8) return false;
    for (size_t at = 2; at + 4 <= file.size();) {
        if (static_cast<uint8_t>(file[at]) != 0xFF) return false;
        const uint8_t marker = static_cast<uint8_t>(file[at + 1]);
        // Repeated 0xFF bytes before a marker are fill and skipped one at a time.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // A segment length counts its own two bytes, so at least 2 is needed.
        const uint16_t length = be16(file, at + 2);
        if (length < 2 || at + 2 + length > file.size()) return false;
        const std::string_view segment = file.substr(at + 4, length - 2u);
        // A turned picture goes through the pixel path instead, since the embedded bytes would
        // show it unturned.
        if (marker == 0xE1 && segment.substr(0, 6) == std::string_view("Exif\0\0", 6) &&
            exifOrientation(segment.substr(6)) != 1)
            return false;
        // Start of frame: baseline, extended or progressive Huffman-coded frames.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            // Only 8-bit precision; height then width, big-endian, then the component count.
            if (segment.size() < 6 || static_cast<uint8_t>(segment[0]) != 8) return false;
            out.height = be16(segment, 1);
            out.width = be16(segment, 3);
            out.components = static_cast<uint8_t>(segment[5]);
            return out.width > 0 && out.height > 0 && (out.components == 1 || out.components == 3);
        }
        // Lossless, hierarchical and arithmetic-coded frames are refused; 0xC4, 0xC8 and 0xCC are
        // table or reserved markers, not frames.
        if ((marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) || marker == 0xDA)
            return false; // other codings, or scan data before a frame header
        at += 2 + length;
    }
    return false;
}

const PdfImages::Placed& PdfImages::use(const Picture& picture, bool smooth) {
    // The smoothing flag is the low bit, so one image drawn with and without smoothing gets two
    // objects.
    const qint64 key = picture.Image().cacheKey() * 2 + (smooth ? 1 : 0);
    auto it = m_placed.find(key);
    if (it != m_placed.end()) return it->second;
    Placed placed;
    const QImage& image = picture.Image();
    // With m_archive set, no image asks for interpolation.
    const bool interpolate = smooth && !m_archive;
    if (const auto& source = picture.SourceBytes()) {
        const std::string_view bytes(*source);
        PdfPngData png;
        PdfJpegData jpeg;
        // The size must match the decoded image so the embedded data shows the same pixels; 16-bit
        // data only when m_sixteen allows it.
        if (picture.SourceFormat() == "png" && pdfPngData(bytes, png) && png.width == image.width() &&
            png.height == image.height() && (m_sixteen || png.bitsPerComponent <= 8)) {
            placed.ref = m_file.allocate();
            PdfBytes e;
            e << "/Type/XObject/Subtype/Image/Width " << png.width << "/Height " << png.height << "/BitsPerComponent "
              << static_cast<int32_t>(png.bitsPerComponent) << "/ColorSpace";
            if (!png.palette.empty())
                e << "[/Indexed/DeviceRGB " << static_cast<int64_t>(png.palette.size() / 3 - 1) << PdfHex{png.palette}
                  << ']';
            else
                e << (png.colors == 1 ? "/DeviceGray" : "/DeviceRGB");
            if (interpolate) e << "/Interpolate true";
            // Predictor 15 reads a PNG filter byte before each row; colours, bit depth and columns
            // give the row length.
            e << "/DecodeParms<</Predictor 15/Colors " << static_cast<int32_t>(png.colors) << "/BitsPerComponent "
              << static_cast<int32_t>(png.bitsPerComponent) << "/Columns " << png.width << ">>";
            m_file.encodedStream(placed.ref, e.str(), "/FlateDecode", png.compressed);
        } else if (picture.SourceFormat() == "jpeg" && pdfJpegData(bytes, jpeg) && jpeg.width == image.width() &&
                   jpeg.height == image.height()) {
            placed.ref = m_file.allocate();
            PdfBytes e;
            e << "/Type/XObject/Subtype/Image/Width " << jpeg.width << "/Height " << jpeg.height
              << "/BitsPerComponent 8/ColorSpace" << (jpeg.components == 1 ? "/DeviceGray" : "/DeviceRGB");
            if (interpolate) e << "/Interpolate true";
            m_file.encodedStream(placed.ref, e.str(), "/DCTDecode", bytes);
        }
    }
    // No usable source bytes, or a parser refused them: the decoded pixels are written.
    if (!placed.ref) placed.ref = writePixels(image, interpolate);
    // Named before insertion, so the first image is Im1.
    placed.name = "Im" + std::to_string(m_placed.size() + 1);
    return m_placed.emplace(key, std::move(placed)).first->second;
}

PdfRef PdfImages::writePixels(const QImage& source, bool interpolate) {
    // An alpha channel may still be fully opaque, so the scan below decides whether a mask is
    // needed.
    const bool transparent = source.hasAlphaChannel();
    bool masked = false;
    QImage image = source;
    if (transparent) {
        const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !masked; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(row[x]) != 255) {
                    masked = true;
                    break;
                }
        }
        // Blends onto white, rounding: red 200 at alpha 128 gives (25600 + 32385 + 127) / 255 =
        // 227.
        if (masked && m_flatten) {
            QImage flat(argb.size(), QImage::Format_RGB888);
            flat.fill(Qt::white);
            for (int y = 0; y < argb.height(); ++y) {
                const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
                uchar* out = flat.scanLine(y);
                for (int x = 0; x < argb.width(); ++x) {
                    const int a = qAlpha(in[x]);
                    out[3 * x] = static_cast<uchar>((qRed(in[x]) * a + 255 * (255 - a) + 127) / 255);
                    out[3 * x + 1] = static_cast<uchar>((qGreen(in[x]) * a + 255 * (255 - a) + 127) / 255);
                    out[3 * x + 2] = static_cast<uchar>((qBlue(in[x]) * a + 255 * (255 - a) + 127) / 255);
                }
            }
            image = flat;
            masked = false;
        } else {
            // Kept as ARGB32 so the mask loop can read each pixel's alpha as a QRgb.
            image = argb;
        }
    }
    const bool grey = image.isGrayscale();
    const QImage pixels = image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    const int w = pixels.width(), h = pixels.height();
    const size_t rowBytes = static_cast<size_t>(w) * (grey ? 1 : 3);
    std::string data;
    data.reserve(rowBytes * static_cast<size_t>(h));
    // Copied row by row because QImage rows are padded to four bytes and the stream must hold
    // exactly w samples each.
    for (int y = 0; y < h; ++y) data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);

    PdfRef mask;
    // Alpha goes in a separate grey image that the picture names as its soft mask.
    if (masked) {
        mask = m_file.allocate();
        std::string alpha;
        alpha.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) alpha.push_back(static_cast<char>(qAlpha(row[x])));
        }
        PdfBytes e;
        e << "/Type/XObject/Subtype/Image/Width " << w << "/Height " << h
          << "/BitsPerComponent 8/ColorSpace/DeviceGray";
        m_file.stream(mask, e.str(), alpha);
    }
    const PdfRef ref = m_file.allocate();
    PdfBytes e;
    e << "/Type/XObject/Subtype/Image/Width " << w << "/Height " << h << "/BitsPerComponent 8/ColorSpace"
      << (grey ? "/DeviceGray" : "/DeviceRGB");
    if (interpolate) e << "/Interpolate true";
    if (mask) e << "/SMask " << mask;
    m_file.stream(ref, e.str(), data);
    return ref;
}

} // namespace quillstone
