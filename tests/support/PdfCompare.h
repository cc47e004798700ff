#pragma once
// Two PDFs of the same pages compared as poppler reads them: their text, the boxes of their words
// and their pages as pictures. The library's own PDF writer is held to Qt's this way.
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace quillstone::test {

// How far apart two PDFs' pages may be as pictures at 100 dpi (grey levels 0 to 255): glyph edges
// anti-aliased at positions a few hundredths of a point apart, never a glyph or a line missing.
inline constexpr int kPixelTolerance = 96;            // no pixel differs by more than this
inline constexpr double kPixelShareTolerance = 0.005; // at most this share differs by more than 32
// How far apart the boxes of the same word may be, in points.
inline constexpr double kWordBoxTolerance = 0.5;

struct PdfWord {
    int page = 0;
    QString text;
    double box[4] = {0, 0, 0, 0}; // xMin, yMin, xMax, yMax
};

// Every word poppler finds, page by page, with its box.
inline std::vector<PdfWord> pdfWords(const QString& pdf) {
    std::vector<PdfWord> words;
    const QString html = runProgram("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression item(QStringLiteral(
        "<page |<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == QLatin1String("<page ")) {
            ++page;
            continue;
        }
        PdfWord w;
        w.page = page;
        w.text = m.captured(5);
        for (int i = 0; i < 4; ++i) w.box[i] = m.captured(i + 1).toDouble();
        words.push_back(w);
    }
    return words;
}

// The largest distance between the boxes of the same word in two PDFs (points); -1 when the two
// do not hold the same words in the same order, with the first difference in *why.
inline double wordBoxDistance(const QString& a, const QString& b, std::string* why = nullptr) {
    const auto wa = pdfWords(a), wb = pdfWords(b);
    double worst = 0;
    for (size_t i = 0; i < std::max(wa.size(), wb.size()); ++i) {
        if (i >= wa.size() || i >= wb.size() || wa[i].text != wb[i].text || wa[i].page != wb[i].page) {
            if (why)
                *why = "word " + std::to_string(i) + ": '" + (i < wa.size() ? wa[i].text.toStdString() : "") +
                       "' against '" + (i < wb.size() ? wb[i].text.toStdString() : "") + "'";
            return -1;
        }
        for (int k = 0; k < 4; ++k) worst = std::max(worst, std::fabs(wa[i].box[k] - wb[i].box[k]));
    }
    return worst;
}

struct PixelDifference {
    int pages = 0;    // pages compared; -1 when the page counts or sizes differ
    int worst = 0;    // the largest difference of a pixel's grey level
    double share = 0; // of all pixels, the share that differs by more than 32
};

// The pages of two PDFs rendered by poppler at the resolution, compared pixel by pixel.
inline PixelDifference pageDifference(const QString& a, const QString& b, int dpi = 100) {
    QTemporaryDir dir;
    PixelDifference d;
    runProgram("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", a, dir.filePath("a")});
    runProgram("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", b, dir.filePath("b")});
    const QStringList pagesA = QDir(dir.path()).entryList({"a-*.png"}, QDir::Files, QDir::Name);
    const QStringList pagesB = QDir(dir.path()).entryList({"b-*.png"}, QDir::Files, QDir::Name);
    if (pagesA.size() != pagesB.size() || pagesA.isEmpty()) {
        d.pages = -1;
        return d;
    }
    int64_t pixels = 0, differing = 0;
    for (qsizetype i = 0; i < pagesA.size(); ++i) {
        const QImage ia = QImage(dir.filePath(pagesA[i])).convertToFormat(QImage::Format_Grayscale8);
        const QImage ib = QImage(dir.filePath(pagesB[i])).convertToFormat(QImage::Format_Grayscale8);
        if (ia.size() != ib.size()) {
            d.pages = -1;
            return d;
        }
        for (int y = 0; y < ia.height(); ++y) {
            const uchar* ra = ia.constScanLine(y);
            const uchar* rb = ib.constScanLine(y);
            for (int x = 0; x < ia.width(); ++x) {
                const int diff = std::abs(int(ra[x]) - int(rb[x]));
                d.worst = std::max(d.worst, diff);
                if (diff > 32) ++differing;
            }
        }
        pixels += int64_t(ia.width()) * ia.height();
        ++d.pages;
    }
    d.share = pixels ? double(differing) / double(pixels) : 0;
    return d;
}

} // namespace quillstone::test
