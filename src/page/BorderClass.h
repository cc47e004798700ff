#pragma once
#include <quillstone/platform/Export.h>

namespace quillstone {

/// Which edges of an exported item carry a border.
///
/// \code
/// const auto& border = item->BorderClass();
/// if (border->LeftBorder()) drawLine(item->X1(), item->Y1(), item->X1(), item->Y2(), item->BorderSize());
/// \endcode
class QS_EXPORT BorderClass {
public:
    bool LeftBorder() const { return m_left; }
    void SetLeftBorder(bool v) { m_left = v; }
    bool TopBorder() const { return m_top; }
    void SetTopBorder(bool v) { m_top = v; }
    bool RightBorder() const { return m_right; }
    void SetRightBorder(bool v) { m_right = v; }
    bool BottomBorder() const { return m_bottom; }
    void SetBottomBorder(bool v) { m_bottom = v; }

private:
    bool m_left = false, m_top = false, m_right = false, m_bottom = false;
};

} // namespace quillstone
