#pragma once
#include <string>

#include "page/DrawRecord.h"

namespace quillstone {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// The painters of the element kinds that the drawing pass dispatches to, one entry per kind of
// work. Each draws on record.Canvas at the record's box (moved by the offsets in bitmap mode),
// or records a page item when record.Export is set. The defaults paint nothing, so a kind
// without a painter is passed over.
class ElementPainter {
public:
    virtual ~ElementPainter() = default;
    // Background of boxes, images, barcodes, and of text in the design state.
    virtual void BoxFill(DrawRecord& record) {}
    virtual void Borders(DrawRecord& record) {}
    virtual void Image(DrawRecord& record) {}
    // text: the barcode caption after system-field expansion.
    virtual void Barcode(DrawRecord& record, const std::string& text) {}
    // Frame of data and summary fields.
    virtual void FieldFrame(DrawRecord& record) {}
    // A new document begins: what was said about the last one is said again.
    virtual void NewDocument() {}
};

#pragma GCC diagnostic pop

} // namespace quillstone
