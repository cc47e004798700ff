#pragma once
#include <cstdint>
#include <memory>

#include <quillstone/platform/Export.h>
#include <quillstone/platform/Picture.h>

namespace quillstone {

/// Barcode picture attributes of an exported barcode item. Position in whole millimetres.
///
/// \code
/// for (const auto& item : *page->SubPages())
///     if (item->ItemType() == PageItem::Barcode)
///         place(item->BarCodeClass()->ImageHC(), item->BarCodeClass()->ImageX1(), item->BarCodeClass()->ImageY1());
/// \endcode
class QS_EXPORT BarCodeClass {
public:
    int32_t ImageX1() const { return m_x1; }
    void SetImageX1(int32_t v) { m_x1 = v; }
    int32_t ImageY1() const { return m_y1; }
    void SetImageY1(int32_t v) { m_y1 = v; }
    int32_t PictureWidth() const { return m_width; }
    void SetPictureWidth(int32_t v) { m_width = v; }
    int32_t PictureHeight() const { return m_height; }
    void SetPictureHeight(int32_t v) { m_height = v; }
    const PicturePtr& ImageHC() const { return m_picture; }
    void SetImageHC(PicturePtr v) { m_picture = std::move(v); }
    int32_t HAlign() const { return m_hAlign; }
    void SetHAlign(int32_t v) { m_hAlign = v; }
    int32_t VAlign() const { return m_vAlign; }
    void SetVAlign(int32_t v) { m_vAlign = v; }

private:
    int32_t m_x1 = 0, m_y1 = 0;
    int32_t m_width = 0, m_height = 0;
    PicturePtr m_picture;
    int32_t m_hAlign = 0, m_vAlign = 0;
};

} // namespace quillstone
