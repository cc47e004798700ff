#include "files/ReportLayout.h"

#include "platform/CodePage.h"

namespace quillstone {

namespace {
// A report file holds the design elements; the row and summary copies of a preview carry the
// dynamic mark and are never written, whatever the state at the time of saving.
bool isDesignElement(const ElementClass& e) { return e.DesignMark2() == 0; }

// Calls line(name, value) for each line of the element's block, in bag order, with the name in
// upper case. The block always names its element: a "NAME" that was emptied, or is missing, is
// written as the element's key, so the element and the values after it load back.
template <typename Line> void forEachLine(const ElementClass& element, Line&& line) {
    const auto& bag = element.Properties();
    const PropertyClass* name = bag ? bag->Find("NAME") : nullptr;
    if (!name) line(std::string("NAME"), element.Key());
    if (!bag || !bag->Count()) return;
    for (const auto& item : *bag->GetItems()) {
        const std::string tag = toUpperText(item->Key());
        line(tag, item.get() == name && item->Value().empty() ? element.Key() : item->Value());
    }
}
} // namespace

std::string buildLayoutText(const ElementCollection& elements) {
    std::string text = "<ELEMENTS>\r\n";
    for (const auto& element : elements) {
        if (!isDesignElement(*element)) continue;
        text += "\r\n<CONTROL>\r\n";
        forEachLine(*element, [&](const std::string& name, const std::string& value) {
            text += '<';
            text += name;
            text += '>';
            text += value;
            text += "</";
            text += name;
            text += ">\r\n";
        });
        text += "</CONTROL>\r\n";
    }
    text += "\r\n</ELEMENTS>";
    return text;
}

bool layoutIsStorable(const ElementCollection& elements, std::string* problem) {
    for (const auto& element : elements) {
        if (!isDesignElement(*element)) continue;
        bool ok = true;
        std::string bad;
        forEachLine(*element, [&](const std::string& name, const std::string& value) {
            if (!ok) return;
            ok = !name.empty() && name.find_first_of("<>") == std::string::npos && name != "CONTROL" &&
                 name != "ELEMENTS" && !(name == "NAME" && value.empty()); // an element without any name is lost
            if (ok && value.find("</") != std::string::npos) {
                const std::string upper = toUpperText(value);
                ok = upper.find("</" + name + ">") == std::string::npos &&
                     upper.find("</CONTROL>") == std::string::npos && upper.find("</ELEMENTS>") == std::string::npos;
            }
            if (!ok) bad = name;
        });
        if (!ok) {
            if (problem) *problem = element->Key() + "." + bad;
            return false;
        }
    }
    return true;
}

} // namespace quillstone
