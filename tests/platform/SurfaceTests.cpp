#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/PageDrawing.h"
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

namespace {
// Keeps the pages a recording surface hands over.
struct KeptPages : PageSink {
    std::vector<PageDrawing> pages;
    bool refuse = false;
    bool pageDrawn(PageDrawing& page) override {
        if (refuse) return false;
        pages.push_back(page);
        return true;
    }
};
} // namespace

// A recording surface is the PDF target's twin: the same size in layout pixels and the same
// output grid, the same measures of text, and each page handed over once, when the next starts
// or the drawing ends; a dropped recording hands over nothing more, and a refused page fails.
TEST(Surface, RecordingHandsOverEachPageOnce) {
    for (const auto& [paper, orientation] : {std::pair{9, 1}, std::pair{1, 2}, std::pair{11, 1}}) {
        KeptPages sink;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        auto pdf = PrintTarget::ForPdf(&buffer, paper, orientation, std::string("twin"));
        auto recording = PrintTarget::ForDrawing(sink, paper, orientation);
        ASSERT_TRUE(pdf && recording);
        Surface& a = pdf->surface();
        Surface& b = recording->surface();
        EXPECT_TRUE(b.IsPaged() && b.IsRecording());
        EXPECT_EQ(b.Width(), a.Width());
        EXPECT_EQ(b.Height(), a.Height());
        EXPECT_DOUBLE_EQ(b.DeviceScale(), a.DeviceScale());
        for (Surface* s : {&a, &b}) s->SetFont("DejaVu Sans", 9);
        EXPECT_DOUBLE_EQ(b.TextWidth("Quarterly sales, 1,234.50"), a.TextWidth("Quarterly sales, 1,234.50"));
        EXPECT_EQ(b.MeasureText("a longer text that wraps inside its narrow box", 90, st_WordBreak),
                  a.MeasureText("a longer text that wraps inside its narrow box", 90, st_WordBreak));
        b.FillRect(10, 10, 20, 20, 0x0000FF);
        b.DrawText("First page", QRectF(40, 40, 300, 20), st_Left, 0);
        EXPECT_TRUE(sink.pages.empty());
        ASSERT_TRUE(recording->NewPage());
        ASSERT_EQ(sink.pages.size(), 1u);
        b.DrawText("Second page", QRectF(40, 40, 300, 20), st_Right, 0x00FF00);
        ASSERT_TRUE(recording->Finish());
        ASSERT_EQ(sink.pages.size(), 2u);
        const PageDrawing& first = sink.pages[0];
        ASSERT_EQ(first.items.size(), 2u);
        EXPECT_EQ(first.items[0].kind, DrawnItem::Fill);
        EXPECT_EQ(first.rects[0], QRectF(10, 10, 10, 10));
        EXPECT_EQ(first.items[0].color, qRgb(255, 0, 0));
        ASSERT_EQ(first.texts.size(), 1u);
        EXPECT_EQ(first.texts[0].text, "First page");
        EXPECT_TRUE(first.texts[0].glyphs.empty()) << "a line that fits is left to the writer to shape";
        EXPECT_EQ(sink.pages[1].texts[0].color, qRgb(0, 255, 0));
        EXPECT_NEAR(first.paperPoints.width(), orientation == 2 ? 792 : (paper == 11 ? 419.5 : 595.3), 1);
    }
    KeptPages dropped;
    auto recording = PrintTarget::ForDrawing(dropped, 9, 1);
    recording->surface().FillRect(0, 0, 5, 5, 0);
    recording->Abort();
    EXPECT_TRUE(dropped.pages.empty());
    KeptPages refusing;
    refusing.refuse = true;
    auto refused = PrintTarget::ForDrawing(refusing, 9, 1);
    EXPECT_FALSE(refused->NewPage());
    EXPECT_FALSE(refused->Finish());
}

// Text that needs a layout is recorded as the glyphs Qt's layout places, with the characters each
// group of them stands for: wrapped lines without the spaces they end with, underlined mnemonics,
// and clusters of several characters (a combining accent) kept together.
TEST(Surface, RecordedLayoutsKeepGlyphsAndCharacters) {
    KeptPages sink;
    auto recording = PrintTarget::ForDrawing(sink, 9, 1);
    Surface& s = recording->surface();
    s.SetFont("DejaVu Sans", 9);
    s.DrawText("wraps at its narrow box", QRectF(40, 40, 60, 80), st_WordBreak, 0);
    s.DrawText("&Save", QRectF(40, 200, 300, 20), st_Left, 0);
    ASSERT_TRUE(recording->Finish());
    ASSERT_EQ(sink.pages.size(), 1u);
    const PageDrawing& page = sink.pages[0];
    QStringList lines;
    int underlines = 0;
    for (const DrawnText& t : page.texts) {
        EXPECT_FALSE(t.glyphs.empty());
        QString shown;
        int glyphs = 0;
        for (const auto& c : t.clusters) {
            shown += t.text.mid(c.textStart, c.textLength);
            glyphs += c.glyphCount;
        }
        EXPECT_EQ(glyphs, static_cast<int>(t.glyphs.size())) << "every glyph in a cluster";
        lines << shown;
    }
    for (const DrawnItem& item : page.items) underlines += item.kind == DrawnItem::Stroke && item.flatCap;
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.takeLast(), "Save");
    for (const QString& line : lines) EXPECT_EQ(line, line.trimmed()) << "no line keeps the space it wrapped at";
    EXPECT_EQ(lines.join(' '), "wraps at its narrow box");
    EXPECT_EQ(underlines, 1) << "the mnemonic's character";
}
