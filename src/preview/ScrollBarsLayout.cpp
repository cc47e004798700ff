/*
 * Decides which scroll bars a content needs inside an area, the room left for it and how far each
 * shown bar scrolls.
 */
#include "preview/ScrollBarsLayout.h"

#include <algorithm>

namespace quillstone {

ScrollBarsLayout layoutScrollBars(QSize content, QSize area, int32_t padding, QSize barThickness) {
    const int64_t needW = int64_t{content.width()} + 2 * int64_t{padding};
    const int64_t needH = int64_t{content.height()} + 2 * int64_t{padding};
    const int32_t barH = std::max(0, barThickness.height()), barV = std::max(0, barThickness.width());
    ScrollBarsLayout b;
    // A bar along one axis can make the other axis too short, so settle in two rounds.
    for (int round = 0; round < 2; ++round) {
        // Example: content 500x300, area 400x400, padding 0, bars 16 thick. Round one sets only
        // Horizontal (500 > 400). Round two leaves a height of 384, still above 300, so Vertical
        // stays false, giving viewport 400x384 and range 100x0.
        const int64_t w = int64_t{area.width()} - (b.Vertical ? barV : 0);
        const int64_t h = int64_t{area.height()} - (b.Horizontal ? barH : 0);
        b.Horizontal = needW > w;
        b.Vertical = needH > h;
    }
    const int64_t viewW = std::max<int64_t>(0, int64_t{area.width()} - (b.Vertical ? barV : 0));
    const int64_t viewH = std::max<int64_t>(0, int64_t{area.height()} - (b.Horizontal ? barH : 0));
    b.Viewport = QSize(static_cast<int>(viewW), static_cast<int>(viewH));
    const auto range = [](int64_t need, int64_t view) {
        // A negative difference clamps to 0 and a huge one to the largest int.
        return static_cast<int>(std::clamp<int64_t>(need - view, 0, INT32_MAX));
    };
    b.Range = QSize(b.Horizontal ? range(needW, viewW) : 0, b.Vertical ? range(needH, viewH) : 0);
    return b;
}

} // namespace quillstone
