/*
 * Draws the studio's icons in code: a table maps each name to a lambda that paints on a 24-unit
 * grid, using the shared colours and small helpers (sheet, arrowHead, bars, guide, magnifier,
 * pageTriangle). icon() looks the name up in a static cache first. On a miss it runs the matching
 * lambda into pixmaps of 16, 24, 32 and 48 pixels, scaled from the grid, and caches the resulting
 * QIcon. An unknown name is cached as an empty icon. The cache is emptied by a routine registered
 * with qAddPostRoutine, so its pixmaps go away with the application object.
 */
#include "Icons.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace quillstone::studio {

namespace {

// The palette every painter uses. The painter keeps its pen and brush from one step to the next,
// so each lambda sets both before drawing.
const QColor kInk(0x37, 0x47, 0x4f);
const QColor kAccent(0x1e, 0x88, 0xe5);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kSoft(0xbb, 0xde, 0xfb);
const QColor kRed(0xe5, 0x39, 0x35);
const QColor kGreen(0x43, 0xa0, 0x47);

using Draw = std::function<void(QPainter&)>;

// Round caps and joins keep stroke ends smooth at every scale. The default width of 1.6 grid units
// is about 1.07 px at 16 px and 3.2 px at 48 px.
QPen pen(const QColor& c, qreal w = 1.6) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet of paper with a folded corner, the base of the file icons.
void sheet(QPainter& p, const QRectF& r) {
    QPainterPath path;
    // The fold is 32% of the width: for the 14-wide sheet of "new" it cuts 4.48 units off the
    // top-right corner.
    const qreal fold = r.width() * 0.32;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(pen(kInk));
    p.setBrush(kPaper);
    p.drawPath(path);
    // Drawn after the outline: the crease goes down from the fold's top point, then right to the
    // edge, outlining the turned-down flap.
    p.drawPolyline(
        QPolygonF{{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}});
}

// (dx, dy) is the way the head points; the two wing ends are tip − (dx, dy) ± (−dy, dx). For undo,
// tip (6, 10) with (−0.5, 3.5) gives wings at (3, 6) and (10, 7).
void arrowHead(QPainter& p, QPointF tip, qreal dx, qreal dy) {
    p.drawPolyline(QPolygonF{{tip.x() - dx - dy, tip.y() - dy + dx}, tip, {tip.x() - dx + dy, tip.y() - dy - dx}});
}

// Bars for the alignment icons: each bar is a rectangle (x, y, w, h) on the 24-unit grid.
void bars(QPainter& p, std::initializer_list<QRectF> rects) {
    // The outline width and fill are set here, so callers pass only rectangles. Callers draw the
    // guide after the bars, so it lies on top of them.
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kSoft);
    for (const QRectF& r : rects) p.drawRect(r);
}

// Only the pen changes; a line ignores the brush left by bars().
void guide(QPainter& p, QLineF line) {
    p.setPen(pen(kAccent, 2));
    p.drawLine(line);
}

// Only "+" adds the vertical stroke; any other sign, such as "-", leaves the single horizontal
// stroke. The lens is centred at (10, 10) and the handle runs from (15, 15) to (21, 21).
void magnifier(QPainter& p, const QString& sign) {
    p.setPen(pen(kInk, 2));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(pen(kAccent, 2));
    p.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (sign == "+") p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

// left chooses a triangle with its point at x = 7 rather than x = 17. bar adds a 2.5-wide bar
// beyond the point: at x 4–6.5 when pointing left, 17.5–20 when pointing right.
void pageTriangle(QPainter& p, bool left, bool bar) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Both triangles span y 5–19, so the four page icons line up with each other.
    QPolygonF t = left ? QPolygonF{{17, 5}, {17, 19}, {7, 12}} : QPolygonF{{7, 5}, {7, 19}, {17, 12}};
    p.drawPolygon(t);
    if (bar) p.drawRect(left ? QRectF(4, 5, 2.5, 14) : QRectF(17.5, 5, 2.5, 14));
}

// Built once, on the first call (a function-local static). Its keys are the names icon() accepts,
// and every coordinate is on the 24-unit grid that icon() scales.
const QHash<QString, Draw>& painters() {
    static const QHash<QString, Draw> table = {
        {"pointer",
         [](QPainter& p) {
             p.setPen(pen(kInk, 1.4));
             p.setBrush(kPaper);
             p.drawPolygon(QPolygonF{{7, 3}, {7, 19}, {11, 15}, {14, 21}, {16.5, 20}, {13.5, 14}, {19, 14}});
         }},
        {"text",
         [](QPainter& p) {
             // The letter is filled rectangles only, so no pen is set.
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             p.drawRect(QRectF(4, 4, 16, 3.2));
             p.drawRect(QRectF(10.4, 4, 3.2, 16));
             p.setBrush(kAccent);
             p.drawRect(QRectF(7, 19, 10, 1.6));
         }},
        {"box",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kSoft);
             p.drawRoundedRect(QRectF(3.5, 5.5, 17, 13), 1.5, 1.5);
         }},
        {"image",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3, 4.5, 18, 15));
             p.setPen(Qt::NoPen);
             p.setBrush(kGreen);
             p.drawPolygon(QPolygonF{{4, 18.5}, {10, 10}, {14, 15}, {16, 13}, {20, 18.5}});
             p.setBrush(QColor(0xff, 0xb3, 0x00));
             p.drawEllipse(QPointF(16.5, 8.5), 2, 2);
         }},
        {"datafield",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3, 4, 18, 16));
             p.setPen(pen(kAccent, 1.2));
             // Three rules split the box into four rows.
             for (qreal y : {8.0, 12.0, 16.0}) p.drawLine(QPointF(3, y), QPointF(21, y));
         }},
        {"column",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3, 4, 18, 16));
             p.setPen(Qt::NoPen);
             p.setBrush(kAccent);
             // The accent strip is drawn before the rules, so the rules cross it.
             p.drawRect(QRectF(9.5, 4.8, 5, 14.4));
             p.setPen(pen(kInk, 1));
             for (qreal y : {8.0, 12.0, 16.0}) p.drawLine(QPointF(3, y), QPointF(21, y));
         }},
        {"summary",
         [](QPainter& p) {
             p.setPen(pen(kInk, 2.2));
             p.setBrush(Qt::NoBrush);
             // With no brush, the open polyline stays unfilled; it runs from the hooked top bar,
             // in to (12.5, 12) and out again to the bottom bar.
             p.drawPolyline(QPolygonF{{18, 6}, {18, 4}, {6, 4}, {12.5, 12}, {6, 20}, {18, 20}, {18, 18}});
         }},
        // A header bar, two indented rows and a footer bar: rows grouped under a heading.
        {"group",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kAccent);
             p.drawRect(QRectF(3, 3, 18, 4));
             p.setBrush(kSoft);
             p.drawRect(QRectF(3, 17, 18, 4));
             p.setPen(pen(kInk, 1.4));
             for (qreal y : {10.5, 13.5}) p.drawLine(QPointF(7, y), QPointF(21, y));
         }},
        {"barcode",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             qreal x = 3;
             // Each bar starts 0.9 units after the previous one ends.
             for (qreal w : {1.5, 1.0, 2.5, 1.0, 1.0, 2.0, 1.5, 1.0, 2.5, 1.0}) {
                 p.drawRect(QRectF(x, 4, w, 16));
                 x += w + 0.9;
             }
         }},
        {"new", [](QPainter& p) { sheet(p, QRectF(5, 2.5, 14, 19)); }},
        {"open",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(QColor(0xff, 0xe0, 0x82));
             p.drawPolygon(QPolygonF{{2.5, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 19}, {2.5, 19}});
             p.setBrush(QColor(0xff, 0xca, 0x28));
             // Drawn after the back, so the front flap overlaps it.
             p.drawPolygon(QPolygonF{{2.5, 19}, {6, 11}, {22.5, 11}, {20, 19}});
         }},
        {"save",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kAccent);
             p.drawPolygon(QPolygonF{{3.5, 3.5}, {17, 3.5}, {20.5, 7}, {20.5, 20.5}, {3.5, 20.5}});
             p.setBrush(kPaper);
             // Both rectangles are drawn after the body, so they sit on top of it.
             p.drawRect(QRectF(7, 3.5, 9, 5.5));
             p.drawRect(QRectF(6.5, 13, 11, 7.5));
         }},
        {"export-pdf",
         [](QPainter& p) {
             sheet(p, QRectF(4, 2.5, 14, 19));
             p.setPen(Qt::NoPen);
             p.setBrush(kRed);
             // The band starts at x 2.5, left of the sheet's edge at 4, so it overhangs the sheet.
             // It is drawn after the sheet so it covers it.
             p.drawRect(QRectF(2.5, 12, 14, 6));
             p.setPen(pen(kPaper, 1.2));
             p.drawLine(QPointF(5, 15), QPointF(14, 15));
         }},
        {"print",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(7, 3, 10, 6));
             p.setBrush(QColor(0x90, 0xa4, 0xae));
             p.drawRoundedRect(QRectF(3, 9, 18, 8), 1.5, 1.5);
             p.setBrush(kPaper);
             p.drawRect(QRectF(7, 14, 10, 7));
         }},
        {"undo",
         [](QPainter& p) {
             p.setPen(pen(kInk, 2));
             p.setBrush(Qt::NoBrush);
             QPainterPath path;
             path.moveTo(6, 10);
             path.cubicTo(10, 5, 20, 6, 19, 14);
             path.cubicTo(18.5, 18, 15, 19, 12, 19);
             p.drawPath(path);
             // The wings land at (3, 6) and (10, 7), above the curve's start.
             arrowHead(p, QPointF(6, 10), -0.5, 3.5);
         }},
        {"redo",
         [](QPainter& p) {
             p.setPen(pen(kInk, 2));
             p.setBrush(Qt::NoBrush);
             QPainterPath path;
             path.moveTo(18, 10);
             path.cubicTo(14, 5, 4, 6, 5, 14);
             path.cubicTo(5.5, 18, 9, 19, 12, 19);
             p.drawPath(path);
             // Mirrors undo about x = 12: the curve's x values are reflected, and dx changes sign
             // to match.
             arrowHead(p, QPointF(18, 10), 0.5, 3.5);
         }},
        {"cut",
         [](QPainter& p) {
             p.setPen(pen(kInk, 1.6));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(7, 17), 3, 3);
             p.drawEllipse(QPointF(17, 17), 3, 3);
             // The blades cross between the two handles, from each handle up to the opposite top
             // corner.
             p.drawLine(QPointF(9, 15), QPointF(17, 3));
             p.drawLine(QPointF(15, 15), QPointF(7, 3));
         }},
        {"copy",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kSoft);
             p.drawRect(QRectF(3.5, 3.5, 11, 13));
             p.setBrush(kPaper);
             p.drawRect(QRectF(9.5, 7.5, 11, 13));
         }},
        {"paste",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(QColor(0xd7, 0xcc, 0xc8));
             p.drawRoundedRect(QRectF(4, 4.5, 14, 17), 1.5, 1.5);
             p.setBrush(kInk);
             p.drawRect(QRectF(8, 3, 6, 3));
             p.setBrush(kPaper);
             p.drawRect(QRectF(10, 10, 10, 11.5));
         }},
        {"delete",
         [](QPainter& p) {
             // Only strokes, so the brush is not set.
             p.setPen(pen(kRed, 2.4));
             p.drawLine(QPointF(6, 6), QPointF(18, 18));
             p.drawLine(QPointF(18, 6), QPointF(6, 18));
         }},
        {"align-left",
         [](QPainter& p) {
             // The bars' left edges both lie at x 5, next to the guide at 3.5; the other alignment
             // icons follow the same pattern on their own edge or centre.
             bars(p, {QRectF(5, 5, 14, 5), QRectF(5, 14, 9, 5)});
             guide(p, QLineF(3.5, 2, 3.5, 22));
         }},
        {"align-right",
         [](QPainter& p) {
             bars(p, {QRectF(5, 5, 14, 5), QRectF(10, 14, 9, 5)});
             guide(p, QLineF(20.5, 2, 20.5, 22));
         }},
        {"align-top",
         [](QPainter& p) {
             bars(p, {QRectF(5, 5, 5, 14), QRectF(14, 5, 5, 9)});
             guide(p, QLineF(2, 3.5, 22, 3.5));
         }},
        {"align-bottom",
         [](QPainter& p) {
             bars(p, {QRectF(5, 5, 5, 14), QRectF(14, 10, 5, 9)});
             guide(p, QLineF(2, 20.5, 22, 20.5));
         }},
        {"center-horizontal",
         [](QPainter& p) {
             bars(p, {QRectF(4, 5, 16, 5), QRectF(7, 14, 10, 5)});
             guide(p, QLineF(12, 2, 12, 22));
         }},
        {"center-vertical",
         [](QPainter& p) {
             bars(p, {QRectF(5, 4, 5, 16), QRectF(14, 7, 5, 10)});
             guide(p, QLineF(2, 12, 22, 12));
         }},
        {"same-width",
         [](QPainter& p) {
             bars(p, {QRectF(4, 4, 16, 5), QRectF(4, 15, 16, 5)});
             // The guide spans x 4–20, the shared width of both bars.
             guide(p, QLineF(4, 12, 20, 12));
         }},
        {"same-height",
         [](QPainter& p) {
             bars(p, {QRectF(4, 4, 5, 16), QRectF(15, 4, 5, 16)});
             guide(p, QLineF(12, 4, 12, 20));
         }},
        {"front",
         [](QPainter& p) {
             p.setPen(pen(kInk, 1.2));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3, 3, 11, 11));
             p.setBrush(kAccent);
             // The square drawn last lies on top. "front" gives that upper square the accent, and
             // "back" gives the accent to the square beneath.
             p.drawRect(QRectF(9, 9, 12, 12));
         }},
        {"back",
         [](QPainter& p) {
             p.setPen(pen(kInk, 1.2));
             p.setBrush(kAccent);
             p.drawRect(QRectF(3, 3, 11, 11));
             p.setBrush(kPaper);
             p.drawRect(QRectF(9, 9, 12, 12));
         }},
        {"zoom-in", [](QPainter& p) { magnifier(p, "+"); }},
        {"zoom-out", [](QPainter& p) { magnifier(p, "-"); }},
        {"fit-page",
         [](QPainter& p) {
             sheet(p, QRectF(6, 3, 12, 18));
             p.setPen(pen(kAccent, 1.8));
             p.drawLine(QPointF(2, 12), QPointF(5, 12));
             p.drawLine(QPointF(19, 12), QPointF(22, 12));
         }},
        {"grid",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             // A 4×4 grid of dots at 4.5, 9.5, 14.5 and 19.5 on each axis.
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 4; ++x) p.drawEllipse(QPointF(4.5 + 5 * x, 4.5 + 5 * y), 1.2, 1.2);
         }},
        {"snap",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x90, 0xa4, 0xae));
             for (int y = 0; y < 4; ++y)
                 for (int x = 0; x < 4; ++x) p.drawEllipse(QPointF(4.5 + 5 * x, 4.5 + 5 * y), 1, 1);
             p.setPen(pen(kAccent, 1.6));
             // An alpha of 60 out of 255 lets the dots show through the square.
             p.setBrush(QColor(0x1e, 0x88, 0xe5, 60));
             p.drawRect(QRectF(9.5, 9.5, 10, 10));
         }},
        {"design",
         [](QPainter& p) {
             p.setPen(pen(kInk, 1.4));
             p.setBrush(QColor(0xff, 0xca, 0x28));
             p.drawPolygon(QPolygonF{{5, 19}, {6, 15}, {16, 5}, {19, 8}, {9, 18}});
             p.setBrush(kRed);
             p.drawPolygon(QPolygonF{{16, 5}, {17.5, 3.5}, {20.5, 6.5}, {19, 8}});
         }},
        {"preview",
         [](QPainter& p) {
             p.setPen(pen(kInk, 1.6));
             p.setBrush(kPaper);
             QPainterPath eye;
             eye.moveTo(2.5, 12);
             eye.quadTo(12, 2, 21.5, 12);
             eye.quadTo(12, 22, 2.5, 12);
             p.drawPath(eye);
             p.setBrush(kAccent);
             p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
         }},
        {"first", [](QPainter& p) { pageTriangle(p, true, true); }},
        {"previous", [](QPainter& p) { pageTriangle(p, true, false); }},
        {"next", [](QPainter& p) { pageTriangle(p, false, false); }},
        {"last", [](QPainter& p) { pageTriangle(p, false, true); }},
        {"data",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3, 4, 18, 16));
             p.setPen(Qt::NoPen);
             p.setBrush(kAccent);
             p.drawRect(QRectF(3.8, 4.8, 16.4, 3.5));
             p.setPen(pen(kInk, 1));
             for (qreal y : {12.0, 16.0}) p.drawLine(QPointF(3, y), QPointF(21, y));
             p.drawLine(QPointF(10, 8), QPointF(10, 20));
         }},
        {"database",
         [](QPainter& p) {
             p.setPen(pen(kInk));
             p.setBrush(kSoft);
             QPainterPath body;
             body.moveTo(4, 6);
             body.lineTo(4, 18);
             // Starting at 180° and sweeping 180° runs along the bottom of the ellipse, from left
             // to right, closing the cylinder's base.
             body.arcTo(QRectF(4, 15, 16, 6), 180, 180);
             body.lineTo(20, 6);
             p.drawPath(body);
             // The top ellipse is drawn after the body, so it covers the body's open top.
             p.drawEllipse(QRectF(4, 3, 16, 6));
             p.setBrush(Qt::NoBrush);
             // QPainter::drawArc takes sixteenths of a degree, unlike QPainterPath::arcTo, hence
             // the ×16.
             p.drawArc(QRectF(4, 9, 16, 6), 180 * 16, 180 * 16);
         }},
        {"report-from-data",
         [](QPainter& p) {
             sheet(p, QRectF(4, 2.5, 15, 19));
             p.setPen(pen(kAccent, 1.2));
             for (qreal y : {10.0, 13.0, 16.0}) p.drawLine(QPointF(6.5, y), QPointF(16.5, y));
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             p.drawRect(QRectF(6.5, 6, 7, 2));
         }},
        {"page",
         [](QPainter& p) {
             sheet(p, QRectF(5, 2.5, 14, 19));
             p.setPen(pen(QColor(0x90, 0xa4, 0xae), 1));
             p.drawRect(QRectF(7.5, 6, 9, 13));
         }},
        {"clear",
         [](QPainter& p) {
             p.setPen(pen(kInk, 1.6));
             p.setBrush(kPaper);
             p.drawRect(QRectF(3, 4, 18, 16));
             p.setPen(pen(kRed, 2));
             p.drawLine(QPointF(8, 9), QPointF(16, 17));
             p.drawLine(QPointF(16, 9), QPointF(8, 17));
         }},
    };
    return table;
}

// Icons are drawn once. Pixmaps may not outlive the application, so the cache empties as the
// application ends (and fills again for a later one).
QHash<QString, QIcon>& iconCache() {
    // A function-local static, which outlives the application object; clearIconCache is what
    // empties it.
    static QHash<QString, QIcon> cache;
    return cache;
}
void clearIconCache() { iconCache().clear(); }

} // namespace

QIcon icon(const QString& name) {
    QHash<QString, QIcon>& cache = iconCache();
    if (cache.isEmpty()) qAddPostRoutine(clearIconCache);
    auto found = cache.find(name);
    // An empty icon cached for an unknown name is returned here too, so each unknown name is
    // searched in the table only once.
    if (found != cache.end()) return *found;
    const auto& table = painters();
    auto draw = table.find(name);
    QIcon result;
    if (draw != table.end()) {
        // Drawn on a 24-unit grid at several sizes so that toolbar and menu icons are both sharp.
        for (int size : {16, 24, 32, 48}) {
            // Each size gets its own pixmap. It is filled transparent first, so the corners
            // outside the drawing stay see-through.
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // Scales the grid to the pixmap: at 16 px the factor is 0.667, so grid point 12 lands
            // on pixel 8; at 48 px it is 2.
            painter.scale(size / 24.0, size / 24.0);
            (*draw)(painter);
            // Ends painting before the pixmap is handed to the icon.
            painter.end();
            // QIcon chooses among these pixmaps by the size it is asked for.
            result.addPixmap(pixmap);
        }
    }
    // Inserted whether or not anything was drawn.
    cache.insert(name, result);
    return result;
}

} // namespace quillstone::studio
