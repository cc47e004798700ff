/*
 * Checks how ElementPainters draw box fills, borders, pictures, data-field frames and barcodes
 * onto a white QImage through a Surface. Every call takes a DrawRecord naming the element, the
 * canvas, a pixel box given as left, top, right and bottom, and options such as Scale, State,
 * BitmapMode and Export. With Export set, painters add page items to the Pages the record points
 * at instead of drawing. Results are read back pixel by pixel with at, or as the inked rectangle.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "files/ImageCollection.h"
#include "model/ElementClass.h"
#include "output/ElementPainters.h"
#include "page/Page.h"
#include "page/PageItem.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Surface.h"
#include "support/TestSupport.h"

using namespace quillstone;
using test::inked;

namespace {
// White without its alpha byte, for comparing with at.
constexpr QRgb kWhite = 0xFFFFFF;

// Masks off alpha so results compare with plain 0xRRGGBB constants.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// The record points at this struct's own surface, painters and pages, so a Painting is used where
// it is built and never copied; a copy's record would still draw into the first one.
struct Painting {
    QImage image;
    Surface surface;
    ElementPainters painters;
    std::shared_ptr<Pages> pages;
    DrawRecord record;
    // The right and bottom edges are exclusive: a box from 2 to 12 across leaves column 12
    // untouched.
    Painting(int w, int h, const ElementPtr& element, int left, int top, int right, int bottom)
        : image(test::whiteImage(w, h)), surface(image) {
        record.Element = element;
        record.Canvas = &surface;
        record.Left = left;
        record.Top = top;
        record.Right = right;
        record.Bottom = bottom;
        record.ExportPages = &pages;
        record.Painter = &painters;
    }
};

// Properties are set in the given order on an element keyed "E".
ElementPtr element(std::initializer_list<std::pair<const char*, const char*>> props) {
    auto e = std::make_shared<ElementClass>("E");
    for (const auto& [k, v] : props) e->SetProperty(k, v);
    return e;
}

std::shared_ptr<Picture> solidPicture(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return std::make_shared<Picture>(img);
}
} // namespace

TEST(Painters, BoxFillUsesBackColourOrButtonFaceForHiddenElements) {
    auto e = element({{"USEBACKCOLOR", "1"}, {"BACKCOLOR", "255"}});
    Painting p(20, 20, e, 2, 3, 12, 8);
    p.painters.BoxFill(p.record);
    EXPECT_EQ(at(p.image, 2, 3), 0xFF0000u); // 0x0000FF is red in blue-green-red order
    EXPECT_EQ(at(p.image, 11, 7), 0xFF0000u);
    EXPECT_EQ(at(p.image, 12, 7), kWhite);
    // With DrawNormally off, the fill is the button-face grey 0xF0F0F0 instead of the back colour.
    p.record.DrawNormally = false;
    p.painters.BoxFill(p.record);
    EXPECT_EQ(at(p.image, 5, 5), 0xF0F0F0u);
    // Without USEBACKCOLOR nothing is filled.
    auto plain = element({{"BACKCOLOR", "255"}});
    Painting q(20, 20, plain, 2, 3, 12, 8);
    q.painters.BoxFill(q.record);
    EXPECT_TRUE(inked(q.image).isEmpty());
}

// Colour values outside 0 to 0xFFFFFFFF read as the property's default, as the text engine does
// with "FONTCOLOR": white behind boxes and barcodes, black borders.
TEST(Painters, ColourValuesOutOfRangeReadAsTheDefault) {
    // Negative, above 32 bits and exponent-written values all fall outside the range.
    for (const char* value : {"-1", "-2147483633", "4294967296", "1e20", "-1e20"}) {
        SCOPED_TRACE(value);
        auto box = element({{"USEBACKCOLOR", "1"}, {"BACKCOLOR", value}});
        Painting fill(20, 20, box, 0, 0, 20, 20);
        // Blue first, so white can only come from the painter's default and not from the untouched
        // background.
        fill.image.fill(Qt::blue);
        fill.painters.BoxFill(fill.record);
        EXPECT_EQ(at(fill.image, 10, 10), kWhite);

        auto edged = element({{"BORDERSIZE", "2"}, {"LEFTBORDER", "1"}, {"BORDERCOLOR", value}});
        Painting border(20, 20, edged, 0, 0, 20, 20);
        border.painters.Borders(border.record);
        // 0 is black, the border default.
        EXPECT_EQ(at(border.image, 0, 10), 0u);

        auto code = element({{"CAPTION", "1"}, {"BARTYPE", "2"}, {"BARHEIGHT", "10"}, {"BACKCOLOR", value}});
        Painting bars(80, 20, code, 0, 0, 80, 20);
        bars.image.fill(Qt::blue);
        bars.painters.Barcode(bars.record, "1");
        EXPECT_EQ(at(bars.image, 1, 5), kWhite) << "the quiet zone";
    }
}

TEST(Painters, FourBorderStripsOverlapInTheCorners) {
    auto e = element({{"BORDERSIZE", "3"},
                      {"BORDERCOLOR", "0"},
                      {"LEFTBORDER", "1"},
                      {"TOPBORDER", "1"},
                      {"RIGHTBORDER", "1"},
                      {"BOTTOMBORDER", "1"}});
    // With BORDERSIZE 3, the strips cover columns and rows 5 to 7 and 12 to 14, leaving 8 to 11
    // white inside.
    Painting p(20, 20, e, 5, 5, 15, 15); // 10 pixels wide
    p.painters.Borders(p.record);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) {
            const bool strip = x < 8 || x >= 12 || y < 8 || y >= 12;
            EXPECT_EQ(at(p.image, x, y), strip ? 0u : kWhite) << x << "," << y;
        }
    EXPECT_EQ(inked(p.image), QRect(5, 5, 10, 10));
}

TEST(Painters, BordersFollowZoomAndOnlyFlaggedSides) {
    auto e = element({{"BORDERSIZE", "2"}, {"BORDERCOLOR", "65280"}, {"TOPBORDER", "1"}});
    Painting p(40, 40, e, 0, 0, 40, 40);
    // At Scale 2 the 2-pixel border becomes 4, so only rows 0 to 3 are inked.
    p.record.Scale = 2.0;
    p.painters.Borders(p.record);
    EXPECT_EQ(inked(p.image), QRect(0, 0, 40, 4));
    // 65280 is 0x00FF00, green in either byte order.
    EXPECT_EQ(at(p.image, 0, 0), 0x00FF00u);
    // A zero border size draws nothing even with a side flagged.
    auto none = element({{"BORDERSIZE", "0"}, {"TOPBORDER", "1"}});
    Painting q(10, 10, none, 0, 0, 10, 10);
    q.painters.Borders(q.record);
    EXPECT_TRUE(inked(q.image).isEmpty());
}

TEST(Painters, ImageAlignmentAndClipping) {
    auto images = std::make_shared<ImageCollection>();
    images->Add(solidPicture(30, 10, Qt::black), "pic", "pic");
    struct Case {
        const char* align;
        const char* valign;
        const char* clip;
        QRect expected;
    } cases[] = {
        // Element 10..30 x 10..40; the picture is 30 wide, so centred it starts 5 left of it.
        {"0", "0", "0", QRect(10, 10, 30, 10)},
        {"1", "1", "0", QRect(5, 20, 30, 10)},
        {"2", "2", "0", QRect(0, 30, 30, 10)},
        {"1", "0", "1", QRect(10, 10, 20, 10)}, // clipped to the element
    };
    // Vertically the element is 30 high and the picture 10: VALIGNMENT 1 puts its top at 10 + 10 =
    // 20 and 2 at 40 - 10 = 30, just as ALIGNMENT 2 puts its left at 30 - 30 = 0.
    for (const auto& c : cases) {
        auto e =
            element({{"IMAGEKEY", "pic"}, {"ALIGNMENT", c.align}, {"VALIGNMENT", c.valign}, {"CLIPPICTURE", c.clip}});
        Painting p(60, 60, e, 10, 10, 30, 40);
        p.record.Images = images;
        p.painters.Image(p.record);
        EXPECT_EQ(inked(p.image), c.expected) << c.align << c.valign << c.clip;
    }
}

TEST(Painters, AutoFitStretchesAndMissingPicturesDrawNothing) {
    auto images = std::make_shared<ImageCollection>();
    images->Add(solidPicture(4, 4, Qt::black), "pic", "pic");
    auto e = element({{"IMAGEKEY", "pic"}, {"AUTOFIT", "1"}});
    Painting p(50, 50, e, 10, 10, 40, 30);
    p.record.Images = images;
    p.painters.Image(p.record);
    // AUTOFIT stretches the 4 by 4 picture over the whole 30 by 20 box.
    EXPECT_EQ(inked(p.image), QRect(10, 10, 30, 20));
    auto missing = element({{"IMAGEKEY", "nothing"}});
    Painting q(50, 50, missing, 10, 10, 40, 30);
    q.record.Images = images;
    // Export is on, so the missing picture must neither draw nor record anything.
    q.record.Export = true;
    q.painters.Image(q.record);
    EXPECT_TRUE(inked(q.image).isEmpty());
    EXPECT_EQ(q.pages, nullptr); // nothing recorded either
}

TEST(Painters, BitmapModeMovesByTheOffsets) {
    auto e = element({{"USEBACKCOLOR", "1"}, {"BACKCOLOR", "0"}});
    Painting p(30, 30, e, 0, 0, 5, 5);
    p.record.BitmapMode = true;
    p.record.OffsetX = 10;
    p.record.OffsetY = 20;
    p.painters.BoxFill(p.record);
    // The 5 by 5 fill lands at (10, 20), shifted by the offsets.
    EXPECT_EQ(inked(p.image), QRect(10, 20, 5, 5));
}

TEST(Painters, ExportRecordsItemsInMillimetres) {
    auto images = std::make_shared<ImageCollection>();
    images->Add(solidPicture(20, 10, Qt::black), "pic", "pic");
    auto box = element({{"BORDERSIZE", "2"}, {"LEFTBORDER", "1"}, {"BACKCOLOR", "123"}});
    // The left edge of 379 is expected to come out as 99.9 millimetres in both recorded items.
    Painting p(10, 10, box, 379, 0, 758, 100);
    p.record.Export = true;
    p.record.PageNumber = 2;
    p.record.Images = images;
    // Recorded as page 2's first sub-item: a rectangle without fill, since USEBACKCOLOR is not
    // set, and with its left border flagged.
    p.painters.BoxFill(p.record);
    auto image = element({{"IMAGEKEY", "pic"}, {"IMGPATH", "/pics/a.png"}});
    p.record.Element = image;
    // The picture is recorded second, keeping its pixel width of 20 and taking its address from
    // IMGPATH.
    p.painters.Image(p.record);
    EXPECT_TRUE(inked(p.image).isEmpty()); // recording draws nothing
    ASSERT_NE(p.pages, nullptr);
    auto page = p.pages->Item("2");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SubPages()->Count(), 2);
    auto rect = page->SubPages()->Item(1);
    EXPECT_EQ(rect->ItemType(), PageItem::Rectangle);
    EXPECT_FLOAT_EQ(rect->X1(), 99.9f);
    EXPECT_FALSE(rect->RectItem()->FillRect());
    EXPECT_TRUE(rect->BorderClass()->LeftBorder());
    EXPECT_EQ(rect->BorderSize(), 2);
    auto img = page->SubPages()->Item(2);
    EXPECT_EQ(img->ItemType(), PageItem::Image);
    EXPECT_FLOAT_EQ(img->ImageItem()->ImageX1(), 99.9f);
    EXPECT_EQ(img->ImageItem()->PictureWidth(), 20);
    EXPECT_EQ(img->ImageItem()->ImageUrl(), "/pics/a.png");
    EXPECT_NE(img->ImageItem()->ImageHC(), nullptr);
}

TEST(Painters, FieldFrameOnlyInTheDesignState) {
    auto e = element({{"TYPE", "4"}, {"DATAFIELDHEIGHT", "10"}});
    Painting p(60, 60, e, 5, 5, 55, 55);
    // Outside the design state no frame is drawn.
    p.record.State = rs_Preview;
    p.painters.FieldFrame(p.record);
    EXPECT_TRUE(inked(p.image).isEmpty());
    p.record.State = rs_Design;
    p.painters.FieldFrame(p.record);
    EXPECT_FALSE(inked(p.image).isEmpty());
    // The first row's separator lies one row below the top.
    EXPECT_NE(at(p.image, 30, 15), kWhite);
    // With a row height of 10 from a top of 5, ink is expected at row 15 and none at row 25.
    EXPECT_EQ(at(p.image, 30, 25), kWhite);
}

// The bars are never taller than the element's box: a huge "BARHEIGHT" draws bars of the box's
// height instead of allocating a picture that would be drawn outside it.
TEST(Painters, BarcodeBarsStayInsideTheBox) {
    // One bar height far above the box and one equal to its 60 rows; both must give ink from row 0
    // to 59.
    for (const char* barHeight : {"5000000", "60"}) {
        SCOPED_TRACE(barHeight);
        auto code = element({{"TYPE", "6"},
                             {"X1", "0"},
                             {"Y1", "0"},
                             {"X2", "300"},
                             {"Y2", "60"},
                             {"BARTYPE", "2"},
                             {"BARHEIGHT", barHeight},
                             {"CAPTION", "QS-42"}});
        Painting p(300, 80, code, 0, 0, 300, 60);
        p.record.Scale = 1;
        p.painters.Barcode(p.record, "QS-42");
        const QRect ink = inked(p.image);
        EXPECT_EQ(ink.top(), 0);
        EXPECT_EQ(ink.bottom(), 59) << "bars fill the box and no more";
    }
}
