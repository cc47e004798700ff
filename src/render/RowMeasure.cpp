/*
 * Measures row text by giving a private clone of each member the caption and asking one text
 * engine, kept in virtual mode, to measure or render it in preview state at the clone's own box.
 * Clones are kept per member and per caption kind (a value to format, or text already as drawn),
 * each on its own 1×1 surface, so a member's font stays set on its surface from row to row.
 * shownLines relies on shownHeight having just measured the same clone.
 */
#include "render/RowMeasure.h"

#include "platform/Surface.h"

namespace quillstone {

RowMeasure::RowMeasure(iTextComponent* events) : m_text(events) { m_text.SetIsVirtualMode(true); }

RowMeasure::~RowMeasure() = default;

RowMeasure::Scratch& RowMeasure::scratch(const ElementClass& member, CaptionKind kind) {
    // The first call for a member inserts an empty Scratch, which the branch below fills; later
    // calls find it by the member's address.
    Scratch& s = (kind == CaptionKind::Shown ? m_shownScratch : m_scratch)[&member];
    if (!s.Element) {
        // The clone keeps the member's key and takes every caption, so measuring never changes the
        // layout's own element.
        s.Element = cloneElement(member, member.Key());
        s.Element->setCaptionKind(kind);
        // A one-pixel image is enough to carry a surface for measuring; unordered_map nodes do not
        // move on rehash, so the surface keeps pointing at this Image.
        s.Image = QImage(1, 1, QImage::Format_RGB32);
        s.Canvas = std::make_unique<Surface>(s.Image);
    }
    return s;
}

// Snapshot points into the clone's own settings, so the record is valid only while the scratch
// element lives.
DrawRecord RowMeasure::record(Scratch& s) const {
    const ElementSnapshot& settings = s.Element->snapshot();
    DrawRecord record;
    record.Element = s.Element;
    record.Snapshot = &settings;
    record.State = rs_Preview;
    record.Canvas = s.Canvas.get();
    record.Left = settings.X1;
    record.Top = settings.Y1;
    record.Right = settings.X2;
    record.Bottom = settings.Y2;
    return record;
}

int32_t RowMeasure::height(const ElementClass& member, const std::string& caption) {
    Scratch& s = scratch(member, CaptionKind::Value);
    s.Element->SetProperty("CAPTION", caption);
    DrawRecord r = record(s);
    return m_text.MeasureHeight(r);
}

std::string RowMeasure::shown(const ElementClass& member, const std::string& caption) {
    Scratch& s = scratch(member, CaptionKind::Value);
    s.Element->SetProperty("CAPTION", caption);
    return m_text.displayText(record(s));
}

int32_t RowMeasure::shownHeight(const ElementClass& member, const std::string& text) {
    Scratch& s = scratch(member, CaptionKind::Shown);
    s.Element->SetProperty("CAPTION", text);
    DrawRecord r = record(s);
    return m_text.MeasureHeight(r);
}

std::vector<Surface::TextLine> RowMeasure::shownLines(const ElementClass& member, const std::string& text) {
    // Measuring sets the member's font on its surface; the lines are then read in it.
    shownHeight(member, text);
    // Finds the Shown scratch that shownHeight just used, so its surface already has the member's
    // font.
    Scratch& s = scratch(member, CaptionKind::Shown);
    const ElementSnapshot& settings = s.Element->snapshot();
    // The lines break at the clone's width, X2 - X1 of its box.
    return s.Canvas->TextLines(text, settings.X2 - settings.X1, st_WordBreak);
}

} // namespace quillstone
