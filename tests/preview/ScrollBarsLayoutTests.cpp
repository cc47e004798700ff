/*
 * Checks, case by case, when layoutScrollBars shows each bar, how far the content can scroll and
 * how wide the viewport is, with the padding added on both sides of the content.
 */
#include <gtest/gtest.h>

#include <climits>

#include "preview/ScrollBarsLayout.h"

using namespace quillstone;

// One layout of the bars serves the page viewer (no padding) and the design view (padding on
// every side); bars 15 pixels thick throughout.
TEST(ScrollBarsLayout, BarsShowOnlyWhenTheContentDoesNotFit) {
    struct Case {
        const char* why;
        QSize content, area;
        int32_t padding;
        bool h, v;
        QSize range;
    };
    // The bars depend on each other: 201 by 190 in 200 by 200 needs the horizontal bar, which
    // leaves 185 of height, so the vertical bar appears and leaves 185 of width, giving ranges of
    // 201-185=16 and 190-185=5.
    const Case cases[] = {
        {"a smaller picture", {100, 100}, {200, 200}, 0, false, false, {0, 0}},
        {"a picture exactly as wide as the view", {200, 100}, {200, 200}, 0, false, false, {0, 0}},
        {"one pixel wider", {201, 100}, {200, 200}, 0, true, false, {1, 0}},
        {"the horizontal bar makes it too short", {201, 190}, {200, 200}, 0, true, true, {16, 5}},
        {"the padding counts on both sides", {141, 100}, {200, 200}, 30, true, false, {1, 0}},
        {"sizes near the limit do not overflow", {INT_MAX, INT_MAX}, {200, 200}, 200, true, true, {INT_MAX, INT_MAX}},
        {"no room at all", {10, 10}, {0, 0}, 0, true, true, {10, 10}},
    };
    for (const auto& c : cases) {
        const ScrollBarsLayout b = layoutScrollBars(c.content, c.area, c.padding, QSize(15, 15));
        EXPECT_EQ(b.Horizontal, c.h) << c.why;
        EXPECT_EQ(b.Vertical, c.v) << c.why;
        EXPECT_EQ(b.Range, c.range) << c.why;
        EXPECT_GE(b.Viewport.width(), 0) << c.why;
        EXPECT_EQ(b.Viewport.width(), std::max(0, c.area.width() - (c.v ? 15 : 0))) << c.why;
    }
}
