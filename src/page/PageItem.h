#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <quillstone/page/BarCodeClass.h>
#include <quillstone/page/BorderClass.h>
#include <quillstone/page/ImageItem.h>
#include <quillstone/page/RectItem.h>
#include <quillstone/page/TextItem.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

/// One rendered item of a page: its box and the attributes of its kind.
///
/// \code
/// for (const auto& item : *pages->Item("1")->SubPages())
///     if (item->ItemType() == PageItem::Text)    // millimetres from the page's top left
///         qDebug() << item->TextElements()->Caption().c_str() << item->X1() << item->Y1();
/// \endcode
class QS_EXPORT PageItem {
public:
    enum Kind : int32_t { Rectangle = 0, Text = 1, Image = 2, Barcode = 4 };

    PageItem();

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v) { m_caption = v; }
    float X1() const { return m_x1; }
    void SetX1(float v) { m_x1 = v; }
    float Y1() const { return m_y1; }
    void SetY1(float v) { m_y1 = v; }
    float X2() const { return m_x2; }
    void SetX2(float v) { m_x2 = v; }
    float Y2() const { return m_y2; }
    void SetY2(float v) { m_y2 = v; }
    // 0 rectangle, 1 text, 2 image, 4 barcode.
    int32_t ItemType() const { return m_itemType; }
    void SetItemType(int32_t v) { m_itemType = v; }
    int32_t BorderSize() const { return m_borderSize; }
    void SetBorderSize(int32_t v) { m_borderSize = v; }
    int32_t BorderColor() const { return m_borderColor; }
    void SetBorderColor(int32_t v) { m_borderColor = v; }

    // Attribute objects; each is created when first read after a Clear.
    const std::shared_ptr<::quillstone::BorderClass>& BorderClass();
    void SetBorderClass(std::shared_ptr<::quillstone::BorderClass> v) { m_border = std::move(v); }
    const std::shared_ptr<TextItem>& TextElements();
    void SetTextElements(std::shared_ptr<TextItem> v) { m_text = std::move(v); }
    const std::shared_ptr<::quillstone::RectItem>& RectItem();
    void SetRectItem(std::shared_ptr<::quillstone::RectItem> v) { m_rect = std::move(v); }
    const std::shared_ptr<::quillstone::ImageItem>& ImageItem();
    void SetImageItem(std::shared_ptr<::quillstone::ImageItem> v) { m_image = std::move(v); }
    const std::shared_ptr<::quillstone::BarCodeClass>& BarCodeClass();
    void SetBarCodeClass(std::shared_ptr<::quillstone::BarCodeClass> v) { m_barcode = std::move(v); }

    // Releases the pictures and every attribute object.
    void Clear();

private:
    std::string m_caption;
    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int32_t m_itemType = 0;
    int32_t m_borderSize = 0;
    int32_t m_borderColor = 0;
    std::shared_ptr<::quillstone::BorderClass> m_border;
    std::shared_ptr<TextItem> m_text;
    std::shared_ptr<::quillstone::RectItem> m_rect;
    std::shared_ptr<::quillstone::ImageItem> m_image;
    std::shared_ptr<::quillstone::BarCodeClass> m_barcode;
};

using PageItemPtr = std::shared_ptr<PageItem>;

} // namespace quillstone
