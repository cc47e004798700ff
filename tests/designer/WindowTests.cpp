// The designer control in a real window next to other widgets, driven with Qt's own events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <cmath>
#include <set>

#include "designer/LayoutClipboard.h"
#include "designer/QuillstonePrivate.h"
#include "files/ReportLayout.h"
#include "platform/CodePage.h"
#include "preview/ReportPreview.h"
#include "render/RenderEngine.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
// Records each sink callback it overrides as one log line, so tests can compare exact event
// sequences; keepFromDeleting answers ElementDeleting with a cancel for the listed keys, onDrop
// lets a test act inside the drop callback as a host would, and the two counters tally renders and
// undo-stack changes.
struct Events : QuillstoneEvents {
    std::vector<std::string> log;
    std::vector<std::string> keepFromDeleting;
    std::function<void(const QMimeData*, float, float)> onDrop;
    int renders = 0, stackChanges = 0;
    void EscapePressed() override { log.push_back("Escape"); }
    void ElementActivate(std::string& key) override { log.push_back("Activate " + key); }
    void SelectionEnd() override { log.push_back("SelectionEnd"); }
    // The box is the one the control reports; " several" is appended only when single is false, so
    // a one-element move logs e.g. "Moving A 41,40,141,80".
    void ElementMoving(std::string& key, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, bool& single) override {
        log.push_back("Moving " + key + " " + box(x1, y1, x2, y2) + (single ? "" : " several"));
    }
    void ElementMoved(std::string& key, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) override {
        log.push_back("Moved " + key + " " + box(x1, y1, x2, y2));
    }
    void ElementDeleting(std::string& key, int16_t& cancel) override {
        log.push_back("Deleting " + key);
        if (std::find(keepFromDeleting.begin(), keepFromDeleting.end(), key) != keepFromDeleting.end()) cancel = 1;
    }
    // The drop point is truncated to whole units for the log; onDrop runs after logging, so
    // anything it adds to the layout happens inside the callback.
    void OLEDragDrop(const QMimeData*& data, int32_t& effect, int16_t& button, int16_t& shift, float& x,
                     float& y) override {
        log.push_back("Drop effect " + std::to_string(effect) + " button " + std::to_string(button) + " shift " +
                      std::to_string(shift) + " at " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
        if (onDrop) onDrop(data, x, y);
    }
    void ContextMenu(std::string& key, float& x, float& y) override {
        log.push_back("Menu '" + key + "' " + std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
    }
    void RenderStart() override { ++renders; }
    void UndoStackChanged() override { ++stackChanges; }
    // Joins the four values with commas, the form the log lines and the expectations share.
    static std::string box(int32_t a, int32_t b, int32_t c, int32_t d) {
        return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," + std::to_string(d);
    }
    bool has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
};

// A window with a line edit beside the control; an A4 page at 100 % does not fit the view.
struct Window : ::testing::Test {
    QWidget window;
    QLineEdit* edit = nullptr;
    Quillstone* q = nullptr;
    Events events;

    // The line edit gets the focus last, so each test starts with keys going to the edit rather
    // than the control; the sink is set only after the first Refresh, so whatever the setup raises
    // is neither in the log nor in renders, which APressThatChangesNothingRendersNothing expects
    // to start at 0.
    void SetUp() override {
        auto* row = new QHBoxLayout(&window);
        edit = new QLineEdit(&window);
        q = new Quillstone(&window);
        row->addWidget(edit);
        row->addWidget(q, 1);
        // At 700 × 500 the 794 × 1123 page at 100 % is larger than the control's share of the row,
        // so both scroll bars show.
        window.resize(700, 500);
        q->SetState(rs_Design);
        auto page = q->EditItem("MAINLAYOUT");
        page->SetProperty("WIDTH", "794");
        page->SetProperty("HEIGHT", "1123");
        test::addElement(*q, "A", 1, 40, 40, 140, 80);
        test::addElement(*q, "B", 2, 200, 40, 300, 100);
        test::addElement(*q, "C", 2, 40, 200, 140, 260);
        window.show();
        // Waits until the window is exposed, so grabs, clicks and focus changes act on a shown
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        q->Refresh();
        q->SetEventSink(&events);
        edit->setFocus();
    }
    // The view's scroll bar along an orientation; its value is the scroll offset while it shows.
    QScrollBar* bar(Qt::Orientation o) const {
        // Only direct children are searched and the first bar with the orientation is returned;
        // nullptr if there is none.
        for (auto* b : q->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->orientation() == o) return b;
        return nullptr;
    }
    QPoint scroll() const {
        const QScrollBar* h = bar(Qt::Horizontal);
        const QScrollBar* v = bar(Qt::Vertical);
        // A hidden bar counts as offset 0, whatever value it still holds.
        return QPoint(h->isVisible() ? h->value() : 0, v->isVisible() ? v->value() : 0);
    }
    // The widget point of a page point at the current zoom and scroll.
    QPoint at(int x, int y) const {
        // Maps as padding + page × factor − scroll, truncating; at 100 % with no scroll, page
        // point (90, 60) is widget point (padding + 90, padding + 60). It assumes the page sits at
        // the top left, which no longer holds once the page is centred, so the centring test uses
        // LayoutToWidget instead.
        const double f = q->getZoomingLevel();
        return QPoint(q->CanvasPadding() + static_cast<int>(x * f), q->CanvasPadding() + static_cast<int>(y * f)) -
               scroll();
    }
    void click(int x, int y, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(q, Qt::LeftButton, mods, at(x, y));
    }
    // Moves through the midpoint before the end point, so the control sees more than one move
    // event during the drag.
    void drag(int x1, int y1, int x2, int y2) {
        QTest::mousePress(q, Qt::LeftButton, Qt::NoModifier, at(x1, y1));
        QTest::mouseMove(q, at((x1 + x2) / 2, (y1 + y2) / 2));
        QTest::mouseMove(q, at(x2, y2));
        QTest::mouseRelease(q, Qt::LeftButton, Qt::NoModifier, at(x2, y2));
    }
    // Keys go where the window sends them: to the widget that has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Sent to the focus widget, so a key while the line edit has the focus never reaches the
        // control; AClickOnTheCanvasBringsTheKeysToIt relies on this.
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
    void wheel(const QPoint& p, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The delta goes in as the vertical angle delta with no pixel delta; 120 is one notch,
        // positive away from the user.
        QWheelEvent e(p, q->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
        QApplication::sendEvent(q, &e);
    }
    std::array<int32_t, 4> boxOf(const std::string& k) const {
        auto e = q->EditItem(k);
        return {e->X1(), e->Y1(), e->X2(), e->Y2()};
    }
    std::vector<std::string> selected() const {
        std::vector<std::string> keys;
        // Keys in the selection's own entry order, read through the internals rather than the
        // public interface.
        for (const auto& e : QuillstoneInternals::selection(*q).Entries()) keys.push_back(e.Key);
        return keys;
    }
    // The whole layout written as text, so two states of the layout compare as strings.
    std::string layoutText() const { return buildLayoutText(*q->GetElementItems()); }
    // Converted to RGB32 so pixels compare with the canvas pictures.
    QImage screen() const { return q->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};
} // namespace

TEST_F(Window, AClickOnTheCanvasBringsTheKeysToIt) {
    // The setup left the focus on the line edit.
    ASSERT_EQ(QApplication::focusWidget(), edit);
    key(Qt::Key_Escape);
    EXPECT_TRUE(events.log.empty()) << "Escape in the line edit is not the control's";
    click(300, 300); // empty page
    EXPECT_EQ(QApplication::focusWidget(), q);
    // The click may log events of its own; clearing leaves only what Escape raises.
    events.log.clear();
    key(Qt::Key_Escape);
    EXPECT_EQ(events.log, std::vector<std::string>{"Escape"});
}

TEST_F(Window, ScrollBarsTheWheelAndCtrlWheelZoom) {
    QScrollBar* h = bar(Qt::Horizontal);
    QScrollBar* v = bar(Qt::Vertical);
    ASSERT_TRUE(h && v);
    EXPECT_TRUE(h->isVisible() && v->isVisible()) << "A4 at 100 % does not fit";
    // The range is the padded page height minus the viewport height, which the horizontal bar
    // shortens: 1123 + 2 × padding − (control height − bar height).
    EXPECT_EQ(v->maximum(), 1123 + 2 * q->CanvasPadding() - (q->height() - h->height()));
    q->SetZooming(qsl_15);
    EXPECT_FALSE(h->isVisible() || v->isVisible()) << "at 15 % it fits";
    q->SetZooming(qsl_100);

    const QPoint middle = q->rect().center();
    // Each notch is 60 pixels here: two notches down give 120, and one Shift notch sideways gives
    // 60.
    wheel(middle, -240); // two notches towards the user: down
    EXPECT_EQ(scroll(), QPoint(0, 120));
    // At 100 % the view's top in page units is the scroll offset less the padding.
    EXPECT_EQ(q->getViewAreaCoordinates().Top, 120 - q->CanvasPadding());
    wheel(middle, -120, Qt::ShiftModifier); // sideways
    EXPECT_EQ(scroll(), QPoint(60, 120));
    // Five notches up would take 300 from 120; the offset stops at 0 and the horizontal 60 is
    // kept.
    wheel(middle, 600); // back up past the origin: stops there
    EXPECT_EQ(scroll(), QPoint(60, 0));
    v->setValue(200); // the bar scrolls the view
    EXPECT_EQ(q->getViewAreaCoordinates().Top, 200 - q->CanvasPadding());

    // Ctrl + wheel zooms one level per notch and keeps the page point under the pointer.
    const auto pagePointAt = [&](const QPoint& p) {
        // The inverse of at(): widget point plus scroll less padding, divided by the factor, kept
        // fractional.
        const double f = q->getZoomingLevel();
        const QPoint c = p + scroll() - QPoint(q->CanvasPadding(), q->CanvasPadding());
        return QPointF(c.x() / f, c.y() / f);
    };
    const QPoint pointer(250, 200);
    const QPointF before = pagePointAt(pointer);
    // One notch away from the user takes 100 % to the next level, 200 %; the half-unit tolerance
    // absorbs the whole-pixel scroll offset.
    wheel(pointer, 120, Qt::ControlModifier);
    EXPECT_EQ(q->Zooming(), qsl_200);
    const QPointF after = pagePointAt(pointer);
    EXPECT_NEAR(after.x(), before.x(), 0.5);
    EXPECT_NEAR(after.y(), before.y(), 0.5);
    // Two notches towards the user step 200 % to 100 % and then to 75 %.
    wheel(pointer, -240, Qt::ControlModifier);
    EXPECT_EQ(q->Zooming(), qsl_75);
}

TEST_F(Window, TheCursorTellsWhatAPressWouldDo) {
    // The click selects A; handles show only on the selected element.
    click(90, 60);
    ASSERT_EQ(selected(), std::vector<std::string>{"A"});
    // The handles of A (40, 40, 140, 80): corners, edge middles.
    const struct {
        int x, y;
        Qt::CursorShape shape;
    } cases[] = {
        {40, 40, Qt::SizeFDiagCursor}, {90, 40, Qt::SizeVerCursor},    {140, 40, Qt::SizeBDiagCursor},
        {140, 60, Qt::SizeHorCursor},  {140, 80, Qt::SizeFDiagCursor}, {90, 80, Qt::SizeVerCursor},
        {40, 80, Qt::SizeBDiagCursor}, {40, 60, Qt::SizeHorCursor},    {70, 55, Qt::SizeAllCursor},
        {350, 300, Qt::ArrowCursor},   {250, 70, Qt::ArrowCursor}, // B is not selected
    };
    // Top-left and bottom-right corners give SizeFDiagCursor, the other two corners
    // SizeBDiagCursor, edge middles the vertical or horizontal size cursor, the inside
    // SizeAllCursor, and the empty page or the unselected B the arrow.
    for (const auto& c : cases) {
        QTest::mouseMove(q, at(c.x, c.y));
        EXPECT_EQ(q->cursor().shape(), c.shape) << c.x << "," << c.y;
    }
}

TEST_F(Window, AHostSelectionGivesWorkingHandles) {
    // RefreshSelection after the host's SetSelection makes B the active element and raises
    // ElementActivate, so the handles drawn are live ones.
    ASSERT_TRUE(q->SetSelection("B"));
    ASSERT_TRUE(q->RefreshSelection());
    EXPECT_EQ(q->getActiveElementKey(), "B");
    EXPECT_TRUE(events.has("Activate B"));
    // (300, 100) is B's bottom-right corner; dragging it 40 right and 30 down moves only the right
    // and bottom edges.
    drag(300, 100, 340, 130); // the bottom-right handle
    EXPECT_EQ(boxOf("B"), (std::array{200, 40, 340, 130})) << "resized, not moved";
    EXPECT_TRUE(events.has("Moved B 200,40,340,130"));

    // At 75 % the bottom handle changes the bottom edge alone.
    q->SetZooming(qsl_75);
    // A bottom edge at 101 does not land on a whole pixel at 75 %: 101 × 0.75 = 75.75 truncates to
    // 75, and 150 × 0.75 = 112.5 to 112, which maps back to about 149.3, hence the tolerance of
    // one unit.
    q->EditItem("B")->SetY2(101);
    q->Refresh();
    drag(270, 101, 270, 150);
    const auto b = boxOf("B");
    EXPECT_EQ((std::array{b[0], b[1], b[2]}), (std::array{200, 40, 340}));
    EXPECT_NEAR(b[3], 150, 1);
}

TEST_F(Window, DropsReachTheHostWithTheSnappedPoint) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("logo.png");
    ASSERT_TRUE(test::whiteImage(8, 8).save(picture));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture)});
    const auto dropAt = [&](const QPoint& p, Qt::KeyboardModifiers mods) {
        QDragEnterEvent enter(p, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, mods);
        QApplication::sendEvent(q, &enter);
        // A refused enter means the control takes no drop, so no drop event is sent.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(p), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, mods);
        QApplication::sendEvent(q, &drop);
        return true;
    };
    // Nothing is logged because the enter was refused before any drop.
    EXPECT_FALSE(dropAt(at(400, 300), Qt::NoModifier)) << "OLEDropMode 0 takes no drops";
    EXPECT_TRUE(events.log.empty());

    MapPropertyBag bag;
    bag.WriteProperty("OLEDropMode", int32_t{1}, int32_t{0});
    // The bag also carries State as design, so the control is designing after the load.
    bag.WriteProperty("State", int32_t{rs_Design}, int32_t{0});
    q->ReadProperties(bag);
    q->SetGridSize(10);
    q->SetAlignToGrid(true);
    std::vector<std::string> urls;
    // The host's answer to the drop: it adds a 50 × 50 element at the reported point, within the
    // drop callback.
    events.onDrop = [&](const QMimeData* d, float x, float y) {
        for (const auto& u : d->urls()) urls.push_back(u.fileName().toStdString());
        test::addElement(*q, "Logo", 3, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 50,
                         static_cast<int>(y) + 50);
    };
    const std::string before = layoutText();
    // With grid 10 and aligning on, (403, 297) snaps to the nearest grid point (400, 300) before
    // the host hears it.
    ASSERT_TRUE(dropAt(at(403, 297), Qt::ShiftModifier));
    EXPECT_EQ(events.log, std::vector<std::string>{"Drop effect 2 button 1 shift 1 at 400,300"})
        << "Shift asks for a move (2); the point is on the grid";
    EXPECT_EQ(urls, std::vector<std::string>{"logo.png"});
    ASSERT_TRUE(q->ElementExist("Logo"));
    // The drop and the element the host added inside it undo together, back to the text taken
    // before the drop.
    ASSERT_TRUE(q->CanUndo()) << "what the host made of the drop is one step";
    q->Undo();
    EXPECT_EQ(layoutText(), before);
}

TEST_F(Window, KeysMoveDeleteSelectAndWalk) {
    // The arrow keys move by one unit; with Shift they move by the grid size, here 10.
    q->SetGridSize(10);
    click(90, 60);
    // The click's own events are cleared so only the key's Moving and Moved remain.
    events.log.clear();
    key(Qt::Key_Right);
    EXPECT_EQ(boxOf("A"), (std::array{41, 40, 141, 80}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"Moving A 41,40,141,80", "Moved A 41,40,141,80"}));
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(boxOf("A"), (std::array{41, 50, 141, 90}));
    // Sixty Shift+Left steps of 10 would take x1 from 41 to −559; the move stops where the right
    // edge is 8.
    for (int i = 0; i < 60; ++i) key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(boxOf("A")[2], 8) << "eight units stay on the page";

    events.log.clear();
    // Ctrl+A selects every element in layout order and raises SelectionEnd once.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(events.log, std::vector<std::string>{"SelectionEnd"});

    events.keepFromDeleting = {"B"};
    events.log.clear();
    // Delete asks about each selected element in selection order; B's cancel keeps it while A and
    // C go.
    key(Qt::Key_Delete);
    EXPECT_EQ(events.log, (std::vector<std::string>{"Deleting A", "Deleting B", "Deleting C"}));
    EXPECT_FALSE(q->ElementExist("A"));
    EXPECT_TRUE(q->ElementExist("B")) << "the host kept B";
    EXPECT_FALSE(q->ElementExist("C"));

    test::addElement(*q, "D", 1, 400, 400, 450, 450);
    // E is hidden, so the Tab walk below passes over it.
    test::addElement(*q, "E", 1, 500, 400, 550, 450)->SetProperty("HIDDEN", "1");
    // Tab follows the layout's element order (B, D, E, then Far once added), wraps after the last
    // and skips hidden ones; the focus stays on the control.
    key(Qt::Key_Tab);
    EXPECT_EQ(q->getActiveElementKey(), "B");
    EXPECT_EQ(QApplication::focusWidget(), q) << "Tab stays on the canvas";
    key(Qt::Key_Tab);
    EXPECT_EQ(q->getActiveElementKey(), "D");
    key(Qt::Key_Tab);
    EXPECT_EQ(q->getActiveElementKey(), "B") << "the hidden element is passed over";
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(q->getActiveElementKey(), "D");
    EXPECT_EQ(selected(), std::vector<std::string>{"D"});
    // Far lies at page y 1000, below the part the view shows at scroll 0.
    test::addElement(*q, "Far", 1, 40, 1000, 140, 1040);
    key(Qt::Key_Tab);
    EXPECT_EQ(q->getActiveElementKey(), "Far");
    EXPECT_TRUE(q->rect().contains(at(140, 1040))) << "Tab scrolls the element it selects into view";
}

TEST_F(Window, UndoAndRedoRestoreTheLayoutTextExactly) {
    // texts[i] is the layout text after step i; texts[0] is the state before any step.
    std::vector<std::string> texts{layoutText()};
    int changes = 0;
    // Each step must change the layout text and raise UndoStackChanged at least once more.
    const auto step = [&](const char* what) {
        texts.push_back(layoutText());
        EXPECT_NE(texts.back(), texts[texts.size() - 2]) << what << " changed nothing";
        EXPECT_GT(events.stackChanges, changes) << what << " raised no UndoStackChanged";
        changes = events.stackChanges;
    };
    EXPECT_FALSE(q->CanUndo()) << "building the layout before any action is no step";
    drag(90, 60, 120, 90);
    step("move");
    click(250, 70);
    drag(300, 100, 320, 140); // B's bottom-right handle
    step("resize");
    // The host's own edit becomes one undo step; the click that selects C adds none, since the
    // undo walk below finds exactly one step per recorded text.
    q->EditItem("C")->SetProperty("CAPTION", "host edit"); // between two user actions
    click(90, 230);
    step("host edit");
    // The copy is of C, the element just clicked; Delete then removes it and Paste brings the copy
    // back.
    ASSERT_TRUE(q->Copy());
    key(Qt::Key_Delete);
    step("delete");
    ASSERT_TRUE(q->Paste());
    step("paste");

    // Undo walks back one recorded text at a time to the start, and the history then holds nothing
    // more.
    for (size_t i = texts.size() - 1; i > 0; --i) {
        ASSERT_TRUE(q->CanUndo());
        ASSERT_TRUE(q->Undo());
        EXPECT_EQ(layoutText(), texts[i - 1]) << "undo to step " << i - 1;
    }
    EXPECT_FALSE(q->CanUndo());
    EXPECT_FALSE(q->Undo());
    for (size_t i = 1; i < texts.size(); ++i) {
        ASSERT_TRUE(q->CanRedo());
        // Ctrl+Shift+Z redoes, replaying the same texts forward.
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(layoutText(), texts[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(q->CanRedo());

    q->Clear();
    EXPECT_FALSE(q->CanUndo()) << "Clear starts a new history";
}

TEST_F(Window, CopyAndPasteBetweenTwoControls) {
    // A second control in the same window, already holding an element named A.
    Quillstone other(&window);
    other.SetState(rs_Design);
    test::addElement(other, "A", 1, 0, 0, 10, 10);
    click(90, 60);
    // Shift+click adds B, so A and B are copied together.
    click(250, 70, Qt::ShiftModifier);
    ASSERT_TRUE(q->Copy());
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The clipboard carries the control's own format and a text form that starts with <ELEMENTS>.
    EXPECT_TRUE(data->hasFormat("application/x-quillstone-layout"));
    EXPECT_TRUE(data->text().startsWith("<ELEMENTS>"));

    ASSERT_TRUE(other.Paste());
    // A is taken in the other layout: the copy gets a free name; B keeps its own.
    ASSERT_EQ(other.GetSelectedElementItems()->Count(), 2);
    EXPECT_TRUE(other.ElementExist("A2"));
    EXPECT_TRUE(other.ElementExist("B"));
    auto b = other.EditItem("B");
    // B moved from (200, 40, 300, 100) by 5 on each axis, giving (205, 45, 305, 105).
    EXPECT_EQ((std::array{b->X1(), b->Y1(), b->X2(), b->Y2()}), (std::array{205, 45, 305, 105}))
        << "one grid step (5 without a grid size) right and down";
    EXPECT_EQ(b->GetProperty("TYPE"), "2");
    ASSERT_TRUE(other.CanUndo());
    // One undo takes back the whole paste, B included.
    other.Undo();
    EXPECT_FALSE(other.ElementExist("B"));

    // Plain text is no layout, so Paste refuses and says why.
    QApplication::clipboard()->setText("just words");
    EXPECT_FALSE(q->Paste());
    EXPECT_EQ(q->PasteRefusalReason(), pr_NoLayout);
}

TEST_F(Window, PasteOfManyElementsOfOneNameGivesUniqueNamesAndSelectsThemAll) {
    constexpr int kPasted = 3000;
    std::string text = "<ELEMENTS>";
    // 3000 elements all named e; x1 runs through 0 to 499 and repeats.
    for (int i = 0; i < kPasted; ++i)
        text += "<CONTROL><NAME>e</NAME><TYPE>1</TYPE><X1>" + std::to_string(i % 500) +
                "</X1><Y1>10</Y1><X2>600</X2><Y2>20</Y2></CONTROL>";
    text += "</ELEMENTS>";
    QApplication::clipboard()->setText(QString::fromStdString(text));
    // A renamed element takes a name the free-name search would otherwise give out.
    ASSERT_TRUE(q->ElementSetFocus("B"));
    // ElementSetFocus selects B alone, so the rename shows whether the selection follows the new
    // name.
    ASSERT_TRUE(q->ElementRename("B", "E5"));
    EXPECT_EQ(selected(), std::vector<std::string>{"E5"}) << "the selection follows the rename";

    // Keys are compared upper-cased because keys ignore letter case; before holds every key
    // present before the paste.
    const auto pasteAndCheck = [&](const char* what) {
        std::set<std::string> before;
        for (const auto& e : *q->GetElementItems()) before.insert(toUpperText(e->Key()));
        ASSERT_TRUE(q->Paste()) << what;
        std::set<std::string> all, added;
        for (const auto& e : *q->GetElementItems()) {
            // No key may appear twice, even when differing only in case.
            EXPECT_TRUE(all.insert(toUpperText(e->Key())).second) << what << ": " << e->Key() << " twice";
            if (!before.count(toUpperText(e->Key()))) added.insert(e->Key());
        }
        // added is every key not there before; all 3000 pasted elements must be new, whatever
        // names they got.
        EXPECT_EQ(static_cast<int>(added.size()), kPasted) << what;
        const auto keys = selected();
        // The selection after a paste is exactly the pasted elements, each once, and no longer the
        // earlier selection E5.
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), added) << what << ": exactly the pasted ones";
        EXPECT_EQ(keys.size(), added.size()) << what << ": each once";
        for (const auto& key : added)
            EXPECT_TRUE(QuillstoneInternals::selection(*q).Contains(key)) << what << ": " << key;
        EXPECT_FALSE(QuillstoneInternals::selection(*q).Contains("E5")) << what;
    };
    pasteAndCheck("first paste");

    // A pasted element renamed while selected: the selection follows it and forgets the old name.
    const std::string pastedKey = selected()[kPasted / 2];
    // Renaming the middle pasted element: the selection swaps the old key for the new one,
    // matching it case-insensitively, and keeps its count of 3000.
    ASSERT_TRUE(q->ElementRename(pastedKey, "Moved"));
    EXPECT_TRUE(QuillstoneInternals::selection(*q).Contains("moved"));
    EXPECT_FALSE(QuillstoneInternals::selection(*q).Contains(pastedKey));
    EXPECT_EQ(QuillstoneInternals::selection(*q).Count(), kPasted);
    // The second paste replaces the selection, so the renamed element is no longer in it.
    pasteAndCheck("second paste");
    EXPECT_FALSE(QuillstoneInternals::selection(*q).Contains("Moved"));
}

TEST_F(Window, PasteNeverMakesASecondDataFieldOrSummary) {
    Quillstone source(&window);
    test::addElement(source, "Rows", 4, 40, 300, 400, 320);
    test::addElement(source, "Totals", 5, 40, 340, 400, 380);
    // Puts copyText's output for the chosen keys of the source control on the clipboard under
    // clipboard::kMimeType.
    const auto offer = [&](const std::vector<std::string>& keys) {
        auto* data = new QMimeData;
        data->setData(clipboard::kMimeType,
                      QByteArray::fromStdString(clipboard::copyText(*source.GetElementItems(), keys)));
        // The clipboard takes ownership of the mime data, so it is allocated with new and not
        // deleted here.
        QApplication::clipboard()->setMimeData(data);
    };
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        PasteRefusal why;
    };
    // The window's layout has neither kind yet: one of each pastes, then never a second, and the
    // control says which kind kept the paste out.
    for (const Case& c : {Case{"the data field", {"Rows"}, pr_SecondDataField},
                          Case{"the summary", {"Totals"}, pr_SecondSummaryField}}) {
        offer(c.keys);
        // PasteRefusalReason tells ahead of a paste whether it would be refused, without pasting.
        EXPECT_EQ(q->PasteRefusalReason(), pr_None) << c.what << " is the layout's first";
        EXPECT_TRUE(q->Paste()) << c.what << " is the layout's first";
        const std::string before = layoutText();
        // The text and the undo counter before the refused paste, to show it changed neither.
        const int steps = events.stackChanges;
        EXPECT_EQ(q->PasteRefusalReason(), c.why) << c.what << " again";
        EXPECT_FALSE(q->Paste()) << c.what << " again";
        EXPECT_EQ(layoutText(), before) << c.what << " again changed the layout";
        EXPECT_EQ(events.stackChanges, steps) << "a refused paste is no undo step";
    }
    Quillstone empty(&window);
    empty.SetState(rs_Design);
    // Both kinds in one offer paste into a layout that has neither.
    offer({"Rows", "Totals"});
    EXPECT_TRUE(empty.Paste()) << "one of each into a layout without them";
    test::addElement(source, "Rows2", 4, 40, 400, 400, 420);
    // Two data fields in one offer are refused even into a layout without any.
    offer({"Rows", "Rows2"});
    Quillstone fresh(&window);
    fresh.SetState(rs_Design);
    EXPECT_FALSE(fresh.Paste()) << "two data fields at once";
    EXPECT_EQ(fresh.PasteRefusalReason(), pr_SecondDataField);
    // Outside design the reason becomes pr_NotDesigning, whatever is on the clipboard.
    fresh.SetState(rs_Preview);
    EXPECT_EQ(fresh.PasteRefusalReason(), pr_NotDesigning);
    EXPECT_FALSE(fresh.CanUndo());
}

TEST_F(Window, HandlesAreDrawnOverTheCanvasNotIntoIt) {
    // The canvas picture before any selection, and the screen as shown.
    const QImage bare = q->ExtractCanvasAsPicture()->Image();
    const QImage shownBare = screen();
    click(90, 60);
    EXPECT_EQ(q->ExtractCanvasAsPicture()->Image(), bare) << "the canvas picture holds no handles";
    const QImage shownSelected = screen();
    // The top-middle handle, a 7 x 7 square centred on (90, 40): its outline is on the screen.
    const QPoint handle = at(90, 40) + QPoint(-3, -3);
    EXPECT_NE(shownSelected.pixel(handle), shownBare.pixel(handle));
    // The render count before ClearSelection, to show that taking the handles off needs no render.
    const int renders = events.renders;
    q->ClearSelection();
    EXPECT_EQ(screen().pixel(handle), shownBare.pixel(handle)) << "ClearSelection takes them off at once";
    EXPECT_EQ(events.renders, renders) << "selection marks need no new canvas";
}

// At 500 % the page is 3970 x 5615 pixels; the canvas holds only what the view shows, and
// wherever the view is scrolled the screen shows the page's own pixels there. Scrolling draws the
// part that comes into view without a render of the host's.
TEST_F(Window, AtAnyZoomTheCanvasHoldsOnlyTheViewAndShowsThePage) {
    // A filled B and A's caption give the page pixels that differ from its background, so a part
    // drawn in the wrong place would show.
    auto box = q->EditItem("B");
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "255");
    q->EditItem("A")->SetProperty("CAPTION", "Caption");
    q->SetZooming(qsl_500);
    q->Refresh();
    const QImage page = q->ExtractCanvasAsPicture()->Image();
    // 794 × 5 = 3970 and 1123 × 5 = 5615: the picture is the whole page, without padding.
    ASSERT_EQ(page.size(), QSize(3970, 5615));
    // The engine is read through the internals to check the size of the canvas it keeps.
    const RenderEngine& engine = QuillstoneInternals::renderEngine(*q);
    const int renders = events.renders;
    // (3970, 5615) is beyond the bars' maxima, so the bars stop at their ends.
    for (const QPoint to : {QPoint(0, 0), QPoint(1000, 150), QPoint(3970, 5615), QPoint(123, 4567)}) {
        bar(Qt::Horizontal)->setValue(to.x());
        bar(Qt::Vertical)->setValue(to.y());
        const QImage shown = screen();
        EXPECT_LE(engine.canvasImage().width(), q->width()) << to.x() << "," << to.y();
        EXPECT_LE(engine.canvasImage().height(), q->height()) << to.x() << "," << to.y();
        // Compare a grid of points of the view that fall on the page.
        int compared = 0, differ = 0;
        // Every seventh widget pixel is mapped to the page as point − padding + scroll; points
        // under the bars or off the page are skipped, and only the colour bits are compared.
        for (int y = 0; y < q->height(); y += 7)
            for (int x = 0; x < q->width(); x += 7) {
                const QPoint canvas = QPoint(x, y) - QPoint(q->CanvasPadding(), q->CanvasPadding()) + scroll();
                const bool inView = x < bar(Qt::Vertical)->x() && y < bar(Qt::Horizontal)->y();
                if (!inView || !page.rect().contains(canvas)) continue;
                ++compared;
                differ += (shown.pixel(x, y) & 0xFFFFFF) != (page.pixel(canvas) & 0xFFFFFF);
            }
        // More than 1000 compared points show the sample really lay on the page at each offset.
        EXPECT_GT(compared, 1000) << to.x() << "," << to.y();
        EXPECT_EQ(differ, 0) << to.x() << "," << to.y();
    }
    EXPECT_EQ(events.renders, renders) << "scrolling is no render of the host's";
}

// At 500 % the preview's page picture is 4270 x 5915 pixels; the viewer has only what it shows
// drawn, and wherever it is scrolled it shows the whole picture's own pixels there. Scrolling draws
// what comes into view without a render of the host's; a Refresh is one and draws the view again.
TEST_F(Window, AtAnyZoomThePreviewDrawsOnlyWhatItShows) {
    auto box = q->EditItem("B");
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "255");
    q->EditItem("A")->SetProperty("CAPTION", "Caption");
    q->SetZooming(qsl_500);
    const int entered = events.renders;
    q->SetState(rs_Preview);
    // Entering preview is exactly one render.
    EXPECT_EQ(events.renders, entered + 1);
    ReportPreview* viewer = q->ReportPreview1();
    QScrollBar *h = nullptr, *v = nullptr;
    // The viewer's two direct-child bars, told apart by orientation.
    for (auto* b : viewer->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
        (b->orientation() == Qt::Horizontal ? h : v) = b;
    ASSERT_TRUE(h && v);
    const RenderEngine& engine = QuillstoneInternals::renderEngine(*q);
    EXPECT_LE(engine.pagePartImage().width(), viewer->width());
    EXPECT_LE(engine.pagePartImage().height(), viewer->height());
    const auto whole = q->CurrentPagePicture();
    ASSERT_NE(whole, nullptr);
    const QImage page = whole->Image();
    // The preview picture carries the padding scaled by the zoom on every side.
    const int pad = q->CanvasPadding() * 5;
    ASSERT_EQ(page.size(), QSize(3970 + 2 * pad, 5615 + 2 * pad));
    // The viewer and the control hand out the same picture object.
    EXPECT_EQ(viewer->GetPicture(), whole) << "the viewer hands out the same whole page";
    const int renders = events.renders;
    for (const QPoint to : {QPoint(0, 0), QPoint(1000, 150), QPoint(4270, 5915), QPoint(123, 4567)}) {
        h->setValue(to.x());
        v->setValue(to.y());
        const QImage shown = viewer->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_LE(engine.pagePartImage().width(), viewer->width()) << to.x() << "," << to.y();
        EXPECT_LE(engine.pagePartImage().height(), viewer->height()) << to.x() << "," << to.y();
        int compared = 0, differ = 0;
        for (int y = 0; y < h->y(); y += 7)
            for (int x = 0; x < v->x(); x += 7) {
                // A viewer point maps into the whole picture by taking off where the picture is
                // drawn and adding the scroll offset.
                const QPoint at = QPoint(x, y) - viewer->PicturePosition() + viewer->ScrollOffset();
                if (!page.rect().contains(at)) continue;
                ++compared;
                differ += (shown.pixel(x, y) & 0xFFFFFF) != (page.pixel(at) & 0xFFFFFF);
            }
        EXPECT_GT(compared, 1000) << to.x() << "," << to.y();
        EXPECT_EQ(differ, 0) << to.x() << "," << to.y();
    }
    EXPECT_EQ(events.renders, renders) << "scrolling is no render of the host's";
    // A Refresh is a render and draws the part at the current scroll offset.
    q->Refresh();
    EXPECT_EQ(events.renders, renders + 1);
    EXPECT_EQ(engine.pagePartOrigin(), viewer->ScrollOffset()) << "the Refresh drew the part in view";
    EXPECT_LE(engine.pagePartImage().width(), viewer->width());
}

TEST_F(Window, APressThatChangesNothingRendersNothing) {
    // Selecting A, clicking empty page, selecting A again and Shift-adding B change only the
    // selection, and none of them renders.
    click(90, 60);
    click(500, 500);
    click(90, 60);
    click(250, 70, Qt::ShiftModifier);
    EXPECT_EQ(events.renders, 0);
    // Moving A by 10 changes the layout and renders once.
    drag(90, 60, 100, 60);
    EXPECT_EQ(events.renders, 1) << "a move redraws once";
}

TEST_F(Window, RightClickAsksForAMenuAndRightDragPans) {
    // The control raises QWidget's own context menu request as well as the sink's ContextMenu.
    QSignalSpy requests(q, &QWidget::customContextMenuRequested);
    QTest::mouseClick(q, Qt::RightButton, Qt::NoModifier, at(250, 70));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.front().front().toPoint(), at(250, 70));
    // The sink hears the key under the click and the point in page units.
    EXPECT_TRUE(events.has("Menu 'B' 250,70"));
    EXPECT_EQ(selected(), std::vector<std::string>{"B"}) << "the element under the click is selected";

    const qRect before = q->getViewAreaCoordinates();
    // Right press at widget (300, 300) and release at (280, 250): the pointer moved 50 up, and the
    // vertical scroll is 50 after it.
    QTest::mousePress(q, Qt::RightButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(q, QPoint(280, 250));
    QTest::mouseRelease(q, Qt::RightButton, Qt::NoModifier, QPoint(280, 250));
    EXPECT_EQ(requests.count(), 1) << "a right drag pans";
    EXPECT_EQ(scroll().y(), 50);
    EXPECT_EQ(q->getViewAreaCoordinates().Top, before.Top + 50 - q->CanvasPadding());

    EXPECT_EQ(QApplication::focusWidget(), q);
    // The menu key asks about the selected B at its middle: (200 + 300) / 2 = 250 and (40 + 100) /
    // 2 = 70.
    key(Qt::Key_Menu);
    EXPECT_EQ(requests.count(), 2) << "the menu key asks too";
    EXPECT_EQ(events.log.back(), "Menu 'B' 250,70") << "about the selected element, at its middle";
}

TEST_F(Window, ADragPastTheEdgeScrollsTheView) {
    // Five pixels inside the bottom edge, then 40 below it, so the pointer leaves the control
    // while dragging A.
    const int bottom = q->height() - 5;
    QTest::mousePress(q, Qt::LeftButton, Qt::NoModifier, at(90, 60));
    QTest::mouseMove(q, QPoint(at(90, 60).x(), bottom));
    QTest::mouseMove(q, QPoint(at(90, 60).x(), q->height() + 40));
    // Auto-scroll goes on while the pointer stays out, so waiting lets the view move before the
    // release.
    QTest::qWait(200); // the pointer stays past the edge
    QTest::mouseRelease(q, Qt::LeftButton, Qt::NoModifier, QPoint(at(90, 60).x(), q->height() + 40));
    EXPECT_GT(scroll().y(), 0);
    // A went with the view: its top now lies below the control's height in page units.
    EXPECT_GT(boxOf("A")[1], q->height()) << "the element went with the view";
}

TEST_F(Window, FrameShadowBorderAndBackColour) {
    // No grid and 15 %, so the whole page and its edges are on the screen.
    q->SetShowGrid(false);
    q->SetZooming(qsl_15);
    QImage img = screen();
    const int pad = q->CanvasPadding();
    // The page's size in pixels at 15 %, rounded: 794 × 0.15 = 119.1 gives 119, and 1123 × 0.15 =
    // 168.45 gives 168.
    const int w = static_cast<int>(794 * 0.15 + 0.5), h = static_cast<int>(1123 * 0.15 + 0.5);
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(img.pixel(pad - 1, pad + 20), black) << "frame";
    // The shadow is two pixels wide beyond the frame on the right and below; the third pixel is
    // background again.
    EXPECT_EQ(img.pixel(pad + w + 1, pad + 20), black) << "shadow, one pixel beyond the frame";
    EXPECT_EQ(img.pixel(pad + w + 2, pad + 20), black) << "shadow, two pixels beyond";
    EXPECT_EQ(img.pixel(pad + 20, pad + h + 2), black);
    EXPECT_NE(img.pixel(pad + w + 3, pad + 20), black);
    // Before border style 1 the corner pixel is not black; with it a single line is drawn there.
    EXPECT_NE(img.pixel(0, 0), black);
    q->SetBorderStyle(1);
    EXPECT_EQ(screen().pixel(0, 0), black) << "a single-line border";

    MapPropertyBag bag;
    // BackColor stored as the text 255 reaches the preview as the number 255.
    bag.WriteProperty("BackColor", std::string("255"), std::string());
    q->ReadProperties(bag);
    EXPECT_EQ(q->ReportPreview1()->BackColor(), 255u) << "the preview takes the stored colour too";
}

TEST_F(Window, WhatAPreviewWritesOnTheElementsIsNoStep) {
    // Rows is a data field and Cell takes its data from Rows, so the preview writes on Cell.
    test::addElement(*q, "Rows", 4, 40, 300, 700, 400);
    test::addElement(*q, "Cell", 1, 40, 300, 200, 320)->SetProperty("DATASOURCE", "Rows");
    // Dragging A 30 right and 30 down gives (70, 70, 170, 110).
    drag(90, 60, 120, 90);
    ASSERT_EQ(boxOf("A"), (std::array{70, 70, 170, 110}));
    const std::string moved = layoutText();
    q->SetState(rs_Preview);
    q->SetState(rs_Design);
    // The preview wrote on the data-bound elements, yet that change is no undo step.
    ASSERT_NE(layoutText(), moved) << "the preview marks the data-bound elements";
    ASSERT_TRUE(q->Undo());
    EXPECT_EQ(boxOf("A"), (std::array{40, 40, 140, 80})) << "the first undo takes back the move";
}

TEST_F(Window, TheHistoryKeepsAHundredSteps) {
    q->SetLockUpdate(true); // no drawing needed to count steps
    click(90, 60);
    // 105 caption edits on A, 0 to 104, each one step; the history keeps the last 100, so undoing
    // all of them leaves the caption of the fifth edit, 4.
    for (int i = 0; i < 105; ++i) q->EditItems("CAPTION", std::to_string(i));
    int undone = 0;
    while (q->Undo()) ++undone;
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(q->EditItem("A")->GetProperty("CAPTION"), "4") << "the oldest steps went first";
}

TEST_F(Window, SeveralPropertiesEditedTogetherAreOneStep) {
    click(90, 60);
    q->EditItems("FONTSIZE", "12");
    // The font face and bold before the combined edit, to check that one undo restores them.
    const std::string face = q->EditItem("A")->GetProperty("FONTFACE"), bold = q->EditItem("A")->GetProperty("BOLD");
    // Three properties in one call are one undo step.
    q->EditItems({{"FONTFACE", "Liberation Serif"}, {"FONTSIZE", "20"}, {"BOLD", "1"}});
    EXPECT_EQ(q->EditItem("A")->GetProperty("FONTSIZE"), "20");
    EXPECT_EQ(q->EditItem("A")->GetProperty("BOLD"), "1");
    ASSERT_TRUE(q->Undo());
    EXPECT_EQ(q->EditItem("A")->GetProperty("FONTSIZE"), "12") << "one undo takes back all three";
    EXPECT_EQ(q->EditItem("A")->GetProperty("BOLD"), bold);
    EXPECT_EQ(q->EditItem("A")->GetProperty("FONTFACE"), face);
}

TEST_F(Window, EnsureVisibleScrollsToAnElementEvenBesideThePage) {
    const auto shows = [&](const std::string& key) {
        // An element shows when both its corners map into the control's rectangle.
        const auto box = boxOf(key);
        const QRect view = q->rect();
        return view.contains(q->LayoutToWidget(box[0], box[1])) && view.contains(q->LayoutToWidget(box[2], box[3]));
    };
    test::addElement(*q, "Below", 2, 300, 1400, 400, 1460); // left below the page (as after turning it)
    // Right lies past the page's right edge at 794, as Below lies past its bottom at 1123.
    test::addElement(*q, "Right", 2, 900, 40, 980, 100);
    q->Refresh();
    ASSERT_FALSE(shows("Below"));
    q->EnsureVisible("Below");
    EXPECT_TRUE(shows("Below"));
    q->EnsureVisible("Right");
    EXPECT_TRUE(shows("Right"));
    q->EnsureVisible("A");
    EXPECT_TRUE(shows("A")) << "and back to the page's corner";
    EXPECT_EQ(q->LayoutToWidget(0, 0), at(0, 0)) << "the mapping the tests use agrees";
    const QPoint before = q->LayoutToWidget(0, 0);
    // An unknown key leaves the scroll where it was.
    q->EnsureVisible("no such element");
    EXPECT_EQ(q->LayoutToWidget(0, 0), before);
}

TEST_F(Window, ThePlacementProblemExplainsTheRedFrame) {
    auto page = q->EditItem("MAINLAYOUT");
    // Left margin 50 and top margin 30: A starts at x 40, inside the left margin, so it is
    // flagged; B starts at (200, 40), within both.
    page->SetProperty("MARGINLEFT", "50");
    page->SetProperty("MARGINTOP", "30");
    // Sum is a summary from 600 to 700; InSum (610 to 640) lies within it, while OutOfSum (680 to
    // 720) runs 20 past its bottom, and the problem text names 'Sum'.
    test::addElement(*q, "Sum", 5, 40, 600, 700, 700);
    auto inside = test::addElement(*q, "InSum", 1, 100, 610, 300, 640);
    inside->SetProperty("DATASOURCE", "Sum");
    auto sticking = test::addElement(*q, "OutOfSum", 1, 100, 680, 300, 720);
    sticking->SetProperty("DATASOURCE", "Sum");
    q->Refresh();
    EXPECT_TRUE(q->PlacementProblem("A").find("margins") != std::string::npos) << q->PlacementProblem("A");
    EXPECT_EQ(q->PlacementProblem("B"), "");
    EXPECT_EQ(q->PlacementProblem("InSum"), "");
    EXPECT_TRUE(q->PlacementProblem("OutOfSum").find("'Sum'") != std::string::npos) << q->PlacementProblem("OutOfSum");
    // The page itself and an unknown key have no problem.
    EXPECT_EQ(q->PlacementProblem("MAINLAYOUT"), "");
    EXPECT_EQ(q->PlacementProblem("nothing"), "");
    q->EditItem("A")->SetProperty("HIDDEN", "1");
    EXPECT_EQ(q->PlacementProblem("A"), "") << "a hidden element gets no frame";
    q->EditItem("A")->SetProperty("HIDDEN", "0");

    // Resting the pointer on the framed element tells why.
    QHelpEvent help(QEvent::ToolTip, at(90, 60), q->mapToGlobal(at(90, 60)));
    // A tooltip event at A's middle shows the problem text.
    QApplication::sendEvent(q, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains("margins")) << QToolTip::text().toStdString();
    QHelpEvent onB(QEvent::ToolTip, at(250, 70), q->mapToGlobal(at(250, 70)));
    QApplication::sendEvent(q, &onB);
    QTest::qWait(400); // a tooltip goes after a short delay
    EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text().contains("margins")) << "B is placed well";
    // With warnings off no frame is drawn and no tooltip tells the problem.
    q->SetShowWarning(false);
    QApplication::sendEvent(q, &help);
    QTest::qWait(400);
    EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text().contains("margins")) << "no frame, no tooltip";
}

TEST_F(Window, AFittedPageFillsTheViewBetweenTheLevelsAndStandsInTheMiddle) {
    // The fitted factor for this view lies between the 25 % and 50 % levels.
    const double f = q->FitPageFactor();
    EXPECT_GT(f, zoomFactor(qsl_25));
    EXPECT_LT(f, zoomFactor(qsl_50)) << "no fixed level fits this view exactly";
    // A free factor changes the drawing factor but not the level, which stays at 100 %.
    q->SetZoomFactor(f);
    EXPECT_DOUBLE_EQ(q->ZoomFactor(), f);
    EXPECT_FLOAT_EQ(q->getZoomingLevel(), static_cast<float>(f));
    EXPECT_EQ(q->Zooming(), qsl_100) << "the level stays for the level calls";
    EXPECT_FALSE(bar(Qt::Horizontal)->isVisible() || bar(Qt::Vertical)->isVisible());
    // Exactly: the page with its padding fits, and a hundredth more would not.
    const int pad = q->CanvasPadding();
    const QSize room = q->size();
    // The page with padding fits at f on both axes, and at f + 0.01 at least one axis overflows,
    // so f is the largest fit to a hundredth.
    EXPECT_LE(std::lround(1123 * f) + 2 * pad, room.height());
    EXPECT_LE(std::lround(794 * f) + 2 * pad, room.width());
    EXPECT_TRUE(std::lround(1123 * (f + 0.01)) + 2 * pad > room.height() ||
                std::lround(794 * (f + 0.01)) + 2 * pad > room.width());

    // Centred, the room the page leaves is shared on both sides; clicks land where it shows.
    EXPECT_EQ(q->LayoutToWidget(0, 0), QPoint(pad, pad)) << "at the top left by default";
    // Centring shares the free room equally; the at() helper no longer applies, so the clicks
    // below go through LayoutToWidget.
    q->SetCentrePage(true);
    const QPoint topLeft = q->LayoutToWidget(0, 0) - QPoint(pad, pad);
    const QPoint bottomRight = q->LayoutToWidget(794, 1123) + QPoint(pad, pad);
    EXPECT_NEAR(topLeft.x(), room.width() - bottomRight.x(), 1);
    EXPECT_NEAR(topLeft.y(), room.height() - bottomRight.y(), 1);
    EXPECT_GT(topLeft.x(), 0);
    QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, q->LayoutToWidget(160, 60));
    EXPECT_TRUE(selected().empty()) << "A runs from 40 to 140, 40 to 80";
    QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, q->LayoutToWidget(90, 60));
    EXPECT_EQ(selected(), std::vector<std::string>{"A"});

    // The zoom steps go on from the nearest level; setting a level leaves the free factor.
    ASSERT_TRUE(q->KeyPressZoom(true));
    // Stepping up from the fitted factor lands on 50 %, and the factor becomes that level's.
    EXPECT_EQ(q->Zooming(), qsl_50);
    EXPECT_DOUBLE_EQ(q->ZoomFactor(), zoomFactor(qsl_50));
    q->SetZoomFactor(f);
    // Setting a level drops the free factor: 100 % gives factor 1.0.
    q->SetZooming(qsl_100);
    EXPECT_DOUBLE_EQ(q->ZoomFactor(), 1.0);
    q->SetZoomFactor(0); // outside 0.1 to 8: ignored
    EXPECT_DOUBLE_EQ(q->ZoomFactor(), 1.0);
}
