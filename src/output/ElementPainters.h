#pragma once
#include <QPointF>
#include <set>
#include <string>

#include "page/ElementPainter.h"
#include "platform/LibraryNote.h"
#include "platform/Picture.h"

namespace quillstone {

// The painters of boxes, borders, images, barcodes and data-field frames. Each draws on the
// record's surface at the record's box (moved by the page-bitmap offsets in bitmap mode), or,
// while exporting, records a page item instead.
class ElementPainters : public ElementPainter {
public:
    void BoxFill(DrawRecord& record) override;
    void Borders(DrawRecord& record) override;
    void Image(DrawRecord& record) override;
    void Barcode(DrawRecord& record, const std::string& text) override;
    void FieldFrame(DrawRecord& record) override;
    void NewDocument() override { m_reported.clear(); }

private:
    void symbol(DrawRecord& record, const std::string& text);
    void recordBarcode(DrawRecord& record, const PicturePtr& picture, const QPointF& pos);
    void reportUnencodable(const DrawRecord& record, const std::string& text, const std::string& reason);
    void reportMissing(const DrawRecord& record, const std::string& key);
    // Says a note once per document (a long run would say it on every page).
    void noteOnce(const LibraryNote& note);

    std::set<std::string> m_reported; // the notes said already
};

} // namespace quillstone
