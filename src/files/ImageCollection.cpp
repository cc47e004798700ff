#include "files/ImageCollection.h"

namespace quillstone {

std::shared_ptr<InternalImage> ImageCollection::Add(std::shared_ptr<Picture> picture, const std::string& key,
                                                    const std::string& lookupKey) {
    auto item = std::make_shared<InternalImage>(std::move(picture), key);
    if (!m_items.Add(lookupKey, item)) return nullptr;
    return item;
}

void ImageCollection::Remove(int32_t position) {
    if (position >= 1 && position <= m_items.Count()) m_items.Remove(position);
}

void ImageCollection::Remove(const std::string& key) {
    if (m_items.Exist(key)) m_items.Remove(key);
}

void ImageCollection::Clear() {
    for (int32_t i = m_items.Count(); i >= 1; --i) {
        if (auto item = m_items.Item(i)) item->SetIPicture(nullptr);
        m_items.Remove(i);
    }
}

std::shared_ptr<Picture> ImageCollection::Lookup(const std::string& key) const {
    auto item = m_items.Item(key);
    return item ? item->IPicture() : nullptr;
}

} // namespace quillstone
