#include "LayoutEdits.h"

#include <QString>
#include <algorithm>
#include <map>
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

namespace {
struct PageSize {
    int width = 0, height = 0;
};
PageSize pageSizeOf(const Quillstone& q) {
    PageSize size{794, 1123};
    if (auto elements = q.GetElementItems())
        if (auto page = elements->Item("MAINLAYOUT")) {
            size.width = QString::fromStdString(page->GetProperty("WIDTH", "794")).toInt();
            size.height = QString::fromStdString(page->GetProperty("HEIGHT", "1123")).toInt();
        }
    return size;
}
} // namespace

std::vector<std::string> elementsOffPage(const Quillstone& q) {
    std::vector<std::string> keys;
    const PageSize page = pageSizeOf(q);
    if (auto elements = q.GetElementItems())
        for (const auto& e : *elements) {
            if (e->Key() == "MAINLAYOUT") continue;
            const auto box = e->Box();
            if (box && (box->Left < 0 || box->Top < 0 || box->Right > page.width || box->Bottom > page.height))
                keys.push_back(e->Key());
        }
    return keys;
}

bool holdsNothingOnPage(const Quillstone& q, const std::string& key) {
    auto elements = q.GetElementItems();
    auto e = elements ? elements->Item(key) : nullptr;
    const auto box = e ? e->Box() : std::nullopt;
    if (!box) return false;
    const PageSize page = pageSizeOf(q);
    return box->Right <= box->Left || box->Bottom <= box->Top || box->Left >= page.width || box->Top >= page.height ||
           box->Right <= 0 || box->Bottom <= 0;
}

void bringInsidePage(Quillstone& q, const std::vector<std::string>& keys) {
    const PageSize page = pageSizeOf(q);
    const auto inContainer = [&](const ElementPtr& e) {
        const std::string container = e->GetProperty("DATASOURCE");
        return !container.empty() && std::find(keys.begin(), keys.end(), container) != keys.end();
    };
    const auto place = [&page](ElementClass& e, const qRect& box, int dx, int dy) {
        const int width = std::min(box.Right - box.Left, page.width);
        const int height = std::min(box.Bottom - box.Top, page.height);
        const int left = std::clamp(box.Left + dx, 0, page.width - width);
        const int top = std::clamp(box.Top + dy, 0, page.height - height);
        e.SetX1(left);
        e.SetY1(top);
        e.SetX2(left + width);
        e.SetY2(top + height);
        return std::pair{left - box.Left, top - box.Top};
    };
    // Containers and free elements first; then the members of a moved container by its distance,
    // those that were inside the page as well, so that columns stay in their field's first row.
    // A data field that starts on the page keeps its top and takes fewer rows instead: moved up,
    // it would cover what lies above it.
    std::map<std::string, std::pair<int, int>> moved;
    const std::string dataField = q.getDataField();
    for (const std::string& key : keys)
        if (auto e = q.EditItem(key); e && !inContainer(e))
            if (auto box = e->Box()) {
                if (key == dataField && box->Top >= 0 && box->Top < page.height)
                    box->Bottom = std::min(box->Bottom, page.height);
                moved[key] = place(*e, *box, 0, 0);
            }
    std::vector<std::pair<std::string, std::pair<int, int>>> members;
    if (auto elements = q.GetElementItems())
        for (const auto& e : *elements) {
            if (moved.count(e->Key())) continue;
            const auto it = moved.find(e->GetProperty("DATASOURCE"));
            if (it != moved.end())
                members.emplace_back(e->Key(), it->second);
            else if (std::find(keys.begin(), keys.end(), e->Key()) != keys.end())
                members.emplace_back(e->Key(), std::pair{0, 0});
        }
    for (const auto& [key, by] : members)
        if (auto e = q.EditItem(key))
            if (const auto box = e->Box()) place(*e, *box, by.first, by.second);
}

bool renameElement(Quillstone& q, const std::string& key, const std::string& name) {
    if (name.empty() || name.find_first_of("<>") != std::string::npos) return false;
    return q.ElementRename(key, name);
}

} // namespace quillstone::studio
