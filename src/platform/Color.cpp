#include "platform/Color.h"

namespace quillstone {

uint32_t translateColor(OleColor color) {
    if (!(color & 0x80000000u)) return color & 0x00FFFFFFu;
    switch (color & 0xFFu) {
    case 0x05:
        return 0xFFFFFF; // window
    case 0x08:
        return 0x000000; // window text
    case 0x0F:
        return 0xF0F0F0; // button face
    case 0x10:
        return 0xA0A0A0; // button shadow
    case 0x12:
        return 0x000000; // button text
    case 0x14:
        return 0xFFFFFF; // button highlight
    case 0x0D:
        return 0xD77800; // highlight
    case 0x0E:
        return 0xFFFFFF; // highlight text
    case 0x11:
        return 0x6D6D6D; // gray text
    case 0x15:
        return 0x696969; // 3D dark shadow
    case 0x16:
        return 0xE3E3E3; // 3D light
    default:
        return 0xF0F0F0;
    }
}

QColor toQColor(OleColor color) {
    const uint32_t c = translateColor(color);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

OleColor colorFromNumber(double value, OleColor fallback) {
    if (!(value >= 0 && value <= 4294967295.0)) return fallback;
    return static_cast<OleColor>(value);
}

} // namespace quillstone
