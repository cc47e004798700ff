#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cmath>

#include "barcode/BarCode.h"
#include "designer/Quillstone.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

QString run(const QString& program, const QStringList& args) { return test::runProgram(program, args); }

// The rows of `pdfimages -list` below its two heading lines, split into columns.
std::vector<QStringList> imagesOf(const QString& pdf) {
    std::vector<QStringList> rows;
    const QStringList lines = run("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) rows.push_back(lines[i].split(' ', Qt::SkipEmptyParts));
    return rows;
}

// The part of the first page inside `crop` (device pixels at that resolution).
QImage rasterise(const QString& pdf, int dpi, const QRect& crop) {
    const QString base = pdf + "-" + QString::number(dpi);
    run("pdftoppm",
        {"-r", QString::number(dpi), "-x", QString::number(crop.x()), "-y", QString::number(crop.y()), "-W",
         QString::number(crop.width()), "-H", QString::number(crop.height()), "-png", "-singlefile", pdf, base});
    return QImage(base + ".png").convertToFormat(QImage::Format_RGB32);
}

// A one-page layout at A4 with nothing but the elements the test adds.
void startPage(Quillstone& q) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
}

ElementPtr addPrinted(Quillstone& q, const std::string& key, int type, int x1, int y1, int x2, int y2) {
    auto e = test::addElement(q, key, type, x1, y1, x2, y2);
    e->SetProperty("ONPRINTER", "1");
    return e;
}

// Positions along row y where the pixels turn from light to dark or back.
std::vector<int> edgesOfRow(const QImage& image, int y) {
    std::vector<int> edges;
    bool dark = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool d = qGray(image.pixel(x, y)) < 128;
        if (d != dark) edges.push_back(x);
        dark = d;
    }
    return edges;
}

} // namespace

// On paper a barcode is its bars as vectors at the geometry of its picture: the PDF holds no
// image, and rasterised at 600 dpi every edge lies where the picture's module grid puts it
// (6.25 device pixels a layout pixel), within the pixel that the rasteriser rounds to. The label
// stays text.
TEST(Paper, BarcodesAreVectorBarsAtThePictureGeometry) {
    struct Case {
        const char* why;
        int type;
        const char* caption;
        bool optimized;
    };
    for (const Case& c : {Case{"Code 128", 2, "QS-2026-0042", false}, Case{"Code 39, wider spaces", 0, "AB-12", true},
                          Case{"Codabar", 3, "a123b", false}, Case{"Interleaved 2 of 5", 1, "123456", false}}) {
        Quillstone q;
        startPage(q);
        const int left = 100, top = 200;
        auto code = addPrinted(q, "Code", 6, left, top, 700, 300);
        code->SetProperty("CAPTION", c.caption);
        code->SetProperty("BARTYPE", std::to_string(c.type));
        code->SetProperty("BARHEIGHT", "60");
        code->SetProperty("BARLABEL", "1");
        code->SetProperty("BAROPTIMIZED", c.optimized ? "1" : "0");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("code.pdf");
        ASSERT_TRUE(q.ExportPdf(pdf.toStdString())) << c.why;
        EXPECT_TRUE(imagesOf(pdf).empty()) << c.why << ": the bars are not a picture";
        BarCode same;
        same.SetDrawCanvas(std::make_shared<QImage>());
        same.SetBarCodeType(c.type);
        same.SetCaption(c.caption);
        same.SetBarHeight(60);
        same.SetPrinterOptimize(c.optimized);
        ASSERT_TRUE(same.Run());
        EXPECT_TRUE(run("pdftotext", {pdf, "-"}).contains(QString::fromStdString(same.EncodedText())))
            << c.why << ": the label is text";
        std::vector<double> expected;
        for (const QRectF& bar : same.Shape().Bars) {
            expected.push_back((left + bar.left()) * 6.25);
            expected.push_back((left + bar.right()) * 6.25);
        }
        // The row through the middle of the bars, from the left edge of the page on.
        const int row = static_cast<int>((top + 30) * 6.25);
        const QImage strip = rasterise(pdf, 600, QRect(0, row, 4900, 1));
        ASSERT_EQ(strip.size(), QSize(4900, 1)) << c.why;
        const std::vector<int> edges = edgesOfRow(strip, 0);
        ASSERT_EQ(edges.size(), expected.size()) << c.why;
        for (size_t i = 0; i < edges.size(); ++i)
            EXPECT_LE(std::fabs(edges[i] - expected[i]), 1.0) << c.why << ", edge " << i;
    }
}

// A picture from a lossless file goes into the PDF pixel for pixel; a JPEG may stay JPEG.
TEST(Paper, LosslessPicturesStayLossless) {
    QTemporaryDir dir;
    QImage source(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y) % 256, ((x ^ y) * 9) % 256));
    const QString png = dir.filePath("logo.png"), jpeg = dir.filePath("photo.jpg");
    ASSERT_TRUE(source.save(png));
    ASSERT_TRUE(source.save(jpeg, "JPEG", 90));
    auto lossless = Picture::FromFile(png.toStdString());
    auto lossy = Picture::FromFile(jpeg.toStdString());
    ASSERT_TRUE(lossless && lossy);
    EXPECT_FALSE(lossless->LossySource());
    EXPECT_TRUE(lossy->LossySource());

    for (const auto& [name, picture] : {std::pair{"png", lossless}, std::pair{"jpeg", lossy}}) {
        Quillstone q;
        startPage(q);
        q.AddImage("pic", picture);
        addPrinted(q, "Pic", 3, 100, 100, 300, 300)->SetProperty("IMAGEKEY", "pic");
        const QString pdf = dir.filePath(QString::fromLatin1(name) + ".pdf");
        ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
        const auto images = imagesOf(pdf);
        ASSERT_EQ(images.size(), 1u) << name;
        ASSERT_GE(images[0].size(), 9) << name;
        const QString encoding = images[0][8];
        if (std::string(name) == "png") {
            EXPECT_NE(encoding, "jpeg") << "no DCT for a lossless source";
            run("pdfimages", {"-png", pdf, dir.filePath("out")});
            const QImage embedded = QImage(dir.filePath("out-000.png")).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(embedded, source) << "every pixel as in the file";
        } else {
            EXPECT_EQ(encoding, "jpeg") << "a JPEG stays a JPEG";
        }
    }
}
