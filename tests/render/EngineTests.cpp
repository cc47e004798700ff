// The render engine on its own, through a fake host: no control is made.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "FakeRenderHost.h"
#include "output/ElementPainters.h"
#include "output/PageLoop.h"
#include "page/ElementPainter.h"
#include "page/Page.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Printer.h"
#include "platform/Surface.h"
#include "render/DataItemCollection.h"
#include "render/RenderEngine.h"
#include "render/SummaryPlacement.h"
#include "support/TestSupport.h"

using namespace quillstone;
using namespace quillstone::test;

// Each case gives rows, rows per page, row height, summary height and the last page, and expects
// the page, a flag and the row slot where the summary copy starts. With 25 rows at 10 a page, page
// 2 holds rows 21-25 in slots 0-4. That leaves slots 5-9, 50 high, so a summary of 30 or 50 starts
// at slot 5, and one of 60 moves to page 3, slot 0, with the flag set.
TEST(SummaryPlacement, Rules) {
    struct Case {
        const char* why;
        int rows, perPage, rowHeight, summaryHeight, lastPage;
        SummaryPlacement expected;
    };
    const Case cases[] = {
        {"25 rows of 10: five free slots of 10 hold a summary of 30 under row 25", 25, 10, 10, 30, 2, {2, false, 5}},
        {"the five free slots are exactly tall enough for 50", 25, 10, 10, 50, 2, {2, false, 5}},
        {"60 is too tall: a page of its own at the top of the data area", 25, 10, 10, 60, 2, {3, true, 0}},
        {"20 rows fill two pages: page 3 holds no rows, so the summary starts it", 20, 10, 10, 500, 2, {2, false, 0}},
        {"no rows: the first page, at the top", 0, 10, 10, 30, 0, {0, false, 0}},
        {"rows per page below one counts as one", 3, 0, 10, 30, 3, {3, false, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeSummary(c.rows, c.perPage, c.rowHeight, c.summaryHeight, c.lastPage), c.expected) << c.why;
}

namespace {
// A host with a page, a data field "DF" of 10 rows a page (area 100..200, rows of 10), a text
// column "C" for the key "name" and a one-line summary "SUM" with a text member.
struct Engine : ::testing::Test {
    // The raw pointer lets tests set the host's fields and read its counters after the engine
    // takes ownership on the next line. It must be declared before the engine, whose initializer
    // reads it, and is never deleted here.
    FakeRenderHost* host = new FakeRenderHost;
    RenderEngine engine{std::unique_ptr<RenderHost>(host)};

    // Adds an element of a numeric TYPE with its corners and ONPRINTER set to 1, and returns it
    // for further properties.
    ElementPtr add(const std::string& key, int type, int x1, int y1, int x2, int y2) {
        auto e = addElement(host->layout, key);
        e->SetProperty("TYPE", std::to_string(type));
        e->SetX1(x1), e->SetY1(y1), e->SetX2(x2), e->SetY2(y2);
        e->SetProperty("ONPRINTER", "1");
        return e;
    }
    void SetUp() override {
        auto page = host->layout->Item(kMainLayout);
        page->SetProperty("WIDTH", "400");
        page->SetProperty("HEIGHT", "300");
        // The data area runs from y 100 to 200 with rows 10 high, so 100 / 10 = 10 rows fit a
        // page.
        add("DF", 4, 0, 100, 400, 200)->SetProperty("DATAFIELDHEIGHT", "10");
        auto c = add("C", 1, 0, 0, 100, 10);
        // The column is bound to DF by DATASOURCE and shows each row's cell under the key name.
        c->SetProperty("DATASOURCE", "DF");
        c->SetProperty("DATAKEY", "name");
    }
    void rows(int count) {
        std::vector<std::shared_ptr<DataItemCollection>> list;
        for (int i = 1; i <= count; ++i) {
            auto row = std::make_shared<DataItemCollection>();
            auto item = std::make_shared<DataItem>();
            item->SetCaption("Row " + std::to_string(i));
            // The cell's value is left empty; the row's text is the caption of the tagged DataItem
            // ("Row 1" for the first), and that caption is what the exported text items show.
            row->Add("name", "")->SetTagObject(item);
            list.push_back(row);
        }
        engine.setDataRows(list);
    }
    // Exports every page and returns the captions of each page's text items.
    std::vector<std::vector<std::string>> exportAll() {
        // Exporting is switched on before the data is prepared. The loop sets the current page
        // before each export pass and runs from 0 up to the value getMaxPages returns, inclusive.
        // With no data set, one pass for page 0 still runs.
        engine.setExporting(true, false);
        engine.prepareData();
        const int32_t last = engine.dataSet() ? engine.dataSet()->getMaxPages() : 0;
        for (int32_t p = 0; p <= last; ++p) {
            if (engine.dataSet()) engine.dataSet()->SetCurrentPage(p);
            engine.drawingPass(rt_Export);
        }
        // Exporting is switched off before the pages are read; if no export pages were made, the
        // result is empty.
        engine.setExporting(false, false);
        std::vector<std::vector<std::string>> out;
        if (!engine.exportPages()) return out;
        for (const auto& page : *engine.exportPages()) {
            std::vector<std::string> captions;
            for (const auto& item : *page->SubPages())
                if (item->ItemType() == 1) captions.push_back(item->TextElements()->Caption());
            out.push_back(captions);
        }
        return out;
    }
};
} // namespace

TEST_F(Engine, PaginatesRowsAndPlacesTheSummaryWithoutAControl) {
    // The summary is 30 high and bound to DF; TOTAL sits 5 below the summary's top and belongs to
    // it.
    auto sum = add("SUM", 5, 0, 0, 400, 30);
    sum->SetProperty("DATASOURCE", "DF");
    auto total = add("TOTAL", 1, 10, sum->Y1() + 5, 100, sum->Y1() + 15);
    total->SetProperty("DATASOURCE", "SUM");
    total->SetProperty("CAPTION", "Total");
    // 25 rows at 10 a page make pages of 10, 10 and 5 rows. The 30-high summary fits in the 50
    // left under row 25, so no fourth page is made.
    rows(25);
    const auto pages = exportAll();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].front(), "Row 1");
    EXPECT_EQ(pages[0].size(), 10u);
    EXPECT_EQ(pages[2], (std::vector<std::string>{"Row 21", "Row 22", "Row 23", "Row 24", "Row 25", "Total"}));
    EXPECT_EQ(engine.pageCount(), 3); // what "[MAXPAGES]" shows
    // The summary copy starts under row 25: slot 5 of the data area at 100.
    EXPECT_EQ(host->layout->Item("_DYNCPYSUM")->Y1(), 150);
    // The member keeps its offset of 5 from the summary's top: 150 + 5.
    EXPECT_EQ(host->layout->Item("_DYNCPYTOTAL")->Y1(), 155);
}

TEST_F(Engine, OnePassRaisesRenderStartAndEndAndDrawsTheDesignCanvas) {
    // In the design state one refresh draws the canvas at zoom 1 with no padding, so its image is
    // the page's 400 x 300.
    host->reportState = rs_Design;
    engine.refresh();
    EXPECT_EQ(host->renderStarts, 1);
    EXPECT_EQ(host->renderEnds, 1);
    EXPECT_EQ(engine.canvasImage().size(), QSize(400, 300));
    EXPECT_EQ(engine.dataSet(), nullptr); // the design state builds no data set
}

// The design canvas is drawn a window at a time: the picture has the size of the part of the
// window that holds page, at any zoom, and each of its pixels is the page's pixel at that place.
TEST_F(Engine, TheDesignCanvasDrawsOnlyItsWindow) {
    host->reportState = rs_Design;
    host->zoom = 5.0; // the page is 2000 x 1500
    engine.SetPainter(std::make_shared<ElementPainters>());
    // The filled box and the text give the page pixels that differ from window to window.
    auto box = add("BOX", 2, 30, 20, 90, 70);
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "255");
    auto text = add("T", 1, 40, 30, 200, 60);
    text->SetProperty("CAPTION", "Seen through a window");
    // The extraction is the whole page at zoom 5, taken once as the reference every window is cut
    // from.
    const PicturePtr whole = engine.extractCanvas();
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(whole->Image().size(), QSize(2000, 1500));

    // Each window is clipped to the page 0,0..2000,1500: 1900 + 300 is cut at 2000, leaving a
    // width of 100, and -30..170 becomes 0..170.
    const struct {
        const char* why;
        QRect window, part;
    } cases[] = {
        {"inside the page", QRect(170, 110, 320, 240), QRect(170, 110, 320, 240)},
        {"over the page's far corner", QRect(1900, 1400, 300, 300), QRect(1900, 1400, 100, 100)},
        {"over the padding before the page", QRect(-30, -30, 200, 100), QRect(0, 0, 170, 70)},
    };
    for (const auto& c : cases) {
        engine.setCanvasWindow(c.window);
        engine.refresh();
        // The origin is the clipped part's top-left, where the window's picture sits on the page.
        EXPECT_EQ(engine.canvasOrigin(), c.part.topLeft()) << c.why;
        EXPECT_EQ(engine.canvasImage(), whole->Image().copy(c.part)) << c.why;
    }
    // x 2500 lies past the page width of 2000, so the window and the page do not meet.
    engine.setCanvasWindow(QRect(2500, 0, 100, 100));
    engine.refresh();
    EXPECT_TRUE(engine.canvasImage().isNull()) << "a window beside the page draws nothing";
    EXPECT_EQ(engine.extractCanvas()->Image(), whole->Image()) << "the extraction is the whole page at any window";
}

TEST_F(Engine, ThePageLoopReportsEachPageRestoresTheCurrentPageAndCanBeStopped) {
    rows(25);
    engine.setExporting(true, false);
    PageLoop loop(engine);
    std::vector<std::pair<int32_t, int32_t>> told;
    // The callback gets the pages done so far, counted from 1, and the page count; returning true
    // lets the loop go on.
    loop.setProgress([&](int32_t done, int32_t count) {
        told.emplace_back(done, count);
        return true;
    });
    ASSERT_TRUE(loop.run(nullptr));
    EXPECT_EQ(told, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 3}, {3, 3}}));
    // The loop puts back the current page it found before it ran, here 0.
    EXPECT_EQ(engine.dataSet()->CurrentPage(), 0);
    EXPECT_EQ(engine.exportPages()->Count(), 3);

    // Clearing the export pages lets the second run's count start from zero. Moving the current
    // page to 1 checks that a non-zero page is restored too.
    engine.exportPages() = nullptr;
    engine.dataSet()->SetCurrentPage(1);
    // Returning false once done reaches 2 stops the loop after the second page, and run then
    // returns false.
    loop.setProgress([](int32_t done, int32_t) { return done < 2; });
    EXPECT_FALSE(loop.run(nullptr)); // stopped after the second page
    EXPECT_EQ(engine.exportPages()->Count(), 2);
    EXPECT_EQ(engine.dataSet()->CurrentPage(), 1);
}

TEST(PrintOptions, PrintedPagesInSheetOrder) {
    struct Case {
        const char* why;
        int32_t from, to, copies;
        bool collate;
        qPrintDuplex duplex;
        int32_t pageCount;
        std::vector<int32_t> expected;
        qPrintPageSet set = qps_All;
        bool reverse = false;
    };
    // Printed pages are 0-based indices in sheet order, and -1 is a blank sheet. FromPage and
    // ToPage count from 1, and 0 leaves that end open, so 3 to 0 of 3 pages gives index 2. Odd and
    // even count from page 1, so the odd pages of 5 are indices 0, 2 and 4.
    const Case cases[] = {
        {"defaults: every page once", 0, 0, 1, true, qpd_None, 3, {0, 1, 2}},
        {"a range counts from 1", 2, 3, 1, true, qpd_None, 3, {1, 2}},
        {"only the first page", 1, 1, 1, true, qpd_None, 3, {0}},
        {"a range past the end stops at the last page", 2, 9, 1, true, qpd_None, 3, {1, 2}},
        {"from a page onwards", 3, 0, 1, true, qpd_None, 3, {2}},
        {"collated copies are whole sets", 0, 0, 2, true, qpd_None, 3, {0, 1, 2, 0, 1, 2}},
        {"uncollated copies page by page", 1, 2, 3, false, qpd_None, 3, {0, 0, 0, 1, 1, 1}},
        {"two-sided sets of odd length start on a fresh sheet", 0, 0, 2, true, qpd_LongSide, 3, {0, 1, 2, -1, 0, 1, 2}},
        {"two-sided sets of even length need no blank", 1, 2, 2, true, qpd_ShortSide, 3, {0, 1, 0, 1}},
        {"one copy two-sided has no trailing blank", 0, 0, 1, true, qpd_LongSide, 3, {0, 1, 2}},
        {"a range beyond the report holds nothing", 4, 5, 1, true, qpd_None, 3, {}},
        {"ends before it starts", 3, 2, 1, true, qpd_None, 3, {}},
        {"no copies", 0, 0, 0, true, qpd_None, 3, {}},
        {"odd pages count as the preview does", 0, 0, 1, true, qpd_None, 5, {0, 2, 4}, qps_Odd},
        {"even pages of a range", 2, 5, 1, true, qpd_None, 9, {1, 3}, qps_Even},
        {"odd pages of a range that starts on an even page", 2, 5, 1, true, qpd_None, 9, {2, 4}, qps_Odd},
        {"even pages of one page hold nothing", 0, 0, 1, true, qpd_None, 1, {}, qps_Even},
        {"reverse order", 0, 0, 1, true, qpd_None, 3, {2, 1, 0}, qps_All, true},
        {"reverse collated copies are whole reversed sets", 2, 3, 2, true, qpd_None, 3, {2, 1, 2, 1}, qps_All, true},
        {"reverse uncollated copies", 0, 0, 2, false, qpd_None, 2, {1, 1, 0, 0}, qps_All, true},
        {"reverse odd pages", 0, 0, 1, true, qpd_None, 6, {4, 2, 0}, qps_Odd, true},
        {"a two-sided odd page set of odd length gets its blank back",
         0,
         0,
         2,
         true,
         qpd_LongSide,
         5,
         {4, 2, 0, -1, 4, 2, 0},
         qps_Odd,
         true},
    };
    for (const Case& c : cases) {
        PrintOptions options;
        options.FromPage = c.from, options.ToPage = c.to, options.Copies = c.copies;
        options.Collate = c.collate, options.Duplex = c.duplex;
        options.PageSet = c.set, options.Reverse = c.reverse;
        EXPECT_EQ(options.PrintedPages(c.pageCount), c.expected) << c.why;
    }
    // Problem is empty for default options. The later checks set too many copies, a range that
    // ends before it starts, a negative ToPage, and a page set value outside the named ones.
    PrintOptions bad;
    EXPECT_TRUE(bad.Problem().empty());
    bad.Copies = PrintOptions::kMaxCopies + 1;
    EXPECT_FALSE(bad.Problem().empty());
    bad.Copies = 1, bad.FromPage = 3, bad.ToPage = 2;
    EXPECT_FALSE(bad.Problem().empty());
    bad.ToPage = -1;
    EXPECT_FALSE(bad.Problem().empty());
    bad.ToPage = 0, bad.FromPage = 0, bad.PageSet = static_cast<qPrintPageSet>(3);
    EXPECT_FALSE(bad.Problem().empty());
}

// The loop draws the chosen pages onto the target's sheets in the printed order: a blank back
// between two-sided collated sets, and no page when the range holds none.
TEST_F(Engine, ThePageLoopPrintsTheRangeAndTheCopiesInSheetOrder) {
    rows(25); // pages hold rows 1-10, 11-20 and 21-25
    QTemporaryDir dir;
    // Each call prints the options into one temporary PDF, reads its text back and maps every
    // sheet to the page index it shows: -1 for a blank sheet and -2 for one not recognised. A lone
    // -9 means the file could not be opened.
    const auto sheets = [&](const PrintOptions& options, bool* ran) {
        const QString path = dir.filePath("loop.pdf");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return std::vector<int32_t>{-9};
        std::vector<int32_t> pages;
        {
            // The target and the loop live in an inner block, so both end before the file is
            // closed and read back.
            auto target = PrintTarget::ForPdf(&file, 9, 1, std::string("loop"));
            PageLoop loop(engine);
            loop.setOptions(options);
            *ran = loop.run(target.get());
            // A run that prints nothing must report an empty range.
            if (!*ran) EXPECT_TRUE(loop.rangeWasEmpty());
        }
        file.close();
        if (!*ran) return pages;
        // Each sheet is known by the first row it shows.
        // pdftotext ends every sheet with a form feed, a blank one too.
        QStringList texts = pdfText(path).split('\f');
        // Splitting leaves one empty piece after the last form feed, and that piece is dropped. An
        // empty piece between two form feeds stays and counts as a blank sheet.
        if (!texts.isEmpty() && texts.back().trimmed().isEmpty()) texts.pop_back();
        for (const QString& sheet : texts) {
            if (sheet.trimmed().isEmpty()) {
                pages.push_back(-1);
                continue;
            }
            // Row 21 and Row 11 are tested before Row 1 because "Row 1" is also part of "Row 11";
            // otherwise a sheet holding rows 11-20 would read as page 0.
            pages.push_back(sheet.contains("Row 21")   ? 2
                            : sheet.contains("Row 11") ? 1
                            : sheet.contains("Row 1")  ? 0
                                                       : -2);
        }
        // The sheet count must match the PDF's page count, so blank sheets are counted as well.
        EXPECT_EQ(static_cast<int32_t>(pages.size()), pdfPages(path));
        return pages;
    };
    bool ran = false;
    PrintOptions options;
    // From page 2 to the end gives indices 1 and 2. A set of two is even, so no blank back goes
    // between the two two-sided copies.
    options.FromPage = 2, options.Copies = 2, options.Duplex = qpd_LongSide;
    EXPECT_EQ(sheets(options, &ran), (std::vector<int32_t>{1, 2, 1, 2}));
    EXPECT_TRUE(ran);
    // Pages 1 to 3 make a set of three, so a blank sheet goes between the two two-sided copies.
    options.FromPage = 1, options.ToPage = 3;
    EXPECT_EQ(sheets(options, &ran), (std::vector<int32_t>{0, 1, 2, -1, 0, 1, 2}));
    // Uncollated, one-sided pages 1 and 2: each page twice in a row.
    options.Duplex = qpd_None, options.Collate = false, options.ToPage = 2;
    EXPECT_EQ(sheets(options, &ran), (std::vector<int32_t>{0, 0, 1, 1}));
    // The odd pages of three are pages 1 and 3, reversed to indices 2 and 0, once per copy.
    options.Collate = true, options.ToPage = 0, options.Reverse = true, options.PageSet = qps_Odd;
    EXPECT_EQ(sheets(options, &ran), (std::vector<int32_t>{2, 0, 2, 0}));
    options.Reverse = false, options.PageSet = qps_All;
    EXPECT_EQ(engine.dataSet()->CurrentPage(), 0) << "the current page is kept";
    // Page 4 lies past the report's three pages, so the range is empty and the run returns false.
    options.FromPage = 4, options.ToPage = 0;
    EXPECT_TRUE(sheets(options, &ran).empty());
    EXPECT_FALSE(ran);
}

namespace {
// Counts the design-canvas decoration the engine asks its host for.
struct DecorationHost : FakeRenderHost {
    // Each decoration hook counts a call and draws nothing; showWarning is on, so the engine may
    // draw the red placement warning.
    int calls = 0;
    bool showWarning() const override { return true; }
    void paintGrid(Surface&, double) override { ++calls; }
    void paintElementMarks(Surface&, const DrawRecord&) override { ++calls; }
    void paintMargins(Surface&, double) override { ++calls; }
};

// The alpha byte is masked off, so only RGB is compared: 0xFF0000 is pure red.
bool hasPixel(const QImage& img, QRgb color) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == color) return true;
    return false;
}
} // namespace

// Grid, margin guides, corner marks, selection marks and the red placement warning belong to the
// design canvas on screen; paper and the export get the elements only, whatever the state.
TEST(Decoration, OnlyTheDesignCanvasIsDecorated) {
    struct Case {
        const char* why;
        ReportStates state;
        RenderTarget target;
        bool decorated;
    };
    const Case cases[] = {
        {"the design canvas on screen", rs_Design, rt_Canvas, true},
        {"a printer or PDF page in the design state", rs_Design, rt_Paged, false},
        {"the export in the design state", rs_Design, rt_Export, false},
        {"a printer or PDF page in the preview", rs_Preview, rt_Paged, false},
        {"the preview page picture", rs_Preview, rt_PageBitmap, false},
    };
    for (const auto& c : cases) {
        // A fresh host and engine for each case; the engine owns the host.
        auto* host = new DecorationHost;
        RenderEngine engine{std::unique_ptr<RenderHost>(host)};
        host->reportState = c.state;
        auto page = host->layout->Item(kMainLayout);
        // The page matches the 100 x 100 white paper the pass draws on, at the fake host's zoom of
        // 1.
        page->SetProperty("WIDTH", "100");
        page->SetProperty("HEIGHT", "100");
        page->SetProperty("MARGINLEFT", "20");
        auto box = addElement(host->layout, "OUTSIDE"); // left of the margin: warned on screen
        box->SetProperty("TYPE", "2");
        box->SetProperty("ONPRINTER", "1");
        box->SetX1(2), box->SetY1(30), box->SetX2(40), box->SetY2(60);
        QImage paper = test::whiteImage(100, 100);
        Surface surface(paper);
        // The export pass is given no surface; every other target draws onto the white paper.
        engine.drawingPass(c.target, c.target == rt_Export ? nullptr : &surface);
        // The surface is ended before its pixels are read.
        surface.End();
        // Any hook call counts as decoration; only rt_Canvas expects it, together with a red
        // pixel.
        EXPECT_EQ(host->calls > 0, c.decorated) << c.why;
        EXPECT_EQ(hasPixel(paper, 0xFF0000), c.decorated) << c.why << ": the red warning outline";
    }
}
