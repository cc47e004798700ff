#pragma once
#include <cstdint>
#include <string>

namespace quillstone {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// The text engine's events: how it reaches the host. The designer control implements this and
// forwards the calls as its own events. Arguments are references so that a handler can change
// them.
class iTextComponent {
public:
    virtual ~iTextComponent() = default;
    // Declared for hosts; the text engine never raises it.
    virtual void ProsessText(std::string& Text) {}
    // The caption asks to be formatted; the text left in Text is shown.
    virtual void FormatNumber(std::string& Text, int32_t& FormatType, std::string& ElementKey,
                              std::string& CustomFormat) {}
    // A bracket field (brackets included) in Text; the handler leaves its replacement in Value.
    virtual void InternalProsessText(std::string& Text, std::string& Value) {}
};

#pragma GCC diagnostic pop

} // namespace quillstone
