#pragma once
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/barcode/BarCodeShape.h>
#include <quillstone/platform/Color.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/Picture.h>

namespace quillstone {

// Pixels of one barcode picture (modules across × bar height plus label): a caption or bar
// height that would need more makes Run() fail rather than allocate.
inline constexpr int64_t kMaxBarcodePixels = 16LL * 1024 * 1024;

/// Turns a caption into a barcode picture. The caller sets the properties and a canvas, calls
/// Run() and takes BarCodeImage(). The classic four (Code 39, Interleaved 2 of 5, Code 128 with
/// character set B, Codabar) have encoders of their own: one canvas unit is one module, narrow
/// elements are 1 unit, wide 3. The others (QR Code, Data Matrix, PDF417, Aztec, EAN-13, UPC-A,
/// GS1-128) are encoded by libzint and drawn at ModuleSize() canvas units a module.
///
/// \code
/// auto canvas = std::make_shared<QImage>();
/// BarCode code;
/// code.SetDrawCanvas(canvas);
/// code.SetBarCodeType(2);            // Code 128
/// code.SetCaption("QS-42");
/// code.SetBarHeight(40);
/// code.SetIsActive(true);
/// if (code.Run()) label.setPixmap(QPixmap::fromImage(code.BarCodeImage()->Image()));
/// else qWarning() << code.ErrorText().c_str();
/// \endcode
class QS_EXPORT BarCode {
public:
    // Stored and handed back; the encoders do not draw on it.
    std::shared_ptr<QImage> WorkCanvas() const { return m_workCanvas; }
    void SetWorkCanvas(std::shared_ptr<QImage> canvas) { m_workCanvas = std::move(canvas); }

    // True: bars and label in black; false: in the button-face system colour.
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { m_isActive = value; }

    OleColor BackColor() const { return m_backColor; }
    void SetBackColor(OleColor value) { m_backColor = value; }

    // Height of the bars in canvas units; the label goes below them.
    int32_t BarHeight() const { return m_barHeight; }
    void SetBarHeight(int32_t value) { m_barHeight = value; }

    // 0 Code 39, 1 Interleaved 2 of 5, 2 Code 128, 3 Codabar, 4 QR Code (UTF-8 text), 5 Data
    // Matrix, 6 PDF417, 7 Aztec, 8 EAN-13 (12 digits, or 13 with the check digit), 9 UPC-A (11 or
    // 12), 10 GS1-128 (application identifiers in brackets: "(01)09501101530003(17)261231").
    int32_t BarCodeType() const { return m_barCodeType; }
    void SetBarCodeType(int32_t value) { m_barCodeType = value; }

    // Print the encoded caption centred under the bars.
    bool AddLabel() const { return m_addLabel; }
    void SetAddLabel(bool value) { m_addLabel = value; }

    // Widen every space by 2 units to make up for ink spreading on paper.
    bool PrinterOptimize() const { return m_printerOptimize; }
    void SetPrinterOptimize(bool value) { m_printerOptimize = value; }

    // Types 4 and above. Error-correction level: 0 the symbology's default; QR Code 1-4 (L, M,
    // Q, H), Aztec 1-4 (10, 23, 36, 50 %), PDF417 1-8; Data Matrix and the linear ones have none.
    int32_t Ecc() const { return m_ecc; }
    void SetEcc(int32_t value) { m_ecc = value; }
    // Types 4 and above: the symbology's quiet zone around the symbol (the classic four always
    // have 5 units each side).
    bool QuietZone() const { return m_quietZone; }
    void SetQuietZone(bool value) { m_quietZone = value; }
    // Types 4 and above: canvas units (pixels) a module, at least 1. BarHeight() and the label's
    // size are in canvas units too.
    int32_t ModuleSize() const { return m_moduleSize; }
    void SetModuleSize(int32_t value) { m_moduleSize = value; }

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& value) { m_caption = value; }

    // The canvas that Run() resizes to the measured size and draws on.
    std::shared_ptr<QImage> DrawCanvas() const { return m_drawCanvas; }
    void SetDrawCanvas(std::shared_ptr<QImage> canvas) { m_drawCanvas = std::move(canvas); }

    // The picture of the last successful Run(); null before the first.
    std::shared_ptr<Picture> BarCodeImage() const { return m_image; }
    // The geometry of that picture, one unit a pixel: paper draws it as vectors.
    const BarCodeShape& Shape() const { return m_shape; }

    // Encodes the caption in the chosen symbology and draws it. False (and the previous picture
    // stays) without a canvas, with an empty caption, a character outside the symbology's set or
    // an unknown type; ErrorText() then says why.
    bool Run();
    // Encodes the caption and lays the symbol out as Run() would draw it, without drawing: the
    // shape for a vector target, or to measure it. False with ErrorText() as Run(); neither the
    // picture nor Shape() changes.
    bool Measure(BarCodeShape& shape);
    // Why the last Run() or Measure() failed, in one line; empty after a success.
    const std::string& ErrorText() const { return m_error; }

    // Element widths of the last successful run, one digit per element, bar first, quiet zones
    // excluded: 0 narrow / 1 wide for the two-width symbologies, modules 1-4 for Code 128; empty
    // for types 4 and above.
    const std::string& EncodedPattern() const { return m_pattern; }
    // The text the last successful run encoded and labelled (upper case for Code 39, with the
    // padding "0" for Interleaved 2 of 5, with the check digit for EAN-13 and UPC-A).
    const std::string& EncodedText() const { return m_text; }

    // Encoding only: the element-width string and encoded text of a caption, false when the
    // caption cannot be encoded in the symbology.
    static bool Encode(int32_t barCodeType, const std::string& caption, std::string& pattern, std::string& text);

private:
    bool measureClassic(BarCodeShape& shape, std::string& pattern, std::string& text);
    bool measureSymbol(BarCodeShape& shape, std::string& text);
    bool layOut(BarCodeShape& shape, std::string& pattern, std::string& text);

    std::shared_ptr<QImage> m_workCanvas;
    std::shared_ptr<QImage> m_drawCanvas;
    std::shared_ptr<Picture> m_image;
    BarCodeShape m_shape;
    bool m_isActive = true;
    OleColor m_backColor = 0xFFFFFF;
    int32_t m_barHeight = 40;
    int32_t m_barCodeType = 0;
    bool m_addLabel = false;
    bool m_printerOptimize = false;
    int32_t m_ecc = 0;
    bool m_quietZone = true;
    int32_t m_moduleSize = 1;
    std::string m_caption;
    std::string m_error;
    std::string m_pattern;
    std::string m_text;
};

} // namespace quillstone
