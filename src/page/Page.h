#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/page/PageItems.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

/// One page of a rendered report.
///
/// \code
/// auto pages = designer.ExportItems();
/// for (const auto& page : *pages)
///     qDebug() << "page" << page->Key().c_str() << page->SubPages()->Count() << "items";
/// \endcode
class QS_EXPORT Page {
public:
    // The items of the page; created on first use.
    const std::shared_ptr<PageItems>& SubPages();
    void SetSubPages(std::shared_ptr<PageItems> v) { m_items = std::move(v); }
    int32_t PageIndex() const { return m_index; }
    void SetPageIndex(int32_t v) { m_index = v; }
    const std::string& Key() const { return m_key; }
    void SetKey(const std::string& v) { m_key = v; }
    // Clears every item and releases the item list.
    void Clear();

private:
    std::shared_ptr<PageItems> m_items;
    int32_t m_index = 0;
    std::string m_key;
};

using PagePtr = std::shared_ptr<Page>;

} // namespace quillstone
