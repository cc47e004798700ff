// The device between the PDF writer and the file that gives clusters their characters: a file
// without such clusters passes untouched, a file with them stays sound across pages, pictures
// and the cross-reference table, and input of another shape is passed on as it came.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/PdfActualText.h"
#include "platform/Printer.h"
#include "platform/Surface.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

// Draws a page or more of text on a PDF writer that writes to the device.
void writePdf(QIODevice* device, const std::vector<std::vector<std::string>>& pages) {
    QPdfWriter writer(device);
    writer.setResolution(1200);
    Surface s(writer);
    s.SetFont("Arial", 12);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) s.NewPage();
        double y = 40;
        for (const std::string& text : pages[p]) {
            s.DrawText(text, QRectF(40, y, 400, 30), st_WordBreak, 0);
            y += 40;
        }
    }
    s.End();
}

// Creation dates differ from run to run.
QByteArray withoutDates(QByteArray pdf) {
    return QString::fromLatin1(pdf).remove(QRegularExpression(QStringLiteral("/CreationDate \\([^)]*\\)"))).toLatin1();
}

} // namespace

TEST(PdfActualText, AFileWithoutMarkedClustersPassesUntouched) {
    const std::vector<std::vector<std::string>> pages = {{"Plain Latin text", "Ünïcödé € 42"}, {"Second page"}};
    QBuffer direct, filtered;
    direct.open(QIODevice::WriteOnly);
    filtered.open(QIODevice::WriteOnly);
    writePdf(&direct, pages);
    PdfActualText filter(&filtered);
    writePdf(&filter, pages);
    EXPECT_TRUE(filter.finish());
    EXPECT_EQ(withoutDates(filtered.data()), withoutDates(direct.data()));
}

TEST(PdfActualText, MarkedPagesStaySoundAroundPicturesAndPlainPages) {
    QTemporaryDir dir;
    const QString path = dir.filePath("marked.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    auto target = PrintTarget::ForPdf(&file, 9, 1, "marked");
    ASSERT_TRUE(target);
    Surface& s = target->surface();
    s.SetFont("Arial", 14);
    s.DrawText("क्षत्रिय हिन्दी", QRectF(40, 40, 400, 30), 0, 0);
    // A picture is written to the file while the page's marks wait for its content.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    s.PaintPicture(Picture(picture), 500, 40, 64, 64);
    s.DrawText("plain words", QRectF(40, 80, 400, 30), 0, 0);
    ASSERT_TRUE(target->NewPage());
    picture.fill(QColor(30, 30, 200));
    s.PaintPicture(Picture(picture), 40, 40, 64, 64);
    s.DrawText("only Latin here", QRectF(40, 120, 400, 30), 0, 0);
    ASSERT_TRUE(target->NewPage());
    s.DrawText("中文句子用来测试", QRectF(40, 40, 400, 30), 0, 0);
    s.DrawText("مرحبا بالعالم", QRectF(40, 80, 400, 30), st_Start, 0);
    ASSERT_TRUE(target->Finish());
    target.reset();
    file.close();

    EXPECT_TRUE(test::runProgram("qpdf", {"--check", path}).contains("No syntax or stream encoding errors"));
    EXPECT_EQ(test::pdfPages(path), 3);
    auto page = [&](int n) {
        QString text = test::runProgram("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), path, "-"});
        return text.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E\f]"))).trimmed();
    };
    EXPECT_EQ(page(1).toStdString(), "क्षत्रिय हिन्दी\nplain words");
    EXPECT_EQ(page(2).toStdString(), "only Latin here");
    EXPECT_EQ(page(3).toStdString(), "中文句子用来测试\nمرحبا بالعالم");
    EXPECT_EQ(test::runProgram("pdfimages", {"-list", path}).split('\n', Qt::SkipEmptyParts).size(), 4);
}

TEST(PdfActualText, InputOfAnotherShapeIsPassedOnAsItCame) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfActualText filter(&out);
    const QColor black(Qt::black);
    const QColor marked = filter.mark(black, QStringLiteral("क्ष"));
    EXPECT_NE(marked.rgba64(), black.rgba64());
    EXPECT_EQ(marked.rgb(), black.rgb()) << "the mark does not show in eight-bit colour";
    QByteArray noise;
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>((i * 7919) % 251);
    noise += "\n7 0 obj\n<< /Length 12 0 R >>\nstream\nunfinished";
    EXPECT_EQ(filter.write(noise), noise.size());
    EXPECT_TRUE(filter.finish()); // nothing was changed, so nothing is unsound
    EXPECT_EQ(out.data(), noise);
}

TEST(PdfActualText, MarksRunOutWithoutHarm) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PdfActualText filter(&out);
    const QColor red(200, 0, 0);
    // More clusters on one page than marks: the rest are drawn in their own colour.
    for (int i = 0; i < 63 * 63 * 63; ++i) filter.mark(red, QStringLiteral("x"));
    EXPECT_EQ(filter.mark(red, QStringLiteral("x")).rgba64(), red.rgba64());
}
