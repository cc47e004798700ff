/*
 * Keeps a report's pages in a keyed list and gives each page an item collection created on first
 * read. Clearing empties each page's items before the page is removed.
 */
#include "page/Pages.h"

#include "platform/Error.h"

namespace quillstone {

const std::shared_ptr<PageItems>& Page::SubPages() {
    if (!m_items) m_items = std::make_shared<PageItems>();
    return m_items;
}

void Page::Clear() {
    // Items are cleared first so their attributes are released even where another holder keeps an
    // item alive.
    if (m_items)
        for (const auto& item : *m_items) item->Clear();
    m_items.reset();
}

PagePtr Pages::Add(const std::string& sKey) {
    auto page = std::make_shared<Page>();
    if (!m_items.Add(sKey, page)) throw Error(qerr_DuplicateKey, "This key is already associated with an element");
    return page;
}

PagePtr Pages::Item(int32_t position) const {
    auto page = m_items.Item(position);
    if (!page) throw Error(qerr_SubscriptOutOfRange, "Subscript out of range");
    return page;
}

PagePtr Pages::Item(const std::string& key) const {
    auto page = m_items.Item(key);
    if (!page) throw Error(qerr_InvalidCall, "Invalid procedure call or argument: no page '" + key + "'");
    return page;
}

void Pages::Clear() {
    // Counting down keeps the lower positions fixed while removing: with three pages, positions 3,
    // 2 and 1 go in turn.
    for (int32_t i = m_items.Count(); i >= 1; --i) {
        m_items.Item(i)->Clear();
        m_items.Remove(i);
    }
}

} // namespace quillstone
