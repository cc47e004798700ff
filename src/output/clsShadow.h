#pragma once
#include <QImage>
#include <cstdint>

namespace quillstone {

// The soft four-pixel shadow along the right and bottom edges of a page.
class clsShadow {
public:
    // Darkens the pixels along the right and bottom edges of the rectangle on the image; the
    // shadow fades outward.
    static void ShadowWindow(QImage& target, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
};

} // namespace quillstone
