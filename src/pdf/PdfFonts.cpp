/*
 * Builds, for one document, the font objects of every face its pages draw. PdfFontSet::use maps
 * each raw font to one PdfUsedFont per face; as pages draw, glyph() and newGlyph give each glyph a
 * two-byte code and a width, and names records the text each code extracts as. At the document's
 * end writeAll calls write on each font, which subsets the face to the glyphs recorded so far and
 * writes the font file, descriptor, optional CIDSet, CID font, ToUnicode map and finally the Type0
 * font under the reference allocated at first use. Glyphs drawn after write are therefore not in
 * the file.
 */
#include "pdf/PdfFonts.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cmath>

#include "pdf/PdfFile.h"

namespace quillstone {

PdfUsedFont::PdfUsedFont(std::shared_ptr<PdfFontFace> face, PdfRef ref, int number)
    : m_face(std::move(face)), m_ref(ref), m_name("F" + std::to_string(number)) {
    // A zero entry means the glyph has no slot yet, which is why slot 0 is kept for .notdef and
    // never handed out again.
    m_slotOf.assign(m_face->glyphCount(), 0);
    // Slot 0: the .notdef glyph, drawn for a glyph a code cannot be found for.
    m_glyphs.push_back(0);
    m_codes.push_back(0);
    // Font units to thousandths of the em: an advance of 1024 units in a 2048-unit em gives 500.
    m_widths.push_back(std::round(m_face->advanceUnits(0) * 1000.0 / m_face->unitsPerEm()));
    m_texts.emplace_back();
}

PdfUsedFont::Glyph PdfUsedFont::newGlyph(uint32_t glyph, int32_t size64) {
    // Two bytes a code: a face has at most 65,535 glyphs, and so has a document's use of it.
    if (glyph >= m_slotOf.size() || glyph > 0xFFFF || m_glyphs.size() > 0xFFFF) return Glyph{0, m_widths[0], 0};
    const auto slot = static_cast<uint32_t>(m_glyphs.size());
    m_slotOf[glyph] = slot;
    m_glyphs.push_back(glyph);
    // Non-CFF codes are the slot numbers, so they run densely from 0 in order of first use.
    m_codes.push_back(static_cast<uint16_t>(m_face->cff() ? glyph : slot));
    // The advance in 1/64 pixel as Qt's font engine gives it (rounded down), in thousandths of the
    // size, to three decimals.
    const int64_t units = m_face->advanceUnits(glyph);
    // Integer division rounds down, as Qt's engine does; negative advances count as zero. Example:
    // 1229 units, 2048 em, size64 768 gives 460, then width round(460e6 / 768) / 1000 = 598.958.
    const int64_t advance64 = units >= 0 ? units * size64 / m_face->unitsPerEm() : 0;
    const double width =
        size64 > 0 ? std::round(advance64 * 1e6 / size64) / 1000.0 : std::round(units * 1000.0 / m_face->unitsPerEm());
    m_widths.push_back(width);
    m_texts.emplace_back();
    return Glyph{m_codes.back(), m_widths.back(), slot};
}

// Slot 0 never takes a text. An empty text on an unnamed slot leaves it unnamed, so a later use
// can still name it.
bool PdfUsedFont::names(uint32_t slot, std::u16string_view text) {
    if (slot == 0 || slot >= m_texts.size()) return false;
    std::u16string& known = m_texts[slot];
    if (known.empty()) {
        known.assign(text);
        return true;
    }
    return known == text;
}

std::string pdfToUnicodeCMap(std::vector<std::pair<uint16_t, std::u16string>> texts) {
    // Codes with empty text are dropped and the rest ordered by code.
    texts.erase(std::remove_if(texts.begin(), texts.end(), [](const auto& t) { return t.second.empty(); }),
                texts.end());
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    PdfBytes out;
    out << "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
           "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    // At most 100 entries a block.
    for (size_t from = 0; from < texts.size(); from += 100) {
        const size_t to = std::min(texts.size(), from + 100);
        out << static_cast<int64_t>(to - from) << " beginbfchar\n";
        for (size_t i = from; i < to; ++i) {
            out << '<';
            out.hex16(texts[i].first);
            out << "><";
            // Each UTF-16 unit as four hex digits, so a surrogate pair becomes eight.
            for (const char16_t c : texts[i].second) out.hex16(c);
            out << ">\n";
        }
        out << "endbfchar\n";
    }
    out << "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    return out.str();
}

std::string pdfSubsetTag(const std::string& fontName, const std::vector<uint32_t>& glyphs) {
    QCryptographicHash hash(QCryptographicHash::Md5);
    hash.addData(QByteArrayView(fontName.data(), static_cast<qsizetype>(fontName.size())));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(glyphs.data()),
                                static_cast<qsizetype>(glyphs.size() * sizeof(uint32_t))));
    const QByteArray digest = hash.result();
    std::string tag;
    // Each of the first six digest bytes taken modulo 26 gives a letter; the same name and glyph
    // list in the same order always give the same tag.
    for (int i = 0; i < 6; ++i) tag.push_back(static_cast<char>('A' + static_cast<uint8_t>(digest[i]) % 26));
    return tag;
}

void PdfUsedFont::write(PdfFile& file, bool pdfa1) const {
    PdfFontFace& face = *m_face;
    std::vector<uint32_t> wanted = m_glyphs;
    std::vector<uint32_t> newGlyphs;
    const std::string program = face.subset(wanted, newGlyphs);
    // The tag hashes the slot-ordered glyph list, so two documents that first draw the same glyphs
    // in a different order get different tags.
    const std::string baseName = pdfSubsetTag(face.postScriptName(), m_glyphs) + "+" + face.postScriptName();

    // Codes in the order of their value, with their slots.
    std::vector<std::pair<uint16_t, uint32_t>> codes;
    codes.reserve(m_codes.size());
    for (uint32_t slot = 0; slot < m_codes.size(); ++slot) codes.emplace_back(m_codes[slot], slot);
    // Slot 0 is always present, so codes is never empty and codes.back() below is the highest
    // code.
    std::sort(codes.begin(), codes.end());

    PdfRef fontFile;
    if (!program.empty()) {
        fontFile = file.allocate();
        PdfBytes entries;
        if (face.cff())
            entries << "/Subtype/OpenType";
        else
            entries << "/Length1 " << static_cast<int64_t>(program.size());
        file.stream(fontFile, entries.str(), program);
    }
    PdfRef cidSet;
    if (pdfa1) {
        cidSet = file.allocate();
        // One bit per code, most significant bit first: code 10 sets 0x20 in byte 1.
        std::string bits(static_cast<size_t>(codes.back().first / 8 + 1), '\0');
        for (const auto& [code, slot] : codes)
            bits[code / 8] = static_cast<char>(bits[code / 8] | (0x80 >> (code % 8)));
        file.stream(cidSet, std::string_view(), bits);
    }

    const PdfFontFace::Metrics& m = face.metrics();
    const PdfRef descriptor = file.allocate();
    PdfBytes d;
    const int32_t flags = (m.fixedPitch ? 1 : 0) | (m.serif ? 2 : 0) | 4 | (m.italic ? 64 : 0);
    d << "<</Type/FontDescriptor/FontName" << PdfName{baseName} << "/Flags " << flags << "/FontBBox[" << m.bbox[0]
      << ' ' << m.bbox[1] << ' ' << m.bbox[2] << ' ' << m.bbox[3] << "]/ItalicAngle " << PdfReal{m.italicAngle, 2}
      << "/Ascent " << m.ascent << "/Descent " << m.descent << "/CapHeight " << m.capHeight << "/StemV " << m.stemV;
    // With no subset the descriptor embeds no program.
    if (fontFile) d << (face.cff() ? "/FontFile3 " : "/FontFile2 ") << fontFile;
    if (cidSet) d << "/CIDSet " << cidSet;
    d << ">>";
    file.object(descriptor, d.str());

    // Widths by code, in runs of consecutive codes.
    PdfBytes widths;
    widths << '[';
    // Consecutive codes share one run: codes 0, 1, 2, 5 give "0[w0 w1 w2]5[w5]".
    for (size_t i = 0; i < codes.size();) {
        size_t j = i + 1;
        while (j < codes.size() && codes[j].first == codes[j - 1].first + 1) ++j;
        widths << static_cast<int32_t>(codes[i].first) << '[';
        for (size_t k = i; k < j; ++k) {
            if (k > i) widths << ' ';
            widths << PdfReal{m_widths[codes[k].second]};
        }
        widths << ']';
        i = j;
    }
    widths << ']';

    PdfRef toGlyph;
    if (!face.cff() && fontFile) {
        // Code -> glyph of the subset, two bytes each.
        toGlyph = file.allocate();
        // Two big-endian bytes per code up to the highest one; codes not drawn map to glyph 0.
        std::string map(static_cast<size_t>(codes.back().first + 1) * 2, '\0');
        for (const auto& [code, slot] : codes) {
            const uint32_t g = slot < newGlyphs.size() ? newGlyphs[slot] : 0;
            map[code * 2u] = static_cast<char>(g >> 8);
            map[code * 2u + 1] = static_cast<char>(g & 0xFF);
        }
        file.stream(toGlyph, std::string_view(), map);
    }
    const PdfRef cidFont = file.allocate();
    PdfBytes c;
    c << "<</Type/Font/Subtype" << (face.cff() ? "/CIDFontType0" : "/CIDFontType2") << "/BaseFont" << PdfName{baseName}
      << "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " << descriptor << "/W"
      << widths.str();
    // A CFF face has no map, because its codes are already its glyph indexes; a TrueType face
    // without a subset maps codes to glyphs one to one.
    if (toGlyph)
        c << "/CIDToGIDMap " << toGlyph;
    else if (!face.cff())
        c << "/CIDToGIDMap/Identity";
    c << ">>";
    file.object(cidFont, c.str());

    std::vector<std::pair<uint16_t, std::u16string>> texts;
    texts.reserve(codes.size());
    // Starting at slot 1 leaves code 0 (.notdef) out of the character map.
    for (uint32_t slot = 1; slot < m_codes.size(); ++slot) texts.emplace_back(m_codes[slot], m_texts[slot]);
    const PdfRef toUnicode = file.allocate();
    file.stream(toUnicode, std::string_view(), pdfToUnicodeCMap(std::move(texts)));

    PdfBytes t;
    t << "<</Type/Font/Subtype/Type0/BaseFont" << PdfName{baseName} << "/Encoding/Identity-H/DescendantFonts["
      << cidFont << "]/ToUnicode " << toUnicode << ">>";
    file.object(m_ref, t.str());
}

PdfUsedFont* PdfFontSet::use(const QRawFont& font) {
    // Newest first, so repeated draws with the same raw font stop at once.
    for (auto it = m_known.rbegin(); it != m_known.rend(); ++it)
        if (it->font == font) return it->used;
    PdfUsedFont* used = nullptr;
    if (std::shared_ptr<PdfFontFace> face = PdfFontFace::of(font)) {
        // Raw fonts of one face at different sizes share a PdfUsedFont, matched by the face object
        // PdfFontFace::of returns.
        for (const auto& f : m_fonts)
            if (&f->face() == face.get()) used = f.get();
        if (!used) {
            m_fonts.push_back(std::make_unique<PdfUsedFont>(std::move(face), m_file.allocate(),
                                                            static_cast<int>(m_fonts.size()) + 1));
            used = m_fonts.back().get();
        }
    }
    // A face that cannot be embedded is also remembered, with null, so it is not looked up again.
    m_known.push_back(Known{font, used});
    return used;
}

void PdfFontSet::writeAll(bool pdfa1) {
    for (const auto& f : m_fonts) f->write(m_file, pdfa1);
}

} // namespace quillstone
