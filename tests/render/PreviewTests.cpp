#include <QRegularExpression>
#include <QTemporaryDir>

#include "RenderFixture.h"
#include "output/ElementPainters.h"
#include "page/Pages.h"
#include "platform/Surface.h"

using namespace quillstone;
using namespace quillstone::test;

namespace {
QRgb rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
const QRgb kFace = 0xF0F0F0; // button face, the control's default BackColor
const QRgb kWhitePx = 0xFFFFFF;

bool anyPixel(const QImage& img, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgb(img, x, y) == color) return true;
    return false;
}
bool allPixels(const QImage& img, const QRect& area, QRgb color) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgb(img, x, y) != color) return false;
    return true;
}

// The text items of one exported page, as captions.
std::vector<std::string> captionsOn(const std::shared_ptr<Pages>& pages, const std::string& page) {
    std::vector<std::string> out;
    if (!pages || !pages->Exist(page)) return out;
    for (const auto& item : *pages->Item(page)->SubPages())
        if (item->ItemType() == 1) out.push_back(item->TextElements()->Caption());
    return out;
}
bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
} // namespace

using Preview = ReportFixture;

TEST_F(Preview, PagePictureHasPaddingWhitePageFrameAndStrips) {
    add("HELLO", 1, 10, 10, 200, 40)->SetProperty("CAPTION", "Hello");
    // Text that starts left of the page: what lands in the padding is painted over.
    add("OUT", 1, -40, 100, 200, 130)->SetProperty("CAPTION", "WWWWWWWWWWWW");
    preview();
    auto picture = q.CurrentPagePicture();
    ASSERT_NE(picture, nullptr);
    const QImage& img = picture->Image();
    ASSERT_EQ(img.width(), 400 + 2 * 30);
    ASSERT_EQ(img.height(), 300 + 2 * 30);
    EXPECT_EQ(rgb(img, 0, 0), kFace);
    EXPECT_EQ(rgb(img, 459, 359), kFace);
    // One-pixel black frame just outside the page area [30, 430) x [30, 330).
    for (auto [x, y] : {std::pair{29, 200}, {430, 200}, {200, 29}, {200, 330}, {29, 29}, {430, 330}})
        EXPECT_EQ(rgb(img, x, y), 0u) << x << "," << y;
    EXPECT_EQ(rgb(img, 28, 200), kFace);
    // A four-pixel shadow right of and below the frame, darkest next to it; none on the left.
    EXPECT_EQ(rgb(img, 431, 200), 0x383838u); // 0xF0 * 60 / 256
    EXPECT_EQ(rgb(img, 200, 331), 0x383838u);
    EXPECT_EQ(rgb(img, 434, 200), 0xE1E1E1u); // 0xF0 * 240 / 256
    EXPECT_EQ(rgb(img, 435, 200), kFace);
    EXPECT_EQ(rgb(img, 300, 300), kWhitePx);
    // The caption is drawn inside the page at its offset.
    EXPECT_TRUE(anyPixel(img, QRect(40, 40, 190, 30), 0));
    // Ink of the outlying text is inside the page only; the left strip is clean.
    EXPECT_TRUE(anyPixel(img, QRect(30, 130, 100, 30), 0));
    EXPECT_TRUE(allPixels(img, QRect(0, 120, 29, 40), kFace));
}

TEST_F(Preview, PaddingFollowsTheZoom) {
    q.SetZooming(qsl_50);
    preview();
    auto picture = q.CurrentPagePicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 200 + 2 * 15);
    EXPECT_EQ(picture->Height(), 150 + 2 * 15);
}

TEST_F(Preview, APictureThatCannotBeMadeIsReportedAndTheOldOneStays) {
    preview();
    auto before = q.CurrentPagePicture();
    ASSERT_NE(before, nullptr);
    MessageLog messages;
    q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "1000000000");
    q.Refresh();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"feil i RefreshPreviewControl"});
    EXPECT_EQ(q.CurrentPagePicture(), before);
}

TEST_F(Preview, RenderEventsAndPrepareTime) {
    EXPECT_EQ(q.PrepareTime(), "");
    events.renderStarts = events.renderEnds = 0;
    preview();
    EXPECT_EQ(events.renderStarts, 1);
    EXPECT_EQ(events.renderEnds, 1);
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d{4}$").match(QString::fromStdString(q.PrepareTime())).hasMatch())
        << q.PrepareTime();
}

TEST_F(Preview, EachControlShowsItsOwnPageCount) {
    // Two reports side by side: 45 rows (5 pages) and 25 rows (3 pages).
    member("C", "name");
    add("FOOT", 1, 0, 250, 200, 270)->SetProperty("CAPTION", "[PAGE] of [MAXPAGES]");
    rows(45);
    Quillstone other;
    other.SetState(rs_Design);
    other.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "300");
    other.AddItem("DF");
    auto df = other.EditItem("DF");
    for (auto [k, v] : {std::pair{"TYPE", "4"}, {"Y1", "100"}, {"Y2", "200"}, {"DATAFIELDHEIGHT", "10"}})
        df->SetProperty(k, v);
    other.AddItem("FOOT");
    auto foot = other.EditItem("FOOT");
    for (auto [k, v] : {std::pair{"TYPE", "1"}, {"Y2", "20"}, {"X2", "100"}, {"CAPTION", "[PAGE] of [MAXPAGES]"}})
        foot->SetProperty(k, v);
    std::vector<std::shared_ptr<DataItemCollection>> list(25, std::make_shared<DataItemCollection>());
    other.AddDataItems(list);

    preview();
    other.SetState(rs_Preview);
    q.SetPage(2);
    EXPECT_EQ(QuillstoneInternals::renderEngine(q).pageCount(), 5);
    EXPECT_EQ(QuillstoneInternals::renderEngine(other).pageCount(), 3);
    q.SetPrintingMode(qpm_Wysiwyg);
    other.SetPrintingMode(qpm_Wysiwyg);
    auto mine = q.ExportItems();
    EXPECT_TRUE(contains(captionsOn(mine, "3"), "3 of 5"));
    EXPECT_TRUE(contains(captionsOn(mine, "5"), "5 of 5"));
    EXPECT_EQ(q.CurrentPage(), 3); // the export leaves the current page as it was
    auto theirs = other.ExportItems();
    EXPECT_TRUE(contains(captionsOn(theirs, "3"), "3 of 3"));
}

TEST_F(Preview, ExportRecordsRowsPerPageAndHonoursOnPrinter) {
    member("C", "name")->SetProperty("ONPRINTER", "1");
    add("SCREENONLY", 1, 0, 0, 100, 20)->SetProperty("CAPTION", "screen");
    rows(12);
    preview();
    auto normal = q.ExportItems();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->Count(), 2);
    EXPECT_EQ(captionsOn(normal, "2"), (std::vector<std::string>{"Row 11", "Row 12"}));
    EXPECT_FALSE(contains(captionsOn(normal, "1"), "screen"));
    q.SetPrintingMode(qpm_Wysiwyg);
    auto wysiwyg = q.ExportItems();
    EXPECT_TRUE(contains(captionsOn(wysiwyg, "1"), "screen"));
    // A row item's box is the slot's box in millimetres.
    int found = 0;
    for (const auto& item : *wysiwyg->Item("1")->SubPages())
        if (item->TextElements()->Caption() == "Row 1") {
            ++found;
            EXPECT_FLOAT_EQ(item->Y1(), 26.36f); // 100 px
        }
    EXPECT_EQ(found, 1);
}

TEST_F(Preview, DesignStateExportsCaptionsAsTypedUnderPageZero) {
    add("T", 1, 0, 0, 100, 20)->SetProperty("CAPTION", "[PAGE] {1+1}");
    q.SetPrintingMode(qpm_Wysiwyg);
    auto pages = q.ExportItems();
    EXPECT_EQ(captionsOn(pages, "0"), std::vector<std::string>{"[PAGE] {1+1}"});
}

// The design state has no row copies: after a preview the export records the layout once, not
// once per page of the rows kept for navigation.
TEST_F(Preview, DesignStateExportAfterAPreviewRecordsOnePass) {
    member("C", "name");
    add("T", 1, 0, 0, 100, 20)->SetProperty("CAPTION", "title");
    rows(25);
    q.SetPrintingMode(qpm_Wysiwyg);
    const auto before = q.ExportItems();
    ASSERT_NE(before, nullptr);
    const int32_t items = before->Item("0")->SubPages()->Count();
    EXPECT_EQ(items, 2) << "the column template and the title";
    preview();
    ASSERT_EQ(q.MaxPages(), 3);
    q.SetPage(1);
    q.SetState(rs_Design);
    auto pages = q.ExportItems();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->Count(), 1);
    ASSERT_TRUE(pages->Exist("0"));
    EXPECT_EQ(pages->Item("0")->SubPages()->Count(), items);
    EXPECT_EQ(captionsOn(pages, "0"), captionsOn(before, "0"));
    EXPECT_EQ(q.CurrentPage(), 2) << "the page kept for navigation stays";
}

TEST_F(Preview, AutoSizeGrowsButNeverShrinks) {
    auto grow = add("GROW", 1, 0, 0, 60, 10);
    grow->SetProperty("CAPTION", "several words that cannot fit on one short line");
    grow->SetProperty("AUTOSIZE", "1");
    auto keep = add("KEEP", 1, 100, 0, 300, 80);
    keep->SetProperty("CAPTION", "short");
    keep->SetProperty("AUTOSIZE", "1");
    preview();
    EXPECT_GT(grow->Y2(), 40);
    EXPECT_EQ(keep->Y2(), 80);
}

TEST_F(Preview, PlacementWarningsOutlineMisplacedElementsInRed) {
    auto page = q.EditItem("MAINLAYOUT");
    for (const char* m : {"MARGINLEFT", "MARGINTOP", "MARGINRIGHT", "MARGINBOTTOM"}) page->SetProperty(m, "20");
    add("INSIDE", 2, 50, 50, 80, 80);
    add("OVERMARGIN", 2, 5, 50, 40, 80);
    member("ROW", "name", 100, 150)->SetY2(30); // taller than the first row slot
    auto picture = q.ExtractCanvasAsPicture();
    ASSERT_NE(picture, nullptr);
    const QImage& img = picture->Image();
    ASSERT_EQ(img.width(), 400);
    const QRgb red = 0xFF0000; // colour value 255
    EXPECT_FALSE(anyPixel(img, QRect(49, 49, 33, 33), red));
    EXPECT_TRUE(anyPixel(img, QRect(4, 49, 38, 33), red));
    EXPECT_TRUE(anyPixel(img, QRect(99, 99, 53, 33), red));
    q.SetShowWarning(false);
    picture = q.ExtractCanvasAsPicture();
    EXPECT_FALSE(anyPixel(picture->Image(), QRect(0, 0, 400, 300), red));
}

// The grey of elements hidden in the design view belongs to the design canvas: the preview page
// picture and paper show a "HIDDEN" element in its own "BACKCOLOR".
TEST_F(Preview, HiddenInTheDesignViewStillShowsItsBackColour) {
    auto box = add("BOX", 2, 10, 10, 60, 40);
    box->SetProperty("HIDDEN", "1");
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "255"); // red
    box->SetProperty("ONPRINTER", "1");
    QuillstoneInternals::renderEngine(q).SetPainter(std::make_shared<ElementPainters>());
    preview();
    const int pad = q.CanvasPadding();
    EXPECT_EQ(rgb(q.CurrentPagePicture()->Image(), pad + 30, pad + 20), 0xFF0000u) << "the preview page picture";
    QImage paper = whiteImage(400, 300);
    {
        Surface surface(paper);
        QuillstoneInternals::renderEngine(q).drawingPass(rt_Paged, &surface);
    }
    EXPECT_EQ(rgb(paper, 30, 20), 0xFF0000u) << "a printer or PDF page";
}

// Measuring runs the same steps as drawing: "AUTOWIDTH" widens the element first, so a one-line
// caption measures one line and "AUTOSIZE" keeps the height.
TEST_F(Preview, AutoSizeMeasuresAtTheWidenedWidth) {
    auto t = add("T", 1, 10, 10, 60, 30); // 50 x 20
    t->SetProperty("CAPTION", "A caption far longer than fifty pixels");
    t->SetProperty("FONTSIZE", "10");
    t->SetProperty("AUTOWIDTH", "1");
    t->SetProperty("AUTOSIZE", "1");
    preview();
    EXPECT_EQ(t->Y2() - t->Y1(), 20);
}

// Printing without rows makes an empty data set first: the report has one page, numbered 1, the
// export files it under "1" and navigation reports it afterwards. Data-bound elements stay hidden.
TEST_F(Preview, ExportAndPdfWithoutRowsHaveOnePage) {
    member("C", "name")->SetProperty("CAPTION", "template");
    auto footer = add("T", 1, 0, 0, 100, 20);
    footer->SetProperty("CAPTION", "Page [PAGE] of [MAXPAGES]");
    footer->SetProperty("ONPRINTER", "1");
    q.SetPrintingMode(qpm_Wysiwyg);
    QTemporaryDir dir;
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF" : "export");
        q.SetState(rs_Design);
        preview();
        ASSERT_EQ(q.MaxPages(), 0);
        if (pdf) {
            const QString pdf = dir.filePath("r.pdf");
            ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
            EXPECT_EQ(test::pdfPages(pdf), 1);
            EXPECT_TRUE(test::pdfText(pdf).contains("Page 1 of 1"));
        } else {
            auto pages = q.ExportItems();
            ASSERT_NE(pages, nullptr);
            EXPECT_EQ(pages->Count(), 1);
            EXPECT_EQ(captionsOn(pages, "1"), std::vector<std::string>{"Page 1 of 1"});
        }
        EXPECT_EQ(q.MaxPages(), 1);
        EXPECT_EQ(q.CurrentPage(), 1);
    }
}

// With no viewer on screen a Refresh prepares the page (render events, page count, rows) but
// draws none of it; the picture asked for is drawn then, once, without render events, and is
// pixel for pixel what a viewer showing the whole picture draws at its Refresh.
TEST_F(Preview, APageNobodyLooksAtIsDrawnOnlyWhenAskedFor) {
    QuillstoneInternals::renderEngine(q).SetPainter(std::make_shared<ElementPainters>());
    add("TITLE", 1, 10, 10, 200, 40)->SetProperty("CAPTION", "Page [PAGE] of [MAXPAGES]");
    auto box = add("BOX", 2, 250, 20, 390, 90);
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "255");
    member("C", "name");
    rows(25); // three pages
    const RenderEngine& engine = QuillstoneInternals::renderEngine(q);
    for (const qsl_Zoom zoom : {qsl_50, qsl_100, qsl_200}) {
        q.SetState(rs_Design);
        q.SetZooming(zoom);
        for (const int page : {0, 2}) {
            if (q.State() != rs_Preview) q.SetState(rs_Preview);
            events.renderStarts = events.renderEnds = 0;
            q.SetPage(page);
            EXPECT_EQ(events.renderStarts, 1);
            EXPECT_EQ(events.renderEnds, 1);
            EXPECT_EQ(engine.pageCount(), 3);
            EXPECT_TRUE(engine.pagePartImage().isNull()) << "no viewer shows it: nothing is drawn";
            const auto picture = q.CurrentPagePicture();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(q.CurrentPagePicture(), picture) << "drawn once after a Refresh";
            EXPECT_EQ(events.renderStarts, 1) << "the picture on demand raises no render events";

            q.resize(picture->Width() + 40, picture->Height() + 40);
            q.show();
            q.Refresh(); // the viewer shows the whole picture: the Refresh draws it all
            q.hide();
            EXPECT_EQ(engine.pagePartOrigin(), QPoint(0, 0));
            EXPECT_TRUE(engine.pagePartImage() == picture->Image()) << "zoom " << zoom << ", page " << page;
            EXPECT_NE(q.CurrentPagePicture(), picture) << "a Refresh draws the picture asked for again";
        }
    }
}
