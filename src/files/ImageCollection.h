#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "files/InternalImage.h"
#include "platform/Export.h"
#include "platform/KeyedList.h"

namespace quillstone {

// The control's picture store, keyed without regard to letter case.
class QS_EXPORT ImageCollection {
public:
    // Stores the picture under lookupKey (without one when empty); a lookup key already
    // present stores nothing and returns null.
    std::shared_ptr<InternalImage> Add(std::shared_ptr<Picture> picture, const std::string& key,
                                       const std::string& lookupKey);
    std::shared_ptr<InternalImage> Item(int32_t position) const { return m_items.Item(position); }
    std::shared_ptr<InternalImage> Item(const std::string& key) const { return m_items.Item(key); }
    int32_t Count() const { return m_items.Count(); }
    // Removes by position or key; an absent one is ignored.
    void Remove(int32_t position);
    void Remove(const std::string& key);
    void Clear();

    // The picture under key, or null; a missing key is no error.
    std::shared_ptr<Picture> Lookup(const std::string& key) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<InternalImage> m_items;
};

} // namespace quillstone
