/*
 * Checks the geometry behind the design canvas without a widget. It covers how an element's box is
 * carried between layout units and canvas pixels by a zoom factor, snapping to the grid, the size
 * of the page image, finding the element under a point, the eight resize handles, scrolling a
 * padded viewport, and the limits on what a resize or move may do to a box. Each test builds its
 * boxes by hand, from boxElement or a literal qRect. It compares whole edge arrays, so one
 * mismatch shows every edge.
 */
#include <gtest/gtest.h>

#include "designer/CRect.h"
#include "designer/CanvasGeometry.h"
#include "model/ElementClass.h"
#include "model/ElementCollection.h"

using namespace quillstone;
using namespace quillstone::canvas;

namespace {
// Builds a stand-alone element with the given corners. It belongs to no collection until a test
// adds it, and the stale-element hit test relies on that.
ElementPtr boxElement(const std::string& key, int x1, int y1, int x2, int y2) {
    auto e = std::make_shared<ElementClass>(key);
    e->SetX1(x1);
    e->SetY1(y1);
    e->SetX2(x2);
    e->SetY2(y2);
    return e;
}
} // namespace

// The box is half-open: (10, 20) and (29.5, 39.5) are inside, while x = 30 and y = 40 are outside.
// hWidth and hHeight are the plain differences 30 − 10 and 40 − 20.
TEST(CRectTest, PtInRectIncludesLeftAndTopButNotRightAndBottom) {
    CRect r;
    r.Left = 10, r.Top = 20, r.Right = 30, r.Bottom = 40;
    EXPECT_TRUE(r.PtInRect(10, 20));
    EXPECT_TRUE(r.PtInRect(29.5f, 39.5f));
    EXPECT_FALSE(r.PtInRect(30, 25));
    EXPECT_FALSE(r.PtInRect(15, 40));
    EXPECT_FALSE(r.PtInRect(9.9f, 25));
    EXPECT_EQ(r.hWidth(), 20);
    EXPECT_EQ(r.hHeight(), 20);
}

// A rect already in order is left as it is. A rect with both pairs reversed comes out with the
// same four values as the ordered one.
TEST(CRectTest, NormalizeSwapsOnlyReversedEdges) {
    CRect r;
    r.Left = 5, r.Top = 1, r.Right = 9, r.Bottom = 3;
    r.NormalizeRect();
    EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}), (std::array{5, 1, 9, 3}));
    r.Left = 9, r.Right = 5, r.Top = 3, r.Bottom = 1;
    r.NormalizeRect();
    EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}), (std::array{5, 1, 9, 3}));
}

TEST(CRectTest, CarriesElementsBetweenLayoutAndCanvas) {
    auto e = boxElement("A", 10, 21, 31, 40);
    CRect r;
    // ControlIndex is set to 3 before the conversion to show that the conversion resets it to 0.
    r.LevelFactor = 0.5f;
    r.ControlIndex = 3;
    r.SetRectToCtrl(ElementCollection(), *e);
    // 10.5 and 15.5 round to the even neighbour.
    EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}), (std::array{5, 10, 16, 20}));
    // Width and Height come from the element's own size scaled, 21 × 0.5 = 10.5 → 10 and 19 × 0.5
    // = 9.5 → 10. They do not come from Right − Left, which is 11.
    EXPECT_EQ(r.Width, 10);
    EXPECT_EQ(r.Height, 10);
    EXPECT_EQ(r.ControlIndex, 0);

    // Back to layout space after a drag that crossed the corners.
    r.Left = 40, r.Right = 20, r.Top = 30, r.Bottom = 10;
    // Going back, the reversed corners are put in order and each is divided by 0.5: left 20 → 40,
    // top 10 → 20, right 40 → 80, bottom 30 → 60.
    r.SetCtrlToRect(ElementCollection(), *e);
    EXPECT_EQ((std::array{e->X1(), e->Y1(), e->X2(), e->Y2()}), (std::array{40, 20, 80, 60}));
}

// At factor 0 the canvas box collapses to zero. The reverse conversion then writes the canvas
// values into the element unchanged instead of dividing by the factor.
TEST(CRectTest, FactorZeroNeitherFailsNorDivides) {
    auto e = boxElement("A", 10, 20, 30, 40);
    CRect r;
    r.LevelFactor = 0.0f;
    r.SetRectToCtrl(ElementCollection(), *e);
    EXPECT_EQ(r.Right, 0);
    r.Left = 7, r.Top = 8, r.Right = 9, r.Bottom = 10;
    r.SetCtrlToRect(ElementCollection(), *e);
    EXPECT_EQ((std::array{e->X1(), e->Y1(), e->X2(), e->Y2()}), (std::array{7, 8, 9, 10}));
}

// One non-numeric edge makes the whole box read as zero, not just X2.
TEST(CRectTest, NonNumericGeometryReadsAsEmptyBox) {
    auto e = boxElement("A", 10, 20, 30, 40);
    e->SetProperty("X2", "wide");
    CRect r;
    r.SetRectToCtrl(ElementCollection(), *e);
    EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}), (std::array{0, 0, 0, 0}));
}

// One row of the snap table: the value in layout pixels, the zoom factor, GridSize, the
// AlignToGrid flag, whether a snapped value is asked for, and the result.
struct SnapCase {
    const char* why;
    double value, factor;
    int32_t grid;
    bool align, snapToGrid;
    int32_t expected;
};

// The step is GridSize × factor, and the value goes to the nearest multiple, with a tie going
// down. At step 20, 29 is 1.45 steps and lands on 20, while 31 is 1.55 steps and lands on 40.
// Without a usable step (GridSize 0 or negative, factor 0, or a step under a pixel such as 3 ×
// 0.15 = 0.45), or with snapping off, the value is only rounded. A negative value is clamped to 0
// with AlignToGrid on or off.
TEST(GridSnap, Table) {
    const SnapCase cases[] = {
        {"below half a step goes down", 14, 1.0, 10, true, true, 10},
        {"exactly half a step goes down", 15, 1.0, 10, true, true, 10},
        {"above half a step goes up", 16, 1.0, 10, true, true, 20},
        {"on a grid line stays", 20, 1.0, 10, true, true, 20},
        {"negative is clamped to 0", -3, 1.0, 10, true, true, 0},
        {"negative without snapping is clamped too", -3, 1.0, 10, false, true, 0},
        {"AlignToGrid off keeps the value", 14, 1.0, 10, false, true, 14},
        {"unsnapped value on request", 14, 1.0, 10, true, false, 14},
        {"fractions are rounded when kept", 14.6, 1.0, 10, false, true, 15},
        {"step follows the zoom: 10 x 2.0 = 20", 29, 2.0, 10, true, true, 20},
        {"step follows the zoom: 31 goes up to 40", 31, 2.0, 10, true, true, 40},
        {"GridSize 0 has no step: value kept", 14, 1.0, 0, true, true, 14},
        {"factor 0 has no step: value kept", 14, 0.0, 10, true, true, 14},
        {"a step below one pixel: value kept", 14, 0.15, 3, true, true, 14},
        {"negative GridSize: value kept", 14, 1.0, -10, true, true, 14},
    };
    for (const auto& c : cases) EXPECT_EQ(snap(c.value, c.factor, c.grid, c.align, c.snapToGrid), c.expected) << c.why;
}

// A list with no page element is sized as 10 × 10 scaled, so 20 × 20 at 2.0, and a page without
// WIDTH or HEIGHT is 10 × 10 too. The signature changes with the factor even when the size is the
// same, and it repeats for the same inputs.
TEST(CanvasSizeTest, PageScaledByFactorAndDefaultsToTen) {
    ElementCollection list;
    EXPECT_EQ(canvasSize(list, 2.0), (Size{20, 20}));
    list.Add("MAINLAYOUT");
    auto main = list.Item("MAINLAYOUT");
    EXPECT_EQ(canvasSize(list, 1.0), (Size{10, 10}));
    main->SetProperty("WIDTH", "794");
    main->SetProperty("HEIGHT", "1123");
    EXPECT_EQ(canvasSize(list, 0.5), (Size{397, 562})); // 561.5 to the even neighbour
    EXPECT_EQ(canvasSize(list, 0.0), (Size{0, 0}));
    EXPECT_NE(sizeSignature(0.5, {397, 562}), sizeSignature(0.75, {397, 562}));
    EXPECT_EQ(sizeSignature(0.5, {397, 562}), sizeSignature(0.5, {397, 562}));
}

// The page is 1000 × 1000, set through X2 and Y2. A and B overlap on 30..50 × 30..50, and B is
// added after A.
struct HitFixture : ::testing::Test {
    ElementCollection list;
    ElementPtr a, b;
    void SetUp() override {
        list.Add("MAINLAYOUT");
        list.Item("MAINLAYOUT")->SetX2(1000), list.Item("MAINLAYOUT")->SetY2(1000);
        a = boxElement("A", 10, 10, 50, 50);
        b = boxElement("B", 30, 30, 80, 80);
        list.AddElement(a);
        list.AddElement(b);
    }
};

// Unlike PtInRect, hitTest counts the right and bottom edges as inside, so (50, 20) hits A and
// (51, 20) hits nothing. At zoom 2.0, (160, 160) becomes (80, 80), which is B's bottom-right
// corner, while 161 becomes 80.5 and misses.
TEST_F(HitFixture, EdgesAreInsideAndTheTopmostWins) {
    EXPECT_EQ(hitTest(list, nullptr, 50, 20, 1.0), a) << "right edge";
    EXPECT_EQ(hitTest(list, nullptr, 20, 50, 1.0), a) << "bottom edge";
    EXPECT_EQ(hitTest(list, nullptr, 51, 20, 1.0), nullptr) << "just outside; the page is never hit";
    EXPECT_EQ(hitTest(list, nullptr, 40, 40, 1.0), b) << "overlap: the later element";
    EXPECT_EQ(hitTest(list, a, 40, 40, 1.0), a) << "overlap: the active element first";
    EXPECT_EQ(hitTest(list, a, 70, 70, 1.0), b) << "active element elsewhere";
    EXPECT_EQ(hitTest(list, nullptr, 160, 160, 2.0), b) << "canvas point divided by the zoom";
    EXPECT_EQ(hitTest(list, nullptr, 161, 160, 2.0), nullptr);
}

TEST_F(HitFixture, ActiveElementNoLongerInTheListIsNotHit) {
    // stale has A's key and covers (5, 5), but it is not the object the list holds. So it is not
    // hit as the active element, and no listed element lies under the point.
    auto stale = boxElement("A", 0, 0, 500, 500);
    EXPECT_EQ(hitTest(list, stale, 5, 5, 1.0), nullptr);
    // With B's X1 unreadable, B is skipped, so A, which is under (40, 40), is returned even though
    // B was added later.
    b->SetProperty("X1", "oops");
    EXPECT_EQ(hitTest(list, nullptr, 40, 40, 1.0), a) << "non-numeric geometry is passed over";
}

// Handles are numbered clockwise from the top-left: 0 top-left, 1 top-middle, 2 top-right, 3
// right-middle, on to 7 left-middle. handleAt finds a handle within 3 pixels of its centre, so
// (14, 20), 4 away from handle 0, finds none.
TEST(Handles, CentresAndDrags) {
    CRect r;
    r.Left = 10, r.Top = 20, r.Right = 50, r.Bottom = 60;
    const Point expected[] = {{10, 20}, {30, 20}, {50, 20}, {50, 40}, {50, 60}, {30, 60}, {10, 60}, {10, 40}};
    for (int i = 0; i < kHandleCount; ++i) {
        EXPECT_EQ(handleCentre(r, i), expected[i]) << i;
        EXPECT_EQ(handleAt(r, expected[i].X, expected[i].Y), i) << i;
        EXPECT_EQ(handleAt(r, expected[i].X + 3, expected[i].Y - 3), i) << "the square is 7 pixels";
    }
    EXPECT_EQ(handleAt(r, 30, 40), -1);
    EXPECT_EQ(handleAt(r, 14, 20), -1);

    // Each handle moves exactly its edges.
    const std::array<int, 4> moved[] = {{0, 1, 50, 60}, {10, 1, 50, 60}, {10, 1, 0, 60}, {10, 20, 0, 60},
                                        {10, 20, 0, 1}, {10, 20, 50, 1}, {0, 20, 50, 1}, {0, 20, 50, 60}};
    // Dragging to (0, 1) changes only the edges a handle owns: handle 1 changes Top alone, handle
    // 3 changes Right alone, and a corner handle changes one vertical and one horizontal edge.
    for (int i = 0; i < kHandleCount; ++i) {
        CRect c = r;
        dragHandle(c, i, 0, 1);
        EXPECT_EQ((std::array{c.Left, c.Top, c.Right, c.Bottom}), moved[i]) << i;
    }
}

// With padding 30 the canvas spans 460 × 360. Against a 200 × 500 viewport the horizontal range is
// 460 − 200 = 260 and the vertical range is 0, and scroll values are clamped into these ranges.
// toCanvas removes the padding and adds the scroll. The visible width is 0..170 at scroll 0, and
// 230..430 cut to 400 at scroll 260.
TEST(View, ScrollRangeMappingAndVisibleArea) {
    const Size canvas{400, 300};
    EXPECT_EQ(scrollRange(canvas, {200, 500}, 30), (Size{260, 0}));
    EXPECT_EQ(clampScroll({-5, 40}, canvas, {200, 500}, 30), (Point{0, 0}));
    EXPECT_EQ(clampScroll({999, 0}, canvas, {200, 500}, 30), (Point{260, 0}));
    EXPECT_EQ(toCanvas({30, 30}, {0, 0}, 30), (Point{0, 0}));
    EXPECT_EQ(toCanvas({30, 30}, {100, 5}, 30), (Point{100, 5}));
    const qRect origin = visibleArea(canvas, {200, 500}, 30, {0, 0});
    EXPECT_EQ((std::array{origin.Left, origin.Top, origin.Right, origin.Bottom}), (std::array{0, 0, 170, 300}));
    const qRect scrolled = visibleArea(canvas, {200, 500}, 30, {260, 0});
    EXPECT_EQ((std::array{scrolled.Left, scrolled.Top, scrolled.Right, scrolled.Bottom}),
              (std::array{230, 0, 400, 300}));
}

// Each handle moves only its own edges to the pointer, so handle 1 at (99, 7) takes the 7 and
// ignores the 99. The result is put in order, so a top dragged to 90, past the bottom at 60, gives
// Top 60 and Bottom 90.
TEST(CanvasGeometryTest, ResizeMovesOnlyTheEdgesOfTheHandle) {
    qRect box;
    box.Left = 10, box.Top = 20, box.Right = 50, box.Bottom = 60;
    struct Case {
        int32_t handle, x, y;
        std::array<int32_t, 4> expected;
    };
    const Case cases[] = {
        {0, 5, 7, {5, 7, 50, 60}},     {1, 99, 7, {10, 7, 50, 60}},
        {2, 70, 7, {10, 7, 70, 60}},   {3, 70, 99, {10, 20, 70, 60}},
        {4, 70, 80, {10, 20, 70, 80}}, {5, 99, 80, {10, 20, 50, 80}},
        {6, 5, 80, {5, 20, 50, 80}},   {7, 5, 99, {5, 20, 50, 60}},
        {1, 99, 90, {10, 60, 50, 90}}, // the top dragged past the bottom: turned the right way round
    };
    for (const auto& c : cases) {
        const qRect r = resizedBox(box, c.handle, c.x, c.y);
        EXPECT_EQ((std::array{r.Left, r.Top, r.Right, r.Bottom}), c.expected) << "handle " << c.handle;
    }
}

// keepOnPage shortens a requested move so every box keeps at least 8 units on the 200 × 100 page,
// or all of itself if it is smaller. Going left, box 50..90 may bring its right edge only to 8, so
// −500 becomes 8 − 90 = −82. Going right and down it stops at 192 − 50 = 142 and 92 − 20 = 72. A
// 4-unit box stays whole, at −50 and −20. In a group the tightest member decides: 192 − 150 = 42.
TEST(CanvasGeometryTest, MovesKeepEveryElementOnThePage) {
    const auto box = [](int32_t l, int32_t t, int32_t r, int32_t b) {
        qRect q;
        q.Left = l, q.Top = t, q.Right = r, q.Bottom = b;
        return q;
    };
    const Size page{200, 100};
    struct Case {
        const char* why;
        std::vector<qRect> boxes;
        Point wanted, expected;
    };
    const Case cases[] = {
        {"inside: as asked", {box(50, 20, 90, 40)}, {30, -10}, {30, -10}},
        {"left: 8 units stay", {box(50, 20, 90, 40)}, {-500, 0}, {-82, 0}},
        {"right and down", {box(50, 20, 90, 40)}, {500, 500}, {142, 72}},
        {"a small element stays whole", {box(50, 20, 54, 24)}, {-500, -500}, {-50, -20}},
        {"the group follows its most limited member", {box(10, 10, 30, 30), box(150, 10, 190, 30)}, {100, 0}, {42, 0}},
        {"already off: may come back, not go further", {box(-100, 20, -50, 40)}, {-10, 0}, {0, 0}},
        {"already off, coming back", {box(-100, 20, -50, 40)}, {30, 0}, {30, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(keepOnPage(c.wanted, c.boxes, page), c.expected) << c.why;
}
