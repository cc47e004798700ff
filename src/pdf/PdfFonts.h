#pragma once
#include <QRawFont>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pdf/PdfFontFace.h"
#include "pdf/PdfSyntax.h"

namespace quillstone {

class PdfFile;

// A face as one document uses it: its font object, allocated when the face is first drawn and
// written when the document ends, and the glyphs drawn, each under a two-byte code in the order
// the document first draws it, with the characters it extracts as.
class PdfUsedFont {
public:
    PdfUsedFont(std::shared_ptr<PdfFontFace> face, PdfRef ref, int number);

    PdfFontFace& face() const { return *m_face; }
    PdfRef ref() const { return m_ref; }
    // The resource name the pages use for it ("F1").
    const std::string& name() const { return m_name; }

    // A glyph as a page draws it: its code in the page's strings, its width in the file (1/1000
    // em, which the page's positions count with) and its place in the document's glyph list.
    struct Glyph {
        uint16_t code = 0;
        double width = 0;
        uint32_t slot = 0;
    };
    // The first use gives the glyph its code (the next free one, or for a CFF face its own index:
    // a CFF subset keeps the indexes) and its width: its advance as the font system gives it at
    // the size it is first drawn at (size64, in 1/64 pixel), so that text of that size needs no
    // correction to land where Qt's layout puts it.
    Glyph glyph(uint32_t glyph, int32_t size64) {
        if (glyph < m_slotOf.size() && m_slotOf[glyph]) {
            const uint32_t slot = m_slotOf[glyph];
            return Glyph{m_codes[slot], m_widths[slot], slot};
        }
        return newGlyph(glyph, size64);
    }
    // What the glyph's code extracts as: set by the first use that tells; false when the code
    // already extracts as something else (the caller then marks what this use shows).
    bool names(uint32_t slot, std::u16string_view text);
    // True once the glyph's code extracts as something.
    bool named(uint32_t slot) const { return !m_texts[slot].empty(); }

    // The subset font file, its descriptor, the CID font, the character map and the font itself.
    // pdfa1 adds the glyph set a PDF/A-1 file lists.
    void write(PdfFile& file, bool pdfa1) const;

private:
    Glyph newGlyph(uint32_t glyph, int32_t size64);

    std::shared_ptr<PdfFontFace> m_face;
    PdfRef m_ref;
    std::string m_name;
    // Glyphs in the order of first use, by slot (slot 0 is the face's .notdef, code 0).
    std::vector<uint32_t> m_slotOf;      // glyph -> slot (0: not drawn)
    std::vector<uint32_t> m_glyphs;      // slot -> glyph
    std::vector<uint16_t> m_codes;       // slot -> code
    std::vector<double> m_widths;        // slot -> width
    std::vector<std::u16string> m_texts; // slot -> what it extracts as
};

// The character map of a font: what each code extracts as (UTF-16), in any order; codes without
// text are left out.
std::string pdfToUnicodeCMap(std::vector<std::pair<uint16_t, std::u16string>> texts);

// The six capital letters before a subset's name, from the glyphs it holds: the same subset of a
// face is named alike, different ones differ.
std::string pdfSubsetTag(const std::string& fontName, const std::vector<uint32_t>& glyphs);

// The fonts one document uses, found by raw font. A document has few faces; the last one drawn
// is found first.
class PdfFontSet {
public:
    explicit PdfFontSet(PdfFile& file) : m_file(file) {}
    // Null when the face cannot be embedded.
    PdfUsedFont* use(const QRawFont& font);
    void writeAll(bool pdfa1);

private:
    PdfFile& m_file;
    struct Known {
        QRawFont font;
        PdfUsedFont* used;
    };
    std::vector<Known> m_known;
    std::vector<std::unique_ptr<PdfUsedFont>> m_fonts;
};

} // namespace quillstone
