/*
 * Checks the pure scroll and zoom arithmetic of the designer view: when each bar shows and how far
 * it ranges, wheel and zoom steps, auto-scroll speed past the edge, and the scroll that keeps a
 * page point under the pointer across zoom levels.
 */
#include <gtest/gtest.h>

#include "designer/ViewScroll.h"

using namespace quillstone;
using namespace quillstone::view;

TEST(ViewScrollTest, BarsShowOnlyWhenThePageDoesNotFit) {
    struct Case {
        const char* why;
        canvas::Size canvas, area;
        bool h, v;
        canvas::Size range;
    };
    // Padding 30 and bars 15 pixels thick throughout.
    const Case cases[] = {
        {"fits", {100, 100}, {200, 200}, false, false, {0, 0}},
        {"exactly fits", {140, 140}, {200, 200}, false, false, {0, 0}},
        {"too tall: vertical bar only", {100, 400}, {200, 200}, false, true, {0, 260}},
        {"the vertical bar makes it too narrow", {130, 400}, {200, 200}, true, true, {5, 275}},
        {"both", {794, 1123}, {400, 300}, true, true, {469, 898}},
    };
    // In the fourth case 130 + 2 × 30 = 190 fits the width 200 but not the 185 left beside the
    // vertical bar that the 460-high canvas needs, so both bars show, ranging 190 − 185 = 5 and
    // 460 − 185 = 275.
    for (const auto& c : cases) {
        const Bars b = layoutBars(c.canvas, c.area, 30, 15);
        EXPECT_EQ(b.Horizontal, c.h) << c.why;
        EXPECT_EQ(b.Vertical, c.v) << c.why;
        EXPECT_EQ(b.Range, c.range) << c.why;
        EXPECT_EQ(b.Viewport.Width, c.area.Width - (c.v ? 15 : 0)) << c.why;
    }
}

TEST(ViewScrollTest, WheelZoomStepsAndAutoScroll) {
    EXPECT_EQ(wheelScroll(100, 120), 100 - kWheelNotchPixels) << "away from the user scrolls up";
    EXPECT_EQ(wheelScroll(100, -240), 100 + 2 * kWheelNotchPixels);
    EXPECT_EQ(stepZoom(4, true), 5);
    EXPECT_EQ(stepZoom(8, true), 8);
    EXPECT_EQ(stepZoom(1, false), 1);
    EXPECT_EQ(stepZoom(0, true), 0) << "15 % is the host's alone";
    EXPECT_EQ(stepZoom(0, false), 0);
    EXPECT_EQ(autoScrollStep(50, 100), 0);
    EXPECT_LT(autoScrollStep(-1, 100), 0);
    EXPECT_GT(autoScrollStep(100, 100), 0);
    EXPECT_GT(autoScrollStep(160, 100), autoScrollStep(110, 100)) << "further out scrolls faster";
}

TEST(ViewScrollTest, ZoomKeepsThePointUnderThePointer) {
    // Page point (100, 50) under view point (130, 80) at 100 % with padding 30 and no scroll.
    const canvas::Point scroll = zoomAbout({130, 80}, {0, 0}, 30, 1.0, 2.0);
    // At 200 % the page point is canvas (200, 100): it shows at view point 200 + 30 - scroll.
    EXPECT_EQ(canvas::toCanvas({130, 80}, scroll, 30), (canvas::Point{200, 100}));
    // Back at 100 % the page point (100, 50) sits at canvas (100, 50), which view point (130, 80)
    // shows at padding 30 with scroll 0.
    const canvas::Point back = zoomAbout({130, 80}, scroll, 30, 2.0, 1.0);
    EXPECT_EQ(back, (canvas::Point{0, 0}));
}
