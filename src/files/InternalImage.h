#pragma once
#include <functional>
#include <memory>
#include <string>

#include <quillstone/platform/Export.h>
#include <quillstone/platform/Picture.h>

namespace quillstone {

/// One stored picture of the image store.
///
/// \code
/// for (const auto& image : *designer.Images())
///     qDebug() << image->Key().c_str() << image->IPicture()->Width() << image->IPicture()->Height();
/// \endcode
class QS_EXPORT InternalImage {
public:
    using Decoder = std::function<std::shared_ptr<Picture>()>;

    InternalImage() = default;
    InternalImage(std::shared_ptr<Picture> picture, std::string key)
        : m_picture(std::move(picture)), m_key(std::move(key)) {}
    // A picture kept undecoded until it is first asked for; the decoder runs once.
    InternalImage(Decoder decoder, std::string key) : m_decoder(std::move(decoder)), m_key(std::move(key)) {}

    const std::string& Key() const { return m_key; }
    void SetKey(const std::string& v) { m_key = v; }
    const std::shared_ptr<Picture>& IPicture() const {
        if (m_decoder) {
            Decoder decode = std::move(m_decoder);
            m_decoder = nullptr;
            m_picture = decode();
        }
        return m_picture;
    }
    void SetIPicture(std::shared_ptr<Picture> v) {
        m_decoder = nullptr;
        m_picture = std::move(v);
    }

private:
    mutable Decoder m_decoder;
    mutable std::shared_ptr<Picture> m_picture;
    std::string m_key;
};

} // namespace quillstone
