/*
 * Builds barcodes through BarCode and checks them from outside. Finished symbols are saved as PNG
 * files and read back by the zxing-cpp command-line reader. Refused contents must leave the last
 * good picture untouched. Pixel runs along one row confirm the module size and the quiet zone. The
 * helper made applies every setting from an Options value and then calls Run once, so each test
 * starts from a finished BarCode. The decode and refusal cases are table-driven through
 * parameterised suites, and their PrintTo overloads name each case by its why text.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

#include "barcode/BarCode.h"

using namespace quillstone;

namespace {

// Type codes passed to SetBarCodeType, named so the case tables read by symbology.
enum { QrCode = 4, DataMatrix = 5, Pdf417 = 6, Aztec = 7, Ean13 = 8, UpcA = 9, Gs1_128 = 10 };

// Defaults for made: three-pixel modules, bars 60 pixels tall, no label, the quiet zone on, and
// ecc 0, which every decode case uses successfully.
struct Options {
    int module = 3;
    int barHeight = 60;
    bool label = false;
    bool quiet = true;
    int ecc = 0;
};

// The canvas is set before anything else and Run comes last. The result of Run is not checked
// here, so callers test BarCodeImage for null and read ErrorText instead.
BarCode made(int type, const std::string& caption, const Options& o = {}) {
    BarCode bc;
    bc.SetDrawCanvas(std::make_shared<QImage>());
    bc.SetBarCodeType(type);
    bc.SetCaption(caption);
    bc.SetModuleSize(o.module);
    bc.SetBarHeight(o.barHeight);
    bc.SetAddLabel(o.label);
    bc.SetQuietZone(o.quiet);
    bc.SetEcc(o.ecc);
    bc.Run();
    return bc;
}

// What zxing-cpp reads from the picture, put on a white margin, as the bytes the symbol holds;
// empty when it reads nothing.
std::string zxingRead(const Picture& picture, const char* format) {
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("ZXingReader"));
    if (reader.isEmpty()) {
        ADD_FAILURE() << "ZXingReader is not installed (Debian package zxing-cpp-tools, see scripts/setup.sh)";
        return {};
    }
    // The white margin gives the reader a light surround even when the quiet zone is off or the
    // symbol is linear.
    const int margin = 40;
    QImage page(picture.Width() + 2 * margin, picture.Height() + 2 * margin, QImage::Format_RGB32);
    page.fill(Qt::white);
    // Copies pixel by pixel so the picture lands at the margin offset on the white page.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) page.setPixel(x + margin, y + margin, picture.Image().pixel(x, y));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("symbol.png"));
    EXPECT_TRUE(page.save(file));
    QProcess p;
    p.start(reader, {QStringLiteral("-format"), QString::fromLatin1(format), QStringLiteral("-bytes"), file});
    // A reader that hangs fails the test after 60 seconds instead of blocking the suite.
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << "ZXingReader did not finish";
        return {};
    }
    return p.readAllStandardOutput().toStdString();
}

// Repeats a 50-character ASCII sentence and cuts at exactly 1,000 bytes, which is 20 whole copies,
// so no character is split.
std::string thousandCharacters() {
    std::string s;
    while (s.size() < 1000) s += "Quillstone 0123456789 abcdefghijklmnopqrstuvwxyz; ";
    return s.substr(0, 1000);
}

// read is compared with the reader's output and readable with EncodedText. The two differ only in
// the GS1-128 cases, where the encoded bytes drop the round brackets and may carry a GS byte.
struct DecodeCase {
    const char* why;
    int type;
    std::string caption;
    const char* format;
    std::string read;     // what the reader gives back
    std::string readable; // EncodedText(): the data as people read it
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.why; }

class SymbolDecodes : public ::testing::TestWithParam<DecodeCase> {};

// Each case is built twice, without and with the label, so the digits printed under the bars must
// not stop the symbol from being read.
TEST_P(SymbolDecodes, ByAnIndependentReader) {
    const DecodeCase& c = GetParam();
    for (bool label : {false, true}) {
        Options o;
        o.label = label;
        const BarCode bc = made(c.type, c.caption, o);
        ASSERT_NE(bc.BarCodeImage(), nullptr) << c.why << ": " << bc.ErrorText();
        EXPECT_TRUE(bc.ErrorText().empty());
        EXPECT_EQ(bc.EncodedText(), c.readable);
        EXPECT_EQ(zxingRead(*bc.BarCodeImage(), c.format), c.read) << c.why << (label ? " (labelled)" : "");
    }
}

// Worked EAN-13 check digit for 590123412345: the digits in odd places sum to 17, and those in
// even places sum to 22, which times three is 66. The total of 83 is 7 short of 90, giving
// 5901234123457. In the second GS1-128 case, the variable-length AI 10 is ended by a GS byte
// before AI 17, while the fixed-length AI 01 in the first case needs none.
const DecodeCase kDecodeCases[] = {
    {"QR Code holds UTF-8 text", QrCode, "Grüße aus Köln – 東京 ✓", "QRCode", "Grüße aus Köln – 東京 ✓",
     "Grüße aus Köln – 東京 ✓"},
    {"Data Matrix of 1,000 characters", DataMatrix, thousandCharacters(), "DataMatrix", thousandCharacters(),
     thousandCharacters()},
    {"PDF417", Pdf417, "PDF417: order 2026-0042", "PDF417", "PDF417: order 2026-0042", "PDF417: order 2026-0042"},
    {"Aztec holds UTF-8 text", Aztec, "Aztec Ωmega 42", "Aztec", "Aztec Ωmega 42", "Aztec Ωmega 42"},
    {"EAN-13 of 12 digits gets its check digit", Ean13, "590123412345", "EAN-13", "5901234123457", "5901234123457"},
    {"EAN-13 of 13 digits with the right check digit", Ean13, "4006381333931", "EAN-13", "4006381333931",
     "4006381333931"},
    {"UPC-A of 11 digits gets its check digit", UpcA, "03600029145", "UPC-A", "036000291452", "036000291452"},
    {"UPC-A of 12 digits with the right check digit", UpcA, "036000291452", "UPC-A", "036000291452", "036000291452"},
    {"GS1-128 with application identifiers in round brackets", Gs1_128, "(01)09501101530003(17)261231", "Code128",
     "010950110153000317261231", "(01)09501101530003(17)261231"},
    {"GS1-128 with a variable-length field before another", Gs1_128, "(10)ABC123(17)261231", "Code128",
     "10ABC123\x1d"
     "17261231",
     "(10)ABC123(17)261231"},
};

INSTANTIATE_TEST_SUITE_P(Symbol, SymbolDecodes, ::testing::ValuesIn(kDecodeCases));

struct RefusedCase {
    const char* why;
    int type;
    std::string caption;
    int ecc;
    const char* reason; // a part of ErrorText()
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.why; }

class SymbolRefuses : public ::testing::TestWithParam<RefusedCase> {};

// Content the symbology cannot hold fails with the encoder's reason and keeps the picture of the
// last run that succeeded.
TEST_P(SymbolRefuses, WithTheReasonAndKeepsThePreviousPicture) {
    // A first Run with a caption valid for the type gives a known-good picture. The failed Run
    // must then keep the same shared picture object, its pixels and its EncodedText, and Measure
    // must report failure.
    const RefusedCase& c = GetParam();
    BarCode bc;
    bc.SetDrawCanvas(std::make_shared<QImage>());
    bc.SetBarCodeType(c.type);
    // Starting captions: EAN-13 and UPC-A get digits without a check digit, GS1-128 gets an AI 00
    // field, and the other types get plain text.
    bc.SetCaption(c.type == Ean13     ? "590123412345"
                  : c.type == UpcA    ? "03600029145"
                  : c.type == Gs1_128 ? "(00)123456789012345675"
                                      : "ok");
    ASSERT_TRUE(bc.Run()) << bc.ErrorText();
    const auto before = bc.BarCodeImage();
    const QImage pixels = before->Image();
    const std::string text = bc.EncodedText();

    bc.SetCaption(c.caption);
    bc.SetEcc(c.ecc);
    EXPECT_FALSE(bc.Run()) << c.why;
    EXPECT_NE(bc.ErrorText().find(c.reason), std::string::npos) << c.why << ": " << bc.ErrorText();
    EXPECT_EQ(bc.ErrorText().find("Error "), std::string::npos) << "the reason without the library's number";
    EXPECT_EQ(bc.BarCodeImage(), before);
    EXPECT_EQ(bc.BarCodeImage()->Image(), pixels);
    EXPECT_EQ(bc.EncodedText(), text);
    BarCodeShape shape;
    EXPECT_FALSE(bc.Measure(shape)) << c.why;
}

// Error-correction levels are checked per type: 5 is past H for QR Code, and -1 is refused for
// Aztec. The non-UTF-8 caption ends on a lead byte with nothing after it. Four thousand digits
// exceed the largest Data Matrix symbol.
const RefusedCase kRefusedCases[] = {
    {"EAN-13 with a wrong check digit", Ean13, "5901234123458", 0, "check digit"},
    {"EAN-13 of 11 digits", Ean13, "59012341234", 0, "12 digits"},
    {"EAN-13 with a letter", Ean13, "59012341234X", 0, "12 digits"},
    {"UPC-A with a wrong check digit", UpcA, "036000291453", 0, "check digit"},
    {"UPC-A of 13 digits", UpcA, "0360002914520", 0, "11 digits"},
    {"GS1-128 with a wrong GTIN check digit", Gs1_128, "(01)09501101530008", 0, "checksum"},
    {"GS1-128 without application identifiers", Gs1_128, "0950110153000", 0, "AI"},
    {"QR Code with an error-correction level past H", QrCode, "text", 5, "error-correction level 5"},
    {"Aztec with a negative level", Aztec, "text", -1, "error-correction level -1"},
    {"QR Code of text that is not UTF-8", QrCode, std::string("caf\xe9"), 0, "UTF-8"},
    {"Data Matrix past its largest symbol", DataMatrix, std::string(4000, '7'), 0, "too long"},
    {"nothing to encode", QrCode, "", 0, "nothing to encode"},
};

INSTANTIATE_TEST_SUITE_P(Symbol, SymbolRefuses, ::testing::ValuesIn(kRefusedCases));

} // namespace

// Runs of dark and light pixels along a row, starting with the light quiet zone.
static std::vector<int> runsOf(const QImage& image, int y) {
    // Each colour change pushes the run that just ended, so a row whose first pixel is dark yields
    // 0 as its first entry. Pixels with a grey value below 128 count as dark. For example, 4 light
    // pixels followed by 7 dark ones give 4, 7 and so on.
    std::vector<int> runs;
    bool dark = false;
    int length = 0;
    for (int x = 0; x < image.width(); ++x) {
        const bool d = qGray(image.pixel(x, y)) < 128;
        if (d != dark) {
            runs.push_back(length);
            length = 0;
            dark = d;
        }
        ++length;
    }
    runs.push_back(length);
    return runs;
}

// A QR Code of version 1 is 21 modules with a quiet zone of 4 each side; every module is
// ModuleSize() whole pixels, so the finder pattern's top row is 7 modules of dark.
TEST(Symbol, WholeModulesAndTheQuietZone) {
    // With module 2, version 1 is 21 modules, and 4 more on each side make 29, so the picture is
    // 58 pixels. The row at y = 8 crosses the finder pattern's top edge, giving a light run of 8
    // and then a dark run of 14.
    for (int module : {1, 2, 5}) {
        Options o;
        o.module = module;
        const BarCode with = made(QrCode, "QS", o);
        o.quiet = false;
        const BarCode without = made(QrCode, "QS", o);
        ASSERT_NE(with.BarCodeImage(), nullptr);
        ASSERT_NE(without.BarCodeImage(), nullptr);
        EXPECT_EQ(with.BarCodeImage()->Width(), 29 * module);
        EXPECT_EQ(with.BarCodeImage()->Height(), 29 * module);
        EXPECT_EQ(without.BarCodeImage()->Width(), 21 * module);
        const std::vector<int> row = runsOf(with.BarCodeImage()->Image(), 4 * module);
        ASSERT_GE(row.size(), 3u);
        EXPECT_EQ(row[0], 4 * module) << "quiet zone";
        EXPECT_EQ(row[1], 7 * module) << "finder pattern";
        for (int run : row) EXPECT_EQ(run % module, 0) << "whole modules";
        EXPECT_EQ(runsOf(without.BarCodeImage()->Image(), 0)[0], 0) << "no quiet zone: dark from the first pixel";
        // The shape's width is held to the picture width, so the measured geometry includes the
        // quiet zone.
        EXPECT_DOUBLE_EQ(with.Shape().Width, with.BarCodeImage()->Width());
    }
}

// A higher error-correction level needs a larger symbol for the same text; both read back.
TEST(Symbol, ErrorCorrectionLevels) {
    // ecc 4 is the highest QR level the refusal cases accept, since 5 is past H. Only the larger
    // symbol is read back.
    Options low, high;
    low.ecc = 1;
    high.ecc = 4;
    const std::string text = "Quillstone 2026-0042";
    const BarCode l = made(QrCode, text, low), h = made(QrCode, text, high);
    ASSERT_NE(l.BarCodeImage(), nullptr);
    ASSERT_NE(h.BarCodeImage(), nullptr);
    EXPECT_GT(h.BarCodeImage()->Width(), l.BarCodeImage()->Width());
    EXPECT_EQ(zxingRead(*h.BarCodeImage(), "QRCode"), text);
    Options pdf;
    pdf.ecc = 8;
    // PDF417 symbols are compared by area, because a higher level may add rows, columns or both.
    const BarCode p8 = made(Pdf417, text, pdf), p1 = made(Pdf417, text, Options{});
    ASSERT_NE(p8.BarCodeImage(), nullptr);
    EXPECT_GT(p8.BarCodeImage()->Width() * p8.BarCodeImage()->Height(),
              p1.BarCodeImage()->Width() * p1.BarCodeImage()->Height());
    EXPECT_EQ(zxingRead(*p8.BarCodeImage(), "PDF417"), text);
}

// The bars of a linear symbol are BarHeight() tall; the label adds the digits below them.
TEST(Symbol, LinearBarsTakeTheBarHeight) {
    // The quiet zone is on by default, yet the unlabelled picture is exactly 50 pixels high, so it
    // adds nothing above or below linear bars.
    Options o;
    o.module = 2;
    o.barHeight = 50;
    const BarCode plain = made(Gs1_128, "(01)09501101530003", o);
    o.label = true;
    const BarCode labelled = made(Gs1_128, "(01)09501101530003", o);
    ASSERT_NE(plain.BarCodeImage(), nullptr);
    EXPECT_EQ(plain.BarCodeImage()->Height(), 50);
    EXPECT_GT(labelled.BarCodeImage()->Height(), 50);
    // The label shows the caption with its brackets, unlike the encoded data that the reader gets
    // back.
    ASSERT_EQ(labelled.Shape().Texts.size(), 1u);
    EXPECT_EQ(labelled.Shape().Texts[0].Text, "(01)09501101530003");
    for (const QRectF& bar : plain.Shape().Bars) EXPECT_DOUBLE_EQ(bar.height(), 50);
}
