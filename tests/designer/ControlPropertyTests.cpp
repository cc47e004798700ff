/*
 * Checks the Quillstone control from outside: its default properties, writing and reading them
 * through a MapPropertyBag, change notifications, zoom stepping and unit conversion, key
 * forwarding to the event sink, and what the widget paints. Each test builds its own control, so
 * no state carries from one test to the next. Tests that watch events attach a
 * test::RecordingEvents sink before they act.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>

#include "designer/Quillstone.h"
#include "preview/ReportPreview.h"
#include "support/RecordingEvents.h"

using namespace quillstone;

// These are a new control's values. The next test shows that such a control writes no keys, and
// that an empty bag reads these same values back.
TEST(ControlProperties, InitialValues) {
    Quillstone q;
    EXPECT_EQ(q.State(), rs_Preview);
    EXPECT_EQ(q.Zooming(), qsl_100);
    EXPECT_TRUE(q.ShowGrid());
    EXPECT_FALSE(q.AlignToGrid());
    EXPECT_EQ(q.CanvasPadding(), 30);
    EXPECT_EQ(q.TempFolder(), "0");
    EXPECT_EQ(q.BackColor(), 0x8000000Fu);
    EXPECT_TRUE(q.Enabled());
    EXPECT_TRUE(q.ShowWarning());
    EXPECT_EQ(q.BuildCode(), Quillstone::DefaultBuildCode());
    // The default BuildCode is exactly one character long, so the empty BuildCode set in the
    // round-trip test differs from it.
    EXPECT_EQ(q.BuildCode().size(), 1u);
    EXPECT_EQ(q.PrintingMode(), qpm_Normal);
    EXPECT_EQ(q.PrepareTime(), "");
    EXPECT_EQ(q.GridSize(), 0);
    EXPECT_EQ(q.ReportFile(), "");
}

// The defaults write nothing. Reading an empty bag must therefore restore each default, not keep
// whatever value the receiving control already holds.
TEST(ControlProperties, DefaultsWriteNoKeysAndAnEmptyBagReadsThemBack) {
    Quillstone q;
    MapPropertyBag bag;
    q.WriteProperties(bag);
    EXPECT_EQ(bag.Size(), 0u);
    Quillstone r;
    // r is moved off two defaults first, so ReadProperties visibly resets missing keys instead of
    // leaving them untouched.
    r.SetShowGrid(false);
    r.SetBuildCode("");
    r.ReadProperties(bag);
    EXPECT_TRUE(r.ShowGrid());
    EXPECT_EQ(r.BuildCode(), Quillstone::DefaultBuildCode());
    EXPECT_EQ(r.BackColor(), kButtonFace);
}

// Every setter moves its property off its default, so each one is written. The key list then fixes
// the exact sequence WriteProperties uses, and ReadProperties must take that sequence back.
TEST(ControlProperties, ChangedValuesRoundTripInOrder) {
    Quillstone q;
    q.SetBorderStyle(1);
    q.SetEnabled(false);
    q.SetExportUnit(2);
    q.SetGridSize(10);
    q.SetState(rs_Design);
    q.SetZooming(qsl_200);
    q.SetBackColor(0x00FF00);
    q.SetAlignToGrid(true);
    q.SetShowGrid(false);
    q.SetCanvasPadding(12);
    q.SetOLEDropMode(1);
    q.SetLockUpdate(true);
    q.SetReportFile("/r/report.qsr");
    q.SetTempFolder("/tmp/");
    q.SetShowWarning(false);
    // An empty BuildCode differs from the one-character default, so it is written and read back as
    // empty rather than being replaced by the default.
    q.SetBuildCode("");
    q.SetPrintingMode(qpm_Wysiwyg);
    q.SetAllowLockedMovement(true);
    MapPropertyBag bag;
    q.WriteProperties(bag);
    // The vector comparison is order-sensitive, so this pins the write order of all eighteen keys,
    // not just which keys are present.
    EXPECT_EQ(bag.Keys(), (std::vector<std::string>{
                              "BorderStyle", "Enabled", "ExportUnit", "GridSize", "State", "Zooming", "BackColor",
                              "AlignToGrid", "ShowGrid", "CanvasPadding", "OLEDropMode", "LockUpdate", "ReportFile",
                              "TempFolder", "ShowWarning", "BuildCode", "PrintingMode", "AllowLockedMovement"}));
    Quillstone r;
    r.ReadProperties(bag);
    EXPECT_EQ(r.BorderStyle(), 1);
    EXPECT_FALSE(r.Enabled());
    EXPECT_EQ(r.ExportUnit(), 2);
    EXPECT_EQ(r.GridSize(), 10);
    EXPECT_EQ(r.State(), rs_Design);
    EXPECT_EQ(r.Zooming(), qsl_200);
    EXPECT_EQ(r.BackColor(), 0x00FF00u);
    EXPECT_TRUE(r.AlignToGrid());
    EXPECT_FALSE(r.ShowGrid());
    EXPECT_EQ(r.CanvasPadding(), 12);
    EXPECT_EQ(r.OLEDropMode(), 1);
    EXPECT_TRUE(r.LockUpdate());
    EXPECT_EQ(r.ReportFile(), "/r/report.qsr");
    EXPECT_EQ(r.TempFolder(), "/tmp/");
    EXPECT_FALSE(r.ShowWarning());
    EXPECT_EQ(r.BuildCode(), ""); // an empty key is a value of its own
    EXPECT_EQ(r.PrintingMode(), qpm_Wysiwyg);
    EXPECT_TRUE(r.AllowLockedMovement());
}

// propertyChanged fires only on a real change. Repeating SetState with the current state adds
// neither a signal nor a render start.
TEST(ControlProperties, SettersNotifyAndStateAppliesOnce) {
    test::RecordingEvents renders;
    Quillstone q;
    q.SetEventSink(&renders);
    QSignalSpy spy(&q, &Quillstone::propertyChanged);
    q.SetState(rs_Design);
    const int after = renders.renderStarts;
    q.SetState(rs_Design); // already current: nothing happens
    EXPECT_EQ(renders.renderStarts, after);
    q.SetShowGrid(false);
    // The two signals come from the first SetState and from SetShowGrid. The repeated SetState
    // contributes none.
    ASSERT_EQ(spy.count(), 2);
    // The signal's first argument names the property in lower camel case.
    EXPECT_EQ(spy.at(1).at(0).toString(), "showGrid");
}

// Each case sets a zoom level, presses zoom in or out once and expects a level: 100 in gives 200
// and 50 out gives 25. At 500 going in, at 25 going out and at 15 either way, the level stays put.
TEST(ControlProperties, ZoomStepsAndConversions) {
    Quillstone q;
    struct Case {
        qsl_Zoom from;
        bool in;
        qsl_Zoom to;
    } cases[] = {{qsl_100, true, qsl_200}, {qsl_500, true, qsl_500}, {qsl_25, false, qsl_25},
                 {qsl_15, true, qsl_15},   {qsl_15, false, qsl_15},  {qsl_50, false, qsl_25}};
    for (const auto& c : cases) {
        q.SetZooming(c.from);
        // KeyPressZoom returns true in every case, including those where the level does not move.
        EXPECT_TRUE(q.KeyPressZoom(c.in));
        EXPECT_EQ(q.Zooming(), c.to) << c.from;
    }
    q.SetZooming(qsl_75);
    // getZoomingLevel gives the zoom as a factor, so qsl_75 gives 0.75.
    EXPECT_FLOAT_EQ(q.getZoomingLevel(), 0.75f);
    // 96 pixels convert to 25 millimetres and 25.4 millimetres convert to 96 pixels, so the
    // results come back as whole numbers.
    EXPECT_EQ(q.PixelToMillimeter(96), 25);
    EXPECT_EQ(q.MillimeterToPixel(25.4), 96);
}

// An element whose DesignMark2 is -1 is dropped when the control goes from preview to design. An
// element without the mark survives.
TEST(ControlProperties, LeavingPreviewDropsDynamicElements) {
    Quillstone q;
    q.AddItem("Keep");
    q.AddItem("ITEM-1-0");
    q.EditItem("ITEM-1-0")->SetDesignMark2(-1);
    // A new control already starts in rs_Preview, so this call changes nothing. The drop happens
    // on the switch to rs_Design.
    q.SetState(rs_Preview);
    q.SetState(rs_Design);
    EXPECT_TRUE(q.ElementExist("Keep"));
    EXPECT_FALSE(q.ElementExist("ITEM-1-0"));
}

// Escape reaches the sink whether pressed plain or with any modifier tried here. Other keys add no
// Escape entry. After SetUserMode(false), Escape is no longer passed on.
TEST(ControlEvents, EscapeReachesTheHostOnlyInUserMode) {
    test::RecordingEvents keys;
    Quillstone q;
    q.SetEventSink(&keys);
    auto press = [&q](int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(&q, &event);
    };
    press(Qt::Key_Escape);
    EXPECT_EQ(keys.count("Escape"), 1);
    // A plain letter adds no Escape entry, so the count stays at one.
    press(Qt::Key_A);
    // Escape held with any modifier is still Escape.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)})
        press(Qt::Key_Escape, mods);
    // One plain press plus the five modified presses give six.
    EXPECT_EQ(keys.count("Escape"), 6);
    q.SetUserMode(false);
    press(Qt::Key_Escape);
    EXPECT_EQ(keys.count("Escape"), 6);
}

// Builds a 200 by 100 page with one filled box in design, switches to preview and grabs the
// widget. It then samples the colours inside the box, on the page outside it, and in the margin.
TEST(ControlWidget, ShowsThePageOnScreen) {
    Quillstone q;
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "200");
    page->SetProperty("HEIGHT", "100");
    q.AddItem("Box");
    auto box = q.EditItem("Box");
    box->SetProperty("TYPE", "2");
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "255"); // red
    box->SetProperty("X1", "10");
    box->SetProperty("Y1", "10");
    box->SetProperty("X2", "60");
    box->SetProperty("Y2", "40");
    q.SetState(rs_Preview);
    // Sizing to sizeHint before grab gives the widget its preferred size, so every sampled point
    // falls inside the grabbed image.
    q.resize(q.sizeHint());
    const QImage shown = q.grab().toImage();
    const int pad = q.CanvasPadding();
    // Points are offset by CanvasPadding. pad + 20 lies inside the box's 10..60 by 10..40 span;
    // pad + 100, pad + 60 lies outside the box but still on the 200 by 100 page.
    EXPECT_EQ(shown.pixelColor(pad + 20, pad + 20), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(pad + 100, pad + 60), QColor(255, 255, 255)); // the white page
    // Point (3, 3) lies in the padding, off the page.
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(0xF0, 0xF0, 0xF0));             // the background
}

// In preview the embedded ReportPreview1 is visible, fills the control's rect and holds a picture
// as wide as CurrentPagePicture. In design it is hidden.
TEST(ControlWidget, TheEmbeddedViewerShowsPagesOnlyInPreview) {
    Quillstone q;
    q.resize(300, 200);
    q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "100");
    q.SetState(rs_Preview);
    ASSERT_NE(q.ReportPreview1(), nullptr);
    EXPECT_FALSE(q.ReportPreview1()->isHidden());
    ASSERT_NE(q.ReportPreview1()->GetPicture(), nullptr);
    EXPECT_EQ(q.ReportPreview1()->GetPicture()->Width(), q.CurrentPagePicture()->Width());
    EXPECT_EQ(q.ReportPreview1()->geometry(), q.rect());
    q.SetState(rs_Design);
    EXPECT_TRUE(q.ReportPreview1()->isHidden());
}
