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
            const auto box = PageBox(*elements, *e);
            if (box && (box->Left < 0 || box->Top < 0 || box->Right > page.width || box->Bottom > page.height))
                keys.push_back(e->Key());
        }
    return keys;
}

bool holdsNothingOnPage(const Quillstone& q, const std::string& key) {
    auto elements = q.GetElementItems();
    auto e = elements ? elements->Item(key) : nullptr;
    const auto box = e ? PageBox(*elements, *e) : std::nullopt;
    if (!box) return false;
    const PageSize page = pageSizeOf(q);
    return box->Right <= box->Left || box->Bottom <= box->Top || box->Left >= page.width || box->Top >= page.height ||
           box->Right <= 0 || box->Bottom <= 0;
}

namespace {

constexpr int kMostGap = 8; // of the gap between two elements pulled in one behind the other

// One element's extent along the axis being placed (lo..hi) and across it.
struct Span {
    int lo = 0, hi = 0;
    int crossLo = 0, crossHi = 0;
    bool stays = false;      // not brought inside: it keeps its place, and nothing pulled in covers it
    bool keepsStart = false; // shrinks from its far end instead of moving (a data field: fewer rows)
    int leastSize = 1;
    int newLo = 0, newHi = 0;
};

// Pulls the spans that reach past edge back inside, to limit (the edge less the page's margin),
// keeping their order along the axis: the farthest ends at the limit, and each one before it ends
// before every element after it that it shares the cross axis with, keeping up to kMostGap of the
// gap between them. Moving each one by the least distance instead would pile them up at the edge,
// one over the other.
void pullBack(std::vector<Span>& spans, int edge, int limit) {
    std::vector<Span*> order;
    for (auto& s : spans) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const Span* a, const Span* b) { return a->lo > b->lo; });
    std::vector<const Span*> placed;
    for (Span* s : order) {
        s->newLo = s->lo;
        s->newHi = s->hi;
        if (!s->stays) {
            int end = s->hi > edge ? limit : s->hi;
            for (const Span* after : placed)
                if (after->lo >= s->hi && after->crossLo < s->crossHi && s->crossLo < after->crossHi)
                    end = std::min(end, after->newLo - std::min(after->lo - s->hi, kMostGap));
            if (s->keepsStart) {
                s->newHi = std::max(std::min(end, s->hi), s->lo + s->leastSize);
            } else {
                const int size = std::min(s->hi - s->lo, edge);
                s->newHi = std::max(std::min(end, s->hi), size); // never past the near edge
                s->newLo = s->newHi - size;
            }
        }
        placed.push_back(s);
    }
}

int pageNumber(const Quillstone& q, const char* name) {
    auto elements = q.GetElementItems();
    auto page = elements ? elements->Item("MAINLAYOUT") : nullptr;
    return page ? std::max(0, QString::fromStdString(page->GetProperty(name, "0")).toInt()) : 0;
}

} // namespace

void bringInsidePage(Quillstone& q, const std::vector<std::string>& keys) {
    const PageSize page = pageSizeOf(q);
    auto elements = q.GetElementItems();
    if (!elements) return;
    const auto listed = [&keys](const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    const auto inContainer = [&](const ElementPtr& e) { return listed(e->GetProperty("DATASOURCE")); };
    // The elements brought inside on their own (containers and free elements), then the elements
    // that stay where they are, which those must not come to cover (members stay in theirs).
    std::vector<std::string> order;
    std::vector<qRect> boxes;
    std::vector<bool> stays;
    // Members stand where their container puts them on the page (a column in the data field's
    // first row) and are moved there, after their containers.
    std::map<std::string, qRect> memberBoxes;
    for (const auto& e : *elements)
        if (!e->GetProperty("DATASOURCE").empty())
            if (const auto box = PageBox(*elements, *e)) memberBoxes[e->Key()] = *box;
    for (const auto& e : *elements) {
        if (e->Key() == "MAINLAYOUT") continue;
        const auto box = PageBox(*elements, *e);
        if (!box) continue;
        const bool free = listed(e->Key()) && !inContainer(e);
        if (!free &&
            (listed(e->Key()) || !e->GetProperty("DATASOURCE").empty() || e->GetProperty("HIDDEN", "0") == "1"))
            continue;
        order.push_back(e->Key());
        boxes.push_back(*box);
        stays.push_back(!free);
    }
    // Across first, then down with the new left and right edges. A data field that starts on the
    // page keeps its top and takes fewer rows instead: moved up, it would cover what lies above it.
    const std::string dataField = q.getDataField();
    std::vector<Span> spans(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        spans[i] = Span{boxes[i].Left, boxes[i].Right, boxes[i].Top, boxes[i].Bottom, stays[i]};
    pullBack(spans, page.width, page.width - pageNumber(q, "MARGINRIGHT"));
    for (size_t i = 0; i < order.size(); ++i) {
        boxes[i].Left = spans[i].newLo;
        boxes[i].Right = spans[i].newHi;
        spans[i] = Span{boxes[i].Top, boxes[i].Bottom, boxes[i].Left, boxes[i].Right, stays[i]};
        if (order[i] == dataField && boxes[i].Top >= 0 && boxes[i].Top < page.height) {
            spans[i].keepsStart = true;
            spans[i].leastSize = std::max(
                1, QString::fromStdString(elements->Item(order[i])->GetProperty("DATAFIELDHEIGHT", "1")).toInt());
        }
    }
    pullBack(spans, page.height, page.height - pageNumber(q, "MARGINBOTTOM"));

    const auto place = [&page, &elements](ElementClass& e, const qRect& box, int dx, int dy) {
        const int width = std::min(box.Right - box.Left, page.width);
        const int height = std::min(box.Bottom - box.Top, page.height);
        const int left = std::clamp(box.Left + dx, 0, page.width - width);
        const int top = std::clamp(box.Top + dy, 0, page.height - height);
        SetPageBox(*elements, e, {left, top, left + width, top + height});
        return std::pair{left - box.Left, top - box.Top};
    };
    std::map<std::string, std::pair<int, int>> moved;
    for (size_t i = 0; i < order.size(); ++i) {
        if (stays[i]) continue;
        auto e = q.EditItem(order[i]);
        const auto before = PageBox(*elements, *e);
        qRect box = boxes[i];
        box.Top = spans[i].newLo;
        box.Bottom = spans[i].newHi;
        const auto by = place(*e, box, 0, 0);
        moved[order[i]] = {box.Left + by.first - before->Left, box.Top + by.second - before->Top};
    }
    // Then the members of a moved container by its distance, those that were inside the page as
    // well, so that columns stay in their field's first row; and listed members of containers that
    // stay, by as little as they must.
    std::vector<std::pair<std::string, std::pair<int, int>>> members;
    for (const auto& e : *elements) {
        if (moved.count(e->Key())) continue;
        const auto it = moved.find(e->GetProperty("DATASOURCE"));
        if (it != moved.end())
            members.emplace_back(e->Key(), it->second);
        else if (listed(e->Key()))
            members.emplace_back(e->Key(), std::pair{0, 0});
    }
    for (const auto& [key, by] : members)
        if (auto e = q.EditItem(key))
            if (const auto box = memberBoxes.find(e->Key()); box != memberBoxes.end())
                place(*e, box->second, by.first, by.second);
}

bool renameElement(Quillstone& q, const std::string& key, const std::string& name) {
    if (name.empty() || name.find_first_of("<>") != std::string::npos) return false;
    return q.ElementRename(key, name);
}

} // namespace quillstone::studio
