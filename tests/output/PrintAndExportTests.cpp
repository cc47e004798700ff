#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <pwd.h>
#include <set>
#include <unistd.h>

#include "designer/Quillstone.h"
#include "page/Page.h"
#include "page/PageItem.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "platform/Printer.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"
#include "support/RecordingEvents.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

// Printer errors and the pages a print, PDF or export loop finished (its PageProgress calls).
using Issues = test::RecordingEvents;

QString run(const QString& program, const QStringList& args) { return test::runProgram(program, args); }

using test::pdfPages;

// scripts/setup-printer.sh adds this CUPS queue (cups-pdf writes each job to ~/PDF).
bool hasTestQueue() {
    const auto printers = installedPrinters();
    return std::find(printers.begin(), printers.end(), "QuillstonePDF") != printers.end();
}
constexpr const char* kNoTestQueue =
    "no QuillstonePDF print queue: the real print is not checked (scripts/setup-printer.sh adds it, as root)";

// 25 rows at 10 per page, a footer with the page number, a barcode on every page.
class PrintedReport : public ::testing::Test {
protected:
    Quillstone q;
    Issues issues;

    void SetUp() override {
        q.SetEventSink(&issues);
        q.SetState(rs_Design);
        auto page = q.EditItem("MAINLAYOUT");
        page->SetProperty("WIDTH", "794");
        page->SetProperty("HEIGHT", "1123");
        add("DF", 4, 40, 100, 700, 400)->SetProperty("DATAFIELDHEIGHT", "30");
        auto col = add("Name", 1, 40, 5, 400, 25);
        col->SetProperty("DATASOURCE", "DF");
        col->SetProperty("DATAKEY", "name");
        add("Footer", 1, 40, 1000, 700, 1030)->SetProperty("CAPTION", "Page [PAGE] of [MAXPAGES]");
        auto code = add("Code", 6, 40, 420, 400, 520);
        code->SetProperty("CAPTION", "QS-42");
        code->SetProperty("BARTYPE", "2");
        code->SetProperty("BARHEIGHT", "60");
        code->SetProperty("BACKCOLOR", "16777215");
        auto screenOnly = add("ScreenNote", 1, 500, 1000, 700, 1030);
        screenOnly->SetProperty("CAPTION", "only on screen");
        screenOnly->SetProperty("ONPRINTER", "0");
        std::vector<std::shared_ptr<DataItemCollection>> rows;
        for (int i = 1; i <= 25; ++i) {
            auto row = std::make_shared<DataItemCollection>();
            auto item = std::make_shared<DataItem>();
            item->SetCaption("Customer " + std::to_string(i));
            row->Add("name", item->Caption())->SetTagObject(item);
            rows.push_back(row);
        }
        q.AddDataItems(rows);
        q.SetState(rs_Preview);
    }
    ElementPtr add(const std::string& key, int type, int x1, int y1, int x2, int y2) {
        auto e = test::addElement(q, key, type, x1, y1, x2, y2);
        e->SetProperty("ONPRINTER", "1");
        return e;
    }
};

} // namespace

TEST_F(PrintedReport, NavigationStopsAtTheEnds) {
    EXPECT_EQ(q.MaxPages(), 3);
    EXPECT_EQ(q.CurrentPage(), 1);
    q.PreviousPage();
    EXPECT_EQ(q.CurrentPage(), 1);
    for (int i = 0; i < 3; ++i) q.NextPage();
    EXPECT_EQ(q.CurrentPage(), 3);
    q.FirstPage();
    EXPECT_EQ(q.CurrentPage(), 1);
    q.LastPage();
    EXPECT_EQ(q.CurrentPage(), 3);
    q.SetPage(1);
    EXPECT_EQ(q.CurrentPage(), 2);
    q.SetPage(99);
    EXPECT_EQ(q.CurrentPage(), 3);
}

TEST_F(PrintedReport, PdfHasOnePagePerReportPageWithTheRowTexts) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    q.SetPage(1);
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    EXPECT_EQ(pdfPages(pdf), 3);
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Customer 1\n") || text.contains("Customer 1 "));
    EXPECT_TRUE(text.contains("Customer 25"));
    EXPECT_TRUE(text.contains("Page 3 of 3"));
    EXPECT_FALSE(text.contains("only on screen")); // ONPRINTER 0 stays off paper
    const QString fonts = run("pdffonts", {pdf});
    EXPECT_TRUE(fonts.contains("yes")) << fonts.toStdString(); // fonts embedded
    EXPECT_EQ(q.CurrentPage(), 2);                             // the page current before stays current
    EXPECT_TRUE(issues.errors.empty());
}

TEST_F(PrintedReport, UnknownPrinterRaises482) {
    EXPECT_FALSE(q.PrintContent("no such printer here"));
    const auto printers = installedPrinters();
    if (!printers.empty()) {
        // Letter case counts in printer names.
        QString other = QString::fromStdString(printers.front());
        other = other == other.toUpper() ? other.toLower() : other.toUpper();
        EXPECT_FALSE(q.PrintContent(other.toStdString()));
    }
    ASSERT_FALSE(issues.errors.empty());
    for (int32_t id : issues.errors) EXPECT_EQ(id, 482);
}

// Without a printer name and outside an export there is nothing to print: no page is drawn, so no
// job can reach any queue (a job is made only by drawing pages onto a printer target).
TEST_F(PrintedReport, EmptyPrinterNameOutsideAnExportPrintsNothing) {
    issues.progress.clear();
    EXPECT_TRUE(q.PrintContent(""));
    EXPECT_TRUE(issues.errors.empty());
    EXPECT_TRUE(issues.progress.empty());
    // The same report printed to a queue does draw its pages: the count above can see a print.
    if (!hasTestQueue()) GTEST_SKIP() << kNoTestQueue;
    q.SetReportFile("quillstone-print-test");
    ASSERT_TRUE(q.PrintContent("QuillstonePDF"));
    EXPECT_EQ(static_cast<int32_t>(issues.progress.size()), q.MaxPages());
}

TEST_F(PrintedReport, PrintsOnARealQueue) {
    if (!hasTestQueue()) GTEST_SKIP() << kNoTestQueue;
    const QString out = QDir(QString::fromLocal8Bit(getpwuid(getuid())->pw_dir)).filePath("PDF");
    const QStringList before = QDir(out).entryList({"*.pdf"}, QDir::Files);
    q.SetReportFile("quillstone-print-test");
    q.SetPage(2);
    ASSERT_TRUE(q.PrintContent("QuillstonePDF"));
    EXPECT_EQ(q.CurrentPage(), 3);
    QString printed;
    for (int i = 0; i < 300 && printed.isEmpty(); ++i) {
        QThread::msleep(100);
        for (const QString& f : QDir(out).entryList({"*.pdf"}, QDir::Files))
            if (!before.contains(f)) printed = QDir(out).filePath(f);
    }
    ASSERT_FALSE(printed.isEmpty()) << "the queue wrote no PDF into " << out.toStdString();
    QThread::msleep(300);            // let the backend finish writing
    EXPECT_EQ(pdfPages(printed), 3); // three sheets, no trailing blank one
    // The print system re-renders the job, so only check that glyphs arrived on paper.
    EXPECT_GE(run("pdffonts", {printed}).split('\n', Qt::SkipEmptyParts).size(), 3);
    QFile::remove(printed);

    // Pages 2 to 3 in two uncollated copies: 2, 2, 3, 3.
    const QStringList second = QDir(out).entryList({"*.pdf"}, QDir::Files);
    PrintOptions options;
    options.FromPage = 2, options.ToPage = 3, options.Copies = 2, options.Collate = false;
    // A name of its own: other programs may print on the same queue meanwhile.
    q.SetReportFile("quillstone-print-range-test");
    ASSERT_TRUE(q.PrintContent("QuillstonePDF", options));
    printed.clear();
    for (int i = 0; i < 300 && printed.isEmpty(); ++i) {
        QThread::msleep(100);
        for (const QString& f : QDir(out).entryList({"quillstone-print-range-test*.pdf"}, QDir::Files))
            if (!second.contains(f)) printed = QDir(out).filePath(f);
    }
    ASSERT_FALSE(printed.isEmpty());
    QThread::msleep(300);
    // The queue's re-rendered text cannot be read back, so the order is checked by the loop's own
    // test; here the sheet count arrives.
    EXPECT_EQ(pdfPages(printed), 4);
    QFile::remove(printed);

    // A range beyond the report prints nothing, as a mistake of the call, not a printer fault.
    issues.errors.clear();
    options.FromPage = 4, options.ToPage = 0;
    EXPECT_FALSE(q.PrintContent("QuillstonePDF", options));
    ASSERT_TRUE(q.getLastError());
    EXPECT_EQ(q.getLastError()->Number(), qerr_InvalidCall);
    EXPECT_TRUE(issues.errors.empty());
}

// Page loops report each page; a cancel stops the loop without a printer error, and a cancelled
// or failed PDF leaves the file that was there before (or none).
TEST_F(PrintedReport, PageLoopsReportProgressAndCancel) {
    test::RecordingEvents progress;
    q.SetEventSink(&progress);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    EXPECT_EQ(progress.progress, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 3}, {3, 3}}));
    const qint64 complete = QFileInfo(pdf).size();

    struct Case {
        const char* name;
        std::function<bool()> run;
    };
    const std::vector<Case> cases = {
        {"pdf", [&] { return q.ExportPdf(pdf.toStdString()); }},
        {"page items", [&] { return q.ExportItems() != nullptr; }},
    };
    for (const auto& c : cases) {
        progress.progress.clear();
        progress.cancelAfterPage = 2;
        EXPECT_FALSE(c.run()) << c.name;
        EXPECT_EQ(progress.progress, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 3}})) << c.name;
    }
    EXPECT_TRUE(progress.errors.empty()) << "a cancel is no printer error";
    EXPECT_EQ(QFileInfo(pdf).size(), complete) << "the earlier file stays whole";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no half file beside it";

    progress.cancelAfterPage = 1;
    EXPECT_FALSE(q.ExportPdf(dir.filePath("new.pdf").toStdString()));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.pdf")));
    EXPECT_FALSE(q.ExportPdf(dir.filePath("no-such-folder/x.pdf").toStdString()));
    EXPECT_EQ(progress.errors, std::vector<int32_t>{482});
    EXPECT_EQ(q.CurrentPage(), 1);
}

TEST_F(PrintedReport, ExportFilesItemsUnderPageNumbers) {
    q.SetPage(1);
    auto pages = q.ExportItems();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->Count(), 3);
    EXPECT_NE(pages->Item("1"), nullptr);
    EXPECT_NE(pages->Item("3"), nullptr);
    EXPECT_EQ(q.CurrentPage(), 2);
    // Every barcode item follows its rectangle item; the screen-only text is left out.
    auto items = pages->Item("1")->SubPages();
    int barcodes = 0;
    for (int32_t i = 1; i <= items->Count(); ++i) {
        auto item = items->Item(i);
        if (item->ItemType() == PageItem::Barcode) {
            ++barcodes;
            ASSERT_GT(i, 1);
            EXPECT_EQ(items->Item(i - 1)->ItemType(), PageItem::Rectangle);
            EXPECT_GT(item->BarCodeClass()->PictureWidth(), 0);
        }
        if (item->ItemType() == PageItem::Text) EXPECT_NE(item->TextElements()->Caption(), "only on screen");
    }
    EXPECT_EQ(barcodes, 1);
    // In WYSIWYG mode the screen-only element is exported too.
    q.SetPrintingMode(qpm_Wysiwyg);
    auto all = q.ExportItems();
    bool found = false;
    for (const auto& item : *all->Item("1")->SubPages())
        if (item->ItemType() == PageItem::Text && item->TextElements()->Caption() == "only on screen") found = true;
    EXPECT_TRUE(found);
    // An earlier collection stays as it was.
    EXPECT_EQ(pages->Count(), 3);
}

TEST_F(PrintedReport, PreviewBarcodeDecodes) {
    auto picture = q.CurrentPagePicture();
    ASSERT_NE(picture, nullptr);
    QTemporaryDir dir;
    const QString png = dir.filePath("page.png");
    ASSERT_TRUE(picture->Image().save(png));
    const QString decoded = run("zbarimg", {"--raw", "-q", png});
    EXPECT_EQ(decoded.trimmed(), "QS-42");
}

TEST(Export, DesignStateFilesUnderPageZeroAndHiddenReportsGiveNothing) {
    Quillstone q;
    q.SetState(rs_Design);
    q.AddItem("Box");
    auto box = q.EditItem("Box");
    box->SetProperty("TYPE", "2");
    box->SetProperty("ONPRINTER", "1");
    box->SetProperty("X2", "10");
    box->SetProperty("Y2", "10");
    auto pages = q.ExportItems();
    ASSERT_NE(pages, nullptr);
    EXPECT_NE(pages->Item("0"), nullptr);
    EXPECT_EQ(pages->Item("0")->SubPages()->Item(1)->ItemType(), PageItem::Rectangle);
    box->SetProperty("HIDDEN", "1");
    EXPECT_EQ(q.ExportItems(), nullptr);
}

// One element of every kind, on every target.
TEST(EveryKind, RendersInPreviewOnPaperAndInTheExport) {
    Quillstone q;
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "400");
    page->SetProperty("HEIGHT", "300");
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 255));
    q.AddImage("logo", std::make_shared<Picture>(logo));
    auto add = [&](const std::string& key, int type, int x1, int y1, int x2, int y2) {
        auto e = test::addElement(q, key, type, x1, y1, x2, y2);
        e->SetProperty("ONPRINTER", "1");
        return e;
    };
    add("Text", 1, 10, 10, 200, 30)->SetProperty("CAPTION", "Every kind");
    auto box = add("Box", 2, 10, 40, 60, 60);
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "65280"); // green
    add("Image", 3, 10, 70, 50, 90)->SetProperty("IMAGEKEY", "logo");
    auto code = add("Code", 6, 100, 40, 390, 120);
    code->SetProperty("CAPTION", "KIND-6");
    code->SetProperty("BARTYPE", "0");
    code->SetProperty("BARHEIGHT", "50");
    add("Rows", 4, 10, 130, 390, 250)->SetProperty("DATAFIELDHEIGHT", "20");
    auto cell = add("Cell", 1, 10, 2, 200, 18);
    cell->SetProperty("DATASOURCE", "Rows");
    cell->SetProperty("DATAKEY", "v");
    add("Sum", 5, 10, 260, 390, 290);
    add("SumText", 1, 20, 262, 200, 280)->SetProperty("DATASOURCE", "Sum");
    q.EditItem("SumText")->SetProperty("CAPTION", "Summary line");
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    for (int i = 1; i <= 3; ++i) {
        auto row = std::make_shared<DataItemCollection>();
        auto item = std::make_shared<DataItem>();
        item->SetCaption("Data row " + std::to_string(i));
        row->Add("v", item->Caption())->SetTagObject(item);
        rows.push_back(row);
    }
    q.AddDataItems(rows);
    q.SetState(rs_Preview);

    // Preview: each kind left its colour in its box.
    auto picture = q.CurrentPagePicture();
    ASSERT_NE(picture, nullptr);
    const QImage& shown = picture->Image();
    const int pad = q.CanvasPadding();
    EXPECT_EQ(shown.pixelColor(pad + 30, pad + 50), QColor(0, 255, 0));
    EXPECT_EQ(shown.pixelColor(pad + 30, pad + 80), QColor(0, 0, 255));
    QTemporaryDir dir;
    ASSERT_TRUE(shown.save(dir.filePath("preview.png")));
    EXPECT_EQ(run("zbarimg", {"--raw", "-q", dir.filePath("preview.png")}).trimmed(), "KIND-6");

    // Paper: the texts are text, the picture is an image, the barcode is vector bars.
    const QString pdf = dir.filePath("kinds.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    const QString text = run("pdftotext", {pdf, "-"});
    for (const char* t : {"Every kind", "Data row 1", "Data row 3", "Summary line"}) EXPECT_TRUE(text.contains(t)) << t;
    EXPECT_EQ(run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size(), 3); // header + 1 image
    const QString paperPng = dir.filePath("paper");
    run("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, paperPng});
    EXPECT_EQ(run("zbarimg", {"--raw", "-q", paperPng + ".png"}).trimmed(), "KIND-6");

    // Export: rectangles, texts, the image and the barcode.
    auto pages = q.ExportItems();
    ASSERT_NE(pages, nullptr);
    std::set<int32_t> kinds;
    for (const auto& item : *pages->Item("1")->SubPages()) kinds.insert(item->ItemType());
    EXPECT_EQ(kinds, (std::set<int32_t>{PageItem::Rectangle, PageItem::Text, PageItem::Image, PageItem::Barcode}));
}

TEST(Paper, PrintAdjustmentShiftsOnlyPaperOutput) {
    // The text's left edge in the PDF, in points, with and without a 10 mm adjustment.
    auto leftEdge = [](int adjustMm) {
        Quillstone q;
        q.SetState(rs_Design);
        auto page = q.EditItem("MAINLAYOUT");
        page->SetProperty("WIDTH", "794");
        page->SetProperty("HEIGHT", "1123");
        auto t = test::addElement(q, "T", 1, 96, 96, 400, 120); // one inch from the corner
        t->SetProperty("CAPTION", "Marker");
        t->SetProperty("ONPRINTER", "1");
        q.AdjustView(adjustMm, 0);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("a.pdf");
        EXPECT_TRUE(q.ExportPdf(pdf.toStdString()));
        const QString html = run("pdftotext", {"-bbox", pdf, "-"});
        const QRegularExpression word("xMin=\"([0-9.]+)\"[^>]*>Marker<");
        const auto m = word.match(html);
        EXPECT_TRUE(m.hasMatch()) << html.toStdString();
        return m.captured(1).toDouble();
    };
    const double plain = leftEdge(0), moved = leftEdge(10);
    EXPECT_NEAR(plain, 72.0, 2.0);                   // layout pixels measured from the paper's corner
    EXPECT_NEAR(moved - plain, 10 / 25.4 * 72, 1.0); // 10 mm to the right
}

// Paper shows the elements only. A design-state PDF of a layout with the grid on, a selected
// element and an element outside the margins, rasterised at 96 dpi (one layout pixel a pixel),
// has ink only inside the two boxes, and equals the PDF of the same layout without grid,
// selection or warnings.
TEST(Paper, DesignStatePdfHoldsOnlyTheElements) {
    QTemporaryDir dir;
    const QRect inside(200, 200, 200, 100), outside(5, 500, 195, 100); // the second crosses the margin
    auto rasterise = [&](bool decorated) {
        Quillstone q;
        q.SetState(rs_Design);
        auto page = q.EditItem("MAINLAYOUT");
        page->SetProperty("WIDTH", "794");
        page->SetProperty("HEIGHT", "1123");
        for (const char* m : {"MARGINLEFT", "MARGINTOP", "MARGINRIGHT", "MARGINBOTTOM"}) page->SetProperty(m, "60");
        for (const auto& [key, box] : {std::pair{"IN", inside}, {"OUT", outside}}) {
            auto e =
                test::addElement(q, key, 2, box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
            e->SetProperty("USEBACKCOLOR", "1");
            e->SetProperty("BACKCOLOR", "65280"); // green
        }
        q.SetShowGrid(decorated);
        q.SetShowWarning(decorated);
        if (decorated) EXPECT_TRUE(q.SetSelection("IN"));
        q.Refresh();
        const QString base = dir.filePath(decorated ? "decorated" : "bare");
        EXPECT_TRUE(q.ExportPdf((base + ".pdf").toStdString()));
        run("pdftoppm", {"-r", "96", "-png", "-singlefile", base + ".pdf", base});
        return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
    };
    const QImage decorated = rasterise(true);
    ASSERT_FALSE(decorated.isNull());
    int stray = 0, green = 0;
    for (int y = 0; y < decorated.height(); ++y)
        for (int x = 0; x < decorated.width(); ++x) {
            const QRgb c = decorated.pixel(x, y) & 0xFFFFFF;
            // A pixel of slack around each box for the edge's antialiasing.
            const bool inBox =
                inside.adjusted(-1, -1, 1, 1).contains(x, y) || outside.adjusted(-1, -1, 1, 1).contains(x, y);
            if (!inBox && c != 0xFFFFFF) ++stray;
            if (c == 0x00FF00) ++green;
        }
    EXPECT_EQ(stray, 0) << "grid dots, margin guides, corner marks, handles or a warning outline on paper";
    EXPECT_GT(green, 9 * (inside.width() * inside.height() + outside.width() * outside.height()) / 10);
    EXPECT_EQ(decorated, rasterise(false));
}
