// The window as an author meets it: shortcuts wherever the focus is, file dialogs that start where
// the rows are, one selection rule on the canvas and in the outline, and commands that say how to
// get on rather than greying out.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>

#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

TEST_F(Studio, ShortcutsWorkWhereverTheFocusIsButATextBoxKeepsItsOwnKeys) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    window->action("view-preview")->trigger();
    // A page number typed in the page bar, then Ctrl+E: the export asks for its file.
    QLineEdit* number = window->pageNumber()->findChild<QLineEdit*>();
    ASSERT_NE(number, nullptr);
    number->setFocus();
    QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(number, "2");
    prompts->dialogStart.clear();
    prompts->fileNames = {QString()}; // the person cancels the dialog
    QTest::keyClick(number, Qt::Key_E, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(prompts->dialogStart.isEmpty()) << "Ctrl+E opened the export dialog";
    QTest::keyClick(number, Qt::Key_F4);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isPreview()) << "F4 from the page box goes back to the design";

    // Ctrl+Z in a caption's editor undoes the typing there, not the layout.
    const std::string key = draw(Tool::Text, 40, 700, 300, 730);
    ASSERT_FALSE(key.empty());
    QWidget* editor = openEditor("CAPTION");
    ASSERT_NE(editor, nullptr);
    auto* line = editor->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    line->setFocus();
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClicks(line, "xyz");
    QTest::keyClick(line, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(q().ElementExist(key)) << "the drawing was not undone";
    EXPECT_FALSE(line->text().endsWith("xyz")) << line->text().toStdString();
}

TEST_F(Studio, TheFirstFileDialogsStartInTheFolderOfTheRows) {
    // The rows go in a subfolder of the test's temporary folder, so that their folder differs from
    // both the home folder stored below and work.path() used at the end.
    QDir(work.path()).mkpath("rows");
    ASSERT_TRUE(QFile::copy(example("rows.json"), file("rows/orders.json")));
    ASSERT_TRUE(window->loadData(file("rows/orders.json")));
    const QString rows = QFileInfo(file("rows/orders.json")).absolutePath();
    // A report folder stored in the settings, as a folder from an earlier session would be; the
    // dialogs must not start there.
    window->settings().setValue("Folders/report", QDir::homePath()); // a folder of an earlier session
    // Each dialog takes one scripted name, so the queue is refilled before each command.
    prompts->fileNames = {QString()};
    window->action("file-open")->trigger();
    EXPECT_EQ(prompts->dialogStart, rows) << "not the folder of an earlier session";
    prompts->fileNames = {QString()};
    window->action("file-save-as")->trigger();
    // Save As starts from a suggested path (the folder plus a file name), hence startsWith rather
    // than equality.
    EXPECT_TRUE(prompts->dialogStart.startsWith(rows)) << prompts->dialogStart.toStdString();
    // Once a folder is chosen in this session, dialogs of that kind go back to it.
    window->settings().setLastFolder("report", work.path());
    prompts->fileNames = {QString()};
    window->action("file-open")->trigger();
    EXPECT_EQ(prompts->dialogStart, work.path());
}

TEST_F(Studio, TheCanvasSelectsAsTheOutlineDoes) {
    // Three boxes stand side by side between y 100 and 160, and a fourth far below; each click
    // hits a centre, e.g. (90, 130) for a, which spans x 40 to 140.
    const std::string a = draw(Tool::Box, 40, 100, 140, 160);
    const std::string b = draw(Tool::Box, 200, 100, 300, 160);
    const std::string c = draw(Tool::Box, 360, 100, 460, 160);
    const std::string far = draw(Tool::Box, 200, 600, 300, 660);
    click(90, 130);
    ASSERT_EQ(selected(), std::vector<std::string>{a});
    // From a, Shift-clicking c also takes b, which lies between them on the row.
    click(410, 130, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (std::vector<std::string>{a, b, c})) << "Shift: the range from the last clicked";
    click(250, 130, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<std::string>{a, c})) << "Ctrl takes one away";
    click(250, 630, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<std::string>{a, c, far})) << "and adds one";
    // A plain click on b drops a, c and far.
    click(250, 130);
    EXPECT_EQ(selected(), std::vector<std::string>{b}) << "a plain click selects alone";

    // The outline follows and takes the same keys.
    QTreeWidget* tree = window->outline().tree();
    QTreeWidgetItem* itemA = window->outline().item(QString::fromStdString(a));
    QTreeWidgetItem* itemC = window->outline().item(QString::fromStdString(c));
    ASSERT_TRUE(itemA && itemC);
    // Under ExtendedSelection, Qt's tree extends a range with Shift and toggles one item with
    // Ctrl, the same keys the canvas takes.
    EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(itemA).center());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ShiftModifier, tree->visualItemRect(itemC).center());
    QCoreApplication::processEvents();
    // The outline's range from a to c is read back through the canvas's selection, so both share
    // one selection.
    EXPECT_EQ(selected(), (std::vector<std::string>{a, b, c}));
}

TEST_F(Studio, ANewReportFromDataWithoutRowsOffersToOpenThemAndTheReportMenuGathersTheReport) {
    ASSERT_TRUE(window->action("file-report-from-data")->isEnabled()) << "never greyed out without a hint";
    // One scripted answer each: yes to opening rows, the rows file, and the options of the list
    // report.
    prompts->answers = {true};
    prompts->fileNames = {example("rows.json")};
    prompts->listReport = ListReportOptions{QStringLiteral("Orders"), 0, false};
    window->action("file-report-from-data")->trigger();
    // askYesNo records every question asked, so exactly one means the studio asked only whether to
    // open rows.
    ASSERT_EQ(prompts->questions.size(), 1u);
    EXPECT_FALSE(window->data().columns.empty()) << "the rows were opened";
    EXPECT_FALSE(q().getDataField().empty()) << "and laid out";

    QMenu* report = nullptr;
    // The Report menu is found by its object name, not by its visible title.
    for (QAction* a : window->menuBar()->actions())
        if (a->menu() && a->menu()->objectName() == "menu-report") report = a->menu();
    ASSERT_NE(report, nullptr);
    QStringList names;
    // Separators are left out, so only the commands' object names are compared, in menu order.
    for (QAction* a : report->actions())
        if (!a->isSeparator()) names << a->objectName();
    EXPECT_EQ(names, (QStringList{"report-page-setup", "report-data", "report-group", "report-locale",
                                  "report-document", "report-layout-key"}));
    window->action("report-page-setup")->trigger();
    QTreeWidget* properties = window->properties().tree();
    ASSERT_NE(properties->currentItem(), nullptr);
    // Page setup leaves no element selected and puts the properties dock on the page's paper row.
    EXPECT_EQ(properties->currentItem(), window->properties().row("PAPERNAME")) << "the page's paper row";
    EXPECT_TRUE(selected().empty()) << "the page is shown";
}
