// The field picker of the caption editor: what it offers, and inserting at the cursor.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "FieldCatalog.h"
#include "FieldPicker.h"
#include "StudioFixture.h"

namespace quillstone::studio::test {

namespace {

// Linear search by exact text that returns the first match, or nullptr when none matches; the
// pointer refers into the caller's vector and is only valid while that vector lives.
const FieldEntry* entryFor(const std::vector<FieldEntry>& entries, const QString& text) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const FieldEntry& e) { return e.text == text; });
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

// One text column and one numeric column, so the test can check which keyed totals the catalog
// offers per column kind.
TEST(FieldCatalog, OffersWhatTheEngineFillsWithTotalsOfTheNumericColumns) {
    FieldSources sources;
    sources.columns = {"DESCRIPTION", "AMOUNT"};
    sources.numeric = {false, true};
    sources.systemTexts = {{"[COMPANY]", "Acme"}};
    const std::vector<FieldEntry> entries = fieldEntries(sources);

    // Every field and function the engine knows is offered, the keyed ones per column.
    for (const CaptionField& f : CaptionFields()) {
        // Keyed fields are looked up with the numeric column's key, because every keyed field has
        // to exist for AMOUNT; unkeyed fields are looked up with an empty key.
        const QString text = QString::fromStdString(f.Text(f.Keyed() ? "AMOUNT" : ""));
        const FieldEntry* e = entryFor(entries, text);
        ASSERT_NE(e, nullptr) << text.toStdString();
        EXPECT_FALSE(e->description.isEmpty()) << text.toStdString();
        EXPECT_EQ(e->calculation, f.Kind == cfk_Function) << text.toStdString();
        EXPECT_EQ(e->column, f.Keyed() ? QStringLiteral("AMOUNT") : QString()) << text.toStdString();
    }
    EXPECT_NE(entryFor(entries, "[SUM:AMOUNT]"), nullptr);
    // The offer depends on the function: COUNT is offered for the text column, but SUM and PAGESUM
    // are offered only for numeric columns.
    EXPECT_NE(entryFor(entries, "[COUNT:DESCRIPTION]"), nullptr) << "a count means something for any column";
    EXPECT_EQ(entryFor(entries, "[SUM:DESCRIPTION]"), nullptr) << "a column of texts has no sum";
    EXPECT_EQ(entryFor(entries, "[PAGESUM:DESCRIPTION]"), nullptr);
    const FieldEntry* company = entryFor(entries, "[COMPANY]");
    ASSERT_NE(company, nullptr);
    EXPECT_TRUE(company->description.contains("Acme"));
    EXPECT_TRUE(entryFor(entries, "[PAGE]")->description.contains("page"));
}

TEST(FieldCatalog, InsertsAtTheCursorAndPutsCallsInBraces) {
    const FieldEntry sum{"Totals", "AMOUNT", "[SUM:AMOUNT]", "", false};
    const FieldEntry sqrt{"Calculations", "", "sqrt()", "", true};
    struct Case {
        QString caption;
        int cursor;
        FieldEntry entry;
        QString text;
        int after;
    };
    // The cursor after inserting a field lands just past it: "Total: " at 7 plus the 12 characters
    // of "[SUM:AMOUNT]" gives 19. A call's cursor lands between its parentheses: in "{sqrt()}"
    // that is index 6, and in "Area {sqrt()}" it is 5+6=11.
    const Case cases[] = {
        {"Total: ", 7, sum, "Total: [SUM:AMOUNT]", 19},
        {"Page  of 3", 5, FieldEntry{"", "", "[PAGE]", "", false}, "Page [PAGE] of 3", 11},
        {"", 0, sqrt, "{sqrt()}", 6},
        {"x", 99, sum, "x[SUM:AMOUNT]", 13},                        // a cursor past the end is the end
        {"{[SUM:AMOUNT]*2}", 1, sqrt, "{sqrt()[SUM:AMOUNT]*2}", 6}, // inside the braces: no second pair
        {"{2}", 0, sqrt, "{sqrt()2}", 6},                           // never before the opening brace
        {"{2}", 3, sqrt, "{2sqrt()}", 7},                           // nor after the closing one
        {"Area ", 5, sqrt, "Area {sqrt()}", 11},
    };
    for (const Case& c : cases) {
        const CaptionEdit edit = insertField(c.caption, c.cursor, c.entry);
        EXPECT_EQ(edit.text, c.text) << c.caption.toStdString();
        EXPECT_EQ(edit.cursor, c.after) << c.caption.toStdString();
    }
}

TEST_F(Studio, TheCaptionEditorInsertsAFieldFromThePickerAtTheCursor) {
    ASSERT_TRUE(window->loadData(example("rows.json")));
    q().AddSystemText("[COMPANY]", "Acme");
    const std::string key = draw(Tool::Text, 40, 40, 300, 70);
    ASSERT_FALSE(key.empty());
    // The Caption row explains brackets and braces.
    QTreeWidgetItem* row = window->properties().row("CAPTION");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->toolTip(0).contains("[PAGE]") && row->toolTip(0).contains("{")) << row->toolTip(0).toStdString();

    QWidget* editor = openEditor("CAPTION");
    ASSERT_NE(editor, nullptr);
    auto* line = editor->findChild<QLineEdit*>();
    auto* more = editor->findChild<QToolButton*>();
    ASSERT_TRUE(line && more);
    // Ctrl+A selects the whole caption, so the typed text replaces it instead of being appended.
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line, "Total  EUR");
    // Position 6 lies between the two spaces of "Total  EUR", so the expected result after
    // inserting is 6+12=18.
    line->setCursorPosition(6);

    QStringList offered;
    bool picked = false;
    // Clicking the button blocks inside the picker's modal loop; this zero-delay timer fires
    // inside that loop, reads the picker, and presses OK. If no FieldPicker is the active modal
    // widget, picked stays false.
    QTimer::singleShot(0, [&] {
        auto* picker = qobject_cast<FieldPicker*>(QApplication::activeModalWidget());
        if (!picker) return;
        // The item iterator walks the whole tree, nested items included, so grouped entries are
        // collected too.
        for (QTreeWidgetItemIterator it(picker->tree()); *it; ++it) offered << (*it)->text(0);
        for (QTreeWidgetItemIterator it(picker->tree()); *it; ++it)
            if ((*it)->text(0) == "[SUM:AMOUNT]") picker->tree()->setCurrentItem(*it);
        auto* buttons = picker->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        picked = true;
    });
    QTest::mouseClick(more, Qt::LeftButton);
    ASSERT_TRUE(picked) << "no field picker opened";
    for (const char* field : {"[PAGE]", "[MAXPAGES]", "[DATE]", "[SUM:AMOUNT]", "[AVG:QTY]", "[COMPANY]", "sqrt()"})
        EXPECT_TRUE(offered.contains(field)) << field;
    EXPECT_FALSE(offered.contains("[SUM:DESCRIPTION]"));
    // ITEM in rows.json is not numeric, so the picker must not offer a sum for it.
    EXPECT_FALSE(offered.contains("[SUM:ITEM]")) << "item codes are no numbers";

    EXPECT_EQ(line->text(), "Total [SUM:AMOUNT] EUR");
    EXPECT_EQ(line->cursorPosition(), 18);
    // Return commits the line edit; the queued events are then processed so the edit reaches the
    // element before its CAPTION property is read.
    QTest::keyClick(line, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(property(key, "CAPTION"), "Total [SUM:AMOUNT] EUR");
}

} // namespace quillstone::studio::test
