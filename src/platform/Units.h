#pragma once
#include <cstdint>

// Layout units and millimetres. Layout coordinates are screen pixels at 96 dpi at 100 % zoom,
// whatever the desktop says; this is the one place that converts them.

namespace quillstone {

inline constexpr double kLayoutDpi = 96.0;
inline constexpr double kMillimetresPerInch = 25.4;

// Plain conversions, unrounded.
constexpr double layoutToMillimetres(double pixels) { return pixels * kMillimetresPerInch / kLayoutDpi; }
constexpr double millimetresToLayout(double millimetres) { return millimetres * kLayoutDpi / kMillimetresPerInch; }

// Millimetres of exported page items: the export's own scale of 37.93811 pixels per centimetre,
// rounded half to even to two decimals. Exported files and the programs that read them rely on
// these exact figures, so the scale stays as it is.
double exportMillimetres(double pixels);

} // namespace quillstone
