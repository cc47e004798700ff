#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/Surface.h"
#include "support/TestSupport.h"

using namespace quillstone;

using test::inked;
using test::whiteImage;

namespace {
bool isColor(const QImage& img, int x, int y, QRgb rgb) { return (img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF); }
} // namespace

TEST(Surface, FillRectCoversLeftTopButNotRightBottom) {
    QImage img = whiteImage(10, 10);
    {
        Surface s(img);
        s.FillRect(2, 3, 5, 7, 0x0000FF); // red in 0x00BBGGRR
    }
    EXPECT_TRUE(isColor(img, 2, 3, qRgb(255, 0, 0)));
    EXPECT_TRUE(isColor(img, 4, 6, qRgb(255, 0, 0)));
    EXPECT_TRUE(isColor(img, 5, 6, qRgb(255, 255, 255)));
    EXPECT_TRUE(isColor(img, 4, 7, qRgb(255, 255, 255)));
}

TEST(Surface, SystemColoursAndHairLines) {
    QImage img = whiteImage(10, 10);
    {
        Surface s(img);
        s.Line(1, 1, 1, 8, kButtonShadow); // both ends included
    }
    EXPECT_TRUE(isColor(img, 1, 1, qRgb(0xA0, 0xA0, 0xA0)));
    EXPECT_TRUE(isColor(img, 1, 8, qRgb(0xA0, 0xA0, 0xA0)));
    EXPECT_TRUE(isColor(img, 1, 9, qRgb(255, 255, 255)));
}

TEST(Surface, MeasuringAgreesWithDrawing) {
    QImage img = whiteImage(300, 60);
    Surface s(img);
    s.SetFont("Arial", 12);
    const double w = s.TextWidth("Hello world");
    s.DrawText("Hello world", QRectF(10, 10, 280, 40), st_Left, 0);
    s.End();
    const QRect ink = inked(img);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.width(), w, 3.0);
    EXPECT_GE(ink.left(), 10);
}

TEST(Surface, WordBreakWrapsInsideTheWidth) {
    QImage img = whiteImage(120, 200);
    Surface s(img);
    s.SetFont("Arial", 10);
    const std::string text = "alpha beta gamma delta epsilon zeta eta theta";
    const int32_t oneLine = s.MeasureText("alpha", 100, st_WordBreak);
    const int32_t wrapped = s.MeasureText(text, 100, st_WordBreak);
    EXPECT_GE(wrapped, 3 * oneLine);
    s.DrawText(text, QRectF(0, 0, 100, 200), st_WordBreak, 0);
    s.End();
    const QRect ink = inked(img);
    EXPECT_LT(ink.right(), 100);
    EXPECT_GE(ink.height(), 2 * oneLine);
}

TEST(Surface, DoubleAmpersandDrawsOneAmpersand) {
    QImage a = whiteImage(100, 30), b = whiteImage(100, 30);
    {
        Surface s(a);
        s.DrawText("A&&B", QRectF(0, 0, 100, 30), st_Left, 0);
    }
    {
        Surface s(b);
        s.DrawText("A&B", QRectF(0, 0, 100, 30), st_Left | st_NoPrefix, 0);
    }
    EXPECT_EQ(a, b);
}

TEST(Surface, PageDeviceUsesLayoutPixels) {
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("t.pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    Surface s(pdf);
    ASSERT_TRUE(s.IsActive());
    // A4 is 210 mm wide: 793.7 layout pixels.
    EXPECT_NEAR(s.Width(), 794, 2);
    s.SetFont("Arial", 12);
    QImage img = whiteImage(10, 10);
    Surface raster(img);
    raster.SetFont("Arial", 12);
    EXPECT_NEAR(s.TextWidth("Measure me"), raster.TextWidth("Measure me"), 1.5);
}

// Installing the fonts for the world's scripts must not change the face of a report whose layout
// names a face this machine lacks: it is drawn in DejaVu, as before those fonts were installed,
// while faces that exist are drawn as named.
TEST(Surface, MissingFacesKeepTheirEarlierFallback) {
    QImage img = whiteImage(10, 10);
    Surface s(img);
    const struct {
        const char* asked;
        const char* drawn;
    } cases[] = {
        {"Tahoma", "DejaVu Sans"},    {"MS Sans Serif", "DejaVu Sans"},        {"Georgia", "DejaVu Serif"},
        {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Noto Sans", "Noto Sans"},
    };
    for (const auto& c : cases) {
        s.SetFont(c.asked, 10);
        EXPECT_EQ(s.Font().family().toStdString(), c.asked) << "the surface keeps the name it was given";
        EXPECT_EQ(QFontInfo(s.painter().font()).family().toStdString(), c.drawn) << c.asked;
    }
}
