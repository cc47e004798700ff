#include "RenderFixture.h"
#include "model/DocumentCommands.h"

using namespace quillstone;
using namespace quillstone::test;

using Pagination = ReportFixture;

TEST_F(Pagination, RowsAreSplitIntoPagesOfRowSlots) {
    member("C", "name");
    rows(25);
    preview();
    EXPECT_EQ(q.MaxPages(), 3);
    EXPECT_EQ(q.CurrentPage(), 1);
    EXPECT_EQ(shownRows(), expectedRows(1, 10));
    // Row copies sit in their slots below each other, as dynamic elements.
    auto slot3 = q.EditItem("ITEM-3-0");
    ASSERT_NE(slot3, nullptr);
    EXPECT_EQ(slot3->Y1(), 120);
    EXPECT_EQ(slot3->Y2(), 130);
    EXPECT_EQ(slot3->GetProperty("LINE"), "3");
    EXPECT_NE(slot3->DesignMark2(), 0);
    EXPECT_EQ(q.EditItem("C")->GetProperty("VISIBLE"), "0"); // the template itself is hidden
    q.NextPage();
    EXPECT_EQ(shownRows(), expectedRows(11, 20));
    q.NextPage();
    EXPECT_EQ(shownRows(), expectedRows(21, 25));
    q.NextPage(); // stays on the last page
    EXPECT_EQ(q.CurrentPage(), 3);
    q.FirstPage();
    EXPECT_EQ(shownRows(), expectedRows(1, 10));
    q.LastPage();
    EXPECT_EQ(q.CurrentPage(), 3);
    q.PreviousPage();
    EXPECT_EQ(q.CurrentPage(), 2);
    q.SetPage(99);
    EXPECT_EQ(q.CurrentPage(), 3);
    // Leaving the preview removes every row copy.
    q.SetState(rs_Design);
    EXPECT_EQ(q.EditItem("ITEM-1-0"), nullptr);
}

TEST_F(Pagination, SummaryPlacement) {
    struct Case {
        const char* why;
        int rows, summaryHeight;
        int maxPages, summaryPage, summaryTop;
    };
    const Case cases[] = {
        {"fits under row 25 in the five free slots", 25, 30, 3, 2, 150},
        {"too tall for the free slots: a page of its own, top of the data area", 25, 60, 4, 3, 100},
        {"20 rows: page 2 already holds no rows, so it goes there and adds no blank page", 20, 120, 3, 2, 100},
        {"20 rows, a summary that fits: still page 2 at the top", 20, 30, 3, 2, 100},
        {"no rows at all: the first page", 0, 120, 1, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        q.SetState(rs_Design);
        q.Delete("SUM");
        q.Delete("SUMTXT");
        if (!q.EditItem("C")) member("C", "name");
        summary(c.summaryHeight);
        rows(c.rows);
        preview();
        EXPECT_EQ(q.MaxPages(), c.maxPages);
        auto copy = q.EditItem("_DYNCPYSUM");
        auto text = q.EditItem("_DYNCPYSUMTXT");
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(copy->Y1(), c.summaryTop);
        EXPECT_EQ(copy->Y2() - copy->Y1(), c.summaryHeight);
        EXPECT_EQ(text->Y1(), c.summaryTop + 5); // members keep their offset to the summary
        EXPECT_EQ(text->GetProperty("DATASOURCE"), "_DYNCPYSUM");
        for (int p = 0; p < c.maxPages; ++p) {
            showPage(p);
            const bool here = p == c.summaryPage;
            EXPECT_EQ(paints->has("_DYNCPYSUM"), here) << "page " << p;
            EXPECT_EQ(paints->has("_DYNCPYSUMTXT"), here) << "page " << p;
            EXPECT_FALSE(paints->has("SUM")) << "the template is never drawn";
            // No page is blank: every page shows rows, the summary, or both.
            EXPECT_TRUE(here || !shownRows().empty()) << "page " << p;
        }
    }
}

TEST_F(Pagination, PrintWherePicksFirstAndLastPage) {
    member("C", "name");
    add("FIRST", 2, 0, 0, 10, 10)->SetProperty("PRINTWHERE", "1");
    add("LAST", 2, 20, 0, 30, 10)->SetProperty("PRINTWHERE", "2");
    add("ALL", 2, 40, 0, 50, 10);
    rows(25);
    preview();
    const struct {
        int page;
        bool first, last;
    } expect[] = {{0, true, false}, {1, false, false}, {2, false, true}};
    for (const auto& e : expect) {
        showPage(e.page);
        EXPECT_EQ(paints->has("FIRST"), e.first) << e.page;
        EXPECT_EQ(paints->has("LAST"), e.last) << e.page;
        EXPECT_TRUE(paints->has("ALL")) << e.page;
    }
    // A negative page stores as given: no rows, neither first nor last.
    showPage(-1);
    EXPECT_EQ(q.CurrentPage(), 0);
    EXPECT_EQ(shownRows(), std::vector<std::string>(10, ""));
    EXPECT_FALSE(paints->has("FIRST"));
    EXPECT_FALSE(paints->has("LAST"));

    // A single-page report shows both on its one page.
    q.SetState(rs_Design);
    rows(5);
    preview();
    EXPECT_EQ(q.MaxPages(), 1);
    EXPECT_TRUE(paints->has("FIRST"));
    EXPECT_TRUE(paints->has("LAST"));
}

// Slots outside the data are filled with nothing: before the first page the copies show empty
// (with their borders and background), after the last row they are hidden, and no slot keeps a
// caption of a page shown before.
TEST_F(Pagination, SlotsOutsideTheDataKeepNoOldCaption) {
    member("C", "name");
    rows(25);
    preview();
    showPage(-1);
    EXPECT_EQ(shownRows(), std::vector<std::string>(10, ""));
    EXPECT_TRUE(paints->has("ITEM-1-0"));
    showPage(0);
    showPage(2); // rows 21 to 25; slots 6 to 10 showed rows 6 to 10 before
    EXPECT_EQ(shownRows(), expectedRows(21, 25));
    for (int r = 6; r <= 10; ++r) EXPECT_EQ(q.EditItem("ITEM-" + std::to_string(r) + "-0")->GetProperty("CAPTION"), "");
}

TEST_F(Pagination, CellsWithoutDataItemShowEmptyCaptions) {
    auto c = member("C", "name");
    c->SetProperty("CAPTION", "template text");
    auto img = add("IMG", 3, 100, 0, 150, 10);
    img->SetProperty("DATASOURCE", "DF");
    img->SetProperty("DATAKEY", "pic");
    img->SetProperty("IMAGEKEY", "logo");
    rows(3, false);
    preview();
    EXPECT_EQ(shownRows(), (std::vector<std::string>{"", "", ""}));
    // Image cells keep the template's picture.
    EXPECT_EQ(q.EditItem("ITEM-1-1")->GetProperty("IMAGEKEY"), "logo");
}

TEST_F(Pagination, CellOverridesDoNotCarryOverToTheNextPage) {
    member("C", "name");
    std::vector<std::shared_ptr<DataItemCollection>> list;
    for (int i = 1; i <= 11; ++i) {
        auto row = std::make_shared<DataItemCollection>();
        auto item = std::make_shared<DataItem>();
        item->SetCaption("Row " + std::to_string(i));
        if (i == 1) item->SetBackColor(0x00FF00);
        row->Add("name", "")->SetTagObject(item);
        list.push_back(row);
    }
    q.AddDataItems(list);
    preview();
    EXPECT_EQ(q.EditItem("ITEM-1-0")->GetProperty("USEBACKCOLOR"), "1");
    EXPECT_EQ(q.EditItem("ITEM-1-0")->GetProperty("BACKCOLOR"), std::to_string(0x00FF00));
    q.NextPage();
    EXPECT_EQ(shownRows(), std::vector<std::string>{"Row 11"});
    EXPECT_NE(q.EditItem("ITEM-1-0")->GetProperty("USEBACKCOLOR"), "1");
}

TEST_F(Pagination, MembersSharingADataKeyFillOnlyTheLaterOne) {
    member("EARLY", "name", 0, 50);
    member("LATER", "name", 60, 100);
    rows(3);
    preview();
    EXPECT_TRUE(shownRows(0).empty());
    EXPECT_EQ(shownRows(1), expectedRows(1, 3));
}

TEST_F(Pagination, ADataFieldLowerThanItsRowStillHasOneSlot) {
    q.EditItem("DF")->SetProperty("DATAFIELDHEIGHT", "500");
    member("C", "name");
    rows(3);
    preview();
    EXPECT_EQ(q.MaxPages(), 3); // one row a page, and no blank page after the last
    EXPECT_EQ(shownRows(), expectedRows(1, 1));
}

TEST_F(Pagination, PreviewWithoutRowsHidesDataBoundElements) {
    member("C", "name");
    add("BOX", 2, 0, 0, 10, 10);
    preview();
    EXPECT_TRUE(paints->has("BOX"));
    EXPECT_FALSE(paints->has("C"));
    EXPECT_EQ(q.EditItem("C")->GetProperty("VISIBLE"), "0");
    EXPECT_EQ(q.MaxPages(), 0);
    EXPECT_EQ(q.CurrentPage(), 0);
    q.NextPage(); // ignored
    EXPECT_EQ(q.CurrentPage(), 0);
}

TEST_F(Pagination, AddingRowsWhilePreviewingWaitsForTheNextPreview) {
    member("C", "name");
    rows(5);
    preview();
    rows(25);
    q.Refresh();
    EXPECT_EQ(q.MaxPages(), 1);
    q.SetState(rs_Design);
    q.SetState(rs_Preview);
    EXPECT_EQ(q.MaxPages(), 3);
}

TEST_F(Pagination, NothingIsDrawnOutsideUserMode) {
    member("C", "name");
    rows(5);
    q.SetUserMode(false);
    preview();
    EXPECT_TRUE(paints->painted.empty());
    EXPECT_EQ(q.MaxPages(), 0);
    EXPECT_EQ(events.renderStarts, events.renderEnds);
}

// A row height below one is one wherever rows are stepped: a zero height drew every row on one
// line, a negative one walked the rows up off the page.
TEST_F(Pagination, RowHeightBelowOneStepsRowsByOne) {
    member("C", "name");
    for (const char* height : {"0", "-24", "0.4", "abc"}) {
        SCOPED_TRACE(height);
        q.SetState(rs_Design);
        q.EditItem("DF")->SetProperty("DATAFIELDHEIGHT", height);
        rows(3);
        preview();
        EXPECT_EQ(QuillstoneInternals::renderEngine(q).dataSet()->MaxFieldsPerPage(), 100) << "the data area is 100";
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(q.EditItem("ITEM-" + std::to_string(r) + "-0")->Y1(), 99 + r);
        EXPECT_EQ(shownRows(), expectedRows(1, 3));
    }
}

// Row slots × members is bounded: a data field with many members gets fewer rows per page, and
// the engine says so; a field within the bound keeps its rows.
TEST_F(Pagination, RowCopiesPerPageStayBounded) {
    q.EditItem("DF")->SetY2(100 + 10 * kMaxRowsPerPage); // room for the most row slots
    member("C0", "name")->SetProperty("FONTSIZE", "6");  // a line fits the row of 10
    rows(2);
    {
        test::MessageLog log;
        preview();
        EXPECT_EQ(QuillstoneInternals::renderEngine(q).dataSet()->MaxFieldsPerPage(), kMaxRowsPerPage);
        EXPECT_TRUE(log.texts.empty());
    }
    q.SetState(rs_Design);
    const int members = 40;
    for (int n = 1; n < members; ++n) member("C" + std::to_string(n), "k" + std::to_string(n));
    test::MessageLog log;
    preview();
    const int32_t perPage = QuillstoneInternals::renderEngine(q).dataSet()->MaxFieldsPerPage();
    EXPECT_EQ(perPage, kMaxCopiesPerPage / members);
    int copies = 0;
    for (const auto& e : *q.GetElementItems()) copies += e->Key().rfind("ITEM-", 0) == 0;
    EXPECT_EQ(copies, perPage * members);
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_NE(log.texts[0].find("cut to " + std::to_string(perPage)), std::string::npos) << log.texts[0];
    EXPECT_EQ(shownRows(), expectedRows(1, 2));
}

// Renaming and handing over a new element list while previewing replace every element object: the
// pages then fill the copies of the list in use, not those of the list before (every page showed
// the last page's rows).
TEST_F(Pagination, ReplacingTheElementListWhilePreviewingKeepsEachPagesRows) {
    q.EditItem("DF")->SetProperty("DATAFIELDHEIGHT", "30"); // 3 rows per page
    member("C", "name");
    add("T", 1, 0, 0, 100, 20)->SetProperty("CAPTION", "title");
    rows(7);
    preview();
    q.NextPage();
    const auto pagesShowTheirRows = [&](const std::string& why) {
        SCOPED_TRACE(why);
        EXPECT_EQ(q.CurrentPage(), 2) << "the page shown stays";
        EXPECT_EQ(q.MaxPages(), 3);
        q.FirstPage();
        EXPECT_EQ(shownRows(), expectedRows(1, 3));
        q.NextPage();
        EXPECT_EQ(shownRows(), expectedRows(4, 6));
        q.LastPage();
        EXPECT_EQ(shownRows(), expectedRows(7, 7));
        q.SetPage(1);
        int copies = 0;
        for (const auto& e : *q.GetElementItems()) copies += e->Key().rfind("ITEM-", 0) == 0;
        EXPECT_EQ(copies, 3) << "one copy per row slot, none left over from the list before";
    };
    ASSERT_TRUE(q.ElementRename("T", "TITLE"));
    pagesShowTheirRows("an element that is not data-bound renamed");
    ASSERT_TRUE(q.ElementRename("C", "COLUMN"));
    pagesShowTheirRows("the column template renamed");
    ASSERT_TRUE(q.ElementRename("DF", "ROWS"));
    pagesShowTheirRows("the data field renamed");
    q.SetElementItems(renameElement(*q.GetElementItems(), "TITLE", "HEAD"));
    pagesShowTheirRows("a new list handed over by the host");
    EXPECT_EQ(q.GetElementItems()->Item("ROWS")->Type(), qsl_DataField);
}
