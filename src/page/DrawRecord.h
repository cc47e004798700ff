#pragma once
#include <cstdint>
#include <memory>

#include "model/ElementClass.h"
#include "model/ElementSnapshot.h"

namespace quillstone {

class ElementPainter;
class FieldValues;
class ImageCollection;
class Pages;
class Surface;

// What a drawing pass draws on. One pass serves all four.
enum RenderTarget : int32_t {
    rt_Canvas = 0,     // the design canvas the engine owns (also the canvas extraction)
    rt_PageBitmap = 1, // the preview page picture, drawn with the padding as offset
    rt_Paged = 2,      // a printer or PDF page: scale 1.0, one pass per page
    rt_Export = 3,     // nothing is drawn; painters record page items
};

// Everything a painter needs for one element; the drawing pass fills it afresh per element.
struct DrawRecord {
    // The element's box in target units.
    int32_t Left = 0, Top = 0, Bottom = 0, Right = 0;
    ElementPtr Element;
    // The element's settings as the pass read them; null outside a pass (see settingsOf).
    const ElementSnapshot* Snapshot = nullptr;
    bool DrawNormally = true; // false when the element is hidden in the design view
    bool Export = false;      // painters record page items instead of drawing
    Surface* Canvas = nullptr;
    double Scale = 1.0;
    std::shared_ptr<ImageCollection> Images;
    int32_t PrinterOffsetX = 0, PrinterOffsetY = 0;
    bool BitmapMode = false; // drawing into the page bitmap: boxes move by the offsets
    int32_t OffsetX = 0, OffsetY = 0;
    int32_t AdjustX = 0, AdjustY = 0; // print adjustment in millimetres
    ReportStates State = rs_Design;
    bool Printing = false;
    int32_t PageNumber = 0; // 1-based; 0 in the design state
    int32_t PageCount = 1;  // what "[MAXPAGES]" shows; kept per control
    RenderTarget Target = rt_Canvas;
    // Where recorded page items go while exporting.
    std::shared_ptr<Pages>* ExportPages = nullptr;
    // The painters of the element kinds; never null inside a pass.
    ElementPainter* Painter = nullptr;
    // Field values of the band or page drawn (group totals, page totals); null when the report
    // has no bands, growing rows or page totals.
    const FieldValues* Fields = nullptr;
};

// The settings of the record's element: the pass's snapshot, or read now.
inline const ElementSnapshot& settingsOf(const DrawRecord& record) {
    return record.Snapshot ? *record.Snapshot : record.Element->snapshot();
}

} // namespace quillstone
