#include <gtest/gtest.h>

#include <QStyle>
#include <QTest>
#include <functional>

#include "designer/QuillstonePrivate.h"
#include "support/RecordingEvents.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
using Recorder = test::RecordingEvents;

// A shown control with a 300 x 300 page and four elements; points are given in layout units and
// mapped through the padding (and the zoom) to the widget.
struct Mouse : ::testing::Test {
    Quillstone q;
    Recorder events;
    void SetUp() override {
        q.resize(420, 420);
        q.SetState(rs_Design);
        auto page = q.EditItem("MAINLAYOUT");
        page->SetProperty("WIDTH", "300");
        page->SetProperty("HEIGHT", "300");
        test::addElement(q, "A", 1, 10, 10, 50, 50);
        test::addElement(q, "B", 2, 30, 30, 80, 80);
        test::addElement(q, "Hidden", 2, 100, 100, 150, 150)->SetProperty("HIDDEN", "1");
        test::addElement(q, "Locked", 2, 200, 200, 250, 250)->SetProperty("LOCKED", "1");
        q.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&q));
        q.Refresh();
        q.SetEventSink(&events);
    }
    QPoint at(int x, int y) const {
        const double f = q.getZoomingLevel();
        return QPoint(q.CanvasPadding() + static_cast<int>(x * f), q.CanvasPadding() + static_cast<int>(y * f));
    }
    void click(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(&q, Qt::LeftButton, mods, at(x, y));
    }
    void drag(int x1, int y1, int x2, int y2, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(&q, button, Qt::NoModifier, at(x1, y1));
        QTest::mouseMove(&q, at((x1 + x2) / 2, (y1 + y2) / 2));
        QTest::mouseMove(&q, at(x2, y2));
        QTest::mouseRelease(&q, button, Qt::NoModifier, at(x2, y2));
    }
    std::vector<std::string> selected() const {
        std::vector<std::string> keys;
        for (const auto& e : QuillstoneInternals::selection(q).Entries()) keys.push_back(e.Key);
        return keys;
    }
    std::array<int32_t, 4> boxOf(const std::string& key) {
        auto e = q.EditItem(key);
        return {e->X1(), e->Y1(), e->X2(), e->Y2()};
    }
};
} // namespace

TEST_F(Mouse, ClickHitsEdgesTopmostAndTheActiveElementFirst) {
    click(50, 20); // right edge of A
    EXPECT_EQ(selected(), std::vector<std::string>{"A"});
    EXPECT_EQ(events.log, (std::vector<std::string>{"Activate A", "Focus A"}));
    click(40, 40); // overlap, but A is active
    EXPECT_EQ(q.getActiveElementKey(), "A");
    click(70, 80); // bottom edge of B
    EXPECT_EQ(q.getActiveElementKey(), "B");
    click(40, 40); // overlap, B active and topmost
    EXPECT_EQ(q.getActiveElementKey(), "B");
}

// A plain click on an element that is not selected adds it to one selected element, and a move of
// both starts; after several it starts afresh. A host may leave adding to Shift alone.
TEST_F(Mouse, APlainClickAddsToOneSelectedElementAndStartsAfreshAfterSeveral) {
    click(20, 20);
    events.log.clear();
    drag(75, 75, 85, 85); // B, beside A alone: added, activated, and both move
    EXPECT_EQ(selected(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(events.log.front(), "Activate B");
    EXPECT_TRUE(events.has("Focus B"));
    EXPECT_EQ(boxOf("A"), (std::array{20, 20, 60, 60}));
    EXPECT_EQ(boxOf("B"), (std::array{40, 40, 90, 90}));
    click(210, 210); // a third element after two: alone
    EXPECT_EQ(selected(), std::vector<std::string>{"Locked"});

    EXPECT_FALSE(q.ClickSelectsAlone());
    q.SetClickSelectsAlone(true);
    click(30, 30);
    EXPECT_EQ(selected(), std::vector<std::string>{"A"});
    click(85, 85, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (std::vector<std::string>{"A", "B"})) << "Shift still adds";
}

TEST_F(Mouse, HiddenElementOrEmptyPageStartsARubberBand) {
    click(20, 20);
    events.log.clear();
    click(120, 120);
    EXPECT_EQ(events.log, std::vector<std::string>{"DocumentFocus"});
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(q.getActiveElementKey(), "");
}

TEST_F(Mouse, ShiftClickAddsAndToggles) {
    click(20, 20);
    events.log.clear();
    click(70, 70, Qt::ShiftModifier);
    EXPECT_EQ(events.log, std::vector<std::string>{"DocumentFocus"}) << "a second element is no activation";
    EXPECT_EQ(selected(), (std::vector<std::string>{"A", "B"}));
    events.log.clear();
    click(70, 70, Qt::ShiftModifier); // toggles B off; A alone gets the focus
    EXPECT_EQ(selected(), std::vector<std::string>{"A"});
    EXPECT_EQ(events.log, std::vector<std::string>{"Activate A"});
    click(20, 20, Qt::ControlModifier); // other modifiers change nothing
    EXPECT_EQ(selected(), std::vector<std::string>{"A"});
}

TEST_F(Mouse, RubberBandSelectsWhatItMeets) {
    drag(160, 10, 190, 40); // only the page under the band
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(events.count("SelectionEnd"), 0);
    EXPECT_EQ(events.count("Activate"), 0);

    events.log.clear();
    drag(5, 5, 90, 160); // A, B and the hidden element
    EXPECT_EQ(selected(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(events.has("Area 5,5,90,160"));
    EXPECT_EQ(events.log.back(), "SelectionEnd");

    events.log.clear();
    q.SetZooming(qsl_200);
    drag(195, 195, 260, 260); // one element: activation, band corners in page units
    EXPECT_EQ(selected(), std::vector<std::string>{"Locked"});
    EXPECT_TRUE(events.has("Area 195,195,260,260"));
    EXPECT_TRUE(events.has("Activate Locked"));
    EXPECT_TRUE(events.has("Focus Locked"));
}

TEST_F(Mouse, DraggingMovesTheSelectionWithSnapping) {
    drag(20, 20, 33, 27);
    EXPECT_EQ(boxOf("A"), (std::array{23, 17, 63, 57}));
    EXPECT_TRUE(events.has("Moving A 23,17,63,57 single"));

    q.SetGridSize(10);
    q.SetAlignToGrid(true);
    drag(30, 30, 44, 36); // snapped points 30,30 -> 40,40: the displacement is 10, 10
    EXPECT_EQ(boxOf("A"), (std::array{33, 27, 73, 67}));
    EXPECT_TRUE(events.has("Moving A 33,27,73,67 single"));

    // Two selected elements move together; a locked one among several stays.
    click(78, 78, Qt::ShiftModifier);
    click(210, 210, Qt::ShiftModifier);
    ASSERT_EQ(selected().size(), 3u);
    events.log.clear();
    drag(50, 30, 60, 40);
    EXPECT_EQ(boxOf("A"), (std::array{43, 37, 83, 77}));
    EXPECT_EQ(boxOf("B"), (std::array{40, 40, 90, 90}));
    EXPECT_EQ(boxOf("Locked"), (std::array{200, 200, 250, 250}));
    EXPECT_GT(events.count("Moving"), 0);
    // B lies on top of A at the press point, so B is the grabbed element the events name.
    EXPECT_EQ(events.count("Moving B"), events.count("Moving"));
    EXPECT_TRUE(events.has("Moving B 40,40,90,90 several"));
}

TEST_F(Mouse, LockedElementAloneDoesNotMove) {
    click(210, 210);
    events.log.clear();
    drag(210, 210, 240, 240);
    EXPECT_EQ(boxOf("Locked"), (std::array{200, 200, 250, 250}));
    EXPECT_EQ(events.count("Moving"), 0);
}

TEST_F(Mouse, HandlesResizeTheActiveElementButNotALockedOne) {
    click(20, 20);
    drag(50, 50, 70, 60); // handle 4, bottom-right
    EXPECT_EQ(boxOf("A"), (std::array{10, 10, 70, 60}));
    EXPECT_TRUE(events.has("Moving A 10,10,70,60 single"));
    drag(10, 35, 0, 35); // handle 7, left middle
    EXPECT_EQ(boxOf("A"), (std::array{0, 10, 70, 60}));
    drag(35, 10, 35, 80); // handle 1 dragged past the bottom: normalised
    EXPECT_EQ(boxOf("A"), (std::array{0, 60, 70, 80}));

    q.ClearSelection();
    click(210, 210);
    events.log.clear();
    drag(250, 250, 280, 280);
    EXPECT_EQ(boxOf("Locked"), (std::array{200, 200, 250, 250}));
    EXPECT_EQ(events.count("Moving"), 0);
}

TEST_F(Mouse, DraggingAfterCreateAddsANamedElement) {
    events.baseName = "Text";
    ASSERT_TRUE(q.Create(qsl_text));
    drag(160, 170, 120, 190);        // dragged to the left: normalised
    const std::string key = "Text5"; // five elements with the page
    ASSERT_TRUE(q.ElementExist(key));
    EXPECT_EQ(events.log.front(), "Creating 1");
    EXPECT_EQ(events.log.back(), "Created " + key);
    EXPECT_EQ(q.getCreateElement(), qsl_Nothing) << "drawing ends create mode";
    EXPECT_EQ(q.getActiveElementKey(), key);
    auto e = q.EditItem(key);
    std::vector<std::string> names, values;
    for (const auto& p : *e->Properties()->GetItems()) names.push_back(p->Key()), values.push_back(p->Value());
    EXPECT_EQ(names, (std::vector<std::string>{"NAME", "X1", "X2", "Y1", "Y2", "TYPE", "BGCOLOR"}));
    EXPECT_EQ(values, (std::vector<std::string>{key, "120", "160", "170", "190", "1", "16711680"}));

    // At 200 % the outline is converted back to page units; a taken number is skipped.
    q.SetZooming(qsl_200);
    test::addElement(q, "Text7", 1, 0, 0, 1, 1);
    ASSERT_TRUE(q.Create(qsl_box));
    drag(160, 100, 190, 120);
    ASSERT_TRUE(q.ElementExist("Text8"));
    EXPECT_EQ(boxOf("Text8"), (std::array{160, 100, 190, 120}));
}

TEST_F(Mouse, CreationWithoutANameGetsAGeneratedKey) {
    ASSERT_TRUE(q.Create(qsl_box));
    drag(160, 160, 190, 190);
    ASSERT_EQ(events.log.back().rfind("Created GUID{", 0), 0u) << events.log.back();
    const std::string key = events.log.back().substr(8);
    EXPECT_EQ(key.back(), '}');
    EXPECT_TRUE(q.ElementExist(key));
    EXPECT_EQ(q.EditItem(key)->GetProperty("TYPE"), "2");
}

// SelectionChanged is heard once for every gesture or command that changes the selected keys,
// and never for one that leaves them as they were.
TEST_F(Mouse, SelectionChangedFollowsTheSelectedKeys) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int changes;
    };
    const std::vector<Step> steps = {
        {"click selects A", [&] { click(20, 20); }, 1},
        {"click on the selected A", [&] { click(20, 20); }, 0},
        {"shift-click adds B", [&] { click(70, 70, Qt::ShiftModifier); }, 1},
        {"shift-click takes B off", [&] { click(70, 70, Qt::ShiftModifier); }, 1},
        {"click on the empty page", [&] { click(280, 20); }, 1},
        {"another click on the page", [&] { click(280, 40); }, 0},
        {"rubber band over A and B", [&] { drag(5, 5, 90, 90); }, 1},
        {"moving the selection", [&] { drag(20, 20, 25, 25); }, 0},
        {"ClearSelection", [&] { q.ClearSelection(); }, 1},
        {"ClearSelection again", [&] { q.ClearSelection(); }, 0},
        {"SetSelection", [&] { q.SetSelection("B"); }, 1},
        {"ElementRename of the selected element", [&] { q.ElementRename("B", "Bee"); }, 1},
        {"Delete", [&] { q.Delete(); }, 1},
        {"ElementSetFocus", [&] { q.ElementSetFocus("A"); }, 1},
        {"Ctrl+A", [&] { QTest::keyClick(&q, Qt::Key_A, Qt::ControlModifier); }, 1},
        {"Tab", [&] { QTest::keyClick(&q, Qt::Key_Tab); }, 1},
        {"an arrow key moves, the keys stay", [&] { QTest::keyClick(&q, Qt::Key_Left); }, 0},
        {"paste selects the copy", [&] { q.Copy(), q.Paste(); }, 1},
        {"undoing the paste takes the copy away", [&] { q.Undo(); }, 1},
        {"right click on another element", [&] { QTest::mouseClick(&q, Qt::RightButton, {}, at(20, 20)); }, 1},
        {"preview empties the selection", [&] { q.SetState(rs_Preview); }, 1},
    };
    for (const auto& step : steps) {
        events.selectionChanges = 0;
        step.act();
        EXPECT_EQ(events.selectionChanges, step.changes) << step.what;
    }
}

TEST_F(Mouse, PointerPositionIsInLayoutUnits) {
    q.SetZooming(qsl_200);
    QTest::mouseMove(&q, at(100, 50));
    ASSERT_FALSE(events.pointer.empty());
    EXPECT_NEAR(events.pointer.back().first, 100, 0.5);
    EXPECT_NEAR(events.pointer.back().second, 50, 0.5);
}

TEST_F(Mouse, RightButtonPansTheView) {
    q.resize(200, 200);
    const int bar = q.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &q);
    const int view = 200 - bar; // both bars show: the 300 x 300 page does not fit
    const qRect before = q.getViewAreaCoordinates();
    EXPECT_EQ((std::array{before.Left, before.Top, before.Right, before.Bottom}),
              (std::array{0, 0, view - 30, view - 30}));
    QTest::mousePress(&q, Qt::RightButton, Qt::NoModifier, QPoint(150, 150));
    QTest::mouseMove(&q, QPoint(110, 130));
    QTest::mouseRelease(&q, Qt::RightButton, Qt::NoModifier, QPoint(110, 130));
    const qRect after = q.getViewAreaCoordinates();
    // Scrolled by (40, 20): the view starts 10 pixels into the page across and still above it.
    EXPECT_EQ((std::array{after.Left, after.Top, after.Right, after.Bottom}),
              (std::array{10, 0, view + 10, view - 10}));
    // A click now lands 40, 20 further into the page.
    QTest::mouseClick(&q, Qt::LeftButton, Qt::NoModifier, QPoint(30 + 10, 30 + 30));
    EXPECT_EQ(q.getActiveElementKey(), "B"); // canvas (50, 50): A and B overlap, B is on top
    q.SetZooming(qsl_200);
    EXPECT_EQ(q.getViewAreaCoordinates().Left, 0) << "a new zoom starts at the origin";
}

TEST_F(Mouse, EventsAgreeWithTheResultAtAnyZoom) {
    q.SetZooming(qsl_200);
    click(20, 20);
    events.log.clear();
    // 7 and 5 canvas pixels at 200 % are 3.5 and 2.5 page units: rounded once, to 4 and 2.
    QTest::mousePress(&q, Qt::LeftButton, Qt::NoModifier, at(20, 20));
    QTest::mouseMove(&q, at(20, 20) + QPoint(7, 5));
    QTest::mouseRelease(&q, Qt::LeftButton, Qt::NoModifier, at(20, 20) + QPoint(7, 5));
    EXPECT_EQ(boxOf("A"), (std::array{14, 12, 54, 52}));
    ASSERT_GE(events.log.size(), 2u);
    EXPECT_EQ(events.log[events.log.size() - 2], "Moving A 14,12,54,52 single");
    EXPECT_EQ(events.log.back(), "Moved A 14,12,54,52") << "the drop tells the same box";

    // The band's corners come in the order of the drag.
    events.log.clear();
    drag(140, 160, 120, 100);
    EXPECT_TRUE(events.has("Area 140,160,120,100")) << events.log.front();
}

TEST_F(Mouse, AMoveStartsFromWhereTheElementIsNow) {
    click(20, 20);
    q.EditItems("X1", "0"); // the host widens the selected element
    drag(20, 20, 30, 20);
    EXPECT_EQ(boxOf("A"), (std::array{10, 10, 60, 50})) << "not back to 20 from the old X1 of 10";
}

TEST_F(Mouse, AClickBesideEveryElementSelectsNothing) {
    q.SetZooming(qsl_200);
    // One canvas pixel right of A's right edge (page x 50, canvas x 100).
    QTest::mouseClick(&q, Qt::LeftButton, Qt::NoModifier, at(50, 20) + QPoint(1, 0));
    EXPECT_TRUE(selected().empty());
    EXPECT_EQ(events.count("Activate"), 0);
}

// A move keeps eight units of every element on the page, so that none goes where the canvas
// does not show it or the pointer cannot reach it.
TEST_F(Mouse, AMoveKeepsPartOfEveryElementOnThePage) {
    click(20, 20);
    drag(30, 30, 390, 390); // dragged far down and right past the 300 x 300 page
    EXPECT_EQ(boxOf("A"), (std::array{292, 292, 332, 332}));
    q.EditItem("A")->SetX1(10), q.EditItem("A")->SetY1(10), q.EditItem("A")->SetX2(50), q.EditItem("A")->SetY2(50);
    q.ElementSetFocus("A");
    // B grabbed beside A and dragged to the page's corner: A, further up and left, holds the two.
    drag(75, 75, 0, 0);
    EXPECT_EQ(boxOf("A"), (std::array{-32, -32, 8, 8}));
    EXPECT_EQ(boxOf("B"), (std::array{-12, -12, 38, 38}));
}

// An element drawn or resized past the right or bottom edge of the page keeps the box the pointer
// drew, at any zoom; only left of and above the page is out of reach.
TEST_F(Mouse, DrawingAndResizingPastThePageKeepTheDrawnBox) {
    q.resize(900, 900); // the room right of and below the page shows at 200 % too
    const struct {
        const char* why;
        bool create;
        QPoint from, to;
        std::array<int32_t, 4> box;
    } cases[] = {
        {"drawn wholly right of the page", true, {320, 100}, {360, 150}, {320, 100, 360, 150}},
        {"drawn across the bottom edge", true, {100, 280}, {150, 330}, {100, 280, 150, 330}},
        {"drawn from below the page up to the left", true, {200, 340}, {160, 310}, {160, 310, 200, 340}},
        {"bottom-right handle past both edges", false, {50, 50}, {340, 320}, {10, 10, 340, 320}},
        {"right handle past the right edge", false, {50, 30}, {350, 30}, {10, 10, 350, 50}},
        {"bottom handle past the bottom edge", false, {30, 50}, {30, 360}, {10, 10, 50, 360}},
    };
    for (const qsl_Zoom zoom : {qsl_100, qsl_200}) {
        q.SetZooming(zoom);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (zoom == qsl_100 ? " at 100 %" : " at 200 %"));
            if (c.create) {
                ASSERT_TRUE(q.Create(qsl_box));
            } else {
                auto a = q.EditItem("A");
                a->SetX1(10), a->SetY1(10), a->SetX2(50), a->SetY2(50);
                ASSERT_TRUE(q.ElementSetFocus("A"));
            }
            events.log.clear();
            drag(c.from.x(), c.from.y(), c.to.x(), c.to.y());
            const std::string key = c.create ? q.getActiveElementKey() : "A";
            EXPECT_EQ(boxOf(key), c.box);
            const std::string said =
                c.create ? "Created " + key : "Moved A " + Recorder::box(10, 10, c.box[2], c.box[3]);
            EXPECT_EQ(events.log.back(), said);
        }
    }
}

TEST_F(Mouse, EachMovedElementShowsItsOutlineButALockedOneDoesNot) {
    click(20, 20);
    click(70, 70, Qt::ShiftModifier);
    click(210, 210, Qt::ShiftModifier);
    const QPoint from = at(20, 20);
    QTest::mousePress(&q, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&q, from + QPoint(100, 0));
    const QImage shown = q.grab().toImage();
    QTest::mouseRelease(&q, Qt::LeftButton, Qt::NoModifier, from + QPoint(100, 0));
    // Dark pixels along the top edge of a rectangle at the page position.
    const auto inked = [&](int x1, int x2, int y) {
        int n = 0;
        for (int x = x1 + 2; x < x2 - 2; ++x) n += qGray(shown.pixel(at(x, y))) < 100;
        return n;
    };
    EXPECT_GT(inked(110, 150, 10), 5) << "A's outline at its new place";
    EXPECT_GT(inked(130, 180, 30), 5) << "B's outline at its new place";
    EXPECT_EQ(inked(303, 350, 200), 0) << "the locked element stays and shows no outline";
}

TEST_F(Mouse, NothingOutsideUserModeOrTheDesignState) {
    q.SetUserMode(false);
    click(20, 20);
    EXPECT_TRUE(selected().empty());
    q.SetUserMode(true);
    q.SetState(rs_Preview);
    q.SetEventSink(&events);
    events.log.clear();
    click(20, 20);
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(events.log.empty());
}

// A column's Y1 and Y2 count from the top of its data field's rows: the canvas shows, finds and
// moves it in the field's first row, the warning judges it there, the events tell where it stands,
// and a field moved as a whole takes its columns along (down by the rule, across by a write).
TEST_F(Mouse, AColumnStandsAndMovesInItsDataFieldsFirstRow) {
    auto field = test::addElement(q, "Rows", qsl_DataField, 100, 160, 290, 290);
    field->SetProperty("DATAFIELDHEIGHT", "20");
    const auto column = [&](const char* key, int x1, int y1, int x2, int y2) {
        test::addElement(q, key, qsl_text, x1, y1, x2, y2)->SetProperty("DATASOURCE", "Rows");
    };
    column("Col", 110, 2, 150, 18);
    column("Low", 160, 2, 200, 30);      // reaches into the second row
    column("Paged", 210, 162, 250, 178); // page coordinates: 162 rows down
    q.Refresh();
    EXPECT_EQ(q.PlacementProblem("Col"), "");
    EXPECT_NE(q.PlacementProblem("Low").find("first row"), std::string::npos) << q.PlacementProblem("Low");
    EXPECT_NE(q.PlacementProblem("Paged"), "");

    click(130, 170); // inside the first row, where the canvas shows Col
    EXPECT_EQ(q.getActiveElementKey(), "Col");
    events.log.clear();
    drag(130, 170, 140, 175);
    EXPECT_EQ(boxOf("Col"), (std::array{120, 7, 160, 23})) << "10 across and 5 down in its row";
    EXPECT_EQ(events.log.back(), "Moved Col 120,167,160,183") << "where it stands on the page";

    // The field dragged by its empty foot: the columns come along, though only the field is selected.
    q.ClearSelection();
    click(270, 280);
    ASSERT_EQ(q.getActiveElementKey(), "Rows");
    events.log.clear();
    drag(270, 280, 250, 240);
    EXPECT_EQ(boxOf("Rows"), (std::array{80, 120, 270, 250}));
    EXPECT_EQ(boxOf("Col"), (std::array{100, 7, 140, 23})) << "across with the field; its row moved up";
    EXPECT_TRUE(events.has("Moved Col 100,127,140,143")) << events.log.back();
    // Widened from the left, the field leaves its columns where they stand.
    click(250, 240);
    drag(80, 185, 70, 185); // the left middle handle
    EXPECT_EQ(boxOf("Rows"), (std::array{70, 120, 270, 250}));
    EXPECT_EQ(boxOf("Col"), (std::array{100, 7, 140, 23}));
}
