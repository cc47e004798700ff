#include "page/PageItem.h"

namespace quillstone {

// The attribute objects come into being on first read, so an export of many text items does
// not carry four empty objects per item; to a caller every item has all of them.
PageItem::PageItem() = default;

const std::shared_ptr<::quillstone::BorderClass>& PageItem::BorderClass() {
    if (!m_border) m_border = std::make_shared<::quillstone::BorderClass>();
    return m_border;
}
const std::shared_ptr<TextItem>& PageItem::TextElements() {
    if (!m_text) m_text = std::make_shared<TextItem>();
    return m_text;
}
const std::shared_ptr<::quillstone::RectItem>& PageItem::RectItem() {
    if (!m_rect) m_rect = std::make_shared<::quillstone::RectItem>();
    return m_rect;
}
const std::shared_ptr<::quillstone::ImageItem>& PageItem::ImageItem() {
    if (!m_image) m_image = std::make_shared<::quillstone::ImageItem>();
    return m_image;
}
const std::shared_ptr<::quillstone::BarCodeClass>& PageItem::BarCodeClass() {
    if (!m_barcode) m_barcode = std::make_shared<::quillstone::BarCodeClass>();
    return m_barcode;
}

void PageItem::Clear() {
    if (m_barcode) m_barcode->SetImageHC(nullptr);
    m_barcode.reset();
    m_border.reset();
    if (m_image) m_image->SetImageHC(nullptr);
    m_image.reset();
    m_rect.reset();
    m_text.reset();
}

} // namespace quillstone
