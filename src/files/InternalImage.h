#pragma once
#include <memory>
#include <string>

#include "platform/Export.h"
#include "platform/Picture.h"

namespace quillstone {

// One stored picture of the image store.
class QS_EXPORT InternalImage {
public:
    InternalImage() = default;
    InternalImage(std::shared_ptr<Picture> picture, std::string key)
        : m_picture(std::move(picture)), m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }
    void SetKey(const std::string& v) { m_key = v; }
    const std::shared_ptr<Picture>& IPicture() const { return m_picture; }
    void SetIPicture(std::shared_ptr<Picture> v) { m_picture = std::move(v); }

private:
    std::shared_ptr<Picture> m_picture;
    std::string m_key;
};

} // namespace quillstone
