#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>

#include "designer/Quillstone.h"
#include "page/Page.h"
#include "page/PageItem.h"
#include "page/PageItems.h"
#include "page/Pages.h"
#include "render/DataItem.h"
#include "render/DataItemCollection.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

void startPage(Quillstone& q) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
}

ElementPtr addCode(Quillstone& q, const std::string& key, int type, const std::string& caption, const QRect& box) {
    auto e = test::addElement(q, key, 6, box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    e->SetProperty("BARTYPE", std::to_string(type));
    e->SetProperty("CAPTION", caption);
    e->SetProperty("ONPRINTER", "1");
    return e;
}

// The first dark pixel inside `area` scanning rows from the top, and the run of dark pixels from it.
struct FirstRun {
    QPoint at{-1, -1};
    int length = 0;
};
FirstRun firstDarkRun(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                FirstRun r{QPoint(x, y), 0};
                while (x + r.length <= area.right() && qGray(image.pixel(x + r.length, y)) < 128) ++r.length;
                return r;
            }
    return {};
}

} // namespace

// A QR Code of 21 modules and a quiet zone of 4 in a box of 200 x 120: as many whole pixels a
// module as fit the shorter side (4 at 100 %, 8 at 200 %), centred both ways. The finder
// pattern's top row is then 7 modules of dark, starting 4 modules in from the symbol's corner.
TEST(SymbolPainter, WholeModulesCentredInTheBoxAtEveryZoom) {
    const QRect box(100, 100, 200, 120);
    for (const auto& [level, zoom] : {std::pair{qsl_100, 1}, std::pair{qsl_200, 2}}) {
        Quillstone q;
        startPage(q);
        q.SetZooming(level);
        addCode(q, "QR", 4, "QS", box);
        q.SetState(rs_Preview);
        const auto picture = q.CurrentPagePicture();
        ASSERT_NE(picture, nullptr);
        const int pad = q.CanvasPadding() * zoom; // the page picture's margin grows with the zoom
        const int module = 4 * zoom, side = 29 * module;
        const QRect shown(pad + box.left() * zoom, pad + box.top() * zoom, box.width() * zoom, box.height() * zoom);
        const QPoint corner(shown.left() + (shown.width() - side) / 2, shown.top() + (shown.height() - side) / 2);
        const FirstRun finder = firstDarkRun(picture->Image(), shown);
        EXPECT_EQ(finder.at, corner + QPoint(4 * module, 4 * module)) << "zoom " << zoom;
        EXPECT_EQ(finder.length, 7 * module) << "zoom " << zoom;

        // The export holds the same picture, at its whole-module size.
        auto pages = q.ExportItems();
        ASSERT_NE(pages, nullptr);
        std::shared_ptr<PageItem> code;
        for (const auto& item : *pages->Item("1")->SubPages())
            if (item->ItemType() == PageItem::Barcode) code = item;
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->BarCodeClass()->PictureWidth(), side);
        EXPECT_EQ(code->BarCodeClass()->PictureHeight(), side);
    }
}

// A linear symbol's bars are "BARHEIGHT" tall when that fits, the rest of the box when it is 0,
// and never taller than the box leaves beside the digits.
TEST(SymbolPainter, LinearBarsFollowBarHeightWithinTheBox) {
    const QRect box(100, 100, 400, 150);
    auto barHeight = [&](const char* asked) {
        Quillstone q;
        startPage(q);
        addCode(q, "GS1", 10, "(01)09501101530003", box)->SetProperty("BARHEIGHT", asked);
        q.SetState(rs_Preview);
        const auto picture = q.CurrentPagePicture();
        const int pad = q.CanvasPadding();
        const QRect shown = box.translated(pad, pad);
        const FirstRun top = firstDarkRun(picture->Image(), shown);
        int height = 0;
        while (qGray(picture->Image().pixel(top.at.x(), top.at.y() + height)) < 128) ++height;
        return height;
    };
    EXPECT_EQ(barHeight("40"), 40);
    EXPECT_EQ(barHeight("0"), 150) << "no label: the whole box";
    EXPECT_EQ(barHeight("5000"), 150);
}

// Content a symbology cannot hold draws nothing. On paper the reason reaches the message hook
// once, however many pages show it; the screen says nothing.
TEST(SymbolPainter, UnencodableContentIsReportedOnceOnPaper) {
    Quillstone q;
    startPage(q);
    addCode(q, "Shelf", 8, "5901234123458", QRect(100, 100, 300, 100)); // wrong check digit
    auto rows = test::addElement(q, "Rows", 4, 40, 300, 700, 400);
    rows->SetProperty("DATAFIELDHEIGHT", "30");
    std::vector<std::shared_ptr<DataItemCollection>> data;
    for (int i = 0; i < 9; ++i) {
        auto row = std::make_shared<DataItemCollection>();
        auto item = std::make_shared<DataItem>();
        item->SetCaption("row");
        row->Add("v", "row")->SetTagObject(item);
        data.push_back(row);
    }
    q.AddDataItems(data);
    test::MessageLog log;
    q.SetState(rs_Preview);
    ASSERT_GE(q.MaxPages(), 2);
    const auto picture = q.CurrentPagePicture();
    ASSERT_NE(picture, nullptr);
    const int pad = q.CanvasPadding();
    EXPECT_TRUE(test::inked(picture->Image().copy(QRect(100 + pad, 100 + pad, 300, 100))).isEmpty());
    EXPECT_TRUE(log.texts.empty());

    QTemporaryDir dir;
    ASSERT_TRUE(q.ExportPdf(dir.filePath("a.pdf").toStdString()));
    ASSERT_EQ(log.texts.size(), 1u);
    EXPECT_EQ(log.texts[0], "barcode Shelf is not drawn: Invalid check digit '8', expecting '7'");
}

// On paper the modules are whole device pixels (1/1200 inch in a PDF): a symbol in a large box
// has more of them than any picture may, and is drawn all the same, as vectors.
TEST(SymbolPainter, LargeSymbolsOnPaperAreNotBoundByThePictureLimit) {
    Quillstone q;
    startPage(q);
    addCode(q, "QR", 4, "https://shop.example/p/4006381333931", QRect(40, 40, 700, 700));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("large.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    test::runProgram("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, dir.filePath("large")});
    EXPECT_EQ(test::runProgram("ZXingReader", {"-format", "QRCode", "-bytes", dir.filePath("large.png")}),
              "https://shop.example/p/4006381333931");
}
