// Finding one's way on the page: the outline scrolls to what it selects, a red frame says why it
// is there, Fit Page fits the page exactly, and the query dialog keeps a failing query open.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <cmath>

#include "LayoutEdits.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {
// The element's box shows whole on the canvas widget.
bool showsWhole(Quillstone& q, const std::string& key) {
    const auto box = q.EditItem(key)->Box();
    return box && q.rect().contains(q.LayoutToWidget(box->Left, box->Top)) &&
           q.rect().contains(q.LayoutToWidget(box->Right, box->Bottom));
}
} // namespace

TEST_F(Studio, TheOutlineScrollsToWhatItSelectsEvenBesideThePage) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    window->action("zoom-100")->trigger();
    prompts->answers = {false}; // turned landscape, the elements below are left where they are
    window->applyProperty("ORIENTATION", "1");
    const std::vector<std::string> off = elementsOffPage(q());
    ASSERT_FALSE(off.empty());
    const std::string key = off.back();
    ASSERT_FALSE(showsWhole(q(), key));
    QTreeWidget* tree = window->outline().tree();
    QTreeWidgetItem* item = window->outline().item(QString::fromStdString(key));
    ASSERT_NE(item, nullptr);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(selected(), std::vector<std::string>{key});
    EXPECT_TRUE(showsWhole(q(), key)) << key << " is brought into view";
}

TEST_F(Studio, AMisplacedElementSaysWhyItIsFramedInRed) {
    q().EditItem("MAINLAYOUT")->SetProperty("MARGINLEFT", "100");
    const std::string key = draw(Tool::Box, 40, 200, 300, 300);
    ASSERT_FALSE(key.empty());
    QCoreApplication::processEvents();
    const QString message = window->statusBar()->currentMessage();
    EXPECT_TRUE(message.contains("outlined in red") && message.contains("margins")) << message.toStdString();
    // Moved inside the margins, the explanation is gone from the control as well.
    const std::string inside = draw(Tool::Box, 200, 400, 300, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(q().PlacementProblem(inside), "");
    EXPECT_FALSE(window->statusBar()->currentMessage().contains("outlined in red"));
}

TEST_F(Studio, FitPageFitsThePageExactlyAndCentresIt) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    const auto page = q().EditItem("MAINLAYOUT");
    const double w = page->GetDouble("WIDTH", 794), h = page->GetDouble("HEIGHT", 1123);
    window->action("zoom-fit")->trigger();
    const double f = q().ZoomFactor();
    for (int level = 0; level <= 8; ++level) EXPECT_NE(f, zoomFactor(level)) << "between the levels";
    const int pad = q().CanvasPadding();
    const QPoint topLeft = q().LayoutToWidget(0, 0) - QPoint(pad, pad);
    const QPoint bottomRight = q().LayoutToWidget(w, h) + QPoint(pad, pad);
    EXPECT_TRUE(q().rect().contains(topLeft) && q().rect().contains(bottomRight - QPoint(1, 1)));
    // Exactly: along one side the page with its padding takes the whole room, less rounding.
    EXPECT_TRUE(std::abs(bottomRight.x() - topLeft.x() - q().width()) <= 2 ||
                std::abs(bottomRight.y() - topLeft.y() - q().height()) <= 2);
    // Centred along both axes.
    EXPECT_NEAR(topLeft.x(), q().width() - bottomRight.x(), 1);
    EXPECT_NEAR(topLeft.y(), q().height() - bottomRight.y(), 1);

    // The preview fits its page picture the same way.
    window->action("view-preview")->trigger();
    window->action("zoom-fit")->trigger();
    Quillstone& preview = window->previewControl();
    EXPECT_DOUBLE_EQ(preview.ZoomFactor(), preview.FitPageFactor());
    const QSize picture = preview.CurrentPagePicture()->Image().size();
    EXPECT_LE(picture.width(), preview.width());
    EXPECT_LE(picture.height(), preview.height());
    EXPECT_TRUE(preview.width() - picture.width() <= 3 || preview.height() - picture.height() <= 3)
        << picture.width() << "x" << picture.height() << " in " << preview.width() << "x" << preview.height();
}

// The real query dialog: a query that fails leaves it open with the reason in it; the person
// can put it right and run it again.
TEST(QueryDialog, StaysOpenOnAnErrorAndShowsIt) {
    DialogPrompts prompts;
    std::vector<QString> ran;
    const Prompts::QueryRun run = [&](const QueryChoice& c) {
        ran.push_back(c.sql);
        return c.sql.contains("nowhere") ? QStringLiteral("no such table: nowhere") : QString();
    };
    bool stayedOpen = false;
    QString shown;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* run = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(run, Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        auto* error = dialog->findChild<QLabel*>("query-error");
        shown = error && error->isVisible() ? error->text() : QString();
        dialog->findChild<QPlainTextEdit*>("query-sql")->setPlainText("SELECT 1");
        QTest::mouseClick(run, Qt::LeftButton);
    });
    const auto choice = prompts.askQuery(nullptr, QueryChoice{"sqlite:/tmp/x.db", "SELECT * FROM nowhere", {}}, run);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(shown, "no such table: nowhere");
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->sql, "SELECT 1");
    EXPECT_EQ(ran, (std::vector<QString>{"SELECT * FROM nowhere", "SELECT 1"}));
}
