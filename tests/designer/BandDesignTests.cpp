// Group bands on the design canvas: drawn as frames, and their members go where the band goes.
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <functional>

#include "designer/Quillstone.h"
#include "platform/Picture.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

// A shown control with a data field, a group header "GH" with two members and an element that
// belongs to nothing.
struct Bands : ::testing::Test {
    Quillstone q;
    // SetUp builds the layout and then shows the widget and waits until it is exposed, so the
    // mouse and key events the tests send land on a painted canvas.
    void SetUp() override {
        q.resize(500, 500);
        q.SetState(rs_Design);
        auto page = q.EditItem("MAINLAYOUT");
        page->SetProperty("WIDTH", "400");
        page->SetProperty("HEIGHT", "400");
        // The group header's DATASOURCE names this data field, and Label and Value name the header
        // "GH" in the same way; that makes them its members, while Other names nothing.
        test::addElement(q, "DF", qsl_DataField, 10, 10, 390, 100)->SetProperty("DATAFIELDHEIGHT", "20");
        auto band = test::addElement(q, "GH", qsl_GroupHeader, 10, 200, 390, 230);
        band->SetProperty("GROUPKEY", "REGION");
        band->SetProperty("DATASOURCE", "DF");
        // Both members start 5 units below the band's top (205 − 200), which is the offset the
        // first test checks after each move.
        test::addElement(q, "Label", qsl_text, 20, 205, 120, 225)->SetProperty("DATASOURCE", "GH");
        test::addElement(q, "Value", qsl_text, 130, 205, 230, 225)->SetProperty("DATASOURCE", "GH");
        test::addElement(q, "Other", qsl_text, 20, 300, 120, 320);
        q.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&q));
        q.Refresh();
    }
    // Maps a layout point to a widget point: the padding plus the coordinate scaled by the zoom
    // and truncated. At zoom 1.0, (300, 228) becomes (padding + 300, padding + 228).
    QPoint at(int x, int y) const {
        const double f = q.getZoomingLevel();
        return QPoint(q.CanvasPadding() + static_cast<int>(x * f), q.CanvasPadding() + static_cast<int>(y * f));
    }
    // Presses, moves through the midpoint and then to the target, and releases there. For (300,
    // 228) to (310, 258) the midpoint is (305, 243), since integer division rounds down.
    void drag(int x1, int y1, int x2, int y2) {
        QTest::mousePress(&q, Qt::LeftButton, Qt::NoModifier, at(x1, y1));
        QTest::mouseMove(&q, at((x1 + x2) / 2, (y1 + y2) / 2));
        QTest::mouseMove(&q, at(x2, y2));
        QTest::mouseRelease(&q, Qt::LeftButton, Qt::NoModifier, at(x2, y2));
    }
    // Reads the element's current box in layout units as {X1, Y1, X2, Y2}, so results compare as
    // whole boxes.
    std::array<int32_t, 4> boxOf(const std::string& key) {
        auto e = q.EditItem(key);
        return {e->X1(), e->Y1(), e->X2(), e->Y2()};
    }
};

TEST_F(Bands, MembersGoWhereTheirBandGoes) {
    struct Case {
        const char* why;
        std::function<void(Bands&)> move;
        std::array<int32_t, 4> band, label;
    };
    // (300, 228) lies inside the band (10..390 × 200..230) but right of both members, so the first
    // case grabs the band itself. Moving it by (10, 30) moves Label by the same amount, from (20,
    // 205) to (30, 235).
    const Case cases[] = {
        {"a drag of the band", [](Bands& t) { t.drag(300, 228, 310, 258); }, {20, 230, 400, 260}, {30, 235, 130, 255}},
        {"an arrow key",
         [](Bands& t) {
             // An arrow key moves the selected band one unit down, and its members move with it.
             t.q.SetSelection("GH");
             QTest::keyClick(&t.q, Qt::Key_Down);
         },
         {10, 201, 390, 231},
         {20, 206, 120, 226}},
        {"aligning the band's bottom on a lower element's",
         [](Bands& t) {
             // Other is selected first and the band is added with shift. Aligning both on the
             // bottom takes the band's bottom from 230 to Other's 320, a move of 90 that takes
             // Label from 205 to 295.
             t.q.SetSelection("Other");
             QTest::mouseClick(&t.q, Qt::LeftButton, Qt::ShiftModifier, t.at(300, 228));
             t.q.Alignment(qsl_Alignbottom);
         },
         {10, 290, 390, 320},
         {20, 295, 120, 315}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.move(*this);
        EXPECT_EQ(boxOf("GH"), c.band);
        EXPECT_EQ(boxOf("Label"), c.label);
        // The other member keeps its offset to the band too; what belongs to nothing stays.
        EXPECT_EQ(boxOf("Value")[1] - boxOf("GH")[1], 5);
        EXPECT_EQ(boxOf("Other"), (std::array<int32_t, 4>{20, 300, 120, 320}));
        // One undo step puts the band and its members back.
        ASSERT_TRUE(q.Undo());
        EXPECT_EQ(boxOf("GH"), (std::array<int32_t, 4>{10, 200, 390, 230}));
        EXPECT_EQ(boxOf("Label"), (std::array<int32_t, 4>{20, 205, 120, 225}));
        // Clearing the selection after the undo lets the next case start with nothing selected.
        q.ClearSelection();
    }
}

TEST_F(Bands, AMemberMovedWithItsBandMovesOnce) {
    // Label, at 20..120 × 205..225, holds (60, 215), so the shift-click adds it to the selection
    // beside its band.
    q.SetSelection("GH");
    QTest::mouseClick(&q, Qt::LeftButton, Qt::ShiftModifier, at(60, 215)); // Label as well
    // Dragging 20 down shifts the band, Label and Value by 20 each: Label moves once even though
    // it is both selected and a member.
    drag(300, 228, 300, 248);
    EXPECT_EQ(boxOf("GH"), (std::array<int32_t, 4>{10, 220, 390, 250}));
    EXPECT_EQ(boxOf("Label"), (std::array<int32_t, 4>{20, 225, 120, 245}));
    EXPECT_EQ(boxOf("Value"), (std::array<int32_t, 4>{130, 225, 230, 245}));
}

TEST_F(Bands, CopiedBandKeepsItsMembersAndIsDrawnAsAFrame) {
    // The two shift-clicks add Label (60, 215) and Value (180, 215), so the copy holds the band
    // and both its members.
    q.SetSelection("GH");
    QTest::mouseClick(&q, Qt::LeftButton, Qt::ShiftModifier, at(60, 215));
    QTest::mouseClick(&q, Qt::LeftButton, Qt::ShiftModifier, at(180, 215));
    ASSERT_TRUE(q.Copy());
    ASSERT_TRUE(q.Paste()) << "a layout may hold any number of bands";
    std::string pastedBand;
    std::vector<std::string> members;
    // A member is counted only once the pasted band has been seen, so this relies on the band
    // coming before its members in the collection's order. GH itself is passed over by its key.
    for (const auto& e : *q.GetElementItems()) {
        if (e->Type() == qsl_GroupHeader && e->Key() != "GH") pastedBand = e->Key();
        if (!pastedBand.empty() && e->GetProperty("DATASOURCE") == pastedBand) members.push_back(e->Key());
    }
    ASSERT_FALSE(pastedBand.empty());
    EXPECT_EQ(members.size(), 2u);
    // The paste carries the band's GROUPKEY over to the new band.
    EXPECT_EQ(q.EditItem(pastedBand)->GetProperty("GROUPKEY"), "REGION");

    // The canvas shows the band's sunken frame, as it shows the data and summary fields.
    q.ClearSelection();
    // The extracted picture has no canvas padding, so the sample point is the layout point scaled
    // by the zoom alone: x = 200, two units below GH's top edge at 200.
    auto canvas = q.ExtractCanvasAsPicture();
    ASSERT_TRUE(canvas);
    const QImage& image = canvas->Image();
    const double f = q.getZoomingLevel();
    const QRgb frame = image.pixel(static_cast<int>(200 * f), static_cast<int>(202 * f));
    EXPECT_EQ(qRed(frame), 0xA0) << "the frame's shadow line";
}

} // namespace
