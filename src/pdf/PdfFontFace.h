#pragma once
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace quillstone {

// One glyph as shaped: its index in the face, its advance and its offsets in 1/64 pixel at the
// size it was shaped at, and the first character (UTF-16 index) of the cluster it belongs to.
struct PdfShapedGlyph {
    uint32_t glyph = 0;
    int32_t advance = 0, dx = 0, dy = 0;
    uint32_t cluster = 0;
};

// A text shaped in a face at a size, left to right.
struct PdfShapedRun {
    std::vector<PdfShapedGlyph> glyphs;
};

// A font face as the PDF writer uses it: the face's tables (taken from the face Qt's font matching
// chose, so the file draws what the screen and Qt's own writer draw), shaped with HarfBuzz and
// subset with HarfBuzz's subsetter. One object per face for the whole process, shared by every
// document and every thread: the tables, HarfBuzz's accelerators and the shaped texts are made
// once however many documents a run writes.
class PdfFontFace {
public:
    // The face of a raw font, made when first asked for. Null when the face's tables cannot be
    // read (a bitmap font, for example).
    static std::shared_ptr<PdfFontFace> of(const QRawFont& font);

    ~PdfFontFace();
    PdfFontFace(const PdfFontFace&) = delete;
    PdfFontFace& operator=(const PdfFontFace&) = delete;

    // Outlines in a CFF table (embedded as OpenType) rather than TrueType glyphs.
    bool cff() const { return m_cff; }
    int unitsPerEm() const { return m_unitsPerEm; }
    uint32_t glyphCount() const { return m_glyphCount; }
    // The PostScript name, reduced to what a PDF font name may hold.
    const std::string& postScriptName() const { return m_postScriptName; }
    // The glyph's advance in font units.
    int32_t advanceUnits(uint32_t glyph) const;

    // What a font descriptor says of the face, in 1/1000 of the em.
    struct Metrics {
        int32_t ascent = 800, descent = -200, capHeight = 700, stemV = 80;
        int32_t bbox[4] = {0, -200, 1000, 800};
        double italicAngle = 0;
        bool fixedPitch = false, serif = false, italic = false;
    };
    const Metrics& metrics() const { return m_metrics; }

    // The text shaped at a size (in 1/64 pixel, as the font system sizes faces) with the face's
    // default features. Advances are those the font system gives the glyphs at that size, so
    // that glyphs land where Qt places them. The texts shaped last are kept, for the pages and the
    // documents of a run that show them again.
    std::shared_ptr<const PdfShapedRun> shape(const QString& text, int32_t size64);

    // A font file with only these glyphs (and what they are built from); newGlyph[i] is the
    // index of glyphs[i] in it. A CFF face keeps its glyph indexes. Empty when the subset cannot
    // be made.
    std::string subset(const std::vector<uint32_t>& glyphs, std::vector<uint32_t>& newGlyph);

private:
    PdfFontFace() = default;
    bool load(const QRawFont& font);
    hb_font_t* fontAt(int32_t size64);
    // A face of the tables a font program keeps, over a copy of them (which the caller frees
    // after the face).
    std::pair<hb_face_t*, std::string*> subsetSource();

    std::string m_file; // the face's tables as one sfnt file, which the blob reads
    hb_blob_t* m_blob = nullptr;
    hb_face_t* m_face = nullptr;
    hb_font_t* m_units = nullptr; // at a scale of one font unit
    bool m_cff = false;
    int m_unitsPerEm = 1000;
    uint32_t m_glyphCount = 0;
    std::string m_postScriptName;
    Metrics m_metrics;

    std::mutex m_mutex; // guards what follows
    std::map<int32_t, hb_font_t*> m_sized;
    struct Shaped {
        QString text;
        int32_t size64 = 0;
        std::shared_ptr<const PdfShapedRun> run;
    };
    static constexpr size_t kShapedSlots = 1024;
    std::vector<Shaped> m_shaped = std::vector<Shaped>(kShapedSlots); // the texts shaped last, by hash
    hb_face_t* m_prepared = nullptr;                                  // the face prepared for repeated subsetting
    std::unique_ptr<std::string> m_preparedFile;                      // the tables it reads
    int m_subsets = 0;
};

} // namespace quillstone
