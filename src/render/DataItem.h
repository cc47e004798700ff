#pragma once
#include <memory>
#include <string>

#include <quillstone/platform/Color.h>
#include <quillstone/platform/Export.h>
#include <quillstone/platform/TextValue.h>

namespace quillstone {

/// The display override of one data cell. A cell shows its Caption (text and barcode cells) or
/// the picture named by Value (image cells); a cell without one shows no text.
///
/// \code
/// auto cell = AddCell(*row, "STATUS", "late");     // the cell with its DataItem
/// cell->TagObject()->SetBackColor(0x0000FF);        // shown on red (0x00BBGGRR)
/// \endcode
class QS_EXPORT DataItem {
public:
    OleColor ForeColor() const { return m_foreColor; }
    void SetForeColor(OleColor v) { m_foreColor = v; }
    // 0 means no override.
    OleColor BackColor() const { return m_backColor; }
    void SetBackColor(OleColor v) { m_backColor = v; }
    const std::string& Value() const { return m_value.Get(); }
    void SetValue(const std::string& v) { m_value.Set(v); }
    const std::string& Caption() const { return m_caption.Get(); }
    void SetCaption(const std::string& v) { m_caption.Set(v); }
    // The texts as held: a long one is shared with the cell and the element copies that show it.
    const TextValue& ValueText() const { return m_value; }
    void SetValueText(const TextValue& v) { m_value = v; }
    const TextValue& CaptionText() const { return m_caption; }
    void SetCaptionText(const TextValue& v) { m_caption = v; }

private:
    OleColor m_foreColor = 0;
    OleColor m_backColor = 0;
    TextValue m_value;
    TextValue m_caption;
};

using DataItemPtr = std::shared_ptr<DataItem>;

} // namespace quillstone
