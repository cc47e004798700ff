#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "output/cDropShadowBlt.h"
#include "output/clsShadow.h"
#include "preview/PreviewKeys.h"
#include "preview/ReportPreview.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
std::shared_ptr<Picture> picture(int w, int h, QColor c = Qt::blue) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return std::make_shared<Picture>(img);
}

struct PicEvents : ReportPreviewEvents {
    int loaded = 0;
    QPoint lastPic;
    void PicMouseDown(int32_t&, int32_t&, int32_t& x, int32_t& y) override { lastPic = QPoint(x, y); }
    void PictureLoaded() override { ++loaded; }
};
} // namespace

TEST(ReportPreview, ScrollBarsAppearOnlyForLargerPictures) {
    ReportPreview view;
    view.resize(200, 100);
    view.SetPicture(picture(150, 80));
    EXPECT_FALSE(view.HorizontalBarVisible());
    EXPECT_FALSE(view.VerticalBarVisible());
    view.SetPicture(picture(200, 50)); // exactly as wide as the view
    EXPECT_FALSE(view.HorizontalBarVisible());
    view.SetPicture(picture(400, 50));
    EXPECT_TRUE(view.HorizontalBarVisible());
    EXPECT_FALSE(view.VerticalBarVisible());
    // A wide picture whose bar takes the room that made it fit vertically needs both bars.
    view.SetPicture(picture(400, 95));
    EXPECT_TRUE(view.HorizontalBarVisible());
    EXPECT_TRUE(view.VerticalBarVisible());
}

TEST(ReportPreview, RightDragScrollsWithinTheLimitsAndReportsPictureCoordinates) {
    ReportPreview view;
    PicEvents events;
    view.SetEventSink(&events);
    view.resize(200, 200);
    view.show();
    view.SetPicture(picture(600, 600));
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(150, 150));
    QTest::mouseMove(&view, QPoint(100, 120));
    EXPECT_EQ(view.ScrollOffset(), QPoint(50, 30));
    QTest::mouseMove(&view, QPoint(-2000, -2000)); // far beyond the picture's edge
    const QPoint limit = view.ScrollOffset();
    EXPECT_GT(limit.x(), 300);
    EXPECT_LE(limit.x(), 600);
    QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(-2000, -2000));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(events.lastPic, QPoint(10, 20) + limit);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(10, 20));
    // Without PicMouseScroll a right drag does not scroll.
    view.SetPicMouseScroll(false);
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(150, 150));
    QTest::mouseMove(&view, QPoint(160, 160));
    QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(160, 160));
    EXPECT_EQ(view.ScrollOffset(), limit);
}

TEST(ReportPreview, PicturesFilesAndMessages) {
    test::MessageLog log;
    ReportPreview view;
    PicEvents events;
    view.SetEventSink(&events);
    QTemporaryDir dir;
    const QString png = dir.filePath("p.png");
    picture(12, 8)->Image().save(png);
    EXPECT_TRUE(view.OpenPicture(png.toStdString()));
    EXPECT_EQ(events.loaded, 1);
    EXPECT_EQ(view.GetPicture()->Width(), 12);
    EXPECT_FALSE(view.OpenPicture(dir.filePath("none.png").toStdString()));
    EXPECT_EQ(view.GetPicture(), nullptr);
    EXPECT_EQ(events.loaded, 1);
    view.SetPicture(nullptr);
    EXPECT_EQ(log.texts, std::vector<std::string>{"error"});
    EXPECT_EQ(view.BufferToPicture(QImage(), 10, 10), nullptr);
    EXPECT_EQ(log.texts.back(), "nogetbmp");
    auto framed = view.AddEffectsToImage(picture(10, 10), 5, 3);
    EXPECT_EQ(framed->Width(), 20);
    EXPECT_EQ(framed->Height(), 16);
    EXPECT_EQ(framed->Image().pixelColor(0, 0), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(framed->Image().pixelColor(5, 3), QColor(Qt::blue));
}

TEST(Shadows, DropShadowAlphaFollowsOpacityAndMask) {
    QImage src(4, 4, QImage::Format_RGB32);
    src.fill(Qt::black);
    src.setPixel(1, 1, qRgb(255, 0, 255)); // the mask colour inside the picture
    cDropShadowBlt shadow;
    ASSERT_TRUE(shadow.CreateFromImage(src, 0xFF00FF, 0x000000, 100, 2, 2));
    const QImage& img = shadow.Image();
    EXPECT_EQ(img.size(), QSize(7, 7));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255);
    // The mask-coloured pixel is no part of the picture: the shadow of (0,0) shows through it,
    // one covered neighbour at opacity 100: 255 * 100 / 900.
    EXPECT_EQ(qAlpha(img.pixel(1, 1)), 28);
    // Below right of the picture: eight covered neighbours (the hole is the ninth).
    EXPECT_EQ(qAlpha(img.pixel(4, 4)), 8 * 255 * 100 / 900);
    EXPECT_EQ(qAlpha(img.pixel(6, 0)), 0); // beyond the shadow's reach
    cDropShadowBlt none;
    ASSERT_TRUE(none.CreateFromImage(src, 0xFF00FF, 0x000000, 0, 0, 0)); // offsets below 1 act as 1
    EXPECT_EQ(none.Image().size(), QSize(6, 6));
    EXPECT_EQ(qAlpha(none.Image().pixel(4, 4)), 0);
    cDropShadowBlt strong;
    ASSERT_TRUE(strong.CreateFromImage(src, 0xFF00FF, 0x0000FF, 250, 1, 1)); // opacity above 100 acts as 100
    EXPECT_EQ(qAlpha(strong.Image().pixel(4, 4)), 255 * 4 / 9);
    EXPECT_EQ(qRed(strong.Image().pixel(4, 4)), qAlpha(strong.Image().pixel(4, 4)));
}

TEST(Shadows, PageShadowDarkensTheRightAndBottomEdges) {
    QImage page = test::whiteImage(40, 40);
    clsShadow::ShadowWindow(page, 0, 0, 30, 30);
    // The outermost edge is the lightest, the innermost the darkest.
    EXPECT_EQ(qRed(page.pixel(30, 20)), 255 * 60 / 256);
    EXPECT_EQ(qRed(page.pixel(33, 20)), 255 * 240 / 256);
    EXPECT_EQ(qRed(page.pixel(20, 30)), 255 * 60 / 256);
    EXPECT_EQ(qRed(page.pixel(20, 34)), 255);
    EXPECT_EQ(qRed(page.pixel(10, 10)), 255); // inside the page nothing changes
    // The edge fades in: the pixels before the row's start are lighter, nearest darkest.
    EXPECT_EQ(qRed(page.pixel(3, 30)), 255 * 120 / 256);
    EXPECT_EQ(qRed(page.pixel(1, 30)), 255 * 240 / 256);
}

// A rectangle narrower (or lower) than the four-pixel inset gets only the fade-in pixels: three,
// two and one before the start of the first three edges, along both of them.
TEST(Shadows, PageShadowOfANarrowRectangleIsOnlyTheFadeIn) {
    const struct {
        const char* why;
        QRect box;
    } cases[] = {{"2 x 40", QRect(QPoint(10, 10), QPoint(12, 50))}, {"40 x 2", QRect(QPoint(10, 10), QPoint(50, 12))}};
    for (const auto& c : cases) {
        QImage page = test::whiteImage(70, 70);
        clsShadow::ShadowWindow(page, c.box.left(), c.box.top(), c.box.right(), c.box.bottom());
        int changed = 0, fadeIn = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const int red = qRed(page.pixel(x, y));
                if (red == 255) continue;
                ++changed;
                if (red >= 255 * 120 / 256) ++fadeIn; // the edges themselves start at level 60
            }
        EXPECT_EQ(changed, 12) << c.why;
        EXPECT_EQ(fadeIn, 12) << c.why;
    }
}

// Hosts handle the preview's key events with the classic virtual-key codes.
TEST(PreviewKeys, QtKeysMapToVirtualKeyCodes) {
    const struct {
        const char* why;
        int key;
        Qt::KeyboardModifiers modifiers;
        int16_t code;
    } cases[] = {
        {"Left arrow", Qt::Key_Left, {}, 37},
        {"Up, Right, Down follow", Qt::Key_Down, {}, 40},
        {"Escape", Qt::Key_Escape, {}, 27},
        {"F1", Qt::Key_F1, {}, 112},
        {"F12", Qt::Key_F12, {}, 123},
        {"a letter is its upper-case code", Qt::Key_A, {}, 65},
        {"the letter Z", Qt::Key_Z, {}, 90},
        {"a digit is its character code", Qt::Key_7, {}, 55},
        {"Return", Qt::Key_Return, {}, 13},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, 13},
        {"Backspace", Qt::Key_Backspace, {}, 8},
        {"Tab", Qt::Key_Tab, {}, 9},
        {"Space", Qt::Key_Space, {}, 32},
        {"Page Down", Qt::Key_PageDown, {}, 34},
        {"Home", Qt::Key_Home, {}, 36},
        {"Delete", Qt::Key_Delete, {}, 46},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, 16},
        {"Control", Qt::Key_Control, Qt::ControlModifier, 17},
        {"a digit on the keypad", Qt::Key_3, Qt::KeypadModifier, 99},
        {"plus on the keypad", Qt::Key_Plus, Qt::KeypadModifier, 107},
        {"comma", Qt::Key_Comma, {}, 188},
        {"a shifted digit is its key's code", Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {"a key without a code", Qt::Key_MediaPlay, {}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(virtualKeyCode(c.key, c.modifiers), c.code) << c.why;
}

namespace {
struct InputLog : ReportPreviewEvents {
    std::vector<std::string> log;
    void Click() override { log.push_back("Click"); }
    void DblClick() override { log.push_back("DblClick"); }
    void KeyDown(int16_t& code, int16_t& shift) override {
        log.push_back("KeyDown " + std::to_string(code) + " " + std::to_string(shift));
    }
    void KeyPress(int16_t& ascii) override { log.push_back("KeyPress " + std::to_string(ascii)); }
    void KeyUp(int16_t& code, int16_t&) override { log.push_back("KeyUp " + std::to_string(code)); }
    void MouseDown(int16_t&, int16_t&, float&, float&) override { log.push_back("Down"); }
    void MouseUp(int16_t&, int16_t&, float&, float&) override { log.push_back("Up"); }
};
} // namespace

TEST(PreviewKeys, KeyAndClickEventsInTheClassicOrder) {
    ReportPreview view;
    InputLog events;
    view.SetEventSink(&events);
    view.resize(100, 100);
    view.show();
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_A); // the key's code is the upper-case letter, the character stays
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(events.log, (std::vector<std::string>{"KeyDown 37 0", "KeyUp 37", "KeyDown 65 0", "KeyPress 97",
                                                    "KeyUp 65", "KeyDown 27 0", "KeyPress 27", "KeyUp 27"}));
    // What a widget receives for a double click: press, release, double click, release.
    events.log.clear();
    const QPoint at(20, 20);
    QTest::mousePress(&view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at);
    EXPECT_EQ(events.log, (std::vector<std::string>{"Down", "Up", "Click", "DblClick", "Up"}));
}
