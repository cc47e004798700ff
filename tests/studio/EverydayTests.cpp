// The small things a report author trips over: the keys they know, names without an extension,
// file dialogs that start somewhere real, closing a report.
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <functional>
#include <map>

#include "LayoutEdits.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

// Each shortcut gets its own draw, undo and redo cycle, so a working Ctrl+Shift+Z cannot hide a
// Ctrl+Y that does nothing, or the other way round.
TEST_F(Studio, CtrlYRedoesAsWellAsCtrlShiftZ) {
    for (const QKeySequence& keys : {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}) {
        const std::string key = draw(Tool::Box, 100, 100, 200, 200);
        ASSERT_TRUE(q().ElementExist(key));
        window->action("edit-undo")->trigger();
        ASSERT_FALSE(q().ElementExist(key));
        QTest::keySequence(window.get(), keys);
        // The shortcut is delivered through the event loop, so pending events are handled before
        // the element is looked for again.
        QCoreApplication::processEvents();
        EXPECT_TRUE(q().ElementExist(key)) << keys.toString().toStdString() << " redoes";
    }
}

// A name typed without an extension is saved with ".pdf" added, and no bare file is left behind. A
// name that already ends in PDF, in any letter case, is kept as typed.
TEST_F(Studio, ExportPdfAddsTheExtensionToANameWithout) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    ASSERT_TRUE(window->loadData(example("rows.json")));
    // The save prompt answers with this name.
    prompts->fileNames = {file("orders")};
    window->action("file-export-pdf")->trigger();
    EXPECT_TRUE(QFile::exists(file("orders.pdf")));
    EXPECT_FALSE(QFile::exists(file("orders")));
    prompts->fileNames = {file("kept.PDF")};
    window->action("file-export-pdf")->trigger();
    EXPECT_TRUE(QFile::exists(file("kept.PDF"))) << "a PDF extension in any case is kept";
}

TEST_F(Studio, FileDialogsStartInAFolderThatExists) {
    // A last folder that was removed since: the open report's folder, else home.
    QDir(work.path()).mkpath("gone");
    // The folder is made, remembered as the last data folder, then removed, so the remembered path
    // names a folder that no longer exists.
    window->settings().setLastFolder("data", work.filePath("gone"));
    QDir(work.filePath("gone")).removeRecursively();
    // An empty answer opens nothing; only the folder the dialog started in is checked.
    prompts->fileNames = {QString()};
    window->action("data-open")->trigger();
    EXPECT_EQ(prompts->dialogStart, QDir::homePath()) << "no report open yet";

    // The report is copied into the work folder, so its folder can be told apart from the examples
    // folder.
    ASSERT_TRUE(QFile::copy(example("order-summary.qsl"), file("order-summary.qsl")));
    ASSERT_TRUE(window->openReport(file("order-summary.qsl")));
    prompts->fileNames = {QString()};
    window->action("data-open")->trigger();
    EXPECT_EQ(prompts->dialogStart, QFileInfo(file("order-summary.qsl")).absolutePath());

    prompts->fileNames = {QString()};
    // File open, a different dialog, also starts in the folder last used.
    window->action("file-open")->trigger();
    EXPECT_EQ(prompts->dialogStart, QFileInfo(file("order-summary.qsl")).absolutePath()) << "the last one used";
}

TEST_F(Studio, FileCloseLeavesAnEmptyReportAfterAskingToSave) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    draw(Tool::Box, 100, 100, 200, 200);
    // The drawn box made the report unsaved, so closing asks once; Cancel leaves the report open.
    prompts->unsaved = {Prompts::Unsaved::Cancel};
    window->action("file-close")->trigger();
    EXPECT_EQ(prompts->questions.size(), 1u);
    EXPECT_FALSE(window->currentFile().isEmpty()) << "cancelled: still open";
    prompts->unsaved = {Prompts::Unsaved::Discard};
    // Discard closes the report and leaves a new one that holds only the page and has nothing
    // unsaved.
    window->action("file-close")->trigger();
    EXPECT_TRUE(window->currentFile().isEmpty());
    EXPECT_EQ(q().GetElementItems()->Count(), 1) << "only the page";
    EXPECT_FALSE(window->isDirty());
}

TEST_F(Studio, PropertiesAndDataAreSeparateDocksAndRowsBringTheDataForward) {
    auto* properties = window->findChild<QDockWidget*>("dock-properties");
    auto* data = window->findChild<QDockWidget*>("dock-data");
    ASSERT_TRUE(properties && data);
    // An empty list of tabified docks means the two docks are not tabbed together.
    EXPECT_TRUE(window->tabifiedDockWidgets(properties).isEmpty()) << "not tabbed together";
    EXPECT_TRUE(properties->isVisible() && data->isVisible());
    // A non-empty visible region means the dock is really in sight, not merely visible behind
    // another tab or covered.
    EXPECT_FALSE(properties->visibleRegion().isEmpty());
    EXPECT_FALSE(data->visibleRegion().isEmpty()) << "both in sight at once";

    // Closing hides the Data dock; loading rows must show it again without pushing the properties
    // out of sight.
    data->close();
    ASSERT_TRUE(window->loadData(example("rows.json")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(data->isVisible()) << "loading rows brings the Data dock back";
    EXPECT_FALSE(properties->visibleRegion().isEmpty()) << "and the properties stay in sight";
}

TEST_F(Studio, TurningThePageWarnsOfElementsLeftOutsideAndBringsThemIn) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    const std::vector<std::string> before = elementsOffPage(q());
    ASSERT_TRUE(before.empty());
    window->selectElements({});
    // Declined: listed, kept where they were.
    prompts->answers = {false};
    window->applyProperty("ORIENTATION", "1");
    const std::vector<std::string> off = elementsOffPage(q());
    ASSERT_FALSE(off.empty()) << "a portrait report turned landscape";
    ASSERT_EQ(prompts->questions.size(), 1u);
    for (const std::string& key : off)
        EXPECT_TRUE(prompts->lastDetails.split('\n').contains(QString::fromStdString(key))) << key;
    EXPECT_NE(window->outline().item(QString::fromStdString(off.front())), nullptr) << "the outline still shows them";

    // Back to portrait and turned again, accepted: all inside, the columns still in their field.
    prompts->answers = {true};
    window->applyProperty("ORIENTATION", "0");
    // Turning back to portrait leaves nothing outside, so no new question is asked and the count
    // stays at one.
    EXPECT_EQ(prompts->questions.size(), 1u) << "nothing new outside: no question";
    window->applyProperty("ORIENTATION", "1");
    ASSERT_EQ(prompts->questions.size(), 2u);
    for (const std::string& key : elementsOffPage(q())) ADD_FAILURE() << key << " is still outside the page";
    const std::string field = q().getDataField();
    auto f = q().EditItem(field)->Box();
    ASSERT_TRUE(f);
    const auto members = q().getDataFieldMembers();
    for (const auto& m : *members) {
        const qRect b = pageBox(m->Key());
        // Each member must lie between its data field's top and bottom after the turn.
        EXPECT_TRUE(b.Top >= f->Top && b.Bottom <= f->Bottom) << m->Key() << " stays in its data field";
    }

    // A tall data field that starts on the page keeps its place and takes fewer rows; its columns,
    // inside the page all along, stay in its first row.
    window->applyProperty("ORIENTATION", "0");
    prompts->answers = {true};
    // The field a little lower (its columns with it), running past a landscape page's foot.
    q().EditItem(field)->SetY1(f->Top + 100);
    q().EditItem(field)->SetY2(1100);
    f = q().EditItem(field)->Box();
    std::map<std::string, int> offsets;
    const auto tallMembers = q().getDataFieldMembers();
    // Each member's distance below the field's top is recorded, so it can be compared after the
    // turn.
    for (const auto& m : *tallMembers) offsets[m->Key()] = pageBox(m->Key()).Top - f->Top;
    window->applyProperty("ORIENTATION", "1");
    ASSERT_EQ(prompts->questions.size(), 3u);
    const auto turned = q().EditItem(field)->Box();
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->Top, f->Top) << "the data field keeps its top";
    // A portrait page 794 wide turned landscape is 794 high, so the field must end by then.
    EXPECT_LE(turned->Bottom, 794);
    for (const auto& [key, offset] : offsets)
        EXPECT_EQ(pageBox(key).Top - turned->Top, offset) << key << " stays in the first row";
    for (const std::string& key : elementsOffPage(q())) ADD_FAILURE() << key << " is still outside the page";
}

namespace {
// The boxes of the elements that stand on the page by themselves (not members of a container).
std::map<std::string, QRect> freeBoxes(const Quillstone& q) {
    // Elements with a DATASOURCE are left out, and so is MAINLAYOUT, the page itself. QRect built
    // from two corner points includes both corners, so 1 is taken off the right and bottom. For
    // example, Left 40 and Right 240 give a width of 200.
    std::map<std::string, QRect> boxes;
    for (const auto& e : *q.GetElementItems())
        if (e->Key() != "MAINLAYOUT" && e->GetProperty("DATASOURCE").empty())
            if (const auto b = e->Box())
                boxes[e->Key()] = QRect(QPoint(b->Left, b->Top), QPoint(b->Right - 1, b->Bottom - 1));
    return boxes;
}
} // namespace

// Brought inside a turned page, the elements that lay one after another past its edge keep their
// order inside the margin: the totals above the page footer, the rows above both, none over another.
TEST_F(Studio, BringingElementsInsideATurnedPageLeavesNoneOverAnother) {
    // The order field lists the elements along the edge they came back over. When down is true
    // they are compared by their bottoms and tops; when false, by their right and left sides.
    struct Turn {
        const char* name;
        std::function<void()> build;
        const char* orientation;
        std::vector<std::string> order; // along the edge they came in over, first to last
        bool down;
    };
    const std::vector<Turn> turns = {
        {"portrait report turned landscape",
         [&] { ASSERT_TRUE(window->openReport(example("order-summary.qsl"))); },
         "1",
         {"Rows", "Totals", "PageNo"},
         true},
        {"landscape page turned portrait",
         [&] {
             window->applyProperty("ORIENTATION", "1");
             // On a landscape page, Left fits, Middle (700 to 900) crosses the 794 width of a
             // portrait page, and Right starts at 904, wholly past it.
             draw(Tool::Text, 40, 100, 300, 130);
             q().ElementRename(q().getActiveElementKey(), "Left");
             draw(Tool::Text, 700, 100, 900, 130);
             q().ElementRename(q().getActiveElementKey(), "Middle");
             draw(Tool::Text, 904, 100, 1080, 130);
             q().ElementRename(q().getActiveElementKey(), "Right");
         },
         "0",
         {"Left", "Middle", "Right"},
         false},
    };
    for (const auto& turn : turns) {
        open();
        turn.build();
        window->selectElements({});
        const auto before = freeBoxes(q());
        prompts->answers = {true};
        window->applyProperty("ORIENTATION", turn.orientation);
        ASSERT_FALSE(prompts->questions.empty()) << turn.name;
        for (const std::string& key : elementsOffPage(q())) ADD_FAILURE() << turn.name << ": " << key << " outside";
        const auto after = freeBoxes(q());
        // Only pairs that did not overlap before the turn must not overlap after it. Checking just
        // a < b tests each pair once and never an element against itself.
        for (const auto& [a, boxA] : after)
            for (const auto& [b, boxB] : after)
                if (a < b && !before.at(a).intersects(before.at(b)))
                    EXPECT_FALSE(boxA.intersects(boxB)) << turn.name << ": " << a << " over " << b;
        for (size_t i = 1; i < turn.order.size(); ++i) {
            const QRect first = after.at(turn.order[i - 1]), next = after.at(turn.order[i]);
            // Each element must end before the next one in the order begins, so they keep their
            // order and none covers the next.
            EXPECT_LT(turn.down ? first.bottom() : first.right(), turn.down ? next.top() : next.left())
                << turn.name << ": " << turn.order[i - 1] << " before " << turn.order[i];
        }
        const QRect last = after.at(turn.order.back());
        const auto page = q().EditItem("MAINLAYOUT");
        // The last one in the order must end 38 short of the page's height or width. The +1 undoes
        // the inclusive bottom or right of QRect.
        EXPECT_EQ(turn.down ? last.bottom() + 1 : last.right() + 1,
                  std::stoi(page->GetProperty(turn.down ? "HEIGHT" : "WIDTH")) - 38)
            << turn.name << ": the last one inside the margin";
        // Members came along with their containers: the columns in the data field's first row.
        for (const auto& e : *q().GetElementItems()) {
            const std::string container = e->GetProperty("DATASOURCE");
            if (container.empty()) continue;
            // A member must lie wholly inside its container's new box, so moving a container moved
            // its members with it.
            const qRect b = pageBox(e->Key());
            const QRect box(QPoint(b.Left, b.Top), QPoint(b.Right - 1, b.Bottom - 1));
            EXPECT_TRUE(after.at(container).contains(box)) << turn.name << ": " << e->Key() << " in " << container;
        }
        // A std::map begins at the alphabetically first key; that element is expected to keep its
        // top. In the second turn this is Left, which already fitted.
        EXPECT_EQ(after.begin()->second.top(), before.begin()->second.top()) << turn.name << ": what fitted stays";
    }
}

TEST_F(Studio, DrawingOutsideThePageMakesNothing) {
    const int before = q().GetElementItems()->Count();
    const bool couldUndo = window->action("edit-undo")->isEnabled();
    // Wholly right of the page (794 wide) and wholly below it (1123 high).
    for (const auto& [x1, y1, x2, y2] : {std::tuple{820, 100, 900, 160}, std::tuple{100, 1140, 300, 1180}}) {
        draw(Tool::Text, x1, y1, x2, y2);
        EXPECT_EQ(q().GetElementItems()->Count(), before) << x1 << "," << y1 << ": nothing is made";
        // Whether undo is enabled stays as it was, so a drawing that made nothing left no undo
        // step.
        EXPECT_EQ(window->action("edit-undo")->isEnabled(), couldUndo) << "and nothing to undo";
        EXPECT_TRUE(window->statusBar()->currentMessage().contains("inside the page"));
        // After a refused drawing, the toolbox goes back to the pointer.
        EXPECT_EQ(window->toolbox().tool(), Tool::Pointer);
    }
    // Drawn across the edge it is made as drawn.
    const std::string key = draw(Tool::Text, 700, 100, 900, 160);
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(q().GetElementItems()->Count(), before + 1);
}

TEST_F(Studio, UndoSelectsWhatItRestores) {
    const std::string first = draw(Tool::Text, 40, 300, 240, 340);
    const std::string second = draw(Tool::Box, 300, 300, 500, 360);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // A deleted element comes back selected.
    click(400, 330);
    window->action("edit-delete")->trigger();
    ASSERT_FALSE(q().ElementExist(second));
    window->action("edit-undo")->trigger();
    ASSERT_TRUE(q().ElementExist(second));
    EXPECT_EQ(selected(), std::vector<std::string>{second});
    // A moved element is selected when its move is undone, whatever was selected meanwhile.
    click(100, 320);
    QTest::keyClick(&q(), Qt::Key_Right);
    QCoreApplication::processEvents();
    // Selecting the other element first shows that undo itself selects the element whose move it
    // reverts.
    click(400, 330);
    EXPECT_EQ(selected(), std::vector<std::string>{second});
    window->action("edit-undo")->trigger();
    EXPECT_EQ(selected(), std::vector<std::string>{first});
    window->action("edit-redo")->trigger();
    EXPECT_EQ(selected(), std::vector<std::string>{first});
    // The same from the keyboard on the canvas.
    click(400, 330);
    // Ctrl+Z sent to the canvas must select the restored element just as the menu action does.
    QTest::keyClick(&q(), Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(selected(), std::vector<std::string>{first});
}
