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
    EXPECT_EQ(bar->value(), bar->minimum()) << "the thumb starts at the top, where the page is shown";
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

    const int zoom = window->previewControl().Zooming();
    turnWheel(view, 1, Qt::ControlModifier);
    EXPECT_EQ(window->previewControl().Zooming(), zoom + 1) << "Ctrl + wheel zooms in";
    EXPECT_EQ(window->zoomLabel()->text(), "300 %");
    turnWheel(view, -2, Qt::ControlModifier);
    EXPECT_EQ(window->previewControl().Zooming(), zoom - 1) << "and out, a level per notch";
}
