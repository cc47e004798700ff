/*
 * Holds one page's items in a keyed list. Add makes an item from raw coordinates, and AddItem
 * passes a finished item's coordinates through exportMillimetres before filing it. Both lookups
 * throw quillstone::Error rather than return null.
 */
#include "page/PageItems.h"

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Units.h"

namespace quillstone {

PageItemPtr PageItems::Add(const std::string& Caption, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                           const std::string& sKey) {
    auto item = std::make_shared<PageItem>();
    item->SetCaption(Caption);
    item->SetX1(static_cast<float>(X1));
    item->SetY1(static_cast<float>(Y1));
    item->SetX2(static_cast<float>(X2));
    item->SetY2(static_cast<float>(Y2));
    // On a duplicate key nothing is filed and the new item is dropped.
    if (!m_items.Add(sKey, item)) throw Error(qerr_DuplicateKey, "This key is already associated with an element");
    return item;
}

void PageItems::AddItem(const PageItemPtr& tmp) {
    if (!tmp) return;
    // Converts in place, so the caller's item changes too, and an item added twice is converted
    // twice.
    tmp->SetX1(static_cast<float>(exportMillimetres(tmp->X1())));
    tmp->SetY1(static_cast<float>(exportMillimetres(tmp->Y1())));
    tmp->SetX2(static_cast<float>(exportMillimetres(tmp->X2())));
    tmp->SetY2(static_cast<float>(exportMillimetres(tmp->Y2())));
    // The empty key files the item unkeyed, so this never meets a duplicate.
    m_items.Add(std::string(), tmp);
}

// Positions count from 1, the way Pages::Clear walks them.
PageItemPtr PageItems::Item(int32_t position) const {
    auto item = m_items.Item(position);
    if (!item) throw Error(qerr_SubscriptOutOfRange, "Subscript out of range");
    return item;
}

PageItemPtr PageItems::Item(const std::string& key) const {
    auto item = m_items.Item(key);
    if (!item) throw Error(qerr_InvalidCall, "Invalid procedure call or argument: no item '" + key + "'");
    return item;
}

} // namespace quillstone
