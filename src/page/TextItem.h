#pragma once
#include <cstdint>
#include <string>

#include <quillstone/platform/Export.h>

namespace quillstone {

/// Text attributes of an exported text item, as the text was rendered.
///
/// \code
/// const auto& text = item->TextElements();
/// painter.setFont(QFont(QString::fromStdString(text->FontName()), qRound(text->FontSize())));
/// painter.drawText(QPointF(item->X1(), item->Y2()), QString::fromStdString(text->Caption()));
/// \endcode
class QS_EXPORT TextItem {
public:
    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& v) { m_caption = v; }
    bool Bold() const { return m_bold; }
    void SetBold(bool v) { m_bold = v; }
    bool Italic() const { return m_italic; }
    void SetItalic(bool v) { m_italic = v; }
    bool Underline() const { return m_underline; }
    void SetUnderline(bool v) { m_underline = v; }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float v) { m_fontSize = v; }
    const std::string& FontName() const { return m_fontName; }
    void SetFontName(const std::string& v) { m_fontName = v; }
    int32_t FontColor() const { return m_fontColor; }
    void SetFontColor(int32_t v) { m_fontColor = v; }
    int32_t HAlign() const { return m_hAlign; }
    void SetHAlign(int32_t v) { m_hAlign = v; }
    int32_t VAlign() const { return m_vAlign; }
    void SetVAlign(int32_t v) { m_vAlign = v; }
    // The element's "BACKCOLOR" text when it fills its background, else "-1".
    const std::string& BackColor() const { return m_backColor; }
    void SetBackColor(const std::string& v) { m_backColor = v; }

private:
    std::string m_caption;
    bool m_bold = false, m_italic = false, m_underline = false;
    float m_fontSize = 0;
    std::string m_fontName;
    int32_t m_fontColor = 0;
    int32_t m_hAlign = 0, m_vAlign = 0;
    std::string m_backColor;
};

} // namespace quillstone
