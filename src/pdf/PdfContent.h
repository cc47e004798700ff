#pragma once
#include <QRgb>
#include <cstdint>
#include <string>
#include <vector>

#include "pdf/PdfSyntax.h"
#include "platform/PageDrawing.h"

namespace quillstone {

class PdfFontSet;
class PdfImages;
class PdfUsedFont;
class PdfStructure;

// The content stream of one page, from the items a surface drew on it: fills and strokes as
// paths, texts as glyph runs of the document's fonts (each glyph placed where the layout put it),
// pictures as the document's image objects. Coordinates stay layout pixels under one matrix that
// turns them into points from the paper's bottom left corner.
class PdfContent {
public:
    PdfContent(PdfFontSet& fonts, PdfImages& images) : m_fonts(fonts), m_images(images) {}

    // Marked content for a structure tree: each role of the page opens a sequence that the
    // structure names (or marks page furniture as an artifact). Null: no marks.
    void setStructure(PdfStructure* structure) { m_structure = structure; }

    // The page's content (the page object is `ref`); the fonts and images it draws are listed in
    // its resources.
    void write(const PageDrawing& page, PdfRef ref, PdfBytes& out);
    // The resource dictionary of the page just written.
    std::string resources() const;

private:
    struct State {
        QRgb fill = 0xFF000000, stroke = 0xFF000000;
        double lineWidth = 1, dashWidth = 1;
        int cap = 0, dash = 0;
        PdfUsedFont* font = nullptr;
        double fontSize = 0;
    };
    void text(const DrawnText& t, PdfBytes& out);
    void fillColor(QRgb color, PdfBytes& out);
    void strokeStyle(const DrawnItem& item, PdfBytes& out);
    void beginText(PdfBytes& out);
    void endText(PdfBytes& out);
    void picture(const DrawnPicture& p, PdfBytes& out);

    PdfFontSet& m_fonts;
    PdfImages& m_images;
    PdfStructure* m_structure = nullptr;
    State m_state;
    std::vector<State> m_saved;
    bool m_inText = false;
    // The start of the text object's current line (layout pixels), once a matrix placed one.
    bool m_lineSet = false;
    double m_lineX = 0, m_lineY = 0;
    std::vector<PdfUsedFont*> m_pageFonts; // in the order first drawn
    std::vector<std::pair<std::string, PdfRef>> m_pageImages;
    std::u16string m_scratch;
};

} // namespace quillstone
