#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/ElementCollection.h"
#include "model/ElementSnapshot.h"
#include "platform/PageDrawing.h"

namespace quillstone {

// What each element of a page is for a reader that cannot see it (a tagged PDF's structure):
//   - the data field is a table: the copies of a row are its cells, left to right; a group band's
//     copy is a row of its own; the texts that head its columns (the row of texts right above
//     the field that stand over its columns) are its header cells;
//   - the report's title is a heading: the text in the largest font above the data field (on a
//     page without one, the largest on the page), on the first page;
//   - page numbers ("[PAGE]", "[MAXPAGES]", "[GROUPPAGE]", "[GROUPPAGES]") and a text repeated
//     on every page after the first are page furniture (artifacts), as are boxes and frames;
//   - pictures and barcodes are figures with their "ALTTEXT" (a barcode's default is its data);
//     a picture without one is decoration (an artifact);
//   - every other text is a paragraph.
// Worked out once per page from the layout and its copies.
class StructureRoles {
public:
    // The page's elements; pageNumber from 1.
    void prepare(const ElementCollection& elements, int32_t pageNumber);
    // The element's role; barcodeText is a barcode's data as it is drawn.
    DrawnRole roleOf(const ElementClass& e, const ElementSnapshot& s, const std::string& barcodeText) const;

private:
    bool isHeading(const ElementClass& e) const;
    std::string m_field;                // the data field's key
    std::vector<std::string> m_headers; // keys of the texts that head its columns
    std::string m_title;                // key of the heading
    int32_t m_page = 1;
};

} // namespace quillstone
