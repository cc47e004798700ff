#pragma once
#include <cstdint>
#include <string>

#include <quillstone/platform/Export.h>

namespace quillstone {

class ElementClass;

/// How a text element's text sits in its box: the height the text needs, word-wrapped at the
/// box's width in the element's font at 100 %, beside the height of the box. A text taller than
/// its box is cut at the box's edge when drawn (an element that grows takes the height it needs).
///
/// \code
/// TextFit fit = MeasureTextFit(*designer.EditItem("Title"));
/// if (!fit.Fits()) qDebug() << "Title needs" << fit.Needed << "of" << fit.Height;
/// \endcode
struct QS_EXPORT TextFit {
    int32_t Needed = 0; // layout units
    int32_t Height = 0; // of the box, layout units
    // The text shows whole; a unit of its last line may be cut, which is its empty bottom.
    bool Fits() const { return Needed <= Height + 1; }
};

/// The element's caption as the design view shows it (as typed, its case applied). An element
/// that is not a text, or whose box is not a number, fits.
QS_EXPORT TextFit MeasureTextFit(const ElementClass& Element);
/// Text given in place of the caption, as it is drawn (a value the preview shows).
QS_EXPORT TextFit MeasureTextFit(const ElementClass& Element, const std::string& Text);

} // namespace quillstone
