/*
 * Holds the attributes of one exported image item: where the picture sits in millimetres, its size
 * in pixels, whether it fits itself to the box, its URL, the shared picture and alignment codes.
 * Each setter stores its value as given, with no range checks.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/platform/Export.h>
#include <quillstone/platform/Picture.h>

namespace quillstone {

/// Picture attributes of an exported image item. Positions in millimetres, sizes in pixels.
///
/// \code
/// if (item->ItemType() == PageItem::Image && item->ImageItem()->HasImage())
///     place(item->ImageItem()->ImageHC(), item->ImageItem()->ImageX1(), item->ImageItem()->ImageY1());
/// \endcode
class QS_EXPORT ImageItem {
public:
    // Floats, so positions keep fractions of a millimetre.
    float ImageX1() const { return m_x1; }
    void SetImageX1(float v) { m_x1 = v; }
    float ImageY1() const { return m_y1; }
    void SetImageY1(float v) { m_y1 = v; }
    int32_t PictureWidth() const { return m_width; }
    void SetPictureWidth(int32_t v) { m_width = v; }
    int32_t PictureHeight() const { return m_height; }
    void SetPictureHeight(int32_t v) { m_height = v; }
    bool AutoFit() const { return m_autoFit; }
    void SetAutoFit(bool v) { m_autoFit = v; }
    const std::string& ImageUrl() const { return m_url; }
    void SetImageUrl(const std::string& v) { m_url = v; }
    const PicturePtr& ImageHC() const { return m_picture; }
    // The pointer is moved in, so the item shares the picture rather than copying it;
    // PageItem::Clear sets it to null before dropping the item.
    void SetImageHC(PicturePtr v) { m_picture = std::move(v); }
    // A flag of its own, set apart from the picture: it does not test whether ImageHC is null.
    bool HasImage() const { return m_hasImage; }
    void SetHasImage(bool v) { m_hasImage = v; }
    int32_t HAlign() const { return m_hAlign; }
    void SetHAlign(int32_t v) { m_hAlign = v; }
    int32_t VAlign() const { return m_vAlign; }
    void SetVAlign(int32_t v) { m_vAlign = v; }

private:
    // Every field starts at zero, false, empty or null until set.
    float m_x1 = 0, m_y1 = 0;
    int32_t m_width = 0, m_height = 0;
    bool m_autoFit = false;
    std::string m_url;
    PicturePtr m_picture;
    bool m_hasImage = false;
    int32_t m_hAlign = 0, m_vAlign = 0;
};

} // namespace quillstone
