#include "pdf/PdfContent.h"

#include <algorithm>
#include <cmath>

#include "pdf/PdfFonts.h"
#include "pdf/PdfImages.h"
#include "pdf/PdfStructure.h"

namespace quillstone {

namespace {
// A glyph is moved to where the layout put it once the text's own advances have drifted this far
// (in layout pixels: 0.04 pt) from it; below that the advances are left to place it.
constexpr double kDrift = 0.05;

struct Placed {
    uint32_t glyph;
    double x, y;
};

void color(PdfBytes& out, QRgb c) {
    out << PdfReal{qRed(c) / 255.0} << ' ' << PdfReal{qGreen(c) / 255.0} << ' ' << PdfReal{qBlue(c) / 255.0};
}

void rect(PdfBytes& out, const QRectF& r) {
    out << PdfReal{r.x()} << ' ' << PdfReal{r.y()} << ' ' << PdfReal{r.width()} << ' ' << PdfReal{r.height()}
        << " re\n";
}
} // namespace

void PdfContent::beginText(PdfBytes& out) {
    if (m_inText) return;
    out << "BT\n";
    m_inText = true;
    m_lineSet = false; // every text object starts with its own matrix
}

void PdfContent::endText(PdfBytes& out) {
    if (!m_inText) return;
    out << "ET\n";
    m_inText = false;
}

void PdfContent::fillColor(QRgb c, PdfBytes& out) {
    if ((m_state.fill & 0xFFFFFF) == (c & 0xFFFFFF)) return;
    m_state.fill = c;
    color(out, c);
    out << " rg\n";
}

void PdfContent::strokeStyle(const DrawnItem& item, PdfBytes& out) {
    if ((m_state.stroke & 0xFFFFFF) != (item.color & 0xFFFFFF)) {
        m_state.stroke = item.color;
        color(out, item.color);
        out << " RG\n";
    }
    if (m_state.lineWidth != item.penWidth) {
        m_state.lineWidth = item.penWidth;
        out << PdfReal{item.penWidth} << " w\n";
    }
    // Qt's pens: square caps (projecting) unless asked flat; dashes and dots in pen widths.
    const int cap = item.flatCap ? 0 : 2;
    if (m_state.cap != cap) {
        m_state.cap = cap;
        out << static_cast<int32_t>(cap) << " J\n";
    }
    const int dash = item.penStyle;
    if (m_state.dash != dash || (dash != 0 && m_state.dashWidth != item.penWidth)) {
        m_state.dash = dash;
        m_state.dashWidth = item.penWidth;
        const double w = item.penWidth;
        if (dash == 1)
            out << '[' << PdfReal{4 * w} << ' ' << PdfReal{2 * w} << "]0 d\n";
        else if (dash == 2)
            out << '[' << PdfReal{w} << ' ' << PdfReal{2 * w} << "]0 d\n";
        else
            out << "[]0 d\n";
    }
}

void PdfContent::write(const PageDrawing& page, PdfRef ref, PdfBytes& out) {
    m_state = State();
    m_saved.clear();
    m_inText = false;
    m_pageFonts.clear();
    m_pageImages.clear();
    // Layout pixels from the top left corner to points from the bottom left.
    out << "0.75 0 0 -0.75 0 " << PdfReal{page.paperPoints.height()} << " cm\n";
    if (m_structure) m_structure->beginPage(ref, out);
    for (const DrawnItem& item : page.items) {
        if (m_structure && item.kind == DrawnItem::Text && !m_structure->open()) {
            // A text opens its sequence inside the text object, which goes on over the next texts.
            beginText(out);
            m_structure->mark(out, true);
        } else if (m_structure && item.kind != DrawnItem::Text && item.kind != DrawnItem::Role &&
                   item.kind != DrawnItem::ClipPop) {
            // Anything else is drawn outside text objects, and its sequence opens outside them.
            if (m_structure->open() && m_structure->openedInText()) m_structure->split(out);
            endText(out);
            m_structure->mark(out, false);
        }
        switch (item.kind) {
        case DrawnItem::Fill:
            endText(out);
            fillColor(item.color, out);
            for (int32_t i = 0; i < item.count; ++i) rect(out, page.rects[static_cast<size_t>(item.first + i)]);
            out << "f\n";
            break;
        case DrawnItem::Stroke:
            endText(out);
            strokeStyle(item, out);
            out << PdfReal{item.x1} << ' ' << PdfReal{item.y1} << " m " << PdfReal{item.x2} << ' ' << PdfReal{item.y2}
                << " l S\n";
            break;
        case DrawnItem::Outline:
            endText(out);
            strokeStyle(item, out);
            rect(out, QRectF(QPointF(item.x1, item.y1), QPointF(item.x2, item.y2)));
            out << "S\n";
            break;
        case DrawnItem::Text:
            text(page.texts[static_cast<size_t>(item.index)], out);
            break;
        case DrawnItem::Picture:
            endText(out);
            picture(page.pictures[static_cast<size_t>(item.index)], out);
            break;
        case DrawnItem::ClipPush:
            endText(out);
            m_saved.push_back(m_state);
            out << "q\n";
            rect(out, page.rects[static_cast<size_t>(item.first)]);
            out << "W n\n";
            break;
        case DrawnItem::ClipPop:
            endText(out);
            if (!m_saved.empty()) {
                m_state = m_saved.back();
                m_saved.pop_back();
                out << "Q\n";
            }
            break;
        case DrawnItem::Role:
            if (m_structure) {
                // A sequence that began inside the text object ends inside it; one that began
                // outside ends after it.
                if (!(m_structure->open() && m_structure->openedInText())) endText(out);
                m_structure->role(page.roles[static_cast<size_t>(item.index)], out);
            }
            break;
        }
    }
    if (m_structure && m_structure->open() && m_structure->openedInText()) m_structure->split(out);
    endText(out);
    while (!m_saved.empty()) {
        m_saved.pop_back();
        out << "Q\n";
    }
    if (m_structure) m_structure->endPage(out);
}

void PdfContent::text(const DrawnText& t, PdfBytes& out) {
    PdfUsedFont* font = m_fonts.use(t.font);
    const double size = t.font.pixelSize();
    if (!font || !(size > 0)) return;
    if (std::find(m_pageFonts.begin(), m_pageFonts.end(), font) == m_pageFonts.end()) m_pageFonts.push_back(font);

    // The glyphs where they go, and which characters each group of them shows.
    static thread_local std::vector<Placed> placed;
    static thread_local std::vector<DrawnText::Cluster> groups;
    placed.clear();
    groups.clear();
    const QString& text = t.text;
    std::shared_ptr<const PdfShapedRun> shaped;
    if (t.glyphs.empty()) {
        shaped = font->face().shape(text, static_cast<int32_t>(std::lround(size * 64)));
        int64_t pen = 0;
        const auto& glyphs = shaped->glyphs;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const PdfShapedGlyph& g = glyphs[i];
            placed.push_back(Placed{g.glyph, t.origin.x() + (pen + g.dx) / 64.0, t.origin.y() - g.dy / 64.0});
            pen += g.advance;
            if (i == 0 || g.cluster != glyphs[i - 1].cluster) {
                DrawnText::Cluster c;
                c.firstGlyph = static_cast<int32_t>(i);
                c.textStart = static_cast<int32_t>(g.cluster);
                groups.push_back(c);
            }
            ++groups.back().glyphCount;
        }
        for (size_t c = 0; c < groups.size(); ++c) {
            const int32_t next = c + 1 < groups.size() ? groups[c + 1].textStart : static_cast<int32_t>(text.size());
            groups[c].textLength = std::max(0, next - groups[c].textStart);
        }
    } else {
        for (const DrawnGlyph& g : t.glyphs) placed.push_back(Placed{g.glyph, t.origin.x() + g.x, t.origin.y() + g.y});
        groups = t.clusters;
    }
    if (placed.empty()) return;

    beginText(out);
    if (m_state.font != font || m_state.fontSize != size) {
        m_state.font = font;
        m_state.fontSize = size;
        out << PdfName{font->name()} << ' ' << PdfReal{size} << " Tf\n";
    }
    fillColor(t.color, out);

    const auto size64 = static_cast<int32_t>(std::lround(size * 64));
    bool inArray = false, inString = false;
    double penX = 0, lineY = std::nan("");
    auto closeString = [&] {
        if (inString) out << '>';
        inString = false;
    };
    auto closeArray = [&] {
        closeString();
        if (inArray) out << "]TJ\n";
        inArray = false;
    };
    auto glyphOut = [&](const Placed& p, const PdfUsedFont::Glyph& g) {
        if (!(std::fabs(p.y - lineY) <= 0.001)) {
            closeArray();
            // A new line: moved from the last line's start where the text object has one (the
            // text space is upside down in the page's downward coordinates), placed otherwise.
            // The line starts where the written (rounded) numbers put it, so that rounding never
            // adds up over the lines of a page.
            auto rounded = [](double v) { return std::round(v * 1000) / 1000; };
            if (m_lineSet) {
                const double dx = rounded(p.x - m_lineX), dy = rounded(m_lineY - p.y);
                out << PdfReal{dx} << ' ' << PdfReal{dy} << " Td\n";
                m_lineX += dx;
                m_lineY -= dy;
            } else {
                m_lineX = rounded(p.x);
                m_lineY = rounded(p.y);
                out << "1 0 0 -1 " << PdfReal{m_lineX} << ' ' << PdfReal{m_lineY} << " Tm\n";
                m_lineSet = true;
            }
            penX = m_lineX;
            lineY = p.y;
        }
        if (!inArray) {
            out << '[';
            inArray = true;
        }
        const double delta = p.x - penX;
        if (std::fabs(delta) > kDrift) {
            closeString();
            const double shift = std::round(-delta * 10000 / size) / 10;
            out << PdfReal{shift, 1};
            penX -= shift * size / 1000;
        }
        if (!inString) {
            out << '<';
            inString = true;
        }
        out.hex16(g.code);
        penX += g.width * size / 1000;
    };

    const char16_t* chars = reinterpret_cast<const char16_t*>(text.utf16());
    for (const DrawnText::Cluster& group : groups) {
        if (group.glyphCount <= 0 || group.firstGlyph < 0 ||
            static_cast<size_t>(group.firstGlyph + group.glyphCount) > placed.size())
            continue;
        // What the group shows, without the line separators a layout keeps in its text.
        std::u16string_view shows;
        if (group.textStart >= 0 && group.textLength > 0 && group.textStart + group.textLength <= text.size())
            shows = std::u16string_view(chars + group.textStart, static_cast<size_t>(group.textLength));
        if (shows.find(u'\u2028') != std::u16string_view::npos) {
            m_scratch.clear();
            for (char16_t c : shows)
                if (c != u'\u2028') m_scratch.push_back(c);
            shows = m_scratch;
        }
        // Characters that one glyph draws composed (a letter and its combining accent) extract
        // composed, as the glyph's own character.
        if (group.glyphCount == 1 && shows.size() > 1) {
            const QString composed = QString::fromUtf16(shows.data(), static_cast<qsizetype>(shows.size()))
                                         .normalized(QString::NormalizationForm_C);
            if (composed.size() < static_cast<qsizetype>(shows.size())) {
                m_scratch.assign(reinterpret_cast<const char16_t*>(composed.utf16()),
                                 static_cast<size_t>(composed.size()));
                shows = m_scratch;
            }
        }
        const Placed& first = placed[static_cast<size_t>(group.firstGlyph)];
        const PdfUsedFont::Glyph g = font->glyph(first.glyph, size64);
        // One glyph for its characters extracts as them through the font's map, once the map says
        // so; anything else carries its characters beside the glyphs.
        if (group.glyphCount == 1 && (shows.empty() || font->names(g.slot, shows))) {
            glyphOut(first, g);
            continue;
        }
        closeArray();
        out << "/Span<</ActualText" << PdfText{QString::fromUtf16(shows.data(), static_cast<qsizetype>(shows.size()))}
            << ">>BDC\n";
        for (int32_t i = 0; i < group.glyphCount; ++i) {
            const Placed& p = placed[static_cast<size_t>(group.firstGlyph + i)];
            glyphOut(p, font->glyph(p.glyph, size64));
        }
        closeArray();
        out << "EMC\n";
    }
    closeArray();
}

void PdfContent::picture(const DrawnPicture& p, PdfBytes& out) {
    if (!p.picture || p.picture->IsNull()) return;
    const PdfImages::Placed& image = m_images.use(*p.picture, p.smooth);
    if (!image.valid()) return;
    bool listed = false;
    for (const auto& [name, ref] : m_pageImages) listed = listed || ref == image.ref;
    if (!listed) m_pageImages.emplace_back(image.name, image.ref);
    const double iw = p.picture->Width(), ih = p.picture->Height();
    out << "q\n";
    QRectF drawn = p.box;
    if (!p.source.isEmpty()) {
        // The whole picture scaled so that the part maps onto the box, clipped to the box.
        rect(out, p.box);
        out << "W n\n";
        const double sx = p.box.width() / p.source.width(), sy = p.box.height() / p.source.height();
        drawn = QRectF(p.box.x() - p.source.x() * sx, p.box.y() - p.source.y() * sy, iw * sx, ih * sy);
    }
    // The image's unit square, upright in the page's downward coordinates.
    out << PdfReal{drawn.width()} << " 0 0 " << PdfReal{-drawn.height()} << ' ' << PdfReal{drawn.x()} << ' '
        << PdfReal{drawn.y() + drawn.height()} << " cm" << PdfName{image.name} << " Do\nQ\n";
}

std::string PdfContent::resources() const {
    PdfBytes r;
    r << "<<";
    if (!m_pageFonts.empty()) {
        r << "/Font<<";
        for (PdfUsedFont* f : m_pageFonts) r << PdfName{f->name()} << ' ' << f->ref();
        r << ">>";
    }
    if (!m_pageImages.empty()) {
        r << "/XObject<<";
        for (const auto& [name, ref] : m_pageImages) r << PdfName{name} << ' ' << ref;
        r << ">>";
    }
    r << ">>";
    return r.str();
}

} // namespace quillstone
