#include "files/ReportLayout.h"

#include "platform/CodePage.h"

namespace quillstone {

std::string buildLayoutText(const ElementCollection& elements) {
    std::string text = "<ELEMENTS>\r\n";
    for (const auto& element : elements) {
        text += "\r\n<CONTROL>\r\n";
        if (const auto& bag = element->Properties(); bag && bag->Count()) {
            for (const auto& item : *bag->GetItems()) {
                const std::string name = toUpperText(item->Key());
                text += '<';
                text += name;
                text += '>';
                text += item->Value();
                text += "</";
                text += name;
                text += ">\r\n";
            }
        }
        text += "</CONTROL>\r\n";
    }
    text += "\r\n</ELEMENTS>";
    return text;
}

bool layoutIsStorable(const ElementCollection& elements, std::string* problem) {
    for (const auto& element : elements) {
        const auto& bag = element->Properties();
        if (!bag || !bag->Count()) continue;
        for (const auto& item : *bag->GetItems()) {
            const std::string name = toUpperText(item->Key());
            bool ok = !name.empty() && name.find_first_of("<>") == std::string::npos && name != "CONTROL" &&
                      name != "ELEMENTS";
            if (ok && item->Value().find("</") != std::string::npos) {
                const std::string value = toUpperText(item->Value());
                ok = value.find("</" + name + ">") == std::string::npos &&
                     value.find("</CONTROL>") == std::string::npos && value.find("</ELEMENTS>") == std::string::npos;
            }
            if (!ok) {
                if (problem) *problem = element->Key() + "." + item->Key();
                return false;
            }
        }
    }
    return true;
}

} // namespace quillstone
