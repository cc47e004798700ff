#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Printer.h"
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

// The PDF target draws layout pixels on a writer whose pixel is a layout pixel, so the painter
// needs no scale; its sizes and barcode grid stay those of a 1200-dpi page, and every word lands
// where drawing through a painter scaled to a 1200-dpi writer puts it.
TEST(Surface, PdfTargetKeepsThePlacesOfAScaledPage) {
    const auto draw = [](Surface& s) {
        s.SetFont("DejaVu Sans", 9);
        s.DrawText("Left words", QRectF(40, 40, 300, 20), st_Left, 0);
        s.DrawText("1,234.50", QRectF(40, 60, 300, 20), st_Right, 0);
        s.DrawText("centred", QRectF(40, 80, 300, 20), st_Center, 0);
        s.DrawText("a longer text that wraps inside its narrow box", QRectF(40, 100, 90, 80), st_WordBreak, 0);
        s.SetFont("DejaVu Serif", 14, true);
        s.DrawText("Heading", QRectF(400, 700, 300, 30), st_Left, 0);
        // Measured in the new face, wider than the first: it ends at the right edge of its box.
        s.DrawText("Carried", QRectF(400, 740, 300, 30), st_Right, 0);
    };
    QTemporaryDir dir;
    const QString scaled = dir.filePath("scaled.pdf"), target = dir.filePath("target.pdf");
    {
        QPdfWriter pdf(scaled);
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        Surface s(pdf);
        ASSERT_DOUBLE_EQ(s.DeviceScale(), 12.5);
        EXPECT_EQ(s.Width(), 793);
        EXPECT_EQ(s.Height(), 1123);
        draw(s);
    }
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        auto t = PrintTarget::ForPdf(&file, 9, 1, std::string("places"));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->surface().Width(), 793);
        EXPECT_EQ(t->surface().Height(), 1123);
        EXPECT_DOUBLE_EQ(t->surface().DeviceScale(), 12.5);
        draw(t->surface());
        ASSERT_TRUE(t->Finish());
    }
    const auto words = [](const QString& pdf) {
        QString boxes = test::runProgram("pdftotext", {"-bbox", pdf, "-"});
        return boxes.mid(boxes.indexOf(QLatin1String("<page")));
    };
    const QString placed = words(scaled);
    EXPECT_TRUE(placed.contains(QLatin1String(">Heading<")));
    EXPECT_EQ(words(target), placed);
    // The box's right edge, 700 layout pixels, is 525 points on the page.
    const QRegularExpressionMatch carried =
        QRegularExpression(R"re(xMax="([0-9.]+)"[^>]*>Carried<)re").match(words(target));
    ASSERT_TRUE(carried.hasMatch()) << placed.toStdString();
    EXPECT_NEAR(carried.captured(1).toDouble(), 525.0, 0.5);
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
