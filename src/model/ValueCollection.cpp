/*
 * Wraps a case-insensitive keyed list of shared PropertyClass items.
 */
#include "model/ValueCollection.h"

namespace quillstone {

std::shared_ptr<PropertyClass> ValueCollection::Add(const std::string& Key, const std::string& Value) {
    auto item = std::make_shared<PropertyClass>(Key, Value);
    m_items.Add(Key, item); // a duplicate key is ignored: first wins
    return item;
}

bool ValueCollection::AddItem(const std::shared_ptr<PropertyClass>& item, const std::string& lookupKey) {
    return m_items.Add(lookupKey, item);
}

void ValueCollection::Clear() {
    // Runs from the last position down, so each Remove leaves the positions still to visit
    // unchanged.
    for (int32_t i = m_items.Count(); i >= 1; --i) {
        if (auto item = m_items.Item(i)) item->Clear();
        m_items.Remove(i);
    }
}

} // namespace quillstone
