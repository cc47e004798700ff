#pragma once
#include <string>
#include <string_view>

namespace quillstone {

// Values of bracket fields that belong to the band or page being drawn ("[SUM:AMOUNT]" over a
// group, "[PAGESUM:AMOUNT]", "[GROUPPAGE]"): the render engine fills one for what it draws and the
// text engine asks it before the host's system texts.
class FieldValues {
public:
    virtual ~FieldValues() = default;
    // The value of the field (brackets included); false when this band or page does not give it.
    virtual bool lookup(std::string_view field, std::string& value) const = 0;
};

} // namespace quillstone
