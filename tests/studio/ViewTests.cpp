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
#include <functional>

#include "LayoutEdits.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

namespace {
// The element shows whole on the canvas widget, where it stands on the page.
bool showsWhole(Quillstone& q, const std::string& key) {
    const auto box = PageBox(*q.GetElementItems(), *q.EditItem(key));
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

TEST_F(Studio, ATextTallerThanItsBoxSaysWhyItIsFramedInRed) {
    const std::string key = draw(Tool::Text, 200, 200, 500, 234);
    ASSERT_FALSE(key.empty());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->statusBar()->currentMessage().contains("outlined in red"));
    window->applyProperty("FONTSIZE", "26");
    window->applyProperty("BOLD", "1");
    QCoreApplication::processEvents();
    const QString message = window->statusBar()->currentMessage();
    EXPECT_TRUE(message.contains("outlined in red") && message.contains("cut")) << message.toStdString();
    window->applyProperty("FONTSIZE", "12");
    QCoreApplication::processEvents();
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

// Fit Page is a mode: the page stays fitted (and centred) when the window is resized or the page
// turned, until the author zooms by hand. The preview fits its own page, whatever the design's
// zoom, and keeps a zoom chosen in it.
TEST_F(Studio, FitPageStaysUntilAZoomByHandInTheCanvasAndThePreview) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    const auto fitted = [&](Quillstone& c) { return c.ZoomFactor() == c.FitPageFactor(); };
    const auto centred = [&] {
        const auto page = q().EditItem("MAINLAYOUT");
        const QPoint topLeft = q().LayoutToWidget(0, 0);
        const QPoint bottomRight = q().LayoutToWidget(page->GetDouble("WIDTH", 0), page->GetDouble("HEIGHT", 0));
        return std::abs(topLeft.x() - (q().width() - bottomRight.x())) <= 1 &&
               std::abs(topLeft.y() - (q().height() - bottomRight.y())) <= 1;
    };
    ASSERT_FALSE(window->fitsPage(false)) << "the fixture zoomed to 50 % by hand";
    window->action("zoom-fit")->trigger();
    EXPECT_TRUE(window->fitsPage(false));
    EXPECT_TRUE(window->action("zoom-fit")->isChecked());
    EXPECT_EQ(window->action("zoom-50")->isChecked(), false) << "no level while fitted";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a smaller window", [&] { window->resize(1000, 700); }},
        {"a larger window", [&] { window->resize(1500, 1100); }},
        {"the page turned",
         [&] {
             prompts->answers = {true}; // what would lie outside it is brought inside
             window->applyProperty("ORIENTATION", "1");
         }},
        {"and back", [&] { window->applyProperty("ORIENTATION", "0"); }},
    };
    for (const Change& c : changes) {
        const double before = q().ZoomFactor();
        c.make();
        settle();
        EXPECT_NE(q().ZoomFactor(), before) << c.what;
        EXPECT_TRUE(fitted(q())) << c.what;
        EXPECT_TRUE(centred()) << c.what;
    }

    // The preview fits its own page, though the design shows it at another size.
    window->action("view-preview")->trigger();
    settle();
    Quillstone& preview = window->previewControl();
    EXPECT_TRUE(fitted(preview));
    EXPECT_TRUE(window->fitsPage(true));
    window->resize(1200, 900);
    settle();
    EXPECT_TRUE(fitted(preview)) << "resized";

    // A zoom by hand ends the mode there; the other view keeps its own.
    window->action("zoom-200")->trigger();
    EXPECT_FALSE(window->fitsPage(true));
    EXPECT_FALSE(window->action("zoom-fit")->isChecked());
    window->action("view-design")->trigger();
    settle();
    EXPECT_TRUE(window->fitsPage(false));
    EXPECT_TRUE(fitted(q())) << "the design was fitted again for the window's new size";
    EXPECT_TRUE(window->action("zoom-fit")->isChecked());
    window->action("zoom-in")->trigger();
    EXPECT_FALSE(window->fitsPage(false));
    const double chosen = q().ZoomFactor();
    window->resize(1000, 800);
    settle();
    EXPECT_EQ(q().ZoomFactor(), chosen) << "a zoom by hand stays";
    window->action("view-preview")->trigger();
    settle();
    EXPECT_EQ(preview.Zooming(), qsl_200) << "the preview keeps the zoom chosen in it";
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
