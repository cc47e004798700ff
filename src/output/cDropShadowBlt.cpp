/*
 * Turns a picture into a drop-shadow image and paints it. CreateFromImage builds a working image
 * larger than the source by the offset plus one pixel, copies the source in opaque except where it
 * matches the mask colour, which stays transparent, then fills transparent pixels with shadow
 * whose alpha averages the picture's alpha over a 3 x 3 area shifted back by the offset.
 * CreateFromDC crops an area and passes it on. Paint draws the result and does nothing until an
 * image has been built.
 */
#include "output/cDropShadowBlt.h"

#include <QPainter>
#include <algorithm>

namespace quillstone {

bool cDropShadowBlt::CreateFromImage(const QImage& source, OleColor MaskColor, OleColor ShadowColor, int32_t Opacity,
                                     int32_t xOffset, int32_t yOffset) {
    if (source.isNull()) return false;
    const int ox = std::max(1, xOffset), oy = std::max(1, yOffset);
    const int opacity = std::clamp(Opacity, 0, 100);
    // A 100 x 50 source with offsets 3 and 2 gives 104 x 53, so the shifted blur's outer edge
    // still fits.
    const int w = source.width() + ox + 1, h = source.height() + oy + 1;
    // The product is taken in 64 bits so it cannot overflow int; anything over 64 Mi pixels (256
    // MiB at 4 bytes each) is refused.
    if (static_cast<int64_t>(w) * h > 64LL * 1024 * 1024) return false;
    m_image = QImage(w, h, QImage::Format_ARGB32);
    if (m_image.isNull()) return false;
    // The mask colour everywhere, transparent; then the picture, opaque where it is not the mask.
    const uint32_t mask = translateColor(MaskColor);
    // The low byte of the translated colour is read as red, the next as green, the next as blue.
    const QRgb maskRgb = qRgba(mask & 0xFF, (mask >> 8) & 0xFF, (mask >> 16) & 0xFF, 0);
    m_image.fill(maskRgb);
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            // Alpha is forced to 255 and the mask test compares colour only, so a source alpha
            // never matters.
            const QRgb c = in[x] | 0xFF000000u;
            out[x] = (c & 0xFFFFFF) == (maskRgb & 0xFFFFFF) ? maskRgb : c;
        }
    }
    // The shadow: where nothing of the picture is, the 3 x 3 neighbourhood of the pixel the
    // offset points back to gives the alpha.
    const uint32_t shadow = translateColor(ShadowColor);
    const int sr = shadow & 0xFF, sg = (shadow >> 8) & 0xFF, sb = (shadow >> 16) & 0xFF;
    // The blur reads this copy, so shadow already written never feeds later sums.
    const QImage picture = m_image.copy();
    // x and y start at -1 so the blur's edge one pixel before the picture also lands; the check
    // below keeps each target inside the image.
    for (int y = -1; y <= h - oy - 1; ++y) {
        for (int x = -1; x <= w - ox - 1; ++x) {
            const int tx = x + ox, ty = y + oy;
            if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
            if (qAlpha(m_image.pixel(tx, ty)) != 0) continue;
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    sum += qAlpha(picture.pixel(nx, ny));
                }
            if (!sum) continue;
            // Nine opaque neighbours sum to 2295, which at opacity 100 gives 255; three at opacity
            // 50 give 765 × 50 / 900 = 42.
            const int a = sum * opacity / 900;
            // The colour is scaled by the alpha, stored premultiplied.
            m_image.setPixel(tx, ty, qRgba(a * sr / 255, a * sg / 255, a * sb / 255, a));
        }
    }
    return true;
}

bool cDropShadowBlt::CreateFromDC(const QImage& source, int32_t x, int32_t y, int32_t Width, int32_t Height,
                                  OleColor MaskColor, OleColor ShadowColor, int32_t Opacity, int32_t xOffset,
                                  int32_t yOffset) {
    return CreateFromImage(source.copy(x, y, std::max(1, Width), std::max(1, Height)), MaskColor, ShadowColor, Opacity,
                           xOffset, yOffset);
}

void cDropShadowBlt::Paint(QPainter& painter, int32_t x, int32_t y, int32_t MaxAlpha) const {
    if (m_image.isNull()) return;
    // Transparent pixels carry no colour in premultiplied form.
    QImage premultiplied(m_image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < m_image.height(); ++row) {
        const QRgb* in = reinterpret_cast<const QRgb*>(m_image.constScanLine(row));
        QRgb* out = reinterpret_cast<QRgb*>(premultiplied.scanLine(row));
        for (int col = 0; col < m_image.width(); ++col) out[col] = qAlpha(in[col]) ? in[col] : 0;
    }
    // Save and restore keep the painter's opacity for whatever draws next.
    painter.save();
    // MaxAlpha 128 becomes an opacity of about 0.5.
    painter.setOpacity(std::clamp(MaxAlpha, 0, 255) / 255.0);
    painter.drawImage(QPoint(x, y), premultiplied);
    painter.restore();
}

} // namespace quillstone
