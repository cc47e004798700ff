#pragma once
#include <cstdint>

#include "model/ElementClass.h"
#include "render/DataItem.h"

namespace quillstone {

// Fills one row copy with what its cell shows: the picture an image cell names (or the
// template's), the caption of a text or barcode cell (empty without one), and the cell's own back
// colour (or the template's, so that no colour of a row shown before stays). The copy is shown.
void fillCellCopy(ElementClass& copy, const DataItemPtr& item, const ElementClass* templ, uint64_t generation);

} // namespace quillstone
