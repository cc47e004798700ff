#pragma once
// The texts and places of bench_scale's report, shared with the minimal start-up program that
// draws them with Qt alone: a title, a header row of six captions on every page, six columns at
// 9 pt DejaVu Sans (two right-aligned numbers), 60 rows a page, "Page N of M".
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <string>

#include "BenchSupport.h"

namespace scale {

constexpr int kColumns = 6;
constexpr int kRowsPerPage = 60;
constexpr int kRowHeight = 16;
constexpr int kMargin = 38; // 10 mm at 96 dpi
constexpr int kTitleTop = 38, kTitleBottom = 64;
constexpr int kHeaderTop = 70, kHeaderBottom = 86;
constexpr int kDataTop = 90;
constexpr int kFooterTop = 1062, kFooterBottom = 1080;
const char* const kKeys[kColumns] = {"ID", "DATE", "CUSTOMER", "ITEM", "QTY", "AMOUNT"};
const char* const kCaptions[kColumns] = {"No.", "Date", "Customer", "Item", "Qty", "Amount"};
const int kLeft[kColumns + 1] = {38, 98, 178, 348, 576, 646, 756};
const bool kRight[kColumns] = {false, false, false, false, true, true};
const char* const kNames[] = {"Hargreave and Sons", "Nordlicht GmbH", "Okafor Trading",  "Vidal y Hijos",
                              "Lindqvist AB",       "Tanaka Shoten",  "Marsh Outfitters"};
const char* const kItems[] = {"Tent pegs, steel (pack of 12)",
                              "Trail jacket",
                              "Wool socks",
                              "Camping stove",
                              "Head torch",
                              "Rope, 30 m",
                              "Water filter",
                              "Sleeping mat"};

// The text of one cell; the same for the rows file and the floor.
inline std::string cellText(int row, int col) {
    char buf[64];
    switch (col) {
    case 0:
        return std::to_string(row + 1);
    case 1:
        std::snprintf(buf, sizeof buf, "2026-%02d-%02d", 1 + row % 12, 1 + row % 28);
        return buf;
    case 2:
        return std::string(kNames[row % 7]) + " " + std::to_string(1000 + row % 977);
    case 3:
        return kItems[(row / 3) % 8];
    case 4:
        return std::to_string(1 + row % 17);
    default:
        std::snprintf(buf, sizeof buf, "%.2f",
                      static_cast<double>((static_cast<long long>(row) * 7919) % 1000000) / 100.0);
        return buf;
    }
}

// Qt alone: the same texts at the same places, one drawText each, no layout. Layout pixels are
// multiplied by `scale` into the painter's units.
inline void drawFloor(QPdfWriter& pdf, QPainter& p, double scale, const QFont& font, const QFont& title, int rows) {
    const QFontMetricsF fm(font, &pdf);
    const double ascent = fm.ascent();
    const int pages = std::max(1, (rows + kRowsPerPage - 1) / kRowsPerPage);
    const QString count = QString::number(pages);
    auto place = [&](const QString& text, int c, double top) {
        double x = kLeft[c] * scale;
        if (kRight[c]) x = (kLeft[c + 1] - 4) * scale - fm.horizontalAdvance(text);
        p.drawText(QPointF(x, top * scale + ascent), text);
    };
    for (int page = 0; page < pages; ++page) {
        if (page) pdf.newPage();
        p.setFont(title);
        p.drawText(QPointF(kMargin * scale, (kTitleTop + 20) * scale), QStringLiteral("Order lines"));
        p.setFont(font);
        for (int c = 0; c < kColumns; ++c) place(QString::fromLatin1(kCaptions[c]), c, kHeaderTop);
        for (int slot = 0; slot < kRowsPerPage; ++slot) {
            const int r = page * kRowsPerPage + slot;
            if (r >= rows) break;
            for (int c = 0; c < kColumns; ++c)
                place(QString::fromStdString(cellText(r, c)), c, kDataTop + slot * kRowHeight);
        }
        p.drawText(QPointF(360 * scale, kFooterTop * scale + ascent),
                   "Page " + QString::number(page + 1) + " of " + count);
    }
}

// Qt's cheapest path: the writer at its default resolution, fonts in points, no painter scale.
inline void cheapestFloor(int rows, const QString& path) {
    CheapestFloorPdf floor(path);
    QFont title = CheapestFloorPdf::font("DejaVu Sans", 16);
    title.setBold(true);
    drawFloor(floor.pdf, floor.painter, floor.Scale, CheapestFloorPdf::font("DejaVu Sans", 9), title, rows);
}

} // namespace scale
