#include "render/CellFill.h"

#include <string>

#include "model/ElementSnapshot.h"

namespace quillstone {

namespace {
void restoreFrom(ElementClass& copy, const ElementClass& templ, CellKey key) {
    const std::string& value = templ.cellText(key);
    if (copy.cellText(key) != value) copy.setCellText(key, value);
}
} // namespace

void fillCellCopy(ElementClass& copy, const DataItemPtr& item, const ElementClass* templ, uint64_t generation) {
    const int32_t type = copy.snapshot(generation).Type;
    if (type == qsl_Image) {
        if (item && !item->Value().empty())
            copy.setCellText(CellKey::ImageKey, item->Value());
        else if (templ)
            restoreFrom(copy, *templ, CellKey::ImageKey); // no picture carried over
    } else if (type == qsl_text || type == qsl_barcode) {
        static const TextValue kNone;
        copy.setCaptionKind(CaptionKind::Value);
        copy.setCellText(CellKey::Caption, item ? item->CaptionText() : kNone); // a long caption is shared
    }
    if (item && item->BackColor() != 0) {
        copy.setCellText(CellKey::UseBackColor, "1");
        copy.setCellText(CellKey::BackColor, std::to_string(item->BackColor()));
    } else if (templ) {
        // A colour of one row does not carry over to the row shown next in this slot.
        restoreFrom(copy, *templ, CellKey::UseBackColor);
        restoreFrom(copy, *templ, CellKey::BackColor);
    }
    copy.SetDesignMark2(-1);
    static const std::string kShown = "1";
    copy.setCellText(CellKey::Visible, kShown);
}

} // namespace quillstone
