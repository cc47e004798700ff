#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "designer/Quillstone.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

const QString kProgram = QStringLiteral(QS_BINARY_DIR "/apps/quillstone/quillstone");

std::string thousandCharacters() {
    std::string s;
    while (s.size() < 1000) s += "Order 2026-0042, line 7: 12 x walnut desk organiser; ";
    return s.substr(0, 1000);
}

// One barcode element of a kind, and what the readers must read from it.
struct Kind {
    const char* name;
    int type;
    std::string caption;
    QRect box; // layout units
    const char* zxingFormat;
    std::string read;
    const char* zbarRead; // the one-dimensional ones, as zbarimg prints them; null for the others
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"QR", 4, "Grüße aus Köln – 東京 ✓", QRect(40, 40, 200, 200), "QRCode", "Grüße aus Köln – 東京 ✓", nullptr},
        {"DM", 5, thousandCharacters(), QRect(280, 40, 300, 300), "DataMatrix", thousandCharacters(), nullptr},
        {"AZ", 7, "Aztec Ωmega 42", QRect(40, 280, 200, 200), "Aztec", "Aztec Ωmega 42", nullptr},
        {"PDF", 6, "PDF417 test 12345", QRect(40, 520, 400, 120), "PDF417", "PDF417 test 12345", nullptr},
        {"EAN", 8, "590123412345", QRect(40, 680, 300, 120), "EAN-13", "5901234123457", "EAN-13:5901234123457"},
        {"UPC", 9, "03600029145", QRect(400, 680, 300, 120), "UPC-A", "036000291452", "UPC-A:036000291452"},
        {"GS1", 10, "(01)09501101530003(17)261231", QRect(40, 840, 700, 120), "Code128", "010950110153000317261231",
         "CODE-128:010950110153000317261231"},
    };
    return k;
}

QByteArray layoutText() {
    QByteArray t = "<ELEMENTS>\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
                   "</CONTROL>\n";
    for (const Kind& k : kinds()) {
        const QRect& b = k.box;
        t += QStringLiteral(
                 "<CONTROL>\n<NAME>%1</NAME>\n<X1>%2</X1>\n<Y1>%3</Y1>\n<X2>%4</X2>\n<Y2>%5</Y2>\n<TYPE>6</TYPE>\n"
                 "<BARTYPE>%6</BARTYPE>\n<BARLABEL>1</BARLABEL>\n<ONPRINTER>1</ONPRINTER>\n<CAPTION>")
                 .arg(k.name)
                 .arg(b.left())
                 .arg(b.top())
                 .arg(b.left() + b.width())
                 .arg(b.top() + b.height())
                 .arg(k.type)
                 .toUtf8();
        t += QByteArray::fromStdString(k.caption) + "</CAPTION>\n</CONTROL>\n";
    }
    return t + "</ELEMENTS>\n";
}

QByteArray runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    return p.readAllStandardOutput();
}

// What each reader gives back for the picture: zxing-cpp as the symbol's bytes, zbar as
// "TYPE:data" lines.
std::string zxing(const QString& png, const char* format) {
    return runTool("ZXingReader", {"-format", format, "-bytes", png}).toStdString();
}
std::string zbar(const QString& png) {
    return runTool("zbarimg", {"-q", "-Supca.enable", png}).trimmed().toStdString();
}

} // namespace

// Every kind of barcode reads back with independent readers from the program's PNG output and
// from its PDF rasterised at 150 and 300 dpi: UTF-8 text in QR Code and Aztec, 1,000 characters
// in Data Matrix, the check digits EAN-13 and UPC-A add, GS1 data.
TEST(BarcodeKinds, ReadBackFromPngAndPdf) {
    QTemporaryDir dir;
    QFile layout(dir.filePath("labels.qsl"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write(layoutText());
    layout.close();
    QProcess program;
    program.start(kProgram,
                  {"render", layout.fileName(), "--pdf", dir.filePath("labels.pdf"), "--png", dir.filePath("labels")});
    ASSERT_TRUE(program.waitForFinished(120000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const QImage png(dir.filePath("labels-1.png"));
    ASSERT_FALSE(png.isNull());
    for (const Kind& k : kinds()) {
        const QString name = QString::fromLatin1(k.name);
        // The element's box with a margin of white around it, as a scanner sees one label (the
        // picture is the page itself, in layout pixels at 100 %).
        const QRect around = k.box.adjusted(-12, -12, 12, 12);
        const QString fromPng = dir.filePath(name + "-png.png");
        ASSERT_TRUE(png.copy(around).save(fromPng));
        EXPECT_EQ(zxing(fromPng, k.zxingFormat), k.read) << k.name << " from the PNG output";
        if (k.zbarRead) EXPECT_EQ(zbar(fromPng), k.zbarRead) << k.name << " from the PNG output";

        for (int dpi : {150, 300}) {
            const double f = dpi / 96.0;
            const QString base = dir.filePath(name + "-" + QString::number(dpi));
            runTool("pdftoppm", {"-r", QString::number(dpi), "-x", QString::number(std::lround(around.x() * f)), "-y",
                                 QString::number(std::lround(around.y() * f)), "-W",
                                 QString::number(std::lround(around.width() * f)), "-H",
                                 QString::number(std::lround(around.height() * f)), "-png", "-singlefile",
                                 dir.filePath("labels.pdf"), base});
            EXPECT_EQ(zxing(base + ".png", k.zxingFormat), k.read) << k.name << " from the PDF at " << dpi << " dpi";
            if (k.zbarRead)
                EXPECT_EQ(zbar(base + ".png"), k.zbarRead) << k.name << " from the PDF at " << dpi << " dpi";
        }
    }
    // Paper holds the symbols as vectors: no picture at all.
    EXPECT_EQ(runTool("pdfimages", {"-list", dir.filePath("labels.pdf")}).split('\n').size(), 3) << "the heading only";
}

// A caption the symbology cannot hold draws nothing; the run succeeds and says why once.
TEST(BarcodeKinds, UnencodableContentIsANote) {
    QTemporaryDir dir;
    QFile layout(dir.filePath("shelf.qsl"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("<ELEMENTS>\n<CONTROL>\n<NAME>MAINLAYOUT</NAME>\n<WIDTH>794</WIDTH>\n<HEIGHT>1123</HEIGHT>\n"
                 "</CONTROL>\n<CONTROL>\n<NAME>Shelf</NAME>\n<X1>40</X1>\n<Y1>40</Y1>\n<X2>340</X2>\n<Y2>160</Y2>\n"
                 "<TYPE>6</TYPE>\n<BARTYPE>8</BARTYPE>\n<CAPTION>5901234123458</CAPTION>\n<ONPRINTER>1</ONPRINTER>\n"
                 "</CONTROL>\n</ELEMENTS>\n");
    layout.close();
    QProcess program;
    program.start(kProgram, {"render", layout.fileName(), "--pdf", dir.filePath("shelf.pdf")});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(err.count("note: barcode Shelf is not drawn: Invalid check digit '8', expecting '7'"), 1)
        << err.toStdString();
}
