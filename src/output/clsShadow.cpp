#include "output/clsShadow.h"

namespace quillstone {

namespace {
// Each channel becomes channel × level / 256: a lower level gives a darker pixel.
void darken(QImage& img, int x, int y, int level) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
    const QRgb c = img.pixel(x, y);
    img.setPixel(x, y, qRgb(qRed(c) * level / 256, qGreen(c) * level / 256, qBlue(c) * level / 256));
}
} // namespace

void clsShadow::ShadowWindow(QImage& target, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    if (target.isNull()) return;
    if (target.format() != QImage::Format_RGB32 && target.format() != QImage::Format_ARGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    // A rectangle narrower or lower than the inset has no edges to shade, only their fade-in.
    const bool fadeInOnly = Right - Left < 4 || Bottom - Top < 4;
    Left += 4;
    Top += 4;
    for (int k = 0; k < 4; ++k) {
        const int level = 60 * (k + 1);
        if (k > 0) {
            ++Right;
            ++Bottom;
            ++Left;
            ++Top;
        }
        // The pixels before each edge's start fade in towards it.
        for (int i = 1; i <= 3 - k; ++i) {
            const int fade = level + 60 * i;
            darken(target, Left - i, Bottom, fade);
            darken(target, Right, Top - i, fade);
        }
        if (fadeInOnly) continue;
        for (int y = Top; y <= Bottom; ++y) darken(target, Right, y, level);
        // The corner belongs to the column; the row stops before it so it darkens once.
        for (int x = Left; x < Right; ++x) darken(target, x, Bottom, level);
    }
}

} // namespace quillstone
