// The library's own PDF writer against Qt's, on the same pages: the same text as poppler extracts
// it, the same words where Qt puts them, the same pictures of the pages; and a file that the
// readers we did not write accept.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "designer/Quillstone.h"
#include "support/PdfCompare.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

struct TextCase {
    const char* why;
    const char* caption;
    int width, height;
    const char* properties; // "NAME=VALUE;..."
};

// Texts that take every way a text is drawn: at a point by its advances, laid out in its box
// (wrapped, several lines, "&" underlining, clipped), in another face for characters Arial lacks,
// and laid out line by line for the world's scripts.
const TextCase kTexts[] = {
    {"left, by its advances", "Quarterly sales 2026", 300, 20, ""},
    {"right aligned numbers", "1,234,567.89", 300, 20, "ALIGNMENT=2"},
    {"centred", "Centred heading", 300, 20, "ALIGNMENT=1;FONTSIZE=14;BOLD=1"},
    {"kerned pairs", "AVAWAY To Ty Yo LT", 300, 20, "FONTFACE=DejaVu Sans"},
    {"ligatures", "fine fluffy office waffles", 300, 20, "FONTFACE=DejaVu Sans"},
    {"wrapped in a narrow box", "A description that is much too long for its column and wraps", 160, 60, ""},
    {"wrapped and right aligned", "Wrapped text aligned to the right edge of its box", 150, 60, "ALIGNMENT=2"},
    {"several lines", "First line\nSecond line\r\nThird", 300, 60, ""},
    {"an ampersand underlines", "Save &As and R&&D", 300, 20, ""},
    {"too wide: clipped", "This caption runs far past the right edge of its narrow box", 90, 20, ""},
    {"underlined, italic", "Underlined italic text", 300, 20, "UNDERLINE=1;ITALIC=1;FONTFACE=Times New Roman"},
    {"a character from another face", "Tick \xE2\x9C\x93 and arrow \xE2\x86\x92 done", 300, 20, ""},
    {"Greek and Cyrillic", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0",
     300, 20, ""},
    {"accents composed and combining", "Cafe\xCC\x81 caf\xC3\xA9 na\xC3\xAFve", 300, 20, ""},
    {"Arabic", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD8\xA7\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85", 300,
     24, "ALIGNMENT=3"},
    {"Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D", 300, 24, "ALIGNMENT=3"},
    {"Devanagari conjuncts",
     "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87 "
     "\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0\xE0\xA4\xBF\xE0"
     "\xA4\xAF",
     300, 24, ""},
    {"Thai marks",
     "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5\xE0\xB8\x8A\xE0\xB8\xB2\xE0"
     "\xB8\xA7\xE0\xB9\x82\xE0\xB8\xA5\xE0\xB8\x81",
     300, 24, ""},
    {"ideographs with radical twins", "\xE4\xB8\xAD\xE6\x96\x87\xE5\x8F\xA5\xE5\xAD\x90\xE7\x94\xA8\xE6\x9D\xA5", 300,
     24, ""},
};

void setProperties(const ElementPtr& e, const char* properties) {
    for (const QString& pair : QString::fromUtf8(properties).split(';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf('=');
        e->SetProperty(pair.left(eq).toStdString(), pair.mid(eq + 1).toStdString());
    }
}

// One page of every text case, boxes and a filled box with a border, on the preview's page.
void layOutTexts(Quillstone& q) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    page->SetProperty("DOCTITLE", "Fidelity");
    int top = 30;
    int n = 0;
    for (const TextCase& c : kTexts) {
        auto e = test::addElement(q, "T" + std::to_string(n++), 1, 40, top, 40 + c.width, top + c.height);
        e->SetProperty("CAPTION", c.caption);
        e->SetProperty("ONPRINTER", "1");
        setProperties(e, c.properties);
        top += c.height + 14;
    }
    auto box = test::addElement(q, "Box", 2, 420, 40, 740, 200);
    box->SetProperty("USEBACKCOLOR", "1");
    box->SetProperty("BACKCOLOR", "15134975");
    box->SetProperty("BORDERSIZE", "2");
    for (const char* side : {"LEFTBORDER", "TOPBORDER", "RIGHTBORDER", "BOTTOMBORDER"}) box->SetProperty(side, "1");
    box->SetProperty("ONPRINTER", "1");
    q.SetState(rs_Preview);
}

QString exportWith(Quillstone& q, const QTemporaryDir& dir, qPdfEngine engine) {
    const QString path = dir.filePath(engine == qpe_Qt ? "qt.pdf" : "own.pdf");
    PdfOptions options;
    options.Engine = engine;
    EXPECT_TRUE(q.ExportPdf(path.toStdString(), options)) << (q.getLastError() ? q.getLastError()->what() : "");
    return path;
}

} // namespace

// Every way of drawing text gives what Qt's writer gives: the same extracted text, plain and laid
// out, words within half a point, and pages that differ only where glyph edges are smoothed.
TEST(PdfFidelity, TextsAsQtWritesThem) {
    Quillstone q;
    layOutTexts(q);
    QTemporaryDir dir;
    const QString qt = exportWith(q, dir, qpe_Qt);
    const QString own = exportWith(q, dir, qpe_Own);
    EXPECT_EQ(test::runProgram("pdftotext", {own, "-"}).toStdString(),
              test::runProgram("pdftotext", {qt, "-"}).toStdString());
    EXPECT_EQ(test::pdfText(own).toStdString(), test::pdfText(qt).toStdString());
    std::string why;
    const double distance = test::wordBoxDistance(qt, own, &why);
    EXPECT_GE(distance, 0) << why;
    EXPECT_LE(distance, test::kWordBoxTolerance);
    const auto pixels = test::pageDifference(qt, own);
    std::printf("word boxes within %.3f pt; pixels: worst %d, %.4f %% over 32\n", distance, pixels.worst,
                pixels.share * 100);
    EXPECT_EQ(pixels.pages, 1);
    EXPECT_LE(pixels.worst, test::kPixelTolerance);
    EXPECT_LE(pixels.share, test::kPixelShareTolerance);
}
