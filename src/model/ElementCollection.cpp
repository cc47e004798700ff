/*
 * Keeps a layout's elements in a keyed list: Add makes a new element, AddElement and
 * InsertElements take existing ones under the key each reports, and Clear empties each element
 * before dropping it.
 */
#include "model/ElementCollection.h"

namespace quillstone {

std::shared_ptr<ElementClass> ElementCollection::Add(const std::string& Key) {
    // Checked first so that a present key creates no element.
    if (m_items.Exist(Key)) return nullptr;
    auto element = std::make_shared<ElementClass>(Key);
    if (!m_items.Add(Key, element)) return nullptr;
    return element;
}

bool ElementCollection::AddElement(const std::shared_ptr<ElementClass>& element) {
    return element && m_items.Add(element->Key(), element);
}

int32_t ElementCollection::InsertElements(int32_t position,
                                          const std::vector<std::shared_ptr<ElementClass>>& elements) {
    std::vector<std::pair<std::string, std::shared_ptr<ElementClass>>> keyed;
    for (const auto& e : elements)
        if (e) keyed.emplace_back(e->Key(), e);
    return m_items.Insert(position, keyed);
}

void ElementCollection::Remove(const std::string& Key) {
    if (Key.empty()) return;
    m_items.Remove(Key);
}

void ElementCollection::Clear() {
    // Going from the last position down means no removal shifts a position still to visit.
    for (int32_t i = m_items.Count(); i >= 1; --i) {
        if (auto e = m_items.Item(i)) e->Clear();
        m_items.Remove(i);
    }
}

} // namespace quillstone
