/*
 * Layout-wide edits on an element collection. Reordering and renaming work by cloning elements
 * with cloneKeepingMarks and adding the copies in the order wanted. bringToFront does this in
 * place; renameElement and bringToBack build a new collection for the caller and return null when
 * nothing applies.
 */
#include "model/DocumentCommands.h"

#include "platform/CodePage.h"

namespace quillstone {

ElementCollectionPtr newLayout() {
    auto list = std::make_shared<ElementCollection>();
    list->Add(kMainLayout);
    return list;
}

ElementPtr addElement(const ElementCollectionPtr& elements, const std::string& key) {
    if (key.empty()) return nullptr;
    elements->Add(key);
    auto e = elements->Item(key);
    if (e) e->SetParentItems(elements);
    return e;
}

ElementPtr cloneKeepingMarks(const ElementClass& source, const std::string& key) {
    auto copy = cloneElement(source, key);
    // cloneElement copies properties only, so the two marks are copied here; a row copy of a
    // preview therefore keeps the DesignMark2 that keeps it out of the saved layout.
    copy->SetDesignMark1(source.DesignMark1());
    copy->SetDesignMark2(source.DesignMark2());
    return copy;
}

std::string freeElementName(const ElementCollection& elements, const std::string& base) {
    // Counting starts at the element count: with 3 elements and base "Text", "Text3" is tried
    // first, then "Text4", and so on.
    int64_t n = elements.Count();
    while (elements.Exist(base + std::to_string(n))) ++n;
    return base + std::to_string(n);
}

ElementCollectionPtr renameElement(const ElementCollection& elements, const std::string& key,
                                   const std::string& newKey) {
    if (key.empty() || newKey.empty()) return nullptr;
    // The page element keeps its key and its place, and no element takes its key.
    if (equalsNoCase(key, kMainLayout) || equalsNoCase(newKey, kMainLayout)) return nullptr;
    auto rebuilt = std::make_shared<ElementCollection>();
    bool renamed = false;
    for (const auto& e : elements) {
        const std::string name = e->Key();
        const bool isTarget = equalsNoCase(name, key);
        auto copy = cloneKeepingMarks(*e, isTarget ? newKey : name);
        // Compared without regard to case, so a DATASOURCE naming the old key in any case follows
        // the rename.
        if (equalsNoCase(copy->GetProperty("DATASOURCE"), key)) copy->SetProperty("DATASOURCE", newKey);
        renamed = renamed || isTarget;
        rebuilt->AddElement(copy); // a clash with an existing key drops the copy
    }
    // A dropped copy shows as a shorter list; that case and a key that was not found both return
    // null and leave the input as it was.
    if (rebuilt->Count() != elements.Count() || !renamed) return nullptr;
    return rebuilt;
}

void bringToFront(ElementCollection& elements, const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        auto e = elements.Item(key);
        if (!e || equalsNoCase(e->Key(), kMainLayout)) continue;
        auto copy = cloneKeepingMarks(*e, e->Key());
        // Removing and then adding puts the fresh copy at the end, which is the top of the paint
        // order.
        elements.Remove(key);
        elements.AddElement(copy);
    }
}

ElementCollectionPtr bringToBack(const ElementCollection& elements, const std::vector<std::string>& keys) {
    ElementCollectionPtr current;
    // Walked from the end, and each pass rebuilds from the previous result, so keys A, B give the
    // order: page, A, B, then the rest.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        const ElementCollection& from = current ? *current : elements;
        auto moved = from.Item(*it);
        auto main = from.Item(kMainLayout);
        // Absent keys and the page element itself are skipped; without a page element nothing
        // moves.
        if (!moved || !main || moved == main) continue;
        auto rebuilt = std::make_shared<ElementCollection>();
        rebuilt->AddElement(cloneKeepingMarks(*main, main->Key()));
        rebuilt->AddElement(cloneKeepingMarks(*moved, moved->Key()));
        for (const auto& e : from)
            if (e != main && e != moved) rebuilt->AddElement(cloneKeepingMarks(*e, e->Key()));
        current = rebuilt;
    }
    return current;
}

bool deleteElement(ElementCollection& elements, const std::string& key) {
    auto e = elements.Item(key);
    if (!e) return false;
    // Cleared before removal, which drops its property bag and parent link even for other holders
    // of the same element.
    e->Clear();
    elements.Remove(key);
    return true;
}

std::string firstElementOfType(const ElementCollection& elements, qsComponent kind) {
    for (const auto& e : elements)
        if (!e->GetProperty("TYPE").empty() && e->Type() == kind) return e->Key();
    return std::string();
}

std::vector<std::string> dataFieldMembers(const ElementCollection& elements, const std::string& dataField) {
    std::vector<std::string> keys;
    for (const auto& e : elements)
        if (e->GetProperty("DATASOURCE") == dataField && !isDataFieldContainer(e->Type())) keys.push_back(e->Key());
    return keys;
}

} // namespace quillstone
