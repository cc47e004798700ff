/*
 * Renders the design canvas and checks it pixel by pixel. It covers grid dots at the zoomed step,
 * dotted margin guides, corner marks on each element, selection handles that appear only on the
 * screen, a grey look for hidden elements, and the default page size. The fixture keeps the
 * designer in design state. page() sets the page size, and draw() refreshes and then copies the
 * render engine's canvas image, so a later repaint cannot change an image a test is holding.
 * Screen grabs and preview pictures are offset by CanvasPadding, while the canvas image and the
 * extracted picture start at the page's corner.
 */
#include <gtest/gtest.h>

#include "designer/Quillstone.h"
#include "designer/QuillstonePrivate.h"
#include "render/RenderEngine.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
constexpr QRgb kShadow = 0xA0A0A0; // button shadow
constexpr QRgb kWhite = 0xFFFFFF;

// Drops the alpha byte so that a pixel compares against the RGB constants above.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

struct Canvas : ::testing::Test {
    Quillstone q;
    void SetUp() override { q.SetState(rs_Design); }
    void page(int w, int h) {
        auto p = q.EditItem("MAINLAYOUT");
        p->SetProperty("WIDTH", std::to_string(w));
        p->SetProperty("HEIGHT", std::to_string(h));
    }
    QImage draw() {
        q.Refresh();
        return QuillstoneInternals::renderEngine(q).canvasImage().copy();
    }
};
} // namespace

// The step is GridSize × zoom, rounded. It falls back to 5 pixels when GridSize is 0 or negative,
// or when rounding gives 0, as 1 × 0.25 does. A GridSize of 0 keeps 5 at every zoom instead of
// scaling.
TEST_F(Canvas, GridDotsAtEveryStepFromTheOrigin) {
    struct Case {
        const char* why;
        int32_t gridSize;
        qsl_Zoom zoom;
        int step;
    };
    const Case cases[] = {
        {"GridSize 0: every 5 pixels", 0, qsl_100, 5},
        {"GridSize 0 at 200 %: still every 5 pixels", 0, qsl_200, 5},
        {"GridSize 0 at 50 %: still every 5 pixels", 0, qsl_50, 5},
        {"GridSize 4 at 100 %", 4, qsl_100, 4},
        {"GridSize 3 at 200 %: round(6)", 3, qsl_200, 6},
        {"GridSize 1 at 25 %: round(0.25) = 0 falls back to 5", 1, qsl_25, 5},
        {"negative GridSize falls back to 5", -7, qsl_100, 5},
    };
    page(40, 40);
    // Every pixel is checked: shadow exactly where x and y are both multiples of the step, and
    // white everywhere else, since the page holds no elements.
    for (const auto& c : cases) {
        q.SetGridSize(c.gridSize);
        q.SetZooming(c.zoom);
        const QImage img = draw();
        ASSERT_FALSE(img.isNull()) << c.why;
        int wrong = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool dot = x % c.step == 0 && y % c.step == 0;
                if (at(img, x, y) != (dot ? kShadow : kWhite)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << c.why;
    }
}

TEST_F(Canvas, NoGridWhenSwitchedOff) {
    page(30, 30);
    q.SetShowGrid(false);
    // With the grid off, an empty page inks no pixel at all.
    EXPECT_TRUE(test::inked(draw()).isEmpty());
}

// Guides stand at x = MARGINLEFT = 10 and at x = WIDTH − MARGINRIGHT = 40 − 5 = 35. A top margin
// of 0 and a bottom margin of 0.4 draw nothing.
TEST_F(Canvas, DottedMarginGuidesOnlyWhereAMarginIsAtLeastOnePixel) {
    page(40, 40);
    q.SetShowGrid(false);
    auto p = q.EditItem("MAINLAYOUT");
    p->SetProperty("MARGINLEFT", "10");
    p->SetProperty("MARGINTOP", "0");
    p->SetProperty("MARGINRIGHT", "5");
    p->SetProperty("MARGINBOTTOM", "0.4");
    const QImage img = draw();
    int shadowLeft = 0, whiteLeft = 0, shadowRight = 0, stray = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb c = at(img, x, y);
            // The left guide's column must hold both shadow and white pixels, more than 10 of
            // each, and every pixel off the two guide columns must stay white.
            if (x == 10)
                (c == kShadow ? shadowLeft : whiteLeft)++;
            else if (x == 35)
                shadowRight += c == kShadow;
            else
                stray += c != kWhite;
        }
    EXPECT_GT(shadowLeft, 10) << "guide at the left margin";
    EXPECT_GT(whiteLeft, 10) << "the guide is dotted";
    EXPECT_GT(shadowRight, 10) << "guide at width - right margin";
    EXPECT_EQ(stray, 0) << "a margin of 0 (top) or under a pixel (bottom) draws no guide";

    // The guides scale with the zoom.
    q.SetZooming(qsl_200);
    // At 200 % the left guide moves from 10 to 20 pixels, and no shadow is left at x = 10.
    const QImage big = draw();
    int at20 = 0, at10 = 0;
    // Counts both columns in a single pass over the rows.
    for (int y = 0; y < big.height(); ++y) at20 += at(big, 20, y) == kShadow, at10 += at(big, 10, y) == kShadow;
    EXPECT_GT(at20, 20);
    EXPECT_EQ(at10, 0);
}

TEST_F(Canvas, CornerMarksOnTheCanvasHandlesOnlyOnTheScreen) {
    page(60, 60);
    q.SetShowGrid(false);
    // A type 1 element at 10..40 × 10..30 gets marks at its corners, not a full outline.
    test::addElement(q, "A", 1, 10, 10, 40, 30);
    const QImage img = draw();
    // Two 5-pixel lines from each corner, nothing further along the edges.
    for (auto [x, y] : {std::pair{10, 10}, {14, 10}, {10, 14}, {36, 10}, {40, 14}, {40, 26}, {36, 30}, {10, 26}})
        EXPECT_NE(at(img, x, y), kWhite) << x << "," << y;
    // One pixel past each 5-pixel mark, and the midpoints of the edges, stay white.
    for (auto [x, y] : {std::pair{15, 10}, {10, 15}, {35, 10}, {25, 30}, {40, 20}})
        EXPECT_EQ(at(img, x, y), kWhite) << x << "," << y;

    // The handles are drawn by the widget over the canvas: the canvas picture stays as it was.
    ASSERT_TRUE(q.SetSelection("A"));
    // Selecting the element leaves the canvas image equal to the one drawn before the selection.
    EXPECT_EQ(draw(), img);
    const int pad = q.CanvasPadding();
    // A grab of the widget does show the handles, shifted by the padding.
    QImage screen = q.grab().toImage();
    // The top-middle handle is a 7 x 7 square centred on (25, 10): outline 22..28, 7..13.
    EXPECT_NE(at(screen, pad + 22, pad + 7), kWhite);
    EXPECT_NE(at(screen, pad + 28, pad + 13), kWhite);
    EXPECT_EQ(at(screen, pad + 25, pad + 9), kWhite) << "inside the handle";
    // The right-middle handle is centred on (40, 20), so its outline's top-left corner is at (37,
    // 17).
    EXPECT_NE(at(screen, pad + 37, pad + 17), kWhite) << "right-middle handle around (40, 20)";

    // Hiding the selected element removes its handles from the screen, but not its corner marks.
    q.EditItem("A")->SetProperty("HIDDEN", "1");
    screen = q.grab().toImage();
    EXPECT_EQ(at(screen, pad + 22, pad + 7), kWhite) << "a hidden element shows no handles";
    EXPECT_NE(at(screen, pad + 10, pad + 10), kWhite) << "but keeps its corner marks";
}

// An element hidden in the design view stays on the design canvas in button-face grey, so that
// an author can find it; the preview page and paper leave it as they always did.
TEST_F(Canvas, HiddenElementsShowGreyOnTheCanvasOnly) {
    // Both hidden elements fill with button face on the canvas: the filled box and the text that
    // has no background of its own.
    constexpr QRgb kButtonFace = 0xF0F0F0;
    page(100, 60);
    q.SetShowGrid(false);
    auto box = test::addElement(q, "Box", 2, 10, 10, 40, 40);
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "255");
    auto text = test::addElement(q, "Text", 1, 50, 10, 90, 40); // no background of its own
    for (const auto& e : {box, text}) e->SetProperty("HIDDEN", "1");

    const QImage canvas = draw();
    EXPECT_EQ(at(canvas, 25, 25), kButtonFace) << "a filled box";
    EXPECT_EQ(at(canvas, 70, 25), kButtonFace) << "a text without a background";
    // The extracted picture shows the same grey at the same point, with no padding offset.
    auto extracted = q.ExtractCanvasAsPicture();
    ASSERT_NE(extracted, nullptr);
    EXPECT_EQ(at(extracted->Image(), 25, 25), kButtonFace) << "the extracted canvas is the canvas";

    // With both elements hidden, the design-state export is expected to return null.
    EXPECT_EQ(q.ExportItems(), nullptr) << "the design-state export leaves hidden elements out";
    box->SetProperty("VISIBLE", "1");
    // In preview, the box shows its own BACKCOLOR and the text leaves the page white.
    q.SetState(rs_Preview);
    q.Refresh();
    const QImage& shown = q.CurrentPagePicture()->Image();
    const int pad = q.CanvasPadding();
    EXPECT_EQ(at(shown, pad + 25, pad + 25), 0xFF0000u) << "the preview shows the box's own colour";
    EXPECT_EQ(at(shown, pad + 70, pad + 25), kWhite) << "and no grey";
}

// Margins are set and the grid is left on, yet in preview no shadow pixel appears inside the
// page's 40 × 40, read past the padding.
TEST_F(Canvas, PreviewDrawsNoGridNorMargins) {
    page(40, 40);
    auto p = q.EditItem("MAINLAYOUT");
    p->SetProperty("MARGINLEFT", "10");
    p->SetProperty("MARGINTOP", "10");
    q.SetState(rs_Preview);
    q.Refresh();
    auto picture = q.CurrentPagePicture();
    ASSERT_NE(picture, nullptr);
    const QImage& img = picture->Image();
    const int pad = q.CanvasPadding();
    // Guards the pixel loop against a picture smaller than the padding plus the page.
    ASSERT_GE(img.width(), pad + 40);
    int shadow = 0;
    for (int y = pad; y < pad + 40; ++y)
        for (int x = pad; x < pad + 40; ++x) shadow += at(img, x, y) == kShadow;
    EXPECT_EQ(shadow, 0);
}

// The extracted canvas is the page as laid out: grid and corner marks, but no selection handles.
TEST_F(Canvas, ExtractedCanvasCarriesNoSelectionHandles) {
    page(60, 60);
    q.SetShowGrid(false);
    test::addElement(q, "A", 1, 10, 10, 40, 30);
    ASSERT_TRUE(q.SetSelection("A"));
    // The refresh lets the screen show the handle before the picture is extracted.
    q.Refresh();
    const int pad = q.CanvasPadding();
    ASSERT_NE(at(q.grab().toImage(), pad + 22, pad + 7), kWhite) << "the screen shows the handle";
    auto picture = q.ExtractCanvasAsPicture();
    ASSERT_NE(picture, nullptr);
    // In the extracted picture, the handle's outline point, taken without padding, is white.
    EXPECT_EQ(at(picture->Image(), 22, 7), kWhite);
    EXPECT_NE(at(picture->Image(), 10, 10), kWhite) << "corner marks stay";
    EXPECT_NE(at(q.grab().toImage(), pad + 22, pad + 7), kWhite) << "the screen keeps the handle";
}

// A page element without "WIDTH" or "HEIGHT" is 10 x 10, on the canvas as in the preview.
TEST_F(Canvas, PageWithoutSizeIsTenByTen) {
    const struct {
        qsl_Zoom zoom;
        int side;
    } cases[] = {{qsl_100, 10}, {qsl_200, 20}};
    // The page element exists by default, and this test sets no size on it. At 200 % the extracted
    // picture is 20 × 20.
    ASSERT_NE(q.EditItem("MAINLAYOUT"), nullptr);
    for (const auto& c : cases) {
        q.SetZooming(c.zoom);
        auto picture = q.ExtractCanvasAsPicture();
        ASSERT_NE(picture, nullptr) << c.side;
        EXPECT_EQ(picture->Image().size(), QSize(c.side, c.side));
    }
}
