#pragma once
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Picture.h"

namespace quillstone {

// What a page holds for a reader that cannot see it: the part an item plays in the document's
// structure. The drawing pass names it per element; everything drawn until the next role belongs
// to it.
struct DrawnRole {
    enum Kind : uint8_t {
        Artifact,  // page furniture: headers, footers, page numbers, decorations, boxes
        Paragraph, // a text of its own
        Heading,   // the report's title
        HeaderCell,
        Cell,
        Figure, // a picture or a barcode, with its alternate text
    };
    Kind kind = Artifact;
    // Cells: the data field's row on the page (from 0; a band's copy is a row of its own) and
    // the member's column (from 0, left to right); a header cell's row is -1.
    int32_t row = 0, column = 0;
    // Figures: what the picture shows, in words.
    std::string alt;
    // Where the element sits (layout pixels): the reading order of a page's own items.
    double top = 0, left = 0;
};

// One glyph of a text laid out already: its glyph index in the face and its origin, relative to
// the origin of the text.
struct DrawnGlyph {
    quint32 glyph = 0;
    double x = 0, y = 0;
};

// A run of glyphs of one face and the characters it shows: either a text the writer still shapes
// (glyphs empty), or glyphs that a layout placed, in clusters that say which characters each
// group of glyphs stands for.
struct DrawnText {
    QRawFont font;  // the face at its pixel size
    QPointF origin; // the start of the baseline
    QRgb color = 0xFF000000;
    QString text;
    std::vector<DrawnGlyph> glyphs;
    struct Cluster {
        int32_t firstGlyph = 0, glyphCount = 0; // into glyphs
        int32_t textStart = 0, textLength = 0;  // into text
    };
    std::vector<Cluster> clusters;
};

// A picture drawn stretched into a box, or a part of it (source in the picture's pixels).
struct DrawnPicture {
    PicturePtr picture;
    QRectF box;
    QRectF source; // empty: the whole picture
    bool smooth = true;
};

// One item of a page, in drawing order; later items cover earlier ones.
struct DrawnItem {
    enum Kind : uint8_t {
        Fill,     // rects[first, first + count) in one colour, as one area
        Stroke,   // a line from (x1, y1) to (x2, y2) in the pen
        Outline,  // a rectangle's outline through (x1, y1) and (x2, y2) in the pen
        Text,     // texts[index]
        Picture,  // pictures[index]
        ClipPush, // later items are clipped to rects[first] until the matching ClipPop
        ClipPop,
        Role, // roles[index] begins
    };
    Kind kind = Fill;
    uint8_t penStyle = 0; // 0 solid, 1 dashed, 2 dotted; square caps, mitred joins
    bool flatCap = false;
    QRgb color = 0xFF000000;
    double penWidth = 1;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t first = 0, count = 0, index = 0;
};

// The items a paged surface drew on one page, for a writer of its own (a PDF writer) to put in a
// file. Coordinates are layout pixels (1/96 inch) from the top left corner of the paper.
class PageDrawing {
public:
    // The paper's size in points (1/72 inch).
    QSizeF paperPoints;
    std::vector<DrawnItem> items;
    std::vector<QRectF> rects;
    std::vector<DrawnText> texts;
    std::vector<DrawnPicture> pictures;
    std::vector<DrawnRole> roles;

    bool empty() const { return items.empty(); }
    // Forgets the items and keeps the storage, for the next page.
    void clear();

    void fill(const QRectF& rect, QRgb color);
    void fill(const std::vector<QRectF>& rects, QRgb color);
    void stroke(DrawnItem::Kind kind, double x1, double y1, double x2, double y2, QRgb color, double width,
                uint8_t style, bool flatCap = false);
    DrawnText& text(const QRawFont& font, const QPointF& origin, QRgb color, const QString& text);
    void picture(const PicturePtr& picture, const QRectF& box, const QRectF& source, bool smooth);
    void pushClip(const QRectF& rect);
    void popClip();
    void role(DrawnRole role);
};

// Takes the pages a recording surface drew, one at a time as each is finished.
class PageSink {
public:
    virtual ~PageSink() = default;
    // False stops the drawing: the page could not be written.
    virtual bool pageDrawn(PageDrawing& page) = 0;
    // After the last page: what follows the pages is written. False when it could not be.
    virtual bool documentDone() { return true; }
    // Before the first page: how many pages the document will have, as far as the drawing pass
    // knows.
    virtual void documentPages(int32_t) {}
    // True when the sink keeps the parts items play (DrawnRole): the drawing pass names them.
    virtual bool structured() const { return false; }
};

} // namespace quillstone
