/*
 * Wraps a KeyedList of PropertyClass cells for one host row and turns a missing position or key
 * into a thrown quillstone::Error.
 */
#include "render/DataItemCollection.h"

#include "platform/Error.h"

namespace quillstone {

std::shared_ptr<PropertyClass> DataItemCollection::Add(const std::string& Key, const std::string& Value) {
    auto cell = std::make_shared<PropertyClass>(Key, Value);
    m_items.Add(Key, cell);
    return cell;
}

std::shared_ptr<PropertyClass> DataItemCollection::Item(int32_t position) const {
    auto cell = m_items.Item(position);
    if (!cell) throw Error(qerr_SubscriptOutOfRange, "Subscript out of range");
    return cell;
}

std::shared_ptr<PropertyClass> DataItemCollection::Item(const std::string& Key) const {
    auto cell = m_items.Item(Key);
    // The message names the key, so the host can see which column its row lacked.
    if (!cell) throw Error(qerr_InvalidCall, "Invalid procedure call or argument: no cell '" + Key + "'");
    return cell;
}

} // namespace quillstone
