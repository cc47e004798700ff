#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/page/PageItem.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/KeyedList.h>

namespace quillstone {

/// The items of one page, in recording order.
///
/// \code
/// const auto& items = pages->Item("1")->SubPages();
/// for (int32_t i = 1; i <= items->Count(); ++i) qDebug() << items->Item(i)->ItemType();
/// \endcode
class QS_EXPORT PageItems {
public:
    // A new item with these values stored as given; filed under sKey when it is non-empty.
    // A key already present throws quillstone::Error (457).
    PageItemPtr Add(const std::string& Caption, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                    const std::string& sKey = std::string());
    // Converts the item's four coordinates from pixels to millimetres and appends it unkeyed.
    void AddItem(const PageItemPtr& tmp);
    // Absent positions or keys throw quillstone::Error.
    PageItemPtr Item(int32_t position) const;
    PageItemPtr Item(const std::string& key) const;
    int32_t Count() const { return m_items.Count(); }
    void Remove(int32_t position) { m_items.Remove(position); }
    void Remove(const std::string& key) { m_items.Remove(key); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<PageItem> m_items;
};

} // namespace quillstone
