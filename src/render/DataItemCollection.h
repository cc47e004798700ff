#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <quillstone/model/PropertyClass.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/KeyedList.h>
#include <quillstone/render/DataItem.h>

namespace quillstone {

/// One host data row: cells keyed by column key, in the order the host added them.
///
/// \code
/// auto row = std::make_shared<DataItemCollection>();
/// AddCell(*row, "ITEM", "Pencils");                 // key = the column's "DATAKEY"
/// AddCell(*row, "AMOUNT", "12.50");
/// designer.AddDataItems({row});
/// \endcode
class QS_EXPORT DataItemCollection {
public:
    // A new cell with this key and value; appended under Key, or without a key when Key is
    // empty (such a cell is reachable by position only). A key already present keeps the
    // first cell and the new one is returned unfiled.
    std::shared_ptr<PropertyClass> Add(const std::string& Key, const std::string& Value);
    std::shared_ptr<PropertyClass> Item(int32_t position) const;
    std::shared_ptr<PropertyClass> Item(const std::string& Key) const;
    int32_t Count() const { return m_items.Count(); }
    // The cell under Key without sharing ownership; null when the row has none (Item throws).
    PropertyClass* Find(std::string_view Key) const { return m_items.Find(Key); }
    // An absent position or key throws quillstone::Error.
    void Remove(int32_t position) { m_items.Remove(position); }
    void Remove(const std::string& Key) { m_items.Remove(Key); }
    // Empties the row.
    void Clear() { m_items.Clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<PropertyClass> m_items;
};

using DataItemCollectionPtr = std::shared_ptr<DataItemCollection>;

} // namespace quillstone
