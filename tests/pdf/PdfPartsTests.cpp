// The PDF writer's parts on their own: pictures carried as their files stand or as their pixels,
// fonts shaped as Qt shapes them and subset, the character maps that make text extract.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QTemporaryDir>
#include <set>

#include <hb.h>

#include "pdf/PdfFontFace.h"
#include "pdf/PdfFonts.h"
#include "pdf/PdfImages.h"
#include "pdf/PdfWriter.h"
#include "platform/PageDrawing.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {
const QString kPictures = QStringLiteral(QS_TEST_DATA "/pictures/");

std::string fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

QRawFont rawFont(const char* family, double pixels) {
    QFont font{QString::fromLatin1(family)};
    font.setPixelSize(1); // replaced below; QRawFont takes the size itself
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(pixels);
    return raw;
}

// A one-page PDF of the drawing, written by the library's writer.
QString writePage(const QTemporaryDir& dir, PageDrawing& page, PdfOptions options = PdfOptions()) {
    const QString path = dir.filePath("page.pdf");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    PdfWriter writer([&out](const char* d, size_t n) { return out.write(d, qint64(n)) == qint64(n); }, options, "en");
    page.paperPoints = QSizeF(595.28, 841.89);
    EXPECT_TRUE(writer.pageDrawn(page));
    EXPECT_TRUE(writer.documentDone());
    return path;
}
} // namespace

// Which files go in as they stand: PNG without transparency or interlacing, JPEG of grey or
// colour that its metadata does not turn. The rest go in as their pixels.
TEST(PdfImages, FilesCarriedAsTheyStand) {
    struct Case {
        const char* file;
        bool png, jpeg;
        int colors;
    } cases[] = {
        {"rgb.png", true, false, 3},    {"grey.png", true, false, 1},    {"palette.png", true, false, 1},
        {"alpha.png", false, false, 0}, {"keyed.png", false, false, 0},  {"photo.jpg", false, true, 3},
        {"grey.jpg", false, true, 1},   {"turned.jpg", false, false, 0},
    };
    for (const Case& c : cases) {
        const std::string bytes = fileBytes(kPictures + c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        PdfPngData png;
        PdfJpegData jpeg;
        EXPECT_EQ(pdfPngData(bytes, png), c.png) << c.file;
        EXPECT_EQ(pdfJpegData(bytes, jpeg), c.jpeg) << c.file;
        if (c.png) {
            EXPECT_EQ(png.colors, c.colors) << c.file;
            EXPECT_EQ(png.width, 24);
            EXPECT_EQ(png.height, 16);
            EXPECT_EQ(std::string(c.file) == "palette.png", !png.palette.empty());
        }
        if (c.jpeg) EXPECT_EQ(jpeg.components, c.colors) << c.file;
    }
    // Cut short, a file is refused, never read past its end.
    const std::string rgb = fileBytes(kPictures + "rgb.png");
    PdfPngData png;
    EXPECT_FALSE(pdfPngData(rgb.substr(0, 40), png));
    PdfJpegData jpeg;
    EXPECT_FALSE(pdfJpegData(fileBytes(kPictures + "photo.jpg").substr(0, 30), jpeg));
}

// Each picture is one image object however often it is drawn, its pixels come back as they were
// (through PNG's row predictors, a palette, a soft mask), and PDF/A-1 gets no transparency.
TEST(PdfImages, OneObjectPerPictureAndPixelsKept) {
    QTemporaryDir dir;
    const char* files[] = {"rgb.png", "palette.png", "grey.png", "alpha.png", "photo.jpg"};
    PageDrawing page;
    std::vector<PicturePtr> pictures;
    for (const char* f : files) pictures.push_back(Picture::FromFile((kPictures + f).toStdString()));
    for (int twice = 0; twice < 2; ++twice)
        for (size_t i = 0; i < pictures.size(); ++i) {
            ASSERT_TRUE(pictures[i]) << files[i];
            page.picture(pictures[i], QRectF(40 + 60 * i, 40 + 60 * twice, 48, 32), QRectF(), true);
        }
    const QString pdf = writePage(dir, page);
    const QString list = test::runProgram("pdfimages", {"-list", pdf});
    // Header lines, then one line a drawing: ten drawings of five images (the mask is its own).
    QStringList rows = list.split('\n', Qt::SkipEmptyParts).mid(2);
    std::set<QString> objects;
    int masks = 0;
    for (const QString& row : rows) {
        const QStringList cells = row.simplified().split(' ');
        if (cells.value(2) == "smask")
            ++masks;
        else
            objects.insert(cells.value(10));
    }
    EXPECT_EQ(objects.size(), 5u) << list.toStdString();
    EXPECT_EQ(masks, 2) << "the picture with transparency, drawn twice";
    EXPECT_TRUE(list.contains(" jpeg ")) << "the JPEG file is carried as it stands";

    // The pixels, as poppler decodes them, are the pictures' own (the JPEG is lossy by nature).
    test::runProgram("pdfimages", {"-png", "-f", "1", "-l", "1", pdf, dir.filePath("img")});
    for (int i = 0; i < 3; ++i) {
        const QImage got = QImage(dir.filePath(QString("img-%1.png").arg(i, 3, 10, QChar('0'))));
        const QImage want = pictures[static_cast<size_t>(i)]->Image();
        ASSERT_EQ(got.size(), want.size()) << files[i];
        bool same = true;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                same = same && (got.pixel(x, y) & 0xFFFFFF) == (want.pixel(x, y) & 0xFFFFFF);
        EXPECT_TRUE(same) << files[i];
    }

    PdfOptions archive;
    archive.PdfA = 1;
    const QString flat = writePage(dir, page, archive);
    EXPECT_FALSE(test::runProgram("pdfimages", {"-list", flat}).contains("smask"));
}

// Glyphs advance as Qt's font engine advances them, to the 64th of a pixel, at every size the
// layouts use: the writer's glyphs land where Qt's layouts put them.
TEST(PdfFonts, AdvancesAsQtGivesThem) {
    for (const char* family : {"DejaVu Sans", "Liberation Sans", "Liberation Serif"})
        for (const double pixels : {12.0, 13.333333, 18.666667, 21.333333}) {
            const QRawFont raw = rawFont(family, pixels);
            ASSERT_TRUE(raw.isValid()) << family;
            auto face = PdfFontFace::of(raw);
            ASSERT_TRUE(face) << family;
            for (char16_t c = 0x21; c < 0x17F; ++c) {
                // A soft hyphen is invisible in a shaped line, whatever its glyph's advance.
                if ((c >= 0x7F && c < 0xA1) || c == 0xAD) continue;
                const QString text(QChar{c});
                const auto shaped = face->shape(text, static_cast<int32_t>(std::lround(pixels * 64)));
                const auto glyphs = raw.glyphIndexesForString(text);
                if (glyphs.isEmpty() || glyphs.front() == 0 || shaped->glyphs.size() != 1) continue;
                const double qt = raw.advancesForGlyphIndexes(glyphs).front().x();
                EXPECT_EQ(shaped->glyphs.front().advance, std::lround(qt * 64))
                    << family << " " << pixels << " px, U+" << std::hex << int(c);
            }
        }
}

// A subset holds the glyphs asked for and what they are built from, under new indexes that it
// reports; the character map says what each code extracts as, beyond the first 65,536 too.
TEST(PdfFonts, SubsetAndCharacterMap) {
    auto face = PdfFontFace::of(rawFont("DejaVu Sans", 12));
    ASSERT_TRUE(face);
    const auto shaped = face->shape(QStringLiteral("Quillstone"), 768);
    std::vector<uint32_t> glyphs{0};
    for (const auto& g : shaped->glyphs)
        if (std::find(glyphs.begin(), glyphs.end(), g.glyph) == glyphs.end()) glyphs.push_back(g.glyph);
    std::vector<uint32_t> mapped;
    const std::string font = face->subset(glyphs, mapped);
    ASSERT_FALSE(font.empty());
    ASSERT_EQ(mapped.size(), glyphs.size());
    hb_blob_t* blob =
        hb_blob_create(font.data(), static_cast<unsigned>(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* subset = hb_face_create(blob, 0);
    EXPECT_EQ(hb_face_get_glyph_count(subset), glyphs.size()); // "Quillstone" has no composite glyphs
    hb_face_destroy(subset);
    hb_blob_destroy(blob);
    EXPECT_LT(font.size(), 8000u) << "a few glyphs of a 700 kB face";
    std::set<uint32_t> distinct(mapped.begin(), mapped.end());
    EXPECT_EQ(distinct.size(), mapped.size()) << "every glyph its own index";

    const std::string cmap = pdfToUnicodeCMap({{2, u"Q"}, {1, u"fi"}, {3, u"\U0001F600"}, {4, u""}});
    EXPECT_NE(cmap.find("3 beginbfchar\n<0001><00660069>\n<0002><0051>\n<0003><D83DDE00>\nendbfchar"),
              std::string::npos)
        << cmap;
}
