/*
 * Records one page as a list of items in drawing order. Fills and clips point into rects by first
 * and count, while texts, pictures and roles point into their own lists by index. Each index is
 * taken from the list's size before the push, so the lists only grow until clear().
 */
#include "platform/PageDrawing.h"

namespace quillstone {

void PageDrawing::clear() {
    items.clear();
    rects.clear();
    texts.clear();
    pictures.clear();
    roles.clear();
}

void PageDrawing::fill(const QRectF& rect, QRgb color) {
    DrawnItem item;
    item.kind = DrawnItem::Fill;
    item.color = color;
    item.first = static_cast<int32_t>(rects.size());
    item.count = 1;
    rects.push_back(rect);
    items.push_back(item);
}

void PageDrawing::fill(const std::vector<QRectF>& area, QRgb color) {
    DrawnItem item;
    item.kind = DrawnItem::Fill;
    item.color = color;
    item.first = static_cast<int32_t>(rects.size());
    for (const QRectF& r : area)
        if (r.width() > 0 && r.height() > 0) rects.push_back(r);
    // Rectangles without width or height are dropped; if none remain, no item is added and the
    // area draws nothing.
    item.count = static_cast<int32_t>(rects.size()) - item.first;
    if (item.count > 0) items.push_back(item);
}

void PageDrawing::stroke(DrawnItem::Kind kind, double x1, double y1, double x2, double y2, QRgb color, double width,
                         uint8_t style, bool flatCap) {
    DrawnItem item;
    item.kind = kind;
    item.color = color;
    item.penWidth = width;
    item.penStyle = style;
    item.flatCap = flatCap;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    items.push_back(item);
}

DrawnText& PageDrawing::text(const QRawFont& font, const QPointF& origin, QRgb color, const QString& s) {
    DrawnItem item;
    item.kind = DrawnItem::Text;
    item.color = color;
    item.index = static_cast<int32_t>(texts.size());
    items.push_back(item);
    // The caller fills glyphs and clusters through the returned reference, which holds only until
    // the next text() call may reallocate texts.
    DrawnText& t = texts.emplace_back();
    t.font = font;
    t.origin = origin;
    t.color = color;
    t.text = s;
    return t;
}

void PageDrawing::picture(const PicturePtr& picture, const QRectF& box, const QRectF& source, bool smooth) {
    DrawnItem item;
    item.kind = DrawnItem::Picture;
    item.index = static_cast<int32_t>(pictures.size());
    items.push_back(item);
    pictures.push_back(DrawnPicture{picture, box, source, smooth});
}

void PageDrawing::pushClip(const QRectF& rect) {
    DrawnItem item;
    item.kind = DrawnItem::ClipPush;
    // A clip item uses one rectangle and no colour; its clip lasts until the matching popClip
    // item.
    item.first = static_cast<int32_t>(rects.size());
    item.count = 1;
    rects.push_back(rect);
    items.push_back(item);
}

void PageDrawing::popClip() {
    DrawnItem item;
    item.kind = DrawnItem::ClipPop;
    items.push_back(item);
}

void PageDrawing::role(DrawnRole role) {
    DrawnItem item;
    item.kind = DrawnItem::Role;
    item.index = static_cast<int32_t>(roles.size());
    roles.push_back(std::move(role));
    items.push_back(item);
}

} // namespace quillstone
