#pragma once
#include <cstdint>

#include <quillstone/platform/Export.h>

namespace quillstone {

/// Fill attributes of an exported item.
///
/// \code
/// if (item->ItemType() == PageItem::Rectangle && item->RectItem()->FillRect())
///     fill(item->X1(), item->Y1(), item->X2(), item->Y2(), item->RectItem()->BackColor());
/// \endcode
class QS_EXPORT RectItem {
public:
    bool FillRect() const { return m_fill; }
    void SetFillRect(bool v) { m_fill = v; }
    int32_t BackColor() const { return m_backColor; }
    void SetBackColor(int32_t v) { m_backColor = v; }

private:
    bool m_fill = false;
    int32_t m_backColor = 0;
};

} // namespace quillstone
