#pragma once
#include <QColor>
#include <cstdint>

#include <quillstone/platform/Export.h>

namespace quillstone {

// Colours are 0x00BBGGRR values; a value with the top bit set names a system colour.
using OleColor = uint32_t;

constexpr OleColor kButtonFace = 0x8000000F;
constexpr OleColor kButtonShadow = 0x80000010;

// Translates system colours to fixed classic values so that output does not depend on the
// desktop theme (button face 0xF0F0F0, button shadow 0xA0A0A0).
QS_EXPORT uint32_t translateColor(OleColor color);
QS_EXPORT QColor toQColor(OleColor color);

// A colour from a number: a value outside 0 to 0xFFFFFFFF gives the fallback instead of being
// cast out of range.
QS_EXPORT OleColor colorFromNumber(double value, OleColor fallback);

} // namespace quillstone
