// Captions in the world's scripts on paper: drawn with an installed face that has their
// characters (embedded in the PDF), extracted and searchable as written, wrapped inside narrow
// boxes, and looking as reviewed. The faces come from fonts-noto-core and fonts-noto-cjk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "designer/Quillstone.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

struct Caption {
    const char* key;
    const char* script;
    const char* text;
};

// Ideographs with a Kangxi-radical twin (文, 子, 用, 日), an Indic conjunct and a vowel sign drawn
// before its consonant (क्ष, ि), joined Arabic letters, Thai marks above and below.
const Caption kCaptions[] = {
    {"Arabic", "Arabic", "مرحبا بالعالم"},
    {"Hebrew", "Hebrew", "שלום עולם"},
    {"Chinese", "Chinese", "中文句子用来测试"},
    {"Japanese", "Japanese", "日本語の文章です"},
    {"Thai", "Thai", "สวัสดีชาวโลก"},
    {"Devanagari", "Devanagari", "नमस्ते दुनिया क्षत्रिय हिन्दी"},
    {"Latin", "Latin", "Quillstone reports"},
};

constexpr int kLeft = 40, kWidth = 420, kHeight = 36, kTop = 40, kStep = 50;

// One text element per caption in 14 pt Arial, which has none of these scripts, on a page that
// the preview fills.
void layOutCaptions(Quillstone& q, const Caption* captions, size_t count, int width = kWidth) {
    q.SetState(rs_Design);
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    for (size_t i = 0; i < count; ++i) {
        const int top = kTop + static_cast<int>(i) * kStep;
        auto e = test::addElement(q, captions[i].key, 1, kLeft, top, kLeft + width, top + kHeight);
        e->SetProperty("CAPTION", captions[i].text);
        e->SetProperty("FONTFACE", "Arial");
        e->SetProperty("FONTSIZE", "14");
        e->SetProperty("ONPRINTER", "1");
    }
    q.SetState(rs_Preview);
}

// The text poppler extracts from a box of the page, in layout pixels, without the direction
// marks it puts around right-to-left runs.
QString textIn(const QString& pdf, int x, int y, int w, int h, bool layout = false) {
    QStringList args = {"-r", "96",
                        "-x", QString::number(x),
                        "-y", QString::number(y),
                        "-W", QString::number(w),
                        "-H", QString::number(h)};
    if (layout) args << "-layout";
    QString text = test::runProgram("pdftotext", args << pdf << "-");
    text.remove(QRegularExpression(QStringLiteral("[\u200E\u200F\u202A-\u202E\f]")));
    return text.trimmed();
}

bool updating() { return qEnvironmentVariableIntValue("QS_UPDATE_GOLDEN") == 1; }

// How many pixels of two grey pictures differ by more than a third of the scale.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 85) ++n;
    return n;
}

} // namespace

TEST(Scripts, CaptionsExtractAndSearchAsWrittenWithTheirFacesEmbedded) {
    Quillstone q;
    layOutCaptions(q, kCaptions, std::size(kCaptions));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scripts.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    EXPECT_TRUE(test::runProgram("qpdf", {"--check", pdf}).contains("No syntax or stream encoding errors"));

    const QString whole = test::runProgram("pdftotext", {pdf, "-"});
    for (size_t i = 0; i < std::size(kCaptions); ++i) {
        const Caption& c = kCaptions[i];
        const int top = kTop + static_cast<int>(i) * kStep;
        EXPECT_EQ(textIn(pdf, kLeft, top, kWidth, kHeight).toStdString(), c.text) << c.script;
        // What a reader's search finds: the words in the page's text.
        for (const QString& word : QString::fromUtf8(c.text).split(' '))
            EXPECT_TRUE(whole.contains(word)) << c.script << ": " << word.toStdString();
    }

    // Arial has none of these scripts: the faces that have them are used, and embedded.
    const QString fonts = test::runProgram("pdffonts", {pdf});
    for (const char* face : {"NotoSansCJK", "NotoSansThai", "NotoSansDevanagari", "LiberationSans"})
        EXPECT_TRUE(fonts.contains(face)) << face << "\n" << fonts.toStdString();
    for (const QString& line : fonts.split('\n').mid(2, -1)) {
        if (line.trimmed().isEmpty()) continue;
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("Identity-H\\s+yes")))) << line.toStdString();
    }
}

// Thai and Chinese have no blanks between words: a narrow box still wraps them, inside the box,
// and the lines read back as the caption.
TEST(Scripts, NarrowBoxesWrapScriptsWithoutBlanks) {
    const Caption captions[] = {
        {"Thai", "Thai", "สวัสดีชาวโลกยินดีต้อนรับสู่ประเทศไทย"},
        {"Chinese", "Chinese", "这是一个没有空格的很长的中文句子用来测试换行"},
        {"Japanese", "Japanese", "日本語の文章は空白なしで折り返されます"},
    };
    Quillstone q;
    q.SetState(rs_Design);
    q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "794");
    q.EditItem("MAINLAYOUT")->SetProperty("HEIGHT", "1123");
    constexpr int width = 100, height = 160;
    for (size_t i = 0; i < std::size(captions); ++i) {
        const int left = kLeft + static_cast<int>(i) * 150;
        auto e = test::addElement(q, captions[i].key, 1, left, kTop, left + width, kTop + height);
        e->SetProperty("CAPTION", captions[i].text);
        e->SetProperty("FONTSIZE", "12");
        e->SetProperty("ONPRINTER", "1");
    }
    q.SetState(rs_Preview);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("wrap.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    const QString png = dir.filePath("wrap");
    test::runProgram("pdftoppm", {"-r", "96", "-gray", "-png", "-singlefile", pdf, png});
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    for (size_t i = 0; i < std::size(captions); ++i) {
        SCOPED_TRACE(captions[i].script);
        const int left = kLeft + static_cast<int>(i) * 150;
        const QStringList lines =
            textIn(pdf, left, kTop, width, height, true).split('\n', Qt::SkipEmptyParts).replaceInStrings(" ", "");
        EXPECT_GE(lines.size(), 3);
        EXPECT_EQ(lines.join(QString()).toStdString(), captions[i].text);
        // No ink right of the box: every line broke inside it.
        const QRect ink = test::inked(page.copy(left, kTop, width + 40, height));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(ink.right(), width);
        EXPECT_GT(ink.height(), 3 * 14);
    }
}

// The page as a person sees it, held against pictures reviewed once (under tests/data/scripts/;
// QS_UPDATE_GOLDEN=1 writes them anew, to be looked at before they are committed).
TEST(Scripts, ArabicDevanagariAndChineseLookAsReviewed) {
    const Caption captions[] = {
        {"Arabic", "arabic", "مرحبا بالعالم، هذا تقرير"},
        {"Devanagari", "devanagari", "क्षत्रिय हिन्दी रिपोर्ट"},
        {"Chinese", "chinese", "中文报表测试"},
    };
    Quillstone q;
    layOutCaptions(q, captions, std::size(captions), 300);
    q.EditItem("Arabic")->SetProperty("ALIGNMENT", "3"); // from the right, where Arabic starts
    QTemporaryDir dir;
    const QString pdf = dir.filePath("look.pdf");
    ASSERT_TRUE(q.ExportPdf(pdf.toStdString()));
    for (size_t i = 0; i < std::size(captions); ++i) {
        SCOPED_TRACE(captions[i].script);
        const int top = kTop + static_cast<int>(i) * kStep;
        const QString out = dir.filePath(captions[i].script);
        test::runProgram("pdftoppm", {"-r", "96", "-gray", "-png", "-singlefile", "-x", QString::number(kLeft), "-y",
                                      QString::number(top), "-W", "300", "-H", QString::number(kHeight), pdf, out});
        const QImage shown = QImage(out + ".png").convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(shown.isNull());
        const QString reference = QStringLiteral(QS_TEST_DATA "/scripts/%1.png").arg(captions[i].script);
        if (updating()) {
            QDir().mkpath(QStringLiteral(QS_TEST_DATA "/scripts"));
            ASSERT_TRUE(shown.save(reference));
            continue;
        }
        const QImage expected = QImage(reference).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(expected.isNull()) << reference.toStdString() << " is missing (QS_UPDATE_GOLDEN=1 makes it)";
        EXPECT_FALSE(test::inked(shown).isEmpty());
        // Anti-aliasing may differ by a shade here and there; a glyph that changes does not.
        EXPECT_LE(differingPixels(shown, expected), shown.width() * shown.height() / 300);
    }
}
