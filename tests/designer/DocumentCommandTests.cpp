/*
 * Exercises the designer's document commands: adding, looking up, deleting, reordering, renaming,
 * selecting and aligning elements, plus system texts, clearing, and the error kept after a load or
 * save. The Document fixture attaches a Recorder as the event sink, switches to rs_Design and then
 * empties the log. Each test's log therefore holds only what its own commands raise. order() lists
 * keys in collection order, which BringToFront, BringToBack and ElementRename are checked against.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "designer/QuillstonePrivate.h"
#include "platform/Error.h"
#include "preview/ReportPreview.h"
#include "support/RecordingEvents.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
// Every event as one line of text, the renders among them; handlers can be steered per test.
struct Recorder : test::RecordingEvents {
    // With logRenders on, renders appear in the log as RenderStart and RenderEnd, and the Delete
    // test expects them there.
    Recorder() { logRenders = true; }
};

struct Document : ::testing::Test {
    Quillstone q;
    Recorder events;
    void SetUp() override {
        q.SetEventSink(&events);
        // The state change comes before log.clear() so that its own events never show up in a
        // test's expected log.
        q.SetState(rs_Design);
        events.log.clear();
    }
    // By default this adds a type-1 element with the box 0,0 to 10,10.
    void add(const std::string& key, int type = 1, int x1 = 0, int y1 = 0, int x2 = 10, int y2 = 10) {
        test::addElement(q, key, type, x1, y1, x2, y2);
    }
    std::vector<std::string> order() const {
        std::vector<std::string> keys;
        // GetElementItems is null until the first element exists, so order() is only called after
        // add has run.
        for (const auto& e : *q.GetElementItems()) keys.push_back(e->Key());
        return keys;
    }
};
} // namespace

// A new control has no element collection at all. The first EditItem("MAINLAYOUT") brings one into
// being, holding the page element as its only member.
TEST_F(Document, NewDocumentHoldsThePageElement) {
    EXPECT_EQ(q.GetElementItems(), nullptr);
    // EditItem with no key returns null.
    EXPECT_EQ(q.EditItem(), nullptr);
    auto page = q.EditItem("MAINLAYOUT");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(q.GetElementItems()->Count(), 1);
    EXPECT_EQ(q.EditItem("Missing"), nullptr);
    EXPECT_FALSE(q.ElementExist("Missing"));
    EXPECT_EQ(q.getDataField(), "");
    EXPECT_EQ(q.getDataFieldMembers(), nullptr);
}

// A key differing only in letter case adds nothing. The count stays at two (the page and Text1),
// and a lookup in any case returns the key as it was first written.
TEST_F(Document, AddItemIgnoresDuplicatesAndLooksUpWithoutCase) {
    add("Text1");
    q.AddItem("TEXT1");
    EXPECT_EQ(q.GetElementItems()->Count(), 2);
    EXPECT_EQ(q.EditItem("text1")->Key(), "Text1");
    // add() defaults to type 1, which is what ExistElementType finds as qsl_text.
    EXPECT_TRUE(q.ExistElementType(qsl_text));
    EXPECT_FALSE(q.ExistElementType(qsl_barcode));
}

TEST_F(Document, DeleteWithOneCancelled) {
    add("A");
    add("B");
    ASSERT_TRUE(q.SetSelection("A"));
    ASSERT_TRUE(q.SetSelection("B"));
    // With cancelKey set to A, the handler cancels A's deletion. Both elements still log Deleting
    // and Deleted, A stays in the collection, and one render pair follows both.
    events.cancelKey = "A";
    EXPECT_TRUE(q.Delete());
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "A"}));
    EXPECT_EQ(events.log, (std::vector<std::string>{"Deleting A", "Deleted A", "Deleting B", "Deleted B", "RenderStart",
                                                    "RenderEnd"}));
    // After Delete the selection is empty, which GetSelectedElementItems reports as null rather
    // than as an empty collection.
    EXPECT_EQ(q.GetSelectedElementItems(), nullptr);
    // Delete returns false for a key that no element has.
    EXPECT_FALSE(q.Delete("Nope"));
}

// BringToFront moves the selection to the end of the collection. BringToBack moves it to just
// after MAINLAYOUT, which stays first.
TEST_F(Document, BringToFrontAndBack) {
    add("A");
    add("B");
    add("C");
    q.SetSelection("A");
    q.BringToFront();
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "B", "C", "A"}));
    q.ClearSelection();
    q.SetSelection("A");
    q.BringToBack();
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "A", "B", "C"}));
    // Several elements keep their selection order.
    q.ClearSelection();
    q.SetSelection("C");
    q.SetSelection("B");
    q.BringToBack();
    // With C then B selected, sending to back gives C, B, ahead of A.
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "C", "B", "A"}));
    // Copies keep properties in order.
    EXPECT_EQ(q.EditItem("C")->GetProperties()->GetItems()->Item(1)->Key(), "NAME");
    EXPECT_EQ(q.EditItem("C")->GetProperty("TYPE"), "1");
}

// In rs_Preview, BringToFront leaves the order unchanged and Create refuses, leaving the create
// element at qsl_Nothing.
TEST_F(Document, ReorderingOnlyInTheDesignState) {
    add("A");
    add("B");
    q.SetSelection("A");
    q.SetState(rs_Preview);
    q.SetSelection("A");
    q.BringToFront();
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "A", "B"}));
    EXPECT_FALSE(q.Create(qsl_box));
    EXPECT_EQ(q.getCreateElement(), qsl_Nothing);
}

// getAvailableName takes its base name from the host through the sink. With four elements and
// Text4 already taken, the name given is Text5.
TEST_F(Document, FreeNamesComeFromTheHost) {
    add("A");
    add("B");
    add("Text4");
    events.baseName = "Text";
    EXPECT_EQ(q.getAvailableName(qsl_text), "Text5");
    events.baseName.clear();
    // An empty base name from the host gives an empty name.
    EXPECT_EQ(q.getAvailableName(qsl_text), "");
    // The first logged event is the host query, Creating, for element type 1.
    EXPECT_EQ(events.log.front(), "Creating 1");
}

// ElementRename finds the old key without regard to case, keeps the element's place, rewrites
// DATASOURCE values that name it, and updates its selection entry. A clashing new name, a missing
// key and the page element are refused.
TEST_F(Document, RenameRewritesDataSourcesAndRefusesClashes) {
    add("Data", 4);
    add("Col", 1);
    // Lower-case data still refers to Data, so the rename rewrites it to Rows.
    q.EditItem("Col")->SetProperty("DATASOURCE", "data");
    add("Other", 1);
    q.SetSelection("Data");
    EXPECT_TRUE(q.ElementRename("DATA", "Rows"));
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "Rows", "Col", "Other"}));
    EXPECT_EQ(q.EditItem("Col")->GetProperty("DATASOURCE"), "Rows");
    EXPECT_EQ(q.GetSelectedElementItems()->Item(1)->Key(), "Rows");
    // other matches Other when letter case is ignored, so the rename is refused and the order
    // stays unchanged.
    EXPECT_FALSE(q.ElementRename("Rows", "other"));
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "Rows", "Col", "Other"}));
    // A key no element has renames nothing, so the call did not succeed; a reference to that key
    // stays as it was.
    q.EditItem("Other")->SetProperty("DATASOURCE", "Missing");
    EXPECT_FALSE(q.ElementRename("Missing", "X"));
    EXPECT_EQ(q.EditItem("Other")->GetProperty("DATASOURCE"), "Missing");
    EXPECT_FALSE(q.ElementRename("MAINLAYOUT", "Page"));
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "Rows", "Col", "Other"}));
}

// An element nobody could reach is never made: an empty key is an invalid call.
TEST_F(Document, AddItemRefusesAnEmptyKey) {
    // On an empty document the throw happens before any collection exists, so GetElementItems
    // stays null. With a layout present, the throw leaves it as it was.
    try {
        q.AddItem("");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), qerr_InvalidCall);
    }
    EXPECT_EQ(q.GetElementItems(), nullptr) << "nothing was made";
    add("A");
    EXPECT_THROW(q.AddItem(""), Error);
    EXPECT_EQ(order(), (std::vector<std::string>{"MAINLAYOUT", "A"}));
}

// Focusing an element logs Activate and sets the active key. Focusing the page logs DocumentFocus
// and empties the active key. A missing key returns false and logs nothing.
TEST_F(Document, FocusSelectionAndEditItems) {
    add("A");
    add("B");
    EXPECT_TRUE(q.ElementSetFocus("B"));
    EXPECT_EQ(q.getActiveElementKey(), "B");
    EXPECT_TRUE(q.ElementSetFocus("mainlayout"));
    EXPECT_FALSE(q.ElementSetFocus("Missing"));
    EXPECT_EQ(events.log, (std::vector<std::string>{"Activate B", "DocumentFocus"}));
    EXPECT_EQ(q.getActiveElementKey(), "");
    q.SetSelection("B");
    q.SetSelection("A");
    // The active key stays on B, the first element selected, not on the latest.
    EXPECT_EQ(q.getActiveElementKey(), "B");
    // EditItems sets the property on every selected element.
    q.EditItems("FONTSIZE", "14");
    EXPECT_EQ(q.EditItem("A")->GetProperty("FONTSIZE"), "14");
    EXPECT_EQ(q.EditItem("B")->GetProperty("FONTSIZE"), "14");
    auto keys = q.GetSelectedElementItems();
    ASSERT_EQ(keys->Count(), 2);
    // The selected keys come back in selection order, with each key in Value.
    EXPECT_EQ(keys->Item(1)->Value(), "B");
    EXPECT_EQ(keys->Item(2)->Value(), "A");
    q.ClearSelection();
    events.log.clear();
    q.EditItems("FONTSIZE", "9"); // nothing selected: still dirty
    EXPECT_EQ(events.log, (std::vector<std::string>{"Dirty"}));
    // The page element cannot be selected.
    EXPECT_FALSE(q.SetSelection("MAINLAYOUT"));
}

// getDataField and getSummaryField return the keys of the type-4 and type-5 elements. Members are
// the elements whose DATASOURCE equals the data field's key exactly; here that is C1 only, as S1,
// with TYPE 5, is not among them.
TEST_F(Document, DataAndSummaryFields) {
    add("Rows", 4);
    add("Sum", 5);
    add("C1", 1);
    add("C2", 1);
    add("S1", 1);
    q.EditItem("C1")->SetProperty("DATASOURCE", "Rows");
    q.EditItem("C2")->SetProperty("DATASOURCE", "rows"); // letter case counts for members
    q.EditItem("S1")->SetProperty("DATASOURCE", "Rows");
    q.EditItem("S1")->SetProperty("TYPE", "5");
    EXPECT_EQ(q.getDataField(), "Rows");
    EXPECT_EQ(q.getSummaryField(), "Sum");
    auto members = q.getDataFieldMembers();
    ASSERT_EQ(members->Count(), 1);
    EXPECT_EQ(members->Item(1)->Key(), "C1");
    // A member entry carries the element key with an empty value.
    EXPECT_EQ(members->Item(1)->Value(), "");
}

// AddSystemText keeps the first text given for a key, letter case aside.
TEST_F(Document, SystemTextsCreateModeAndClear) {
    q.AddSystemText("[COMPANY]", "First");
    q.AddSystemText("[company]", "Second");
    EXPECT_EQ(q.SystemTexts()->Item("[COMPANY]")->Value(), "First");
    EXPECT_TRUE(q.Create(qsl_box));
    EXPECT_EQ(q.getCreateElement(), qsl_box);
    q.ResetCreateElement();
    EXPECT_EQ(q.getCreateElement(), qsl_Nothing);
    add("A");
    q.AddImage("Logo", std::make_shared<Picture>(QImage(4, 4, QImage::Format_RGB32)));
    // Clear(false) drops the elements and the system texts but keeps the images, found here
    // without regard to case. A plain Clear() drops the images too.
    q.Clear(false);
    EXPECT_EQ(q.GetElementItems(), nullptr);
    EXPECT_EQ(q.SystemTexts(), nullptr);
    EXPECT_NE(q.GetImage("logo").Picture, nullptr);
    q.Clear();
    EXPECT_EQ(q.GetImage("Logo").Picture, nullptr);
    // On the cleared document, CustomValues returns false and no error is recorded.
    EXPECT_FALSE(q.CustomValues("v", "k"));
    EXPECT_EQ(q.getLastError(), nullptr);
}

// Clear drops the page the embedded viewer shows with the layout it came from.
TEST_F(Document, ClearResetsThePreview) {
    // The element gives the page content, so preview has a picture to show before Clear.
    add("T", 1, 0, 0, 50, 20);
    q.SetState(rs_Preview);
    ASSERT_NE(q.ReportPreview1()->GetPicture(), nullptr) << "the preview shows the page";
    q.Clear();
    EXPECT_EQ(q.ReportPreview1()->GetPicture(), nullptr);
    EXPECT_EQ(q.GetElementItems(), nullptr);
}

// A rubber band selects the elements whose boxes meet the rectangle, skips HIDDEN ones and logs
// SelectionEnd. B at 50..60 meets the 45..55 band and is the only one caught, so it is activated
// and then focused.
TEST_F(Document, RubberBandSelection) {
    add("A", 1, 0, 0, 10, 10);
    add("B", 1, 50, 50, 60, 60);
    add("Hidden", 1, 0, 0, 10, 10);
    q.EditItem("Hidden")->SetProperty("HIDDEN", "1");
    q.SetSelectionCoordinates(0, 0, 100, 100);
    // Count 2 is A and B. Hidden shares A's box but is not selected.
    EXPECT_EQ(QuillstoneInternals::selection(q).Count(), 2);
    EXPECT_NE(std::find(events.log.begin(), events.log.end(), "SelectionEnd"), events.log.end());
    events.log.clear();
    q.SetSelectionCoordinates(45, 45, 55, 55);
    EXPECT_EQ(events.log[0], "Activate B");
    EXPECT_EQ(events.log[1], "Focus B");
}

TEST_F(Document, AlignmentCommands) {
    q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "800");
    q.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "1000");
    add("A", 1, 40, 0, 80, 10);
    add("B", 1, 10, 20, 30, 35);
    add("C", 1, 25, 40, 125, 48);
    for (const char* k : {"A", "B", "C"}) q.SetSelection(k);
    // AlignLeft moves each box to the leftmost X1, B's 10, keeping each width. A goes from 40..80
    // to 10..50, and C from 25..125 to 10..110.
    q.Alignment(qsl_AlignLeft);
    EXPECT_EQ(q.EditItem("A")->GeometryText(), "10-0-50-10");
    EXPECT_EQ(q.EditItem("B")->GeometryText(), "10-20-30-35");
    EXPECT_EQ(q.EditItem("C")->GeometryText(), "10-40-110-48");
    // C is the widest at 100, so A and B are stretched to end at 10 + 100 = 110.
    q.Alignment(qsl_SameWidthAsMax);
    EXPECT_EQ(q.EditItem("A")->X2(), 110);
    EXPECT_EQ(q.EditItem("B")->X2(), 110);
    // The group spans 10..110: centred on 800 it spans 350..450.
    q.Alignment(qsl_CenterHoriontal);
    EXPECT_EQ(q.EditItem("B")->X1(), 350);
    EXPECT_EQ(q.EditItem("C")->X2(), 450);
    // B is the tallest (15): A and C end 15 below their tops.
    q.Alignment(qsl_SameHeightAsMax);
    EXPECT_EQ(q.EditItem("A")->Y2(), 15);
    EXPECT_EQ(q.EditItem("B")->Y2(), 35);
    EXPECT_EQ(q.EditItem("C")->Y2(), 55);
    q.SetState(rs_Preview);
    // In preview Alignment changes nothing, so B stays at 350.
    q.Alignment(qsl_AlignLeft);
    EXPECT_EQ(q.EditItem("B")->X1(), 350);
}

// The control keeps its report document's result: why the last load or save failed, null after
// one that went through.
TEST_F(Document, LoadsAndSavesLeaveTheirReason) {
    // A file that is not there gives qerr_FileNotFound. Saving into a subfolder that does not
    // exist gives qerr_FileAccess. A save that succeeds sets the error back to null.
    QTemporaryDir dir;
    q.SetReportFile(dir.filePath("none.qsr").toStdString());
    EXPECT_FALSE(q.InitialiseReportFile());
    ASSERT_NE(q.getLastError(), nullptr);
    EXPECT_EQ(q.getLastError()->Number(), qerr_FileNotFound);
    add("A");
    // TempFolder is given with a trailing separator, as in the property round trip.
    q.SetTempFolder(dir.path().toStdString() + "/");
    EXPECT_FALSE(q.BuildFile(dir.filePath("missing/out.qsr").toStdString()));
    ASSERT_NE(q.getLastError(), nullptr);
    EXPECT_EQ(q.getLastError()->Number(), qerr_FileAccess);
    ASSERT_TRUE(q.BuildFile(dir.filePath("out.qsr").toStdString()));
    EXPECT_EQ(q.getLastError(), nullptr);
}
