/*
 * Exercises the BarCode encoder through its setters and Run, reading back the picture, the
 * element-width pattern and the encoded text each run leaves. make configures one fresh encoder
 * per call; decode hands the picture to the external zbarimg reader, while runsOfRow and
 * expectedRuns compare pixel runs with what the pattern implies. Parameterised suites check
 * decoding and widths per symbology; plain tests check symbol tables, how captions are rewritten,
 * that failed runs leave earlier results untouched, and the picture's colours, height and label.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "barcode/BarCode.h"

using namespace quillstone;

namespace {

// Values passed to SetBarCodeType here; 11 and -1 appear below as types Run must reject.
enum { Code39 = 0, I2of5 = 1, Code128 = 2, Codabar = 3 };

struct Made {
    bool ok = false;
    std::shared_ptr<Picture> picture;
    std::string pattern;
    std::string text;
};

// Sets up a fresh encoder with a white background in active colours, runs it once and copies out
// its results; after a failed run the returned picture, pattern and text are whatever the encoder
// then reports.
Made make(int type, const std::string& caption, bool label = false, bool optimize = false, int height = 40) {
    BarCode bc;
    bc.SetDrawCanvas(std::make_shared<QImage>());
    bc.SetBarCodeType(type);
    bc.SetCaption(caption);
    bc.SetAddLabel(label);
    bc.SetPrinterOptimize(optimize);
    bc.SetBarHeight(height);
    // White in the 0x00BBGGRR form that ColoursHeightAndLabel spells out.
    bc.SetBackColor(0xFFFFFF);
    bc.SetIsActive(true);
    Made m;
    m.ok = bc.Run();
    m.picture = bc.BarCodeImage();
    m.pattern = bc.EncodedPattern();
    m.text = bc.EncodedText();
    return m;
}

// Runs of equal pixels along row y, starting with the leading light run.
std::vector<int> runsOfRow(const QImage& image, int y) {
    std::vector<int> runs;
    bool dark = false;
    int length = 0;
    for (int x = 0; x < image.width(); ++x) {
        // A pixel counts as dark below grey 128; since dark starts false, 5 light, 3 dark and 2
        // light pixels give {5, 3, 2}, and a row that starts dark gives a leading 0.
        const bool d = qGray(image.pixel(x, y)) < 128;
        if (d != dark) {
            runs.push_back(length);
            dark = d;
            length = 0;
        }
        ++length;
    }
    // The final run is pushed after the loop, as no colour change closes it.
    runs.push_back(length);
    return runs;
}

// Runs that the width rules give for an element-width string: quiet zone 5, two-width digits
// 1 or 3 units, Code 128 digits in modules; every space `gap` units wider.
std::vector<int> expectedRuns(const std::string& pattern, bool twoWidths, int gap) {
    // E.g. pattern "101" with two widths and gap 2 gives {5, 3, 1 + 2, 3, 5} = {5, 3, 3, 3, 5}.
    std::vector<int> runs{5};
    for (size_t i = 0; i < pattern.size(); ++i) {
        const int d = pattern[i] - '0';
        const int w = twoWidths ? (d ? 3 : 1) : d;
        // Odd positions are spaces, since patterns start with a bar.
        runs.push_back(i % 2 ? w + gap : w);
    }
    runs.push_back(5);
    return runs;
}

// Decodes the picture with zbarimg, after scaling it up 3x with a white margin as a scanner
// would want it. Empty text when nothing was decoded.
std::string decode(const Picture& picture, const QStringList& options = {}) {
    // findExecutable searches PATH; an empty result means the reader is missing, and the case
    // fails rather than being skipped.
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty()) {
        ADD_FAILURE() << "zbarimg is not installed (Debian package zbar-tools, see scripts/setup.sh)";
        return {};
    }
    const int scale = 3, margin = 30;
    const QImage& src = picture.Image();
    QImage big(src.width() * scale + 2 * margin, src.height() * scale + 2 * margin, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        // The painter lives in its own block so it has finished before big is saved.
        QPainter p(&big);
        p.drawImage(QRect(margin, margin, src.width() * scale, src.height() * scale), src);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code.png"));
    EXPECT_TRUE(big.save(file));
    QProcess zbarimg;
    // --raw prints only the data and -q drops the summary; the extra options tune symbologies.
    zbarimg.start(zbar, QStringList{QStringLiteral("--raw"), QStringLiteral("-q")} + options + QStringList{file});
    // Waits at most 30 seconds; a reader that hangs counts as a failure with empty text.
    if (!zbarimg.waitForFinished(30000)) {
        ADD_FAILURE() << "zbarimg did not finish";
        return {};
    }
    std::string out = zbarimg.readAllStandardOutput().toStdString();
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back(); // data may hold blanks
    return out;
}

// Switches on Codabar decoding in zbarimg.
const QStringList kCodabarOn{QStringLiteral("-Scodabar.enable")};
// Lets zbarimg accept Interleaved 2 of 5 results as short as two digits, so the four-digit "0123"
// case can decode.
const QStringList kI25Short{QStringLiteral("-Si25.min-length=2")};

// The caption given to the encoder and the text the reader must return, which can differ from it.
struct DecodeCase {
    const char* why;
    int type;
    const char* caption;
    const char* decoded;
};

// gtest prints a parameter through this, so failures name the case by its why text.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.why; }

class BarCodeDecodes : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BarCodeDecodes, ByAnIndependentReader) {
    const DecodeCase& c = GetParam();
    // Reader options are picked by symbology; Code 39 and Code 128 need none.
    const QStringList options = c.type == Codabar ? kCodabarOn : c.type == I2of5 ? kI25Short : QStringList{};
    // Each caption is read with and without the label under the bars, so the label must not
    // disturb reading.
    for (bool label : {false, true}) {
        const Made m = make(c.type, c.caption, label);
        ASSERT_TRUE(m.ok) << c.why;
        ASSERT_TRUE(m.picture);
        EXPECT_EQ(decode(*m.picture, options), c.decoded) << c.why << (label ? " (labelled)" : "");
    }
}

// decoded differs from caption where the encoder rewrites it: upper case for Code 39, a leading 0
// for an odd Interleaved 2 of 5 caption, and for Codabar the reader's A start and stop around the
// data.
const DecodeCase kDecodeCases[] = {
    {"Code 39, every character of the set", Code39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%",
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"},
    {"Code 39 upper-cases the caption", Code39, "abc", "ABC"},
    {"Interleaved 2 of 5, every digit in both positions", I2of5, "01234567899876543210", "01234567899876543210"},
    {"Interleaved 2 of 5 pads an odd caption with a leading 0", I2of5, "123", "0123"},
    {"Code 128 B, printable ASCII 32-79", Code128, " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNO",
     " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNO"},
    {"Code 128 B, printable ASCII 80-126", Code128, "PQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
     "PQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"},
    {"Code 128 B, one character", Code128, "A", "A"},
    {"Codabar, every data character, A as start and stop", Codabar, "0123456789-$:/.+", "A0123456789-$:/.+A"},
};

INSTANTIATE_TEST_SUITE_P(BarCode, BarCodeDecodes, ::testing::ValuesIn(kDecodeCases));

} // namespace

namespace {

struct WidthCase {
    const char* why;
    int type;
    const char* caption;
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.why; }

class BarCodeWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(BarCodeWidths, FollowTheRulesOnThePatternAndThePixels) {
    const WidthCase& c = GetParam();
    // Code 128 patterns hold module counts 1 to 4; the other three symbologies hold 0 for narrow
    // and 1 for wide.
    const bool twoWidths = c.type != Code128;
    const int barHeight = 30;
    const Made plain = make(c.type, c.caption, false, false, barHeight);
    // Printer optimisation must leave the pattern as it is and change only the space widths in
    // pixels.
    const Made optimized = make(c.type, c.caption, false, true, barHeight);
    ASSERT_TRUE(plain.ok && optimized.ok);
    ASSERT_EQ(plain.pattern, optimized.pattern);
    for (char d : plain.pattern) EXPECT_TRUE(twoWidths ? (d == '0' || d == '1') : (d >= '1' && d <= '4')) << d;
    // Bars and spaces alternate from a bar to a bar, so the length is odd.
    EXPECT_EQ(plain.pattern.size() % 2, 1u) << "starts and ends with a bar";

    for (const Made* m : {&plain, &optimized}) {
        // Optimisation widens each space by 2 pixels; bars and quiet zones keep their width.
        const int gap = m == &optimized ? 2 : 0;
        const QImage& image = m->picture->Image();
        const std::vector<int> expected = expectedRuns(m->pattern, twoWidths, gap);
        int width = 0;
        for (int r : expected) width += r;
        EXPECT_EQ(image.width(), width);
        EXPECT_EQ(image.height(), barHeight) << "no label: the bars alone";
        // Top and bottom rows must agree, so the bars run the full height.
        EXPECT_EQ(runsOfRow(image, 0), expected) << "top row, gap " << gap;
        EXPECT_EQ(runsOfRow(image, barHeight - 1), expected) << "bottom row, gap " << gap;
    }
    // With an odd pattern, size / 2 counts the spaces, e.g. 9 elements hold 4 spaces and the
    // optimised picture is 8 pixels wider.
    const int spaces = static_cast<int>(plain.pattern.size() / 2);
    EXPECT_EQ(optimized.picture->Width() - plain.picture->Width(), 2 * spaces);
    // The quiet zones stay 5 pixels under optimisation.
    EXPECT_EQ(runsOfRow(optimized.picture->Image(), 0).front(), 5);
    EXPECT_EQ(runsOfRow(optimized.picture->Image(), 0).back(), 5);
}

const WidthCase kWidthCases[] = {
    {"Code 39", Code39, "Q-7"},
    {"Interleaved 2 of 5", I2of5, "4711"},
    {"Code 128", Code128, "a Z~"},
    {"Codabar", Codabar, "12:a"},
};

INSTANTIATE_TEST_SUITE_P(BarCode, BarCodeWidths, ::testing::ValuesIn(kWidthCases));

TEST(BarCode, SymbolTablesHaveTheirWidthCounts) {
    // Code 39: 9 elements, 3 wide, then the narrow gap; start and stop are "*".
    const Made c39 = make(Code39, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    ASSERT_TRUE(c39.ok);
    // 43 characters plus start and stop make 45 symbols of 9 elements and a gap, minus the gap
    // after the last: 449.
    ASSERT_EQ(c39.pattern.size(), 45u * 10 - 1);
    for (size_t i = 0; i < c39.pattern.size(); i += 10) {
        const std::string sym = c39.pattern.substr(i, 9);
        EXPECT_EQ(std::count(sym.begin(), sym.end(), '1'), 3) << sym;
        // The gap after each symbol but the last is narrow.
        if (i + 9 < c39.pattern.size()) EXPECT_EQ(c39.pattern[i + 9], '0');
    }
    EXPECT_EQ(c39.pattern.substr(0, 9), c39.pattern.substr(c39.pattern.size() - 9));

    // Code 128: 11 modules a symbol, the stop 13; start B then data, check and stop.
    const Made c128 = make(Code128, "Hello, World!");
    ASSERT_TRUE(c128.ok);
    // Start B, the 13 characters of "Hello, World!" and the check make 15 symbols of 6 elements,
    // plus a stop of 7: 97.
    ASSERT_EQ(c128.pattern.size(), 6u * (13 + 2) + 7);
    for (size_t i = 0; i < c128.pattern.size(); i += 6) {
        // The chunk that ends exactly at the pattern's end is the 7-element stop, here at i = 90.
        const std::string sym = c128.pattern.substr(i, i + 7 == c128.pattern.size() ? 7 : 6);
        int modules = 0;
        for (char d : sym) modules += d - '0';
        EXPECT_EQ(modules, sym.size() == 7 ? 13 : 11) << sym;
        if (sym.size() == 7) break;
    }

    // Interleaved 2 of 5: narrow start, 2 of 5 wide per digit, wide-narrow-narrow stop.
    const Made i25 = make(I2of5, "0123456789");
    ASSERT_TRUE(i25.ok);
    // Ten digits form 5 pairs of 10 interleaved elements; with the 4-element start and 3-element
    // stop that is 57, the stop beginning at 54.
    ASSERT_EQ(i25.pattern.size(), 4u + 50 + 3);
    EXPECT_EQ(i25.pattern.substr(0, 4), "0000");
    EXPECT_EQ(i25.pattern.substr(54), "100");
    for (size_t pair = 0; pair < 5; ++pair) {
        int bars = 0, spaces = 0;
        // Within a pair, even positions are the first digit's bars and odd ones the second digit's
        // spaces; each digit has 2 wide elements of 5, so both sums are 2.
        for (size_t k = 0; k < 10; ++k) (k % 2 ? spaces : bars) += i25.pattern[4 + pair * 10 + k] - '0';
        EXPECT_EQ(bars, 2);
        EXPECT_EQ(spaces, 2);
    }
}

TEST(BarCode, EncodedFormsOfTheCaption) {
    // Labelled, so the picture comparison also covers the caption printed under the bars.
    const Made lower = make(Code39, "abc", true);
    const Made upper = make(Code39, "ABC", true);
    ASSERT_TRUE(lower.ok && upper.ok);
    EXPECT_EQ(lower.text, "ABC");
    EXPECT_EQ(lower.pattern, upper.pattern);
    EXPECT_EQ(lower.picture->Image(), upper.picture->Image()) << "the label reads ABC as well";

    const Made odd = make(I2of5, "123", true);
    const Made even = make(I2of5, "0123", true);
    ASSERT_TRUE(odd.ok);
    EXPECT_EQ(odd.text, "0123");
    // "0123" makes 2 pairs: 4 + 20 + 3 elements.
    EXPECT_EQ(odd.pattern.size(), 4u + 2 * 10 + 3) << "two pairs";
    EXPECT_EQ(odd.picture->Image(), even.picture->Image()) << "the label shows the padding 0";

    // Code 128 of "A" (value 33): check (104 + 33) mod 103 = 34, the value of "B".
    const Made a = make(Code128, "A");
    const Made b = make(Code128, "B");
    ASSERT_TRUE(a.ok && b.ok);
    // Start, data, check and stop: 6 * 3 + 7 = 25 elements, the check at 12 to 17.
    ASSERT_EQ(a.pattern.size(), 6u * 3 + 7);
    // A's check symbol must equal B's data symbol at 6 to 11, and differ from A's own data symbol.
    EXPECT_EQ(a.pattern.substr(12, 6), b.pattern.substr(6, 6));
    EXPECT_NE(a.pattern.substr(12, 6), a.pattern.substr(6, 6));

    // Codabar takes the start/stop letters in lower case only, as data, and labels them as given.
    const Made abcd = make(Codabar, "a1b2c3d");
    ASSERT_TRUE(abcd.ok);
    EXPECT_EQ(abcd.text, "a1b2c3d");
    // Seven characters plus the encoder's own start and stop make 9 symbols of 7 elements and a
    // gap, minus the last gap: 71.
    EXPECT_EQ(abcd.pattern.size(), 9u * 8 - 1);
    EXPECT_FALSE(make(Codabar, "A1").ok);
    EXPECT_FALSE(make(Codabar, "1D").ok);
}

// barHeight defaults to 40, so only the pixel-bound cases set it.
struct InvalidCase {
    const char* why;
    int type;
    std::string caption;
    int barHeight = 40;
};

TEST(BarCode, InvalidInputFailsAndKeepsThePreviousPicture) {
    const InvalidCase cases[] = {
        {"asterisk is Code 39's start/stop", Code39, "*"},
        {"asterisk inside a Code 39 caption", Code39, "AB*C"},
        {"lower case outside a-z in Code 39", Code39, "ab_c"},
        {"a letter in Interleaved 2 of 5", I2of5, "12a4"},
        {"a blank in Interleaved 2 of 5", I2of5, "12 4"},
        {"a control character in Code 128", Code128, "A\tB"},
        {"a character above 126 in Code 128", Code128, "Caf\xC3\xA9"},
        {"an upper-case start letter in Codabar", Codabar, "A123"},
        {"a letter outside a-d in Codabar", Codabar, "1e2"},
        {"empty caption", Code39, ""},
        {"unknown type (10 is the last)", 11, "123"},
        {"negative type", -1, "123"},
        {"bars too tall for the pixel bound", Code128, "ABC", 5000000},
        {"a caption too long for the pixel bound", Code128, std::string(20000, 'A'), 100},
    };
    // Each case starts from a successful Code 128 run and records the picture pointer, canvas
    // pixels and pattern; the failing run must leave all three as they were.
    for (const InvalidCase& c : cases) {
        BarCode bc;
        auto canvas = std::make_shared<QImage>();
        bc.SetDrawCanvas(canvas);
        bc.SetBarCodeType(Code128);
        bc.SetCaption("ok");
        ASSERT_TRUE(bc.Run());
        const auto before = bc.BarCodeImage();
        const QImage canvasBefore = *canvas;
        const std::string pattern = bc.EncodedPattern();

        bc.SetBarCodeType(c.type);
        bc.SetCaption(c.caption);
        bc.SetBarHeight(c.barHeight);
        EXPECT_FALSE(bc.Run()) << c.why;
        // Compares shared_ptr identity: the same picture object, not just equal pixels.
        EXPECT_EQ(bc.BarCodeImage(), before) << c.why;
        EXPECT_EQ(*canvas, canvasBefore) << c.why;
        EXPECT_EQ(bc.EncodedPattern(), pattern) << c.why;
    }
    // Without a draw canvas Run fails and no picture is ever made.
    BarCode noCanvas;
    noCanvas.SetCaption("123");
    EXPECT_FALSE(noCanvas.Run());
    EXPECT_EQ(noCanvas.BarCodeImage(), nullptr);
}

// Only the encoder's reasons fail a run: a bar height of 0 or less without a label makes a picture
// of zero height, which replaces the previous one.
TEST(BarCode, NoBarHeightAndNoLabelGivesAPictureOfZeroHeight) {
    for (const int height : {0, -5}) {
        BarCode bc;
        bc.SetDrawCanvas(std::make_shared<QImage>());
        bc.SetBarCodeType(Code128);
        bc.SetCaption("ok");
        bc.SetBarHeight(40);
        ASSERT_TRUE(bc.Run());
        const auto before = bc.BarCodeImage();
        bc.SetCaption("ABC");
        bc.SetBarHeight(height);
        EXPECT_TRUE(bc.Run()) << height;
        ASSERT_NE(bc.BarCodeImage(), nullptr);
        // A new picture object replaces the previous one even though it has no rows.
        EXPECT_NE(bc.BarCodeImage(), before) << height;
        EXPECT_EQ(bc.BarCodeImage()->Height(), 0) << height;
        // The encoded text follows the new caption.
        EXPECT_EQ(bc.EncodedText(), "ABC") << height;
    }
}

TEST(BarCode, ColoursHeightAndLabel) {
    BarCode bc;
    auto canvas = std::make_shared<QImage>();
    // A 3 x 3 work canvas that Run must leave at its size.
    auto work = std::make_shared<QImage>(3, 3, QImage::Format_RGB32);
    bc.SetDrawCanvas(canvas);
    bc.SetWorkCanvas(work);
    bc.SetBarCodeType(Code39);
    bc.SetCaption("QS-1");
    bc.SetBarHeight(25);
    bc.SetBackColor(0x00336699); // 0x00BBGGRR
    bc.SetIsActive(true);
    bc.SetAddLabel(false);
    ASSERT_TRUE(bc.Run());
    const QImage bars = bc.BarCodeImage()->Image();
    // Run sizes the draw canvas to the barcode.
    EXPECT_EQ(bars.size(), canvas->size()) << "the canvas is sized to the barcode";
    EXPECT_EQ(bars.height(), 25);
    EXPECT_EQ(QColor(bars.pixel(0, 0)), QColor(0x99, 0x66, 0x33)) << "quiet zone in BackColor";
    // x = 5 is the first pixel after the 5-pixel quiet zone, y = 24 the last of 25 rows.
    EXPECT_EQ(QColor(bars.pixel(5, 24)), QColor(Qt::black)) << "first bar, last row";
    EXPECT_EQ(work->size(), QSize(3, 3)) << "the work canvas is not drawn on";
    EXPECT_EQ(bc.WorkCanvas(), work);

    bc.SetIsActive(false);
    ASSERT_TRUE(bc.Run());
    // With IsActive false the same bar pixel is drawn in 0xF0F0F0 instead of black.
    EXPECT_EQ(QColor(bc.BarCodeImage()->Image().pixel(5, 0)), QColor(0xF0, 0xF0, 0xF0)) << "inactive: button face";

    bc.SetIsActive(true);
    bc.SetAddLabel(true);
    ASSERT_TRUE(bc.Run());
    const QImage labelled = bc.BarCodeImage()->Image();
    EXPECT_EQ(labelled.width(), bars.width());
    // Labelled, the picture keeps its width and grows below the 25 bar rows.
    ASSERT_GT(labelled.height(), 25 + 5) << "room for the caption under the bars";
    int inkLeft = labelled.width(), inkRight = -1;
    // Scans only the rows under the bars for pixels darker than grey 60 and keeps the leftmost and
    // rightmost; their midpoint must lie within 3 pixels of the centre.
    for (int y = 25; y < labelled.height(); ++y)
        for (int x = 0; x < labelled.width(); ++x)
            if (qGray(labelled.pixel(x, y)) < 60) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
    ASSERT_GE(inkRight, 0) << "the label is printed";
    EXPECT_NEAR((inkLeft + inkRight) / 2.0, labelled.width() / 2.0, 3.0) << "and centred";
    EXPECT_EQ(labelled.copy(0, 0, labelled.width(), 25), bars) << "the bars stay as they were";

    // The picture is a copy: drawing on the canvas later leaves it alone.
    canvas->fill(Qt::red);
    EXPECT_EQ(bc.BarCodeImage()->Image().copy(0, 0, labelled.width(), 25), bars);
}

} // namespace
