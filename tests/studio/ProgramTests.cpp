// The studio as a program: a list report laid out from data, settings that survive a restart,
// long work that keeps the window alive and can be cancelled, and the command line.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>

#include "Document.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

// Loads the example rows, runs the report-from-data command with scripted options (title
// "Orders"), checks the generated layout element by element, then exports it to PDF and reads the
// text back.
TEST_F(Studio, ANewReportFromDataIsCompleteAndPrints) {
    ASSERT_TRUE(window->loadData(example("rows.json")));
    prompts->listReport = ListReportOptions{QStringLiteral("Orders"), 0, false};
    window->action("file-report-from-data")->trigger();
    Quillstone& c = q();
    const std::string field = c.getDataField();
    ASSERT_FALSE(field.empty());
    ASSERT_FALSE(c.getSummaryField().empty());
    auto members = c.getDataFieldMembers();
    ASSERT_EQ(members->Count(), 5) << "one column per data key";
    auto page = c.EditItem("MAINLAYOUT");
    // The right edge of the printable area in page units: page width minus right margin; every
    // column's X2 must stay at or left of it.
    const int right = std::stoi(page->GetProperty("WIDTH")) - std::stoi(page->GetProperty("MARGINRIGHT"));
    int widest = 0;
    for (const auto& m : *members) {
        auto e = c.EditItem(m->Key());
        const std::string key = e->GetProperty("DATAKEY");
        const bool number = window->data().isNumeric(key);
        // Alignment codes as the test uses them: "2" for right-aligned numeric keys, "3" for text
        // that starts where its script does.
        EXPECT_EQ(e->GetProperty("ALIGNMENT"), number ? "2" : "3")
            << key << ": numbers to the right, text from its start";
        // pageBox gives the column's place on the page; two units under the data field's top edge
        // means the column sits in the field's first row.
        EXPECT_EQ(pageBox(m->Key()).Top, c.EditItem(field)->Y1() + 2) << key << ": in the first row";
        EXPECT_LE(e->X2(), right) << key << ": inside the margins";
        widest = std::max(widest, e->X2() - e->X1());
        // widest is the running maximum over the columns visited so far, so this holds when
        // DESCRIPTION is at least as wide as every column met before it in member order.
        if (key == "DESCRIPTION") EXPECT_EQ(widest, e->X2() - e->X1()) << "the longest texts get the widest column";
    }
    // Totals of the amounts and quantities only (item numbers written "001" are codes, a total of
    // unit prices means nothing), the footer, the title.
    EXPECT_FALSE(window->data().isNumeric("ITEM"));
    EXPECT_TRUE(window->data().isNumeric("QTY"));
    std::vector<std::string> sums;
    for (const auto& e : *c.GetElementItems()) {
        const std::string caption = e->GetProperty("CAPTION");
        // rfind from position 0 can only match at the start, so this is a starts-with test for
        // "[SUM:".
        if (caption.rfind("[SUM:", 0) == 0) sums.push_back(caption);
        // Every element except the page itself must print; MAINLAYOUT carries no ONPRINTER value.
        EXPECT_EQ(e->GetProperty("ONPRINTER"), e->Key() == "MAINLAYOUT" ? "" : "1") << e->Key();
    }
    // Sorted so the comparison does not depend on the order of the element list.
    std::sort(sums.begin(), sums.end());
    EXPECT_EQ(sums, (std::vector<std::string>{"[SUM:AMOUNT]", "[SUM:QTY]"}));
    EXPECT_TRUE(window->isDirty()) << "a new report is not saved yet";

    const QString pdf = file("list.pdf");
    ASSERT_TRUE(window->exportPdf(pdf));
    const QString text = pdfText(pdf);
    const int pages = pdfPages(pdf);
    EXPECT_GE(pages, 2);
    // arg fills both placeholders with the page count, so with 3 pages the text must contain "Page
    // 3 / 3", the last page's footer.
    for (const QString& expected :
         {QStringLiteral("Orders"), QStringLiteral("DESCRIPTION"), QStringLiteral("Camp stove"),
          QStringLiteral("27,112.49"), QStringLiteral("Page %1 / %1").arg(pages)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

// Zoom, grid visibility, window size, recent files and the last folder are changed, then the
// window is closed and rebuilt to see which of them come back.
TEST_F(Studio, SettingsSurviveARestart) {
    window->resize(1200, 800);
    window->action("zoom-200")->trigger();
    window->action("view-grid")->trigger(); // grid off
    draw(Tool::Box, 100, 100, 300, 200);
    ASSERT_TRUE(window->saveAs(file("first.qsr")));
    draw(Tool::Box, 100, 300, 300, 400);
    ASSERT_TRUE(window->saveAs(file("second.qsr")));
    ASSERT_TRUE(window->close());

    // The old window must be gone before the new one reads the settings; prompts is repointed
    // because the new window takes ownership of the fresh ScriptedPrompts.
    window.reset();
    auto p = std::make_unique<ScriptedPrompts>();
    prompts = p.get();
    window = std::make_unique<StudioWindow>(std::move(p));
    EXPECT_EQ(window->size(), QSize(1200, 800));
    EXPECT_EQ(q().Zooming(), qsl_200);
    EXPECT_FALSE(q().ShowGrid());
    // Hiding the grid leaves snapping to it switched on.
    EXPECT_TRUE(q().AlignToGrid());
    // Most recent first: the second save comes before the first.
    EXPECT_EQ(window->settings().recentFiles(), (QStringList{file("second.qsr"), file("first.qsr")}));
    EXPECT_EQ(window->settings().lastFolder("report"), QFileInfo(file("second.qsr")).absolutePath());
    // Nothing was written beside the user's own settings.
    EXPECT_TRUE(window->settings().raw().fileName().startsWith(work.filePath("settings")));
}

// 4,000 rows at 35 a page is 114.3, so 115 pages.
TEST_F(Studio, LongWorkShowsProgressAndCanBeCancelled) {
    // 4,000 rows of the example report at 35 rows a page: 115 pages.
    QFile rows(file("many.json"));
    ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
    rows.write("[");
    // Every object but the first is preceded by a comma, so the file is one valid JSON array; %2
    // is the 1-based row number.
    for (int i = 0; i < 4000; ++i)
        rows.write(QStringLiteral("%1{\"ITEM\": \"%2\", \"DESCRIPTION\": \"Row %2\", \"QTY\": 1, \"PRICE\": \"1.00\", "
                                  "\"AMOUNT\": \"1.00\"}")
                       .arg(i ? "," : "")
                       .arg(i + 1)
                       .toUtf8());
    rows.write("]");
    rows.close();
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(file("many.json")));

    // While pages are made the progress bar counts them; the Cancel button stops the export.
    auto* bar = window->findChild<QProgressBar*>();
    auto* cancel = window->findChild<QToolButton*>("busy-cancel");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(cancel, nullptr);
    int seenMaximum = 0;
    bool cancelShown = false, saveWhileBusy = true;
    // A zero-interval timer fires from the event loop that keeps running during the export; it
    // waits until three pages are counted, records the busy state, clicks Cancel once and stops
    // itself.
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!bar->isVisible() || bar->value() < 3) return;
        seenMaximum = bar->maximum();
        cancelShown = cancel->isVisible();
        saveWhileBusy = window->action("file-save")->isEnabled(); // no shortcut runs inside the loop
        QTest::mouseClick(cancel, Qt::LeftButton);
        poll.stop();
    });
    poll.start();
    const QString pdf = file("many.pdf");
    // A cancelled export returns false.
    EXPECT_FALSE(window->exportPdf(pdf));
    EXPECT_EQ(seenMaximum, 115);
    EXPECT_TRUE(cancelShown);
    EXPECT_FALSE(saveWhileBusy);
    // Once the export has returned, saving is possible again.
    EXPECT_TRUE(window->action("file-save")->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "a cancelled export leaves no file";
    EXPECT_TRUE(prompts->errors.empty()) << "cancelling is no error";
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(window->centralWidget()->isEnabled());
}

// Runs the built studio binary as its own process, offscreen, with a throwaway config folder, and
// checks its exit code and the screenshot it writes.
TEST(StudioProgram, StartsWithAReportAndDataAndWritesAScreenshot) {
    QTemporaryDir dir;
    const QString png = dir.filePath("window.png");
    QProcess studio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", dir.filePath("config")); // never the user's settings
    // Turns off LeakSanitizer in sanitizer builds, where leaks found at exit would otherwise make
    // the exit code nonzero.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    studio.setProcessEnvironment(env);
    studio.start(QStringLiteral(QS_BINARY_DIR "/apps/studio/quillstone-studio"),
                 {example("order-summary.qsl"), "--data", example("rows.json"), "--preview", "--page", "2",
                  "--screenshot", png});
    // The timeout is in milliseconds: one minute.
    ASSERT_TRUE(studio.waitForFinished(60000));
    EXPECT_EQ(studio.exitCode(), 0) << studio.readAllStandardError().toStdString();
    const QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 800);
    EXPECT_TRUE(QDir(dir.filePath("config")).exists()) << "settings went where they were pointed";

    // A report that cannot be read still opens the window, says why, and ends with 1.
    studio.start(QStringLiteral(QS_BINARY_DIR "/apps/studio/quillstone-studio"),
                 {dir.filePath("missing.qsr"), "--screenshot", png});
    // The same QProcess is reused, so the offscreen platform and config folder set above still
    // apply.
    ASSERT_TRUE(studio.waitForFinished(60000));
    EXPECT_EQ(studio.exitCode(), 1);
    EXPECT_TRUE(studio.readAllStandardError().contains("missing.qsr"));
}
