#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/model/ElementClass.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/KeyedList.h>

namespace quillstone {

/// The elements of a layout, keyed by element key without regard to case. Order is paint order
/// (first = bottom-most) and file order.
///
/// \code
/// for (const auto& element : *designer.ElementItems())
///     if (element->GetProperty("TYPE") == "3") qDebug() << element->Key().c_str();   // the images
/// \endcode
class QS_EXPORT ElementCollection {
public:
    // Creates an element with this key and appends it; null when the key is present.
    std::shared_ptr<ElementClass> Add(const std::string& Key);
    std::shared_ptr<ElementClass> Item(int32_t position) const { return m_items.Item(position); }
    std::shared_ptr<ElementClass> Item(const std::string& Key) const { return m_items.Item(Key); }
    std::shared_ptr<ElementClass> Item(const char* Key) const { return m_items.Item(std::string(Key)); }
    int32_t Count() const { return m_items.Count(); }
    // An empty key does nothing; an absent key or position throws quillstone::Error.
    void Remove(const std::string& Key);
    void Remove(const char* Key) { Remove(std::string(Key)); }
    void Remove(int32_t position) { m_items.Remove(position); }
    // Clears every element from the last to the first; the list stays usable.
    void Clear();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // --- used inside the library ---
    // Appends an existing element under its key; false when the key is present.
    bool AddElement(const std::shared_ptr<ElementClass>& element);
    // Inserts existing elements under their keys before the 1-based position, in paint order; those
    // whose key is present are left out. The number inserted.
    int32_t InsertElements(int32_t position, const std::vector<std::shared_ptr<ElementClass>>& elements);
    bool Exist(const std::string& Key) const { return m_items.Exist(Key); }
    int32_t IndexOf(const std::string& Key) const { return m_items.IndexOf(Key); }
    template <typename Pred> int32_t RemoveIf(Pred pred) { return m_items.RemoveIf(pred); }

private:
    KeyedList<ElementClass> m_items;
};

using ElementCollectionPtr = std::shared_ptr<ElementCollection>;

} // namespace quillstone
