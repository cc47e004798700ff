#pragma once
#include <cstdint>
#include <string>

#include "barcode/BarCodeShape.h"

namespace quillstone {

// The symbologies drawn through the barcode library, by their "BARTYPE" values. The classic
// four (0-3) have encoders of their own.
enum SymbolType : int32_t {
    sym_QrCode = 4,     // UTF-8 text
    sym_DataMatrix = 5, // UTF-8 text, ECC 200
    sym_Pdf417 = 6,     // UTF-8 text
    sym_Aztec = 7,      // UTF-8 text
    sym_Ean13 = 8,      // 12 digits (the check digit is added) or 13 (it is checked)
    sym_UpcA = 9,       // 11 digits or 12, likewise
    sym_Gs1_128 = 10,   // application identifiers in brackets: "(01)09501101530003(17)261231"
};

bool isSymbolType(int32_t type);
// Linear symbols have bars of a free height; the others are grids of square modules.
bool isLinearSymbol(int32_t type);
// The symbology's readable name ("QR Code").
std::string symbolName(int32_t type);

struct SymbolRequest {
    int32_t Type = sym_QrCode;
    std::string Data;
    // Error-correction level: 0 the symbology's default; QR Code 1-4 (L, M, Q, H), Aztec 1-4
    // (10, 23, 36, 50 %), PDF417 1-8. Data Matrix and the linear symbols have none.
    int32_t Ecc = 0;
    bool QuietZone = true;
    bool Label = false;    // the digits or the bracketed text under a linear symbol
    double BarHeight = 10; // linear symbols, in modules
};

// Encodes the data and lays the symbol out in modules: one shape unit is one module, the quiet
// zone included when asked for. `text` is what the symbol holds as people read it (with the
// check digit of EAN-13 and UPC-A). False with the encoder's reason, in one line, when the data
// or the level does not fit the symbology.
bool encodeSymbol(const SymbolRequest& request, BarCodeShape& shape, std::string& text, std::string& error);

} // namespace quillstone
