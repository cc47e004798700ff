// The preview as a report author reads it: the wheel and the keys scroll the page, the bars start
// at the top, and Ctrl with the wheel zooms.
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {

QScrollBar* verticalBar(ReportPreview* view) {
    for (QScrollBar* bar : view->findChildren<QScrollBar*>())
        if (bar->orientation() == Qt::Vertical) return bar;
    return nullptr;
}

void turnWheel(QWidget* target, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(Studio, ThePreviewScrollsWithTheWheelAndTheKeysAndZoomsWithCtrl) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    window->action("view-preview")->trigger();
    window->action("zoom-200")->trigger();
    QCoreApplication::processEvents();
    ReportPreview* view = window->previewControl().ReportPreview1();
    ASSERT_NE(view, nullptr);
    QScrollBar* bar = verticalBar(view);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(view->VerticalBarVisible()) << "a page at 200 % is taller than the window";
    // From the whole page to 200 %: the middle of the page stays in the middle of the view.
    EXPECT_NEAR(bar->value(), bar->maximum() / 2, bar->maximum() / 20) << "the zoom keeps the middle where it is";
    QTest::keyClick(view, Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_EQ(view->ScrollOffset().y(), bar->value());
    EXPECT_TRUE(view->hasFocus()) << "the keys go to the page shown";

    turnWheel(view, -2); // towards the person: down the page
    const int wheeled = bar->value();
    EXPECT_GT(wheeled, 0) << "the wheel scrolls down";
    EXPECT_EQ(view->ScrollOffset().y(), wheeled) << "what is shown follows the thumb";
    turnWheel(view, 1);
    EXPECT_LT(bar->value(), wheeled) << "and back up";

    struct Step {
        Qt::Key key;
        const char* what;
        std::function<bool(int before, int after)> expected;
    };
    const Step steps[] = {
        {Qt::Key_Home, "Home goes to the top", [&](int, int after) { return after == bar->minimum(); }},
        {Qt::Key_PageDown, "PageDown moves a screen down",
         [&](int before, int after) { return after == std::min(bar->maximum(), before + bar->pageStep()); }},
        {Qt::Key_Down, "Down moves a little", [&](int before, int after) { return after > before; }},
        {Qt::Key_Up, "Up moves back", [&](int before, int after) { return after < before; }},
        {Qt::Key_End, "End goes to the bottom", [&](int, int after) { return after == bar->maximum(); }},
        {Qt::Key_PageUp, "PageUp moves a screen up",
         [&](int before, int after) { return after == std::max(bar->minimum(), before - bar->pageStep()); }},
    };
    for (const Step& s : steps) {
        const int before = bar->value();
        QTest::keyClick(view, s.key);
        QCoreApplication::processEvents();
        EXPECT_TRUE(s.expected(before, bar->value())) << s.what << ": " << before << " → " << bar->value();
    }
    EXPECT_EQ(window->previewControl().CurrentPage(), 1) << "scrolling keys do not turn the page";

    // The viewer leaves Ctrl + wheel to the control around it (a wheel the person turns goes on to
    // it; one sent by a test does not, so it is sent there).
    Quillstone& control = window->previewControl();
    const int zoom = window->previewControl().Zooming();
    turnWheel(&control, 1, Qt::ControlModifier);
    EXPECT_EQ(window->previewControl().Zooming(), zoom + 1) << "Ctrl + wheel zooms in";
    EXPECT_EQ(window->zoomLabel()->text(), "300 %");
    turnWheel(&control, -2, Qt::ControlModifier);
    EXPECT_EQ(window->previewControl().Zooming(), zoom - 1) << "and out, a level per notch";
}

namespace {
// A wheel turned by a person: the viewer takes it first; what it leaves goes on to the control
// around it, as Qt passes on a wheel event the widget under the pointer ignores.
void personWheel(ReportPreview* view, Quillstone& control, int notches) {
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    wheel.setAccepted(true);
    QCoreApplication::sendEvent(view, &wheel);
    if (!wheel.isAccepted()) {
        const QPointF there = view->mapTo(&control, at);
        QWheelEvent passed(there, control.mapToGlobal(there), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&control, &passed);
    }
    QCoreApplication::processEvents();
}
} // namespace

TEST_F(Studio, TheWheelScrollsOnFromPageToPageAsInADocumentReader) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    window->action("view-preview")->trigger();
    window->action("zoom-fit")->trigger();
    QCoreApplication::processEvents();
    Quillstone& control = window->previewControl();
    ReportPreview* view = control.ReportPreview1();
    ASSERT_GE(control.MaxPages(), 3);
    ASSERT_EQ(control.CurrentPage(), 1);

    // The whole page in view: a notch turns a page.
    personWheel(view, control, -1);
    EXPECT_EQ(control.CurrentPage(), 2) << "a notch towards the person: the next page";
    personWheel(view, control, 1);
    EXPECT_EQ(control.CurrentPage(), 1) << "and back";
    personWheel(view, control, 1);
    EXPECT_EQ(control.CurrentPage(), 1) << "nothing before the first page";

    // Zoomed in, the wheel scrolls down the page, then on to the top of the next, and back up to
    // the bottom of the one before.
    window->action("zoom-200")->trigger();
    QCoreApplication::processEvents();
    QScrollBar* bar = verticalBar(view);
    ASSERT_NE(bar, nullptr);
    QTest::keyClick(view, Qt::Key_Home);
    int turns = 0;
    while (control.CurrentPage() == 1 && turns < 200) {
        const int before = bar->value();
        personWheel(view, control, -1);
        ++turns;
        if (control.CurrentPage() == 1)
            EXPECT_GT(bar->value(), before) << "down the page, notch by notch";
        else
            EXPECT_EQ(before, bar->maximum()) << "the page turns only once its bottom is shown";
    }
    ASSERT_EQ(control.CurrentPage(), 2);
    EXPECT_GT(turns, 3);
    EXPECT_EQ(bar->value(), bar->minimum()) << "the next page from its top";
    personWheel(view, control, 1);
    EXPECT_EQ(control.CurrentPage(), 1);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the page before from its bottom";
    EXPECT_EQ(window->pageNumber()->value(), 1) << "the page bar follows";
}
