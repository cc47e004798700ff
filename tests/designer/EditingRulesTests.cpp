// The undo history, the clipboard format and the key rules of the designer, without a window.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "designer/KeyCommands.h"
#include "designer/LayoutClipboard.h"
#include "designer/LayoutSnapshot.h"
#include "designer/Selection.h"
#include "designer/UndoHistory.h"
#include "files/FileLimits.h"
#include "files/ReportLayout.h"
#include "model/DocumentCommands.h"
#include "platform/CodePage.h"
#include <set>

using namespace quillstone;

namespace {
// Adds key to the layout with TYPE stored as text and the box set through the numeric setters. It
// returns the element so that callers can edit it further.
ElementPtr add(const ElementCollectionPtr& layout, const std::string& key, int type, int x1, int y1, int x2, int y2) {
    auto e = addElement(layout, key);
    e->SetProperty("TYPE", std::to_string(type));
    e->SetX1(x1);
    e->SetY1(y1);
    e->SetX2(x2);
    e->SetY2(y2);
    return e;
}

// A null layout gives an empty string, so a state with no layout compares as empty text.
std::string text(const ElementCollectionPtr& layout) { return layout ? buildLayoutText(*layout) : std::string(); }
} // namespace

// Records four edits after reset, keeping the layout text after each one. Undoing every step must
// reproduce each earlier text exactly, and redoing every step each later one. Nothing can be
// undone past the reset state.
TEST(UndoHistoryTest, UndoAndRedoGiveBackEachLayoutTextExactly) {
    ElementCollectionPtr layout = newLayout();
    add(layout, "A", 1, 10, 10, 50, 30)->SetProperty("CAPTION", "first");
    UndoHistory history;
    history.reset(layout.get());
    std::vector<std::string> texts{text(layout)};
    const ElementPtr a = layout->Item("A");
    const ElementPtr page = layout->Item("MAINLAYOUT");

    // Steps: a geometry edit written as a decimal (kept as written), a new element, a deletion,
    // a new paint order and a property that a summary field would react to in SetProperty.
    a->SetProperty("X1", "12.5");
    ASSERT_TRUE(history.record(layout.get()));
    texts.push_back(text(layout));
    add(layout, "Sum", 5, 0, 0, 5, 5);
    ASSERT_TRUE(history.record(layout.get()));
    texts.push_back(text(layout));
    deleteElement(*layout, "A");
    ASSERT_TRUE(history.record(layout.get()));
    texts.push_back(text(layout));
    // Sum's properties are set from this list, including a DATASOURCE that names no element.
    layout->Item("Sum")->assignProperties({{"NAME", "Sum"}, {"TYPE", "5"}, {"DATASOURCE", "Gone"}, {"X1", "1"}});
    ASSERT_TRUE(history.record(layout.get()));
    texts.push_back(text(layout));
    EXPECT_FALSE(history.record(layout.get())) << "nothing changed: no step";

    // i runs from the last text down to 1 and each undo is compared with texts[i - 1]. texts[0] is
    // the reset state, reached by the final undo.
    for (size_t i = texts.size() - 1; i > 0; --i) {
        const LayoutSnapshot* s = history.undo();
        ASSERT_NE(s, nullptr);
        restoreLayout(layout, *s);
        EXPECT_EQ(text(layout), texts[i - 1]) << "undo to step " << i - 1;
    }
    EXPECT_EQ(history.undo(), nullptr);
    EXPECT_EQ(layout->Item("MAINLAYOUT"), page) << "an element that stays keeps its object";
    EXPECT_EQ(layout->Item("A")->X1(), 10) << "the cached box follows the restored text";
    for (size_t i = 1; i < texts.size(); ++i) {
        const LayoutSnapshot* s = history.redo();
        ASSERT_NE(s, nullptr);
        restoreLayout(layout, *s);
        EXPECT_EQ(text(layout), texts[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(history.canRedo());
}

// A depth-3 history with five records of X1 from 1 to 5 keeps three steps, so the first undo lands
// on 4. The edit to 40 recorded after it drops the redo steps. Undoing from 40 then passes through
// 4 and 3 and ends at 2.
TEST(UndoHistoryTest, NewStepAfterUndoDropsRedoAndDepthDropsTheOldest) {
    ElementCollectionPtr layout = newLayout();
    auto a = add(layout, "A", 2, 0, 0, 10, 10);
    UndoHistory history(3);
    history.reset(layout.get());
    for (int x = 1; x <= 5; ++x) {
        a->SetX1(x);
        history.record(layout.get());
    }
    EXPECT_EQ(history.undoCount(), 3) << "three steps kept";
    restoreLayout(layout, *history.undo());
    EXPECT_EQ(layout->Item("A")->X1(), 4);
    EXPECT_TRUE(history.canRedo());
    // differs compares the layout with the state the history currently points at, which is the
    // undone one.
    EXPECT_FALSE(history.differs(layout.get()));
    layout->Item("A")->SetX1(40);
    EXPECT_TRUE(history.differs(layout.get()));
    ASSERT_TRUE(history.record(layout.get()));
    EXPECT_FALSE(history.canRedo()) << "an edit after an undo ends the redo steps";
    while (const LayoutSnapshot* s = history.undo()) restoreLayout(layout, *s);
    EXPECT_EQ(layout->Item("A")->X1(), 2) << "the oldest reachable state";
}

// After restart, the first record takes the layout as it stands as the start and returns false,
// leaving nothing to undo. Only later changes become steps.
TEST(UndoHistoryTest, AfterARestartTheFirstRecordIsTheStart) {
    ElementCollectionPtr layout;
    UndoHistory history;
    history.restart();
    layout = newLayout();
    add(layout, "A", 1, 0, 0, 5, 5);
    EXPECT_FALSE(history.record(layout.get())) << "what was built before is the start";
    EXPECT_FALSE(history.canUndo());
    deleteElement(*layout, "A");
    EXPECT_TRUE(history.record(layout.get()));

    // Undo back to no layout at all and forward again.
    history.reset(nullptr);
    layout = newLayout();
    ASSERT_TRUE(history.record(layout.get()));
    restoreLayout(layout, *history.undo());
    // restoreLayout takes the pointer by reference and sets it null for a snapshot of no layout.
    EXPECT_EQ(layout, nullptr);
    restoreLayout(layout, *history.redo());
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->Exist("MAINLAYOUT"));
}

// Capturing with the previous snapshot reuses the stored state of each element that did not
// change. Of 21 elements (the page plus E0..E19), only E7 was edited, so 20 pairs compare equal.
// E2's move to the front does not break its sharing.
TEST(LayoutSnapshotTest, UnchangedElementsShareTheirState) {
    ElementCollectionPtr layout = newLayout();
    for (int i = 0; i < 20; ++i) add(layout, "E" + std::to_string(i), 1, i, i, i + 5, i + 5);
    const LayoutSnapshot first = captureLayout(layout.get());
    layout->Item("E7")->SetProperty("CAPTION", "changed");
    bringToFront(*layout, {"E2"});
    const LayoutSnapshot second = captureLayout(layout.get(), &first);
    ASSERT_EQ(second.size(), first.size());
    int shared = 0;
    for (const auto& s : second)
        for (const auto& f : first) shared += s == f;
    EXPECT_EQ(shared, 20) << "every element but the edited one, also after the order changed";
    // sameLayout still sees the edit and the new order.
    EXPECT_FALSE(sameLayout(first, second));
}

// copyText writes the listed elements in layout order and leaves out MAINLAYOUT. parse returns
// states equal to captureElement of the originals.
TEST(LayoutClipboardTest, CopyTextParsesBackToTheSameElements) {
    ElementCollectionPtr layout = newLayout();
    add(layout, "Data", 4, 10, 100, 300, 200);
    add(layout, "Col1", 1, 10, 100, 100, 120)->SetProperty("DATASOURCE", "Data");
    add(layout, "Other", 2, 0, 0, 5, 5);
    // Paint order counts, not the order of the keys; the page element is never copied.
    const std::string copied = clipboard::copyText(*layout, {"Col1", "MAINLAYOUT", "Data"});
    const auto parsed = clipboard::parse(copied);
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].Key, "Data");
    EXPECT_EQ(parsed[1].Key, "Col1");
    EXPECT_EQ(parsed[1], captureElement(*layout->Item("Col1")));
}

TEST(LayoutClipboardTest, TextThatIsNotALayoutGivesNothing) {
    const char* cases[] = {
        "",
        "plain words",
        "<ELEMENTS></ELEMENTS>",
        "<ELEMENTS><CONTROL><X1>5</X1><NAME>A</NAME></CONTROL></ELEMENTS>", // a value before the name
        "<ELEMENTS><CONTROL><X1>5</X1></CONTROL></ELEMENTS>",               // no name
        "<ELEMENTS><CONTROL><NAME></NAME></CONTROL></ELEMENTS>",            // empty name
        "<ELEMENTS><CONTROL><NAME>MAINLAYOUT</NAME><WIDTH>9</WIDTH></CONTROL></ELEMENTS>",
    };
    // parse returns nothing for each case above: empty or plain text, an empty list, a CONTROL
    // lacking a leading non-empty NAME, or one naming MAINLAYOUT.
    for (const char* c : cases) EXPECT_TRUE(clipboard::parse(c).empty()) << c;
}

// prepare gives each taken key a free name, points DATASOURCE at the pasted data field and applies
// the offset, here 10. Note is free after its deletion and keeps its key.
TEST(LayoutClipboardTest, PastedElementsGetFreeNamesTheirOwnDataFieldAndAnOffset) {
    ElementCollectionPtr layout = newLayout();
    add(layout, "Data", 4, 10, 100, 300, 200);
    add(layout, "Col1", 1, 10, 100, 100, 120)->SetProperty("DATASOURCE", "Data");
    add(layout, "Note", 1, 0, 0, 5, 5)->SetProperty("DATASOURCE", "Data");
    const auto copied = clipboard::parse(clipboard::copyText(*layout, {"Data", "Col1", "Note"}));
    // Note is pasted into a layout without it and keeps its key; Data and Col1 are taken.
    deleteElement(*layout, "Note");
    const auto pasted = clipboard::prepare(layout.get(), copied, 10);
    ASSERT_EQ(pasted.size(), 3u);
    EXPECT_EQ(pasted[0].Key, "Data3"); // base "Data" counted from the layout's three elements
    EXPECT_EQ(pasted[0].value("NAME"), "Data3");
    EXPECT_EQ(pasted[1].Key, "Col3");
    EXPECT_EQ(pasted[1].value("DATASOURCE"), "Data3") << "a pasted column belongs to the pasted field";
    EXPECT_EQ(pasted[2].Key, "Note");
    EXPECT_EQ(pasted[2].value("DATASOURCE"), "Data3");
    // Data's Y2 goes from 200 to 210. Col1's X1 goes from 10 to 20 while its Y2 stays at 120.
    EXPECT_EQ(pasted[0].value("Y2"), "210");
    EXPECT_EQ(pasted[1].value("X1"), "20");
    EXPECT_EQ(pasted[1].value("Y2"), "120") << "down with its field's rows, the same place in them";

    // A column pasted alone stays with the field it came from.
    const auto alone = clipboard::prepare(layout.get(), clipboard::parse(clipboard::copyText(*layout, {"Col1"})), 5);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].value("DATASOURCE"), "Data");
    // Alone, Col1 keeps Data as its source and its Y2 moves by the offset, from 120 to 125.
    EXPECT_EQ(alone[0].value("Y2"), "125") << "down by the offset in its row";
}

TEST(LayoutClipboardTest, AClipboardTextLargerThanALayoutFileGivesNothing) {
    const std::string element = "<CONTROL><NAME>A</NAME><TYPE>1</TYPE><CAPTION>";
    const std::string end = "</CAPTION></CONTROL></ELEMENTS>";
    // The caption is padded with x so that the whole string is exactly size bytes. The 10
    // subtracted is the length of "<ELEMENTS>".
    const auto text = [&](int64_t size) {
        return "<ELEMENTS>" + element + std::string(static_cast<size_t>(size) - 10 - element.size() - end.size(), 'x') +
               end;
    };
    // Text of exactly kMaxLayoutTextBytes parses to one element, and one byte more gives nothing.
    EXPECT_EQ(clipboard::parse(text(kMaxLayoutTextBytes)).size(), 1u) << "as large as a layout file may be";
    EXPECT_TRUE(clipboard::parse(text(kMaxLayoutTextBytes + 1)).empty());
}

// The layout holds MAINLAYOUT, E and e4, so numbering starts at 3 and skips 4. The 50000 names are
// therefore E3 and E5 through E50003.
TEST(LayoutClipboardTest, ManyElementsOfOneNameGetFreeNamesInOnePass) {
    ElementCollectionPtr layout = newLayout();
    add(layout, "E", 1, 0, 0, 5, 5);
    add(layout, "e4", 1, 0, 0, 5, 5);
    std::vector<ElementState> copied(50000);
    for (auto& s : copied) {
        s.Key = "E";
        s.Properties = {{"NAME", "E"}, {"TYPE", "1"}};
    }
    // Each search for a free name goes on where the last one stopped: fifty thousand names of
    // one base take one pass, not one pass each.
    const auto pasted = clipboard::prepare(layout.get(), copied, 0);
    ASSERT_EQ(pasted.size(), copied.size());
    EXPECT_EQ(pasted.front().Key, "E3") << "counted from the layout's three elements";
    EXPECT_EQ(pasted[1].Key, "E5") << "E4 is taken (letter case aside)";
    EXPECT_EQ(pasted.back().Key, "E50003");
    std::set<std::string> names;
    // Keys are compared upper-cased, so a clash in letter case alone would shrink the set.
    for (const auto& s : pasted) names.insert(toUpperText(s.Key));
    EXPECT_EQ(names.size(), pasted.size()) << "every name free";
}

// Selection lookups ignore letter case. Changing an entry's Key in place changes what Contains
// finds. Add refuses a key already selected, and Remove moves later entries up.
TEST(SelectionTest, LookUpsFollowRenamesRemovalsAndUpdates) {
    ElementCollectionPtr layout = newLayout();
    for (const char* key : {"A", "B", "C", "D"}) add(layout, key, 1, 0, 0, 10, 10);
    Selection s;
    for (const char* key : {"A", "B", "C", "D"}) ASSERT_TRUE(s.Add(*layout, *layout->Item(key)));
    EXPECT_FALSE(s.Add(*layout, *layout->Item("b"))) << "already selected, letter case aside";
    EXPECT_TRUE(s.Contains("c"));

    // A host renames an entry in place, as the designer does when an element is renamed.
    s.Entries()[1].Key = "Renamed";
    EXPECT_FALSE(s.Contains("B"));
    EXPECT_TRUE(s.Contains("RENAMED"));
    auto renamed = add(layout, "Renamed", 1, 0, 0, 10, 10);
    EXPECT_FALSE(s.Add(*layout, *renamed));
    EXPECT_TRUE(s.Add(*layout, *layout->Item("B"))) << "the old name is free again";

    // Removing one entry moves the later ones up; each is still found where it is.
    ASSERT_TRUE(s.Remove("a"));
    EXPECT_FALSE(s.Remove("A"));
    layout->Item("D")->SetX2(99);
    // Update finds D by key after the removal, so the entries read Renamed, C, D, B, with D at
    // index 2 holding 99. C keeps 10.
    s.Update(*layout, *layout->Item("D"));
    std::vector<std::string> keys;
    for (const auto& e : s.Entries()) keys.push_back(e.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Renamed", "C", "D", "B"}));
    EXPECT_EQ(s.Entries()[2].X2, 99) << "Update reached D after the removal";
    EXPECT_EQ(s.Entries()[1].X2, 10);

    s.Clear();
    EXPECT_FALSE(s.Contains("C"));
    EXPECT_TRUE(s.Add(*layout, *layout->Item("C")));
}

// MarkDuplicates sets SkipMarks on an entry whose four coordinates equal an earlier entry's. B's
// 12,3 and A's 1,23 hold the same digits and must still count as different.
TEST(SelectionTest, OnlyEqualBoxesAreDuplicates) {
    ElementCollectionPtr layout = newLayout();
    add(layout, "A", 1, 1, 23, 40, 50);
    add(layout, "B", 1, 12, 3, 40, 50); // the same digits in another split
    add(layout, "C", 1, 1, 23, 40, 50);
    Selection s;
    for (const char* key : {"A", "B", "C"}) s.Add(*layout, *layout->Item(key));
    s.MarkDuplicates();
    EXPECT_FALSE(s.Entries()[0].SkipMarks);
    EXPECT_FALSE(s.Entries()[1].SkipMarks) << "B has a box of its own";
    EXPECT_TRUE(s.Entries()[2].SkipMarks) << "C lies exactly on A";
}

// commandFor maps a key press and a grid size to an action and a nudge offset. An arrow moves one
// unit; Shift+arrow moves gridSize, or 5 when it is zero; Ctrl+arrow does nothing. Escape stays
// Escape with each modifier tried.
TEST(KeyCommandsTest, KeysAndWhatTheyDo) {
    using keys::KeyAction;
    struct Case {
        const char* why;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int32_t gridSize;
        KeyAction action;
        int32_t dx, dy;
    };
    const Case cases[] = {
        {"arrow: one unit", Qt::Key_Left, Qt::NoModifier, 10, KeyAction::Nudge, -1, 0},
        {"arrow: one unit down", Qt::Key_Down, Qt::NoModifier, 10, KeyAction::Nudge, 0, 1},
        {"Shift+arrow: a grid step", Qt::Key_Right, Qt::ShiftModifier, 10, KeyAction::Nudge, 10, 0},
        {"Shift+arrow without a grid size: 5", Qt::Key_Up, Qt::ShiftModifier, 0, KeyAction::Nudge, 0, -5},
        {"Ctrl+arrow is no nudge", Qt::Key_Up, Qt::ControlModifier, 0, KeyAction::None, 0, 0},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, 0, KeyAction::Delete, 0, 0},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, 0, KeyAction::SelectAll, 0, 0},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, 0, KeyAction::Next, 0, 0},
        {"Shift+Tab arrives as Backtab", Qt::Key_Backtab, Qt::ShiftModifier, 0, KeyAction::Previous, 0, 0},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, 0, KeyAction::Undo, 0, 0},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0, KeyAction::Redo, 0, 0},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, 0, KeyAction::Copy, 0, 0},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, 0, KeyAction::Cut, 0, 0},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, 0, KeyAction::Paste, 0, 0},
        {"menu key", Qt::Key_Menu, Qt::NoModifier, 0, KeyAction::ContextMenu, 0, 0},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, 0, KeyAction::ContextMenu, 0, 0},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0, KeyAction::Escape, 0, 0},
        {"Shift+Escape is still Escape", Qt::Key_Escape, Qt::ShiftModifier, 0, KeyAction::Escape, 0, 0},
        {"Ctrl+Escape is still Escape", Qt::Key_Escape, Qt::ControlModifier, 0, KeyAction::Escape, 0, 0},
        {"a letter", Qt::Key_Q, Qt::NoModifier, 0, KeyAction::None, 0, 0},
    };
    for (const auto& c : cases) {
        // The event is built directly, so no widget is needed to receive it.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.mods);
        const keys::KeyCommand command = keys::commandFor(event, c.gridSize);
        EXPECT_EQ(command.Action, c.action) << c.why;
        EXPECT_EQ(command.Dx, c.dx) << c.why;
        EXPECT_EQ(command.Dy, c.dy) << c.why;
    }
}

// walk returns the next (true) or previous (false) element after a key in collection order,
// passing over MAINLAYOUT and HIDDEN elements and wrapping round. From an empty key it gives the
// first or last such element. A layout holding only the page gives an empty key.
TEST(KeyCommandsTest, TabWalksSelectableElementsInCollectionOrder) {
    ElementCollectionPtr layout = newLayout();
    add(layout, "A", 1, 0, 0, 5, 5);
    add(layout, "H", 1, 0, 0, 5, 5)->SetProperty("HIDDEN", "1");
    add(layout, "B", 1, 0, 0, 5, 5);
    EXPECT_EQ(keys::walk(*layout, "", true), "A");
    EXPECT_EQ(keys::walk(*layout, "", false), "B");
    EXPECT_EQ(keys::walk(*layout, "A", true), "B") << "the hidden element is passed over";
    EXPECT_EQ(keys::walk(*layout, "B", true), "A") << "wraps round past the page element";
    EXPECT_EQ(keys::walk(*layout, "A", false), "B");
    EXPECT_EQ(keys::walk(*newLayout(), "", true), "");
}
