#include "LayoutEdits.h"

#include <QString>
#include <quillstone.h>

#include "PropertyCatalog.h"

namespace quillstone::studio {

void makeSameSize(Quillstone& q, const std::vector<std::string>& keys, bool width) {
    if (keys.size() < 2) return;
    auto reference = q.EditItem(keys.front());
    const auto box = reference ? reference->Box() : std::nullopt;
    if (!box) return;
    const int size = width ? box->Right - box->Left : box->Bottom - box->Top;
    for (size_t i = 1; i < keys.size(); ++i) {
        auto e = q.EditItem(keys[i]);
        const auto own = e ? e->Box() : std::nullopt;
        if (!own) continue;
        if (width)
            e->SetX2(own->Left + size);
        else
            e->SetY2(own->Top + size);
    }
}

std::vector<std::string> selectableKeys(const Quillstone& q) {
    std::vector<std::string> keys;
    if (auto elements = q.GetElementItems())
        for (const auto& e : *elements)
            if (e->Key() != "MAINLAYOUT" && e->GetProperty("HIDDEN", "0") != "1") keys.push_back(e->Key());
    return keys;
}

void setPageProperty(Quillstone& q, const std::string& name, const std::string& value) {
    auto page = q.EditItem("MAINLAYOUT");
    if (!page) return;
    page->SetProperty(name, value);
    if (name == "PAPERNAME" || name == "ORIENTATION") {
        const PaperSize size = paperSize(QString::fromStdString(page->GetProperty("PAPERNAME", "0")).toInt(),
                                         page->GetProperty("ORIENTATION", "0") != "0");
        page->SetProperty("WIDTH", std::to_string(size.width));
        page->SetProperty("HEIGHT", std::to_string(size.height));
    }
}

bool renameElement(Quillstone& q, const std::string& key, const std::string& name) {
    if (name.empty() || name.find_first_of("<>") != std::string::npos) return false;
    return q.ElementRename(key, name);
}

} // namespace quillstone::studio
