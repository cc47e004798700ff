// The docks around the canvas: properties with editors that fit each kind, the outline in step
// with the canvas, the toolbox's defaults for new elements.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QUrl>

#include "DataPanel.h"
#include "StudioFixture.h"

using namespace quillstone;
using namespace quillstone::studio;
using namespace quillstone::studio::test;

TEST_F(Studio, SeveralElementsShowWhatTheyShareAndTakeOneEditTogether) {
    const std::string a = draw(Tool::Text, 40, 40, 300, 70);
    const std::string b = draw(Tool::Text, 40, 100, 300, 130);
    type("CAPTION", "Second");
    click(100, 50);
    click(100, 110, Qt::ShiftModifier);
    ASSERT_EQ(selected(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(window->properties().shownValue("FONTSIZE"), "10") << "both have 10 pt";
    EXPECT_EQ(window->properties().shownValue("CAPTION"), "") << "the captions differ";
    EXPECT_EQ(window->properties().row("CAPTION")->text(1), "several values");
    EXPECT_EQ(window->properties().row("NAME")->flags() & Qt::ItemIsEditable, 0) << "two elements have no one name";

    type("CAPTION", "Both");
    choose("PRINTWHERE", "Last page only");
    EXPECT_EQ(property(a, "CAPTION"), "Both");
    EXPECT_EQ(property(b, "CAPTION"), "Both");
    EXPECT_EQ(property(a, "PRINTWHERE"), "2");
    EXPECT_EQ(property(b, "PRINTWHERE"), "2");
    EXPECT_EQ(window->properties().shownValue("CAPTION"), "Both");

    // A box and a text share only what both kinds have.
    const std::string box = draw(Tool::Box, 400, 40, 600, 130);
    click(100, 50);
    click(500, 80, Qt::ShiftModifier);
    EXPECT_NE(window->properties().row("BORDERSIZE"), nullptr);
    EXPECT_EQ(window->properties().row("CAPTION"), nullptr);
    EXPECT_EQ(window->properties().row("FONTSIZE"), nullptr);
    (void)box;
}

TEST_F(Studio, ColoursFontsAndChoicesAreEditedAsWhatTheyAre) {
    const std::string text = draw(Tool::Text, 40, 40, 300, 70);
    // Colours are 0x00BBGGRR: red 0x12, green 0x34, blue 0x56 is 0x563412.
    prompts->colors.push_back(QColor(0x12, 0x34, 0x56));
    auto* editor = openEditor("FONTCOLOR");
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->findChild<QToolButton*>(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(property(text, "FONTCOLOR"), std::to_string(0x563412));
    EXPECT_EQ(window->properties().row("FONTCOLOR")->text(1), "#123456");
    type("FONTCOLOR", "#FF0000");
    EXPECT_EQ(property(text, "FONTCOLOR"), "255");
    type("BACKCOLOR", "16711680"); // a number stays exactly as typed
    EXPECT_EQ(property(text, "BACKCOLOR"), "16711680");
    type("BACKCOLOR", "none");
    EXPECT_EQ(property(text, "BACKCOLOR"), "-1");

    QFont font("Liberation Serif");
    font.setPointSize(14);
    font.setItalic(true);
    prompts->fonts.push_back(font);
    editor = openEditor("FONT");
    ASSERT_NE(editor, nullptr);
    QTest::mouseClick(editor->findChild<QToolButton*>(), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(property(text, "FONTFACE"), "Liberation Serif");
    EXPECT_EQ(property(text, "FONTSIZE"), "14");
    EXPECT_EQ(property(text, "ITALIC"), "1");
    EXPECT_NE(property(text, "BOLD"), "1") << "not bold (a flag left as it was is not written)";

    struct Pick {
        const char* row;
        const char* label;
        const char* value;
    };
    for (const Pick& p : {Pick{"FORMATTYPE", "Currency", "2"}, Pick{"VALIGNMENT", "Bottom", "2"},
                          Pick{"PRINTWHERE", "First page only", "1"}, Pick{"ALIGNMENT", "Centre", "1"}}) {
        choose(p.row, p.label);
        EXPECT_EQ(property(text, p.row), p.value) << p.row;
        EXPECT_EQ(window->properties().row(p.row)->text(1), p.label);
    }
    const std::string code = draw(Tool::Barcode, 40, 200, 300, 280);
    choose("BARTYPE", "Code 39");
    EXPECT_EQ(property(code, "BARTYPE"), "0");
}

// The barcode rows follow the symbology: the error-correction level for the kinds that have
// one, the quiet zone for the library's kinds, the printer spacing for the classic four.
TEST_F(Studio, BarcodeRowsFollowTheSymbology) {
    const std::string code = draw(Tool::Barcode, 40, 200, 300, 280);
    auto shown = [&](const char* name) { return window->properties().row(name) != nullptr; };
    EXPECT_TRUE(shown("BAROPTIMIZED"));
    EXPECT_FALSE(shown("BARECC"));
    EXPECT_FALSE(shown("BARQUIET"));
    choose("BARTYPE", "QR Code");
    EXPECT_EQ(property(code, "BARTYPE"), "4");
    EXPECT_TRUE(shown("BARECC"));
    EXPECT_TRUE(shown("BARQUIET"));
    EXPECT_FALSE(shown("BAROPTIMIZED"));
    EXPECT_FALSE(shown("BARHEIGHT")) << "a QR Code takes its size from the box";
    EXPECT_FALSE(shown("ALIGNMENT")) << "and is centred in it";
    EXPECT_EQ(window->properties().row("BARQUIET")->checkState(1), Qt::Checked) << "on unless turned off";
    choose("BARECC", "4 (QR H, Aztec 50 %)");
    EXPECT_EQ(property(code, "BARECC"), "4");
    choose("BARTYPE", "EAN-13");
    EXPECT_FALSE(shown("BARECC"));
    EXPECT_TRUE(shown("BARHEIGHT"));
    EXPECT_TRUE(shown("BARQUIET"));
    choose("BARTYPE", "Code 128");
    EXPECT_TRUE(shown("BAROPTIMIZED"));
    EXPECT_FALSE(shown("BARQUIET"));
}

TEST_F(Studio, ThePageIsEditedWhenNothingIsSelected) {
    click(700, 1100); // the empty page
    ASSERT_TRUE(selected().empty());
    ASSERT_NE(window->properties().row("PAPERNAME"), nullptr);
    choose("PAPERNAME", "Letter");
    auto page = q().EditItem("MAINLAYOUT");
    EXPECT_EQ(page->GetProperty("WIDTH"), "816");
    EXPECT_EQ(page->GetProperty("HEIGHT"), "1056");
    choose("ORIENTATION", "Landscape");
    EXPECT_EQ(page->GetProperty("WIDTH"), "1056");
    EXPECT_EQ(page->GetProperty("HEIGHT"), "816");
    type("MARGINLEFT", "50");
    EXPECT_EQ(page->GetProperty("MARGINLEFT"), "50");
    EXPECT_TRUE(window->isDirty());
}

TEST_F(Studio, TheOutlineAndTheCanvasSelectTogether) {
    const std::string a = draw(Tool::Text, 40, 40, 300, 70);
    const std::string b = draw(Tool::Box, 40, 100, 300, 130);
    QTreeWidget* tree = window->outline().tree();

    click(100, 50); // canvas → outline; in the studio a click selects what it hits alone
    EXPECT_EQ(selected(), std::vector<std::string>{a});
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(tree->selectedItems().front()->text(0).toStdString(), a);

    tree->clearSelection(); // outline → canvas
    window->outline().item(QString::fromStdString(b))->setSelected(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(selected(), std::vector<std::string>{b});
    EXPECT_EQ(window->properties().keys(), std::vector<std::string>{b});

    // Renaming in place; a name that is taken is refused, said, and the tree shows the old one.
    window->outline().item(QString::fromStdString(b))->setText(0, "Frame");
    QCoreApplication::processEvents();
    EXPECT_TRUE(q().ElementExist("Frame"));
    EXPECT_FALSE(q().ElementExist(b));
    window->outline().item("Frame")->setText(0, QString::fromStdString(a));
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors.front().contains("Frame"));
    EXPECT_TRUE(q().ElementExist("Frame"));
    EXPECT_NE(window->outline().item("Frame"), nullptr);
}

TEST_F(Studio, TheDataDockShowsTheRowsAndBindsColumns) {
    ASSERT_TRUE(window->loadData(example("rows.json")));
    DataPanel& dock = window->dataPanel();
    EXPECT_TRUE(dock.summary()->text().contains("95")) << dock.summary()->text().toStdString();
    EXPECT_EQ(dock.columns()->count(), 5);
    EXPECT_EQ(dock.table()->columnCount(), 5);
    EXPECT_EQ(dock.table()->rowCount(), 95);

    // A column key offered for "Data column", and a double-click binds a new column to it.
    const std::string field = draw(Tool::DataField, 40, 150, 750, 600);
    const QList<QListWidgetItem*> qty = dock.columns()->findItems("QTY", Qt::MatchExactly);
    ASSERT_EQ(qty.size(), 1);
    emit dock.columns()->itemDoubleClicked(qty.front());
    QCoreApplication::processEvents();
    ASSERT_EQ(selected().size(), 1u);
    const std::string column = selected().front();
    EXPECT_EQ(property(column, "DATASOURCE"), field);
    EXPECT_EQ(property(column, "DATAKEY"), "QTY");
    EXPECT_EQ(property(column, "ALIGNMENT"), "2") << "numbers to the right";
    auto* combo = qobject_cast<QComboBox*>(openEditor("DATAKEY"));
    ASSERT_NE(combo, nullptr);
    EXPECT_GE(combo->findText("DESCRIPTION"), 0);

    // A column name dragged from the dock onto the data field becomes a column in the row where it
    // fell, in one undo step; dropped beside the field it makes nothing.
    const auto dropData = [&](QMimeData& data, int x, int y) {
        QDragEnterEvent enter(at(x, y), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&q(), &enter); // makes the control the drop's target
        QDropEvent event(QPointF(at(x, y)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&q(), &event);
        QCoreApplication::processEvents();
        return event.isAccepted() && event.dropAction() == Qt::CopyAction;
    };
    const auto drop = [&](const char* key, int x, int y) {
        QMimeData names;
        names.setData(dataKeyMimeType(), key);
        return dropData(names, x, y);
    };
    const int before = q().GetElementItems()->Count();
    EXPECT_FALSE(drop("PRICE", 760, 300)) << "beside the field";
    EXPECT_EQ(q().GetElementItems()->Count(), before);
    EXPECT_TRUE(drop("PRICE", 300, 160));
    ASSERT_EQ(q().GetElementItems()->Count(), before + 1);
    const std::string dropped = selected().front();
    EXPECT_EQ(property(dropped, "DATASOURCE"), field);
    EXPECT_EQ(property(dropped, "DATAKEY"), "PRICE");
    EXPECT_EQ(pageBox(dropped).Left, pageBox(column).Right + 4) << "next to the column left of where it fell";
    EXPECT_GE(pageBox(dropped).Top, 150) << "in the field's first row";
    EXPECT_EQ(pageBox(dropped).Top, pageBox(column).Top) << "in line with the column there is";
    EXPECT_EQ(pageBox(dropped).Bottom, pageBox(column).Bottom);
    window->action("edit-undo")->trigger();
    EXPECT_FALSE(q().ElementExist(dropped)) << "the drop is one step";
    EXPECT_TRUE(q().ElementExist(column));

    // A picture file dropped on the page becomes an image element showing it; another file nothing.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(example("rows.json"))});
    EXPECT_FALSE(dropData(files, 100, 700));
    files.setUrls({QUrl::fromLocalFile(example("logo.png"))});
    EXPECT_TRUE(dropData(files, 100, 700));
    const std::string image = selected().front();
    EXPECT_EQ(property(image, "TYPE"), "3");
    EXPECT_EQ(property(image, "Y1"), "700");
    EXPECT_GT(q().GetImage(property(image, "IMAGEKEY")).Width, 0);

    // A rows file that is not JSON is refused with its name and the place.
    QFile bad(file("broken.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[{\"A\": 1},");
    bad.close();
    EXPECT_FALSE(window->loadData(file("broken.json")));
    ASSERT_EQ(prompts->errors.size(), 1u);
    EXPECT_TRUE(prompts->errors.front().contains("broken.json"));
    EXPECT_EQ(window->data().rows().size(), 95u) << "the rows loaded before stay";
}

TEST_F(Studio, NewElementsGetSensibleDefaults) {
    struct Case {
        Tool tool;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    const std::vector<Case> cases = {
        {Tool::Text,
         {{"TYPE", "1"},
          {"CAPTION", "Text"},
          {"FONTFACE", "Arial"},
          {"FONTSIZE", "10"},
          {"ALIGNMENT", "3"}, // starts where its script does
          {"ONPRINTER", "1"}}},
        {Tool::Box, {{"TYPE", "2"}, {"BORDERSIZE", "1"}, {"LEFTBORDER", "1"}, {"ONPRINTER", "1"}}},
        {Tool::DataField, {{"TYPE", "4"}, {"DATAFIELDHEIGHT", "20"}, {"ONPRINTER", "1"}}},
        {Tool::Summary, {{"TYPE", "5"}, {"ONPRINTER", "1"}}},
        {Tool::Barcode, {{"TYPE", "6"}, {"BARTYPE", "2"}, {"BARLABEL", "1"}, {"ONPRINTER", "1"}}},
    };
    int y = 40;
    for (const auto& c : cases) {
        const std::string key = draw(c.tool, 40, y, 400, y + 60);
        y += 100;
        ASSERT_TRUE(q().ElementExist(key)) << toolName(c.tool).toStdString();
        EXPECT_EQ(selected(), std::vector<std::string>{key}) << "the new element alone is selected";
        for (const auto& [name, value] : c.expected) EXPECT_EQ(property(key, name), value) << key << " " << name;
        EXPECT_EQ(window->toolbox().tool(), Tool::Pointer) << "drawing ends the tool";
    }
    // Escape puts a chosen tool down.
    QTest::mouseClick(window->toolbox().button(Tool::Text), Qt::LeftButton);
    ASSERT_EQ(q().getCreateElement(), qsl_text);
    QTest::keyClick(&q(), Qt::Key_Escape);
    EXPECT_EQ(q().getCreateElement(), qsl_Nothing);
    EXPECT_EQ(window->toolbox().tool(), Tool::Pointer);

    // A second data field is refused: a report repeats one.
    QTest::mouseClick(window->toolbox().button(Tool::DataField), Qt::LeftButton);
    EXPECT_EQ(window->toolbox().tool(), Tool::Pointer);
    EXPECT_FALSE(prompts->errors.empty());

    // An image asks for its picture, and shows it.
    prompts->fileNames.push_back(example("logo.png"));
    const std::string image = draw(Tool::Image, 500, 40, 700, 140);
    QCoreApplication::processEvents();
    EXPECT_EQ(property(image, "IMAGEPATH"), QFileInfo(example("logo.png")).absoluteFilePath().toStdString());
    EXPECT_GT(q().GetImage(property(image, "IMAGEKEY")).Width, 0);
}

TEST_F(Studio, EditsAreUndoneRedoneCutAndPasted) {
    QAction* undo = window->action("edit-undo");
    QAction* redo = window->action("edit-redo");
    EXPECT_FALSE(undo->isEnabled()) << "a new document has no history";
    EXPECT_FALSE(redo->isEnabled());
    const std::string text = draw(Tool::Text, 40, 40, 300, 70);
    type("CAPTION", "Invoice");
    EXPECT_TRUE(undo->isEnabled());

    // An edit in the properties dock is one step; undo and redo show in the dock at once.
    undo->trigger();
    EXPECT_EQ(property(text, "CAPTION"), "Text");
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_EQ(window->properties().row("CAPTION")->text(1), "Text");
    redo->trigger();
    EXPECT_EQ(property(text, "CAPTION"), "Invoice");
    EXPECT_FALSE(redo->isEnabled());

    // Cut takes the element away; Paste brings it back under a free name and selects it.
    window->action("edit-cut")->trigger();
    EXPECT_FALSE(q().ElementExist(text));
    EXPECT_FALSE(window->action("edit-copy")->isEnabled()) << "nothing selected";
    window->action("edit-paste")->trigger();
    ASSERT_EQ(selected().size(), 1u);
    EXPECT_EQ(property(selected().front(), "CAPTION"), "Invoice");
    window->action("edit-copy")->trigger();
    window->action("edit-paste")->trigger();
    EXPECT_EQ(q().GetElementItems()->Count(), 3) << "the page and two texts";

    // Ctrl+Z on the canvas takes the paste back.
    q().setFocus();
    QTest::keyClick(&q(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(q().GetElementItems()->Count(), 2);

    // A right click on an element opens the window's menu for it, which offers the commands.
    auto* menu = window->findChild<QMenu*>("context-menu");
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(&q(), Qt::RightButton, Qt::NoModifier, at(100, 65));
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->actions().contains(window->action("edit-cut")));
    menu->hide();

    // A second data field never comes in through the clipboard: a report repeats one.
    draw(Tool::DataField, 40, 200, 700, 600);
    window->action("edit-copy")->trigger();
    const int count = q().GetElementItems()->Count();
    window->action("edit-paste")->trigger();
    EXPECT_EQ(q().GetElementItems()->Count(), count);
    ASSERT_FALSE(prompts->errors.empty());
    EXPECT_TRUE(prompts->errors.back().contains("data field")) << prompts->errors.back().toStdString();

    // In the preview nothing of the design can be undone or pasted.
    window->action("view-preview")->trigger();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(window->action("edit-paste")->isEnabled());
    window->action("view-design")->trigger();
    EXPECT_TRUE(undo->isEnabled());
}

// A column's position in the dock is where it stands, in the data field's first row; an edit
// moves it there, and a column taken out of its field stays where it stood.
TEST_F(Studio, TheDockPlacesAColumnWhereItStands) {
    ASSERT_TRUE(window->openReport(example("order-summary.qsl")));
    window->selectElements({"colQty"});
    QCoreApplication::processEvents();
    EXPECT_EQ(window->properties().shownValue("Y1"), "159") << "3 into the row of the field at 156";
    EXPECT_EQ(window->properties().shownValue("X1"), "430");
    type("Y1", "161");
    EXPECT_EQ(property("colQty", "Y1"), "5");
    EXPECT_EQ(property("colQty", "Y2"), "21") << "only the edited edge";
    EXPECT_EQ(pageBox("colQty").Top, 161);
    EXPECT_EQ(q().PlacementProblem("colQty"), "");

    window->applyProperty("DATASOURCE", "");
    EXPECT_EQ(pageBox("colQty").Top, 161) << "no longer a column, at the same place";
    EXPECT_EQ(property("colQty", "Y1"), "161");
}
