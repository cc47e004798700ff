#include "render/CellFill.h"

#include <string>

#include "model/ElementSnapshot.h"

namespace quillstone {

namespace {
void restoreFrom(ElementClass& copy, const ElementClass& templ, const char* key) {
    const std::string& value = templ.propertyText(key);
    if (copy.propertyText(key) != value) copy.SetProperty(key, value);
}
} // namespace

void fillCellCopy(ElementClass& copy, const DataItemPtr& item, const ElementClass* templ, uint64_t generation) {
    const int32_t type = copy.snapshot(generation).Type;
    if (type == qsl_Image) {
        if (item && !item->Value().empty())
            copy.SetProperty("IMAGEKEY", item->Value());
        else if (templ)
            restoreFrom(copy, *templ, "IMAGEKEY"); // no picture carried over
    } else if (type == qsl_text || type == qsl_barcode) {
        copy.SetProperty("CAPTION", item ? item->Caption() : std::string());
    }
    if (item && item->BackColor() != 0) {
        copy.SetProperty("USEBACKCOLOR", "1");
        copy.SetProperty("BACKCOLOR", std::to_string(item->BackColor()));
    } else if (templ) {
        // A colour of one row does not carry over to the row shown next in this slot.
        restoreFrom(copy, *templ, "USEBACKCOLOR");
        restoreFrom(copy, *templ, "BACKCOLOR");
    }
    copy.SetDesignMark2(-1);
    copy.SetProperty("VISIBLE", "1");
}

} // namespace quillstone
