#include "barcode/SymbolEncoder.h"

#include <zint.h>

#include <algorithm>
#include <memory>

#include "platform/LibraryText.h"

namespace quillstone {

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

int zintSymbology(int32_t type) {
    switch (type) {
    case sym_QrCode:
        return BARCODE_QRCODE;
    case sym_DataMatrix:
        return BARCODE_DATAMATRIX;
    case sym_Pdf417:
        return BARCODE_PDF417;
    case sym_Aztec:
        return BARCODE_AZTEC;
    case sym_Ean13:
        return BARCODE_EANX;
    case sym_UpcA:
        return BARCODE_UPCA;
    case sym_Gs1_128:
        return BARCODE_GS1_128;
    default:
        return 0;
    }
}

bool allDigits(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The highest error-correction level of the symbology; 0 when it has no levels to choose.
int32_t maxEcc(int32_t type) {
    switch (type) {
    case sym_QrCode:
    case sym_Aztec:
        return 4;
    case sym_Pdf417:
        return 8;
    default:
        return 0;
    }
}

// The library's messages start with "Error 275: " or "Warning 261: "; the reason is the rest.
std::string reasonOf(const char* errtxt) {
    std::string t(errtxt);
    const auto colon = t.find(": ");
    if (colon != std::string::npos && (t.rfind("Error ", 0) == 0 || t.rfind("Warning ", 0) == 0))
        t = t.substr(colon + 2);
    return t.empty() ? libraryText("BarCode", "the data cannot be encoded").str() : t;
}

// Checks what the library would accept in another sense: EAN-13 and UPC-A take exactly their
// digits with or without the check digit, not the shorter forms and add-ons it also knows.
bool checkData(const SymbolRequest& r, std::string& error) {
    if (r.Data.empty()) {
        error = libraryText("BarCode", "nothing to encode");
        return false;
    }
    if (r.Type == sym_Ean13 && (!allDigits(r.Data) || (r.Data.size() != 12 && r.Data.size() != 13))) {
        error = libraryText("BarCode", "EAN-13 takes 12 digits, or 13 with the check digit");
        return false;
    }
    if (r.Type == sym_UpcA && (!allDigits(r.Data) || (r.Data.size() != 11 && r.Data.size() != 12))) {
        error = libraryText("BarCode", "UPC-A takes 11 digits, or 12 with the check digit");
        return false;
    }
    const int32_t top = maxEcc(r.Type);
    if (top > 0 && (r.Ecc < 0 || r.Ecc > top)) {
        error = libraryText("BarCode", "error-correction level %1: %2 takes 1 to %3 (0 for its default)")
                    .arg(std::to_string(r.Ecc))
                    .arg(symbolName(r.Type))
                    .arg(std::to_string(top));
        return false;
    }
    return true;
}

} // namespace

bool isSymbolType(int32_t type) { return type >= sym_QrCode && type <= sym_Gs1_128; }

bool isLinearSymbol(int32_t type) { return type == sym_Ean13 || type == sym_UpcA || type == sym_Gs1_128; }

std::string symbolName(int32_t type) {
    switch (type) {
    case sym_QrCode:
        return "QR Code";
    case sym_DataMatrix:
        return "Data Matrix";
    case sym_Pdf417:
        return "PDF417";
    case sym_Aztec:
        return "Aztec";
    case sym_Ean13:
        return "EAN-13";
    case sym_UpcA:
        return "UPC-A";
    case sym_Gs1_128:
        return "GS1-128";
    default:
        return "barcode type " + std::to_string(type);
    }
}

bool encodeSymbol(const SymbolRequest& r, BarCodeShape& shape, std::string& text, std::string& error) {
    error.clear();
    if (!isSymbolType(r.Type)) {
        error = libraryText("BarCode", "unknown barcode type %1").arg(std::to_string(r.Type));
        return false;
    }
    if (!checkData(r, error)) return false;
    if (r.Data.size() > ZINT_MAX_DATA_LEN) {
        error = libraryText("BarCode", "the data is too long for %1").arg(symbolName(r.Type));
        return false;
    }
    std::unique_ptr<zint_symbol, SymbolDeleter> s(ZBarcode_Create());
    if (!s) {
        error = libraryText("BarCode", "out of memory");
        return false;
    }
    s->symbology = zintSymbology(r.Type);
    s->scale = 0.5f; // vector units are then modules
    s->show_hrt = r.Label && isLinearSymbol(r.Type) ? 1 : 0;
    s->output_options = r.QuietZone ? BARCODE_QUIET_ZONES : BARCODE_NO_QUIET_ZONES;
    if (r.Type == sym_Gs1_128) {
        // Round brackets as people write them; square ones as the library's own form.
        s->input_mode = GS1_MODE | (r.Data.find('(') != std::string::npos ? GS1PARENS_MODE : 0);
    } else if (isLinearSymbol(r.Type)) {
        s->input_mode = DATA_MODE;
    } else {
        s->input_mode = UNICODE_MODE;
        // Text beyond ASCII is marked as UTF-8, so that every reader gives back the same text.
        if (!isAscii(r.Data)) s->eci = 26;
        if (r.Ecc > 0) s->option_1 = r.Ecc;
        // Square symbols only: every reader knows them, and they fill the boxes people draw.
        if (r.Type == sym_DataMatrix) s->option_3 = DM_SQUARE;
    }
    if (isLinearSymbol(r.Type)) s->height = static_cast<float>(std::max(0.5, r.BarHeight));

    const int rc = ZBarcode_Encode_and_Buffer_Vector(s.get(), reinterpret_cast<const unsigned char*>(r.Data.data()),
                                                     static_cast<int>(r.Data.size()), 0);
    // A symbol the library made but calls non-compliant (a wrong GS1 check digit) is refused too.
    if (rc >= ZINT_ERROR || rc == ZINT_WARN_NONCOMPLIANT || !s->vector) {
        error = reasonOf(s->errtxt);
        return false;
    }
    const char* readable = reinterpret_cast<const char*>(s->text);
    text = readable[0] ? std::string(readable) : r.Data;
    shape = BarCodeShape();
    shape.Width = s->vector->width;
    shape.Height = s->vector->height;
    for (const zint_vector_rect* rect = s->vector->rectangles; rect; rect = rect->next)
        shape.Bars.emplace_back(rect->x, rect->y, rect->width, rect->height);
    for (const zint_vector_string* t = s->vector->strings; t; t = t->next) {
        BarCodeText label;
        label.Text = reinterpret_cast<const char*>(t->text);
        label.X = t->x;
        label.Y = t->y;
        label.Size = t->fsize * 0.75; // pixels to points at 96 dpi
        label.Align = t->halign == 1 ? 0 : t->halign == 2 ? 2 : 1;
        label.Baseline = true;
        shape.Texts.push_back(std::move(label));
    }
    return !shape.IsNull();
}

} // namespace quillstone
