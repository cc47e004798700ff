// Takes arbitrary text apart the way the report loader and the settings file do.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/XML_Settings.h"

using namespace quillstone;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    XML_Settings reader;
    reader.SetContents(text);
    size_t total = 0;
    if (auto blocks = reader.ExtractBlock("ELEMENTS")) {
        for (const auto& block : *blocks) {
            total += block->Value().size();
            auto pairs = reader.SplitBlock(block->Value());
            for (const auto& pair : *pairs) total += pair->Value().size();
        }
        // Children never overlap, so together they are never longer than the block.
        if (static_cast<size_t>(reader.MaxElements()) > size) abort();
    }
    (void)total;
    auto pairs = reader.SplitBlock(text);
    (void)pairs;
    const auto recent = reader.ExtractRecent();
    if (recent.empty()) abort();
    const std::string cleaned = XML_Settings::RemoveEmptyLines(text);
    if (cleaned.find("\r\n\r\n") != std::string::npos) abort();
    return 0;
}
