/*
 * Turns a caption into a barcode shape and picture. For the four classic symbologies, Encode maps
 * the caption to a pattern string with one digit per element, alternating bar and space, and
 * measureClassic turns the digits into widths, adds quiet zones and an optional label measured on
 * an image. Types that isSymbolType accepts go to encodeSymbol instead and are scaled from modules
 * to canvas units. layOut checks the caption and type and picks the path; Measure returns only the
 * shape, while Run also paints it into *m_drawCanvas and keeps the picture, shape, pattern and
 * text.
 */
#include "barcode/BarCode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "barcode/SymbolEncoder.h"
#include "platform/LibraryText.h"
#include "platform/Surface.h"

namespace quillstone {

namespace {

// The type numbers Encode accepts; layOut treats 0 to 3 as the classic range.
constexpr int32_t kCode39 = 0;
constexpr int32_t kInterleaved2of5 = 1;
constexpr int32_t kCode128 = 2;
constexpr int32_t kCodabar = 3;

// The units of blank before the first element and after the last, and the extra units each space
// gets when m_printerOptimize is set.
constexpr int kQuietZone = 5;
constexpr int kPrinterGap = 2;

// Code 39: bar, space, ... bar; 1 = wide, 3 of 9 wide. Values 0-42 are the characters of
// kCode39Chars, 43 is the start/stop character "*".
const char* const kCode39Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
const char* const kCode39Patterns[44] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101", "100100100",
    "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000", "000001101", "100001100",
    "001001100", "000011100", "100000011", "001000011", "101000010", "000010011", "100010010", "001010010", "000000111",
    "100000110", "001000110", "000010110", "110000001", "011000001", "111000000", "010010001", "110010000", "011010000",
    "010000101", "110000100", "011000100", "010101000", "010100010", "010001010", "000101010", "010010100"};

// Interleaved 2 of 5: five elements per digit, 2 of 5 wide.
const char* const kI25Patterns[10] = {"00110", "10001", "01001", "11000", "00101",
                                      "10100", "01100", "00011", "10010", "01010"};
const char* const kI25Start = "0000";
const char* const kI25Stop = "100";

// Code 128: widths in modules of bar, space, bar, space, bar, space (11 modules per symbol).
// 104 is Start B; 106 is the 13-module stop with its closing bar.
const char* const kCode128Patterns[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
constexpr int kCode128StartB = 104;
constexpr int kCode128Stop = 106;

// Codabar: seven elements per character; 16-19 are the start/stop characters A-D.
const char* const kCodabarChars = "0123456789-$:/.+abcd";
// The entries line up with kCodabarChars; encodeCodabar uses entry 16 both to start and to stop.
const char* const kCodabarPatterns[20] = {"0000011", "0000110", "0001001", "1100000", "0010010", "1000010", "0100001",
                                          "0100100", "0110000", "1001000", "0001100", "0011000", "1000101", "1010001",
                                          "1010100", "0010101", "0011010", "0101001", "0001011", "0001110"};

// Returns the position of c in chars, or -1. The NUL check matters because strchr finds the
// terminator: for kCode39Chars that would give index 43, the start/stop pattern, as if it were a
// data character.
int indexIn(const char* chars, char c) {
    if (c == '\0') return -1;
    const char* p = std::strchr(chars, c);
    return p ? static_cast<int>(p - chars) : -1;
}

// ASCII letters are upper-cased first, so the returned text shows what is actually encoded: 'ab'
// gives 'AB'. A single character outside the set fails the whole caption.
bool encodeCode39(const std::string& caption, std::string& pattern, std::string& text) {
    text = caption;
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    pattern = kCode39Patterns[43];
    // The same narrow gap that follows each character.
    pattern += '0';
    for (char c : text) {
        const int v = indexIn(kCode39Chars, c);
        if (v < 0) return false;
        pattern += kCode39Patterns[v];
        pattern += '0'; // narrow gap between characters
    }
    pattern += kCode39Patterns[43];
    return true;
}

bool encodeInterleaved2of5(const std::string& caption, std::string& pattern, std::string& text) {
    // Digits are encoded in pairs, so an odd count gets a leading zero: '123' becomes '0123'. Any
    // non-digit fails.
    text = caption.size() % 2 ? "0" + caption : caption;
    pattern = kI25Start;
    for (size_t i = 0; i < text.size(); i += 2) {
        const char a = text[i], b = text[i + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return false;
        // Each pair yields ten elements, so the pattern keeps its bar-space alternation.
        for (int k = 0; k < 5; ++k) {
            pattern += kI25Patterns[a - '0'][k]; // bars carry the first digit
            pattern += kI25Patterns[b - '0'][k]; // spaces the second
        }
    }
    pattern += kI25Stop;
    return true;
}

// Accepts only ASCII 32 to 126, each as value u - 32. The check symbol is the start value plus
// each value times its position, mod 103. Example: 'A' is value 33, so sum = (104 + 1*33) % 103 =
// 34, and pattern 34 goes before the stop.
bool encodeCode128B(const std::string& caption, std::string& pattern, std::string& text) {
    text = caption;
    pattern = kCode128Patterns[kCode128StartB];
    int64_t sum = kCode128StartB;
    int64_t position = 1;
    for (char c : caption) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u > 126) return false;
        const int v = u - 32;
        pattern += kCode128Patterns[v];
        // Reducing at every step keeps sum small for any caption length.
        sum = (sum + position * v) % 103;
        ++position;
    }
    pattern += kCode128Patterns[sum % 103];
    pattern += kCode128Patterns[kCode128Stop];
    return true;
}

// Unlike Code 39, the caption is not case-converted; each character is looked up exactly as given.
bool encodeCodabar(const std::string& caption, std::string& pattern, std::string& text) {
    text = caption;
    pattern = kCodabarPatterns[16];
    pattern += '0';
    for (char c : caption) {
        const int v = indexIn(kCodabarChars, c);
        if (v < 0) return false;
        pattern += kCodabarPatterns[v];
        pattern += '0';
    }
    pattern += kCodabarPatterns[16];
    return true;
}

// Width in units of element i (even: bar, odd: space) of digit d.
int elementWidth(bool twoWidths, int i, int d, int gap) {
    const int w = twoWidths ? 2 * d + 1 : d;
    return i % 2 ? w + gap : w;
}

} // namespace

// Both outputs are cleared first and again on failure, so a false return never leaves a partial
// pattern. An empty caption or an unknown type returns false.
bool BarCode::Encode(int32_t barCodeType, const std::string& caption, std::string& pattern, std::string& text) {
    pattern.clear();
    text.clear();
    if (caption.empty()) return false;
    bool ok = false;
    switch (barCodeType) {
    case kCode39:
        ok = encodeCode39(caption, pattern, text);
        break;
    case kInterleaved2of5:
        ok = encodeInterleaved2of5(caption, pattern, text);
        break;
    case kCode128:
        ok = encodeCode128B(caption, pattern, text);
        break;
    case kCodabar:
        ok = encodeCodabar(caption, pattern, text);
        break;
    default:
        break;
    }
    if (!ok) pattern.clear(), text.clear();
    return ok;
}

namespace {

// Returns empty text for a type outside the classic range.
const char* classicName(int32_t type) {
    static const char* const kNames[] = {"Code 39", "Interleaved 2 of 5", "Code 128", "Codabar"};
    return type >= kCode39 && type <= kCodabar ? kNames[type] : "";
}

// Why a classic symbology refuses the caption: the first character outside its set.
std::string classicReason(int32_t type, const std::string& caption) {
    for (char c : caption) {
        std::string one(1, c);
        const std::string probe = type == kInterleaved2of5 ? one + one : one;
        std::string pattern, text;
        if (!BarCode::Encode(type, probe, pattern, text))
            return libraryText("BarCode", "%1 cannot encode the character '%2'").arg(classicName(type)).arg(one);
    }
    return libraryText("BarCode", "%1 cannot encode the caption").arg(classicName(type));
}

} // namespace

// The width is summed in int64 so that a long caption can be checked against INT32_MAX and
// kMaxBarcodePixels before anything is allocated. Example: Code 128 'A' is start, 'A' and check at
// 11 modules each plus the 13-module stop, 46 units, so width = 5 + 46 + 5 = 56 without the
// printer gap.
bool BarCode::measureClassic(BarCodeShape& shape, std::string& pattern, std::string& text) {
    if (!Encode(m_barCodeType, m_caption, pattern, text)) {
        m_error = classicReason(m_barCodeType, m_caption);
        return false;
    }
    const bool twoWidths = m_barCodeType != kCode128;
    const int gap = m_printerOptimize ? kPrinterGap : 0;
    int64_t x = kQuietZone;
    for (size_t i = 0; i < pattern.size(); ++i)
        x += elementWidth(twoWidths, static_cast<int>(i), pattern[i] - '0', gap);
    const int64_t width = x + kQuietZone;

    // A negative m_barHeight counts as 0, which gives no bars, only the label.
    const int32_t barHeight = std::max<int32_t>(0, m_barHeight);
    const std::string fontName = "Arial";
    const double fontSize = 8;
    double labelHeight = 0, labelWidth = 0;
    if (m_addLabel) {
        // Measured on an image like the canvas, so that the measure matches the drawing.
        QImage probe(1, 1, QImage::Format_RGB32);
        Surface measure(probe);
        measure.SetFont(fontName, fontSize);
        labelHeight = measure.TextHeight(text);
        labelWidth = measure.TextWidth(text);
    }
    // The label height is rounded up so that the whole text fits below the bars, which start at y
    // 0.
    const int64_t height = barHeight + static_cast<int64_t>(std::ceil(labelHeight));
    if (width > INT32_MAX || height > INT32_MAX || width * height > kMaxBarcodePixels) {
        m_error = libraryText("BarCode", "the barcode would be larger than the picture limit");
        return false;
    }

    // shape is reset only after every check has passed, so a failure leaves the caller's shape as
    // it was.
    shape = BarCodeShape();
    shape.Width = static_cast<double>(width);
    shape.Height = static_cast<double>(height);
    shape.BackColor = m_backColor;
    // An inactive barcode draws in kButtonFace instead of colour 0.
    shape.ForeColor = m_isActive ? 0 : kButtonFace;
    shape.FontName = fontName;
    x = kQuietZone;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const int w = elementWidth(twoWidths, static_cast<int>(i), pattern[i] - '0', gap);
        // Only even elements become rectangles; spaces just advance x.
        if (i % 2 == 0 && barHeight > 0) shape.Bars.emplace_back(static_cast<double>(x), 0.0, w, barHeight);
        x += w;
    }
    // The label is centred on the full width, quiet zones included, and placed at the bars' bottom
    // edge.
    if (m_addLabel)
        shape.Texts.push_back(BarCodeText{text, static_cast<double>(width) / 2 - labelWidth / 2,
                                          static_cast<double>(barHeight), fontSize});
    return true;
}

bool BarCode::measureSymbol(BarCodeShape& shape, std::string& text) {
    // The module size is at least 1 unit. encodeSymbol works in modules, so the bar height is
    // converted to modules here and everything it returns is scaled back by the same factor.
    // Example: m_barHeight 50 with a module of 2 asks for 25 modules.
    const double module = std::max<int32_t>(1, m_moduleSize);
    SymbolRequest request;
    request.Type = m_barCodeType;
    request.Data = m_caption;
    request.Ecc = m_ecc;
    request.QuietZone = m_quietZone;
    request.Label = m_addLabel;
    request.BarHeight = std::max<int32_t>(1, m_barHeight) / module;
    if (!encodeSymbol(request, shape, text, m_error)) return false;
    // From modules to canvas units.
    shape.Width *= module;
    shape.Height *= module;
    for (QRectF& bar : shape.Bars) bar = QRectF(bar.topLeft() * module, bar.size() * module);
    for (BarCodeText& t : shape.Texts) {
        t.X *= module;
        t.Y *= module;
        t.Size *= module;
    }
    shape.BackColor = m_backColor;
    shape.ForeColor = m_isActive ? 0 : kButtonFace;
    return true;
}

bool BarCode::layOut(BarCodeShape& shape, std::string& pattern, std::string& text) {
    m_error.clear();
    if (m_caption.empty()) {
        m_error = libraryText("BarCode", "nothing to encode");
        return false;
    }
    // isSymbolType is asked first, so the range check below applies only to the types it rejects.
    if (isSymbolType(m_barCodeType)) return measureSymbol(shape, text);
    if (m_barCodeType < kCode39 || m_barCodeType > kCodabar) {
        m_error = libraryText("BarCode", "unknown barcode type %1").arg(std::to_string(m_barCodeType));
        return false;
    }
    return measureClassic(shape, pattern, text);
}

bool BarCode::Measure(BarCodeShape& shape) {
    std::string pattern, text;
    return layOut(shape, pattern, text);
}

// Lays out the shape, then renders it into *m_drawCanvas. m_image, m_shape, m_pattern and m_text
// are replaced only on the successful returns.
bool BarCode::Run() {
    if (!m_drawCanvas) {
        m_error = libraryText("BarCode", "no canvas to draw on");
        return false;
    }
    BarCodeShape shape;
    std::string pattern, text;
    if (!layOut(shape, pattern, text)) return false;
    // Only a picture is bounded: the shape of a large symbol is drawn on paper as vectors.
    if (std::ceil(shape.Width) * std::ceil(shape.Height) > static_cast<double>(kMaxBarcodePixels)) {
        m_error = libraryText("BarCode", "the barcode would be larger than the picture limit");
        return false;
    }
    const int width = static_cast<int>(std::ceil(shape.Width)), height = static_cast<int>(std::ceil(shape.Height));

    if (height < 1) {
        // No bars and no label: the picture has zero height, which is nothing to draw, not a failure.
        *m_drawCanvas = QImage();
        m_image = std::make_shared<Picture>();
        m_shape = BarCodeShape();
        m_pattern = std::move(pattern);
        m_text = std::move(text);
        return true;
    }

    // A canvas that cannot be allocated leaves the previous canvas and picture as they were.
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        m_error = libraryText("BarCode", "out of memory for the barcode picture");
        return false;
    }
    *m_drawCanvas = std::move(image);
    {
        Surface surface(*m_drawCanvas);
        if (!surface.IsActive()) return false;
        // The whole canvas, also the part of a pixel that a fractional size leaves over.
        surface.SetBackColor(shape.BackColor);
        surface.Clear();
        shape.Paint(surface, 0, 0, 1);
        surface.End();
    }
    // The picture takes a copy of the canvas, so a later Run that repaints the canvas leaves a
    // picture already held unchanged.
    m_image = std::make_shared<Picture>(m_drawCanvas->copy());
    m_shape = std::move(shape);
    m_pattern = std::move(pattern);
    m_text = std::move(text);
    return true;
}

} // namespace quillstone
