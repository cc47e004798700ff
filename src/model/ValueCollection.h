#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/model/PropertyClass.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/KeyedList.h>

namespace quillstone {

/// Ordered, optionally keyed list of name/value items. Keys are unique without regard to case.
///
/// \code
/// ValueCollection values;
/// values.Add("COUNTRY", "Norway");
/// values.Add("country", "Sweden");              // ignored: names are unique without regard to case
/// qDebug() << values.Item("Country")->Value().c_str();   // Norway
/// \endcode
class QS_EXPORT ValueCollection {
public:
    bool Exist(const std::string& Key) const { return m_items.Exist(Key); }

    // Creates an item; a non-empty Key becomes its lookup key. A key already present stores
    // nothing: the new item is returned but the existing one stays.
    std::shared_ptr<PropertyClass> Add(const std::string& Key, const std::string& Value);
    // Appends an existing item under a lookup key (none when empty); false on a duplicate.
    bool AddItem(const std::shared_ptr<PropertyClass>& item, const std::string& lookupKey);

    std::shared_ptr<PropertyClass> Item(int32_t position) const { return m_items.Item(position); }
    std::shared_ptr<PropertyClass> Item(const std::string& Key) const { return m_items.Item(Key); }
    std::shared_ptr<PropertyClass> Item(const char* Key) const { return m_items.Item(std::string(Key)); }
    int32_t Count() const { return m_items.Count(); }
    // The item under the key without sharing ownership; null when absent.
    PropertyClass* Find(std::string_view Key) const { return m_items.Find(Key); }

    // Throws quillstone::Error for a position or key that does not exist.
    void Remove(int32_t position) { m_items.Remove(position); }
    void Remove(const std::string& Key) { m_items.Remove(Key); }
    void Remove(const char* Key) { m_items.Remove(std::string(Key)); }

    // Clears every item from the last to the first and empties the list.
    void Clear();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<PropertyClass> m_items;
};

using ValueCollectionPtr = std::shared_ptr<ValueCollection>;

} // namespace quillstone
