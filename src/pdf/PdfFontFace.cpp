#include "pdf/PdfFontFace.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

namespace quillstone {

namespace {

// The tables a face may have that shaping, the subset or the font descriptor read. Others (colour
// bitmaps, variations) are left out: the writer draws outlines at one instance.
constexpr const char* kTables[] = {"head", "hhea", "hmtx", "maxp", "cmap", "OS/2", "post", "name",
                                   "glyf", "loca", "CFF ", "cvt ", "fpgm", "prep", "gasp", "GSUB",
                                   "GPOS", "GDEF", "kern", "vhea", "vmtx", "VORG"};

uint16_t be16(const QByteArray& t, int at) {
    if (at + 2 > t.size()) return 0;
    return static_cast<uint16_t>((static_cast<uint8_t>(t[at]) << 8) | static_cast<uint8_t>(t[at + 1]));
}
int16_t sbe16(const QByteArray& t, int at) { return static_cast<int16_t>(be16(t, at)); }
uint32_t be32(const QByteArray& t, int at) { return (static_cast<uint32_t>(be16(t, at)) << 16) | be16(t, at + 2); }

void put16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
    s.push_back(static_cast<char>(v & 0xFF));
}
void put32(std::string& s, uint32_t v) {
    put16(s, v >> 16);
    put16(s, v & 0xFFFF);
}

// An sfnt file of the tables, in the order of their tags, each on four bytes.
std::string sfntOf(const std::vector<std::pair<std::string, QByteArray>>& tables, bool cff) {
    const uint16_t count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1, log = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    std::string out;
    put32(out, cff ? 0x4F54544F : 0x00010000);
    put16(out, count);
    put16(out, power * 16);
    put16(out, log);
    put16(out, count * 16 - power * 16);
    size_t offset = 12 + 16 * tables.size();
    for (const auto& [tag, data] : tables) {
        out.append(tag.data(), 4);
        put32(out, 0); // checksums are not read by the shaper or the subsetter
        put32(out, static_cast<uint32_t>(offset));
        put32(out, static_cast<uint32_t>(data.size()));
        offset += (static_cast<size_t>(data.size()) + 3) & ~size_t(3);
    }
    for (const auto& [tag, data] : tables) {
        out.append(data.constData(), static_cast<size_t>(data.size()));
        out.append((4 - data.size() % 4) % 4, '\0');
    }
    return out;
}

// A name a PDF font may carry: letters, digits and a few signs.
std::string pdfFontName(std::string name) {
    std::string out;
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            out.push_back(c);
    return out.empty() ? std::string("Font") : out;
}

// The advance Qt's font engine gives a glyph at a size: the linear advance in 1/64 pixel,
// rounded down, which is what glyph positions in Qt's layouts are summed from.
struct SizedFace {
    hb_font_t* units;
    int64_t size64;
    int64_t unitsPerEm;
};
hb_position_t sizedAdvance(hb_font_t*, void* data, hb_codepoint_t glyph, void*) {
    const auto* sized = static_cast<const SizedFace*>(data);
    const int64_t units = hb_font_get_glyph_h_advance(sized->units, glyph);
    const int64_t scaled = units * sized->size64;
    return static_cast<hb_position_t>(scaled >= 0 ? scaled / sized->unitsPerEm
                                                  : -((-scaled + sized->unitsPerEm - 1) / sized->unitsPerEm));
}

// The face's own file, where fontconfig (the font matching Qt asks) lists one whose header is the
// face's: read in place, shared with every other reader of the file, rather than copied table by
// table. False when there is none (a font that Qt was given from memory, another platform).
bool faceFile(const QRawFont& font, const QByteArray& head, hb_blob_t*& blob, unsigned& index, bool byStyle) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray family = font.familyName().toUtf8(), style = font.styleName().toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    if (byStyle) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    bool found = false;
    for (int i = 0; fonts && i < fonts->nfont && !found; ++i) {
        FcChar8* file = nullptr;
        int at = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &at);
        hb_blob_t* candidate = hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(file));
        if (!candidate) continue;
        hb_face_t* face = hb_face_create(candidate, static_cast<unsigned>(at) & 0xFFFF);
        hb_blob_t* table = hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd'));
        unsigned length = 0;
        const char* data = hb_blob_get_data(table, &length);
        found = length > 0 && length == static_cast<unsigned>(head.size()) &&
                std::memcmp(data, head.constData(), length) == 0;
        hb_blob_destroy(table);
        hb_face_destroy(face);
        if (found) {
            blob = candidate;
            index = static_cast<unsigned>(at) & 0xFFFF;
        } else {
            hb_blob_destroy(candidate);
        }
    }
    if (fonts) FcFontSetDestroy(fonts);
    return found;
}

std::mutex g_facesMutex;
std::unordered_map<std::string, std::shared_ptr<PdfFontFace>>& faces() {
    static std::unordered_map<std::string, std::shared_ptr<PdfFontFace>> known;
    return known;
}

} // namespace

std::shared_ptr<PdfFontFace> PdfFontFace::of(const QRawFont& font) {
    if (!font.isValid()) return nullptr;
    // The face by its names and its header, which holds its revision and dates: two files of
    // one family and style are told apart.
    const QByteArray head = font.fontTable("head");
    std::string key = (font.familyName() + u'|' + font.styleName() + u'|' + QString::number(font.weight()) + u'|' +
                       QString::number(static_cast<int>(font.style())) + u'|')
                          .toStdString();
    key.append(head.constData(), static_cast<size_t>(head.size()));
    {
        const std::lock_guard<std::mutex> lock(g_facesMutex);
        auto it = faces().find(key);
        if (it != faces().end()) return it->second;
    }
    std::shared_ptr<PdfFontFace> face(new PdfFontFace());
    if (!face->load(font)) face.reset();
    const std::lock_guard<std::mutex> lock(g_facesMutex);
    return faces().emplace(key, face).first->second;
}

PdfFontFace::~PdfFontFace() {
    for (auto& [size, font] : m_sized) hb_font_destroy(font);
    if (m_prepared) hb_face_destroy(m_prepared);
    if (m_units) hb_font_destroy(m_units);
    if (m_face) hb_face_destroy(m_face);
    if (m_blob) hb_blob_destroy(m_blob);
}

bool PdfFontFace::load(const QRawFont& font) {
    unsigned index = 0;
    // The face's family and style name its file, as a rule; the family's other files are tried
    // when they do not.
    const QByteArray head = font.fontTable("head");
    if (faceFile(font, head, m_blob, index, true) || faceFile(font, head, m_blob, index, false)) {
        m_face = hb_face_create(m_blob, index);
    } else {
        // The face's tables, copied from the font system into a file of their own.
        std::vector<std::pair<std::string, QByteArray>> tables;
        for (const char* tag : kTables) {
            QByteArray data = font.fontTable(tag);
            if (!data.isEmpty()) tables.emplace_back(tag, std::move(data));
        }
        std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const bool cff = std::any_of(tables.begin(), tables.end(), [](const auto& t) { return t.first == "CFF "; });
        m_file = sfntOf(tables, cff);
        tables.clear();
        m_blob = hb_blob_create(m_file.data(), static_cast<unsigned>(m_file.size()), HB_MEMORY_MODE_READONLY, nullptr,
                                nullptr);
        m_face = hb_face_create(m_blob, 0);
    }
    // What the font descriptor needs, and what the face must have to be drawn from outlines.
    auto table = [this](const char* tag) {
        hb_blob_t* blob = hb_face_reference_table(m_face, hb_tag_from_string(tag, 4));
        unsigned length = 0;
        const char* data = hb_blob_get_data(blob, &length);
        QByteArray bytes(data, static_cast<qsizetype>(length));
        hb_blob_destroy(blob);
        return bytes;
    };
    const QByteArray hhea = table("hhea"), os2 = table("OS/2"), post = table("post");
    auto has = [this](const char* tag) {
        hb_blob_t* blob = hb_face_reference_table(m_face, hb_tag_from_string(tag, 4));
        const bool present = hb_blob_get_length(blob) > 0;
        hb_blob_destroy(blob);
        return present;
    };
    m_cff = has("CFF ");
    if (head.isEmpty() || hhea.isEmpty() || !has("hmtx") || !has("maxp") || !(m_cff || (has("glyf") && has("loca"))))
        return false;
    m_unitsPerEm = static_cast<int>(hb_face_get_upem(m_face));
    if (m_unitsPerEm <= 0) return false;
    m_glyphCount = hb_face_get_glyph_count(m_face);
    m_units = hb_font_create(m_face);
    hb_font_set_scale(m_units, m_unitsPerEm, m_unitsPerEm);
    hb_font_make_immutable(m_units);

    char name[128] = {};
    unsigned length = sizeof name;
    hb_ot_name_get_utf8(m_face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, name);
    m_postScriptName = pdfFontName(name[0] ? name : font.familyName().toStdString());

    auto per1000 = [this](int64_t units) { return static_cast<int32_t>(units * 1000 / m_unitsPerEm); };
    m_metrics.bbox[0] = per1000(sbe16(head, 36));
    m_metrics.bbox[1] = per1000(sbe16(head, 38));
    m_metrics.bbox[2] = per1000(sbe16(head, 40));
    m_metrics.bbox[3] = per1000(sbe16(head, 42));
    m_metrics.ascent = per1000(sbe16(hhea, 4));
    m_metrics.descent = per1000(sbe16(hhea, 6));
    m_metrics.capHeight = be16(os2, 0) >= 2 && os2.size() >= 90 ? per1000(sbe16(os2, 88)) : m_metrics.ascent;
    const int weight = be16(os2, 4);
    m_metrics.stemV = weight >= 600 ? 140 : 80;
    m_metrics.serif = os2.size() > 32 && (static_cast<uint8_t>(os2[30]) >= 1 && static_cast<uint8_t>(os2[30]) <= 7);
    m_metrics.italicAngle = static_cast<int32_t>(be32(post, 4)) / 65536.0;
    m_metrics.fixedPitch = be32(post, 12) != 0;
    m_metrics.italic = m_metrics.italicAngle != 0 || (be16(head, 44) & 2) != 0;
    return m_glyphCount > 0;
}

int32_t PdfFontFace::advanceUnits(uint32_t glyph) const { return hb_font_get_glyph_h_advance(m_units, glyph); }

hb_font_t* PdfFontFace::fontAt(int32_t size64) {
    auto it = m_sized.find(size64);
    if (it != m_sized.end()) return it->second;
    static hb_font_funcs_t* funcs = [] {
        hb_font_funcs_t* f = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(f, sizedAdvance, nullptr, nullptr);
        hb_font_funcs_make_immutable(f);
        return f;
    }();
    hb_font_t* font = hb_font_create_sub_font(m_units);
    hb_font_set_scale(font, size64, size64);
    hb_font_set_funcs(font, hb_font_funcs_reference(funcs), new SizedFace{m_units, size64, m_unitsPerEm},
                      [](void* d) { delete static_cast<SizedFace*>(d); });
    hb_font_make_immutable(font);
    m_sized.emplace(size64, font);
    return font;
}

std::shared_ptr<const PdfShapedRun> PdfFontFace::shape(const QString& text, int32_t size64) {
    // The texts shaped last, one a slot by their hash: a hit costs a hash and a comparison, a miss
    // takes the slot. Headings, names and items that repeat are found again, in the next document
    // of a run too; unique numbers pass through without filling a table.
    const size_t slot = (qHash(text) ^ static_cast<size_t>(size64) * 0x9E3779B97F4A7C15ull) & (kShapedSlots - 1);
    hb_font_t* font = nullptr;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const Shaped& kept = m_shaped[slot];
        if (kept.run && kept.size64 == size64 && kept.text == text) return kept.run;
        font = fontAt(size64);
    }
    // One buffer a thread, kept: shaping a cell allocates nothing but its result.
    static thread_local std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffers(hb_buffer_create(),
                                                                                     hb_buffer_destroy);
    hb_buffer_t* buffer = buffers.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Left to right whatever the script: the lines that reach here were laid out that way.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    auto run = std::make_shared<PdfShapedRun>();
    run->glyphs.resize(count);
    for (unsigned i = 0; i < count; ++i)
        run->glyphs[i] = PdfShapedGlyph{infos[i].codepoint, positions[i].x_advance, positions[i].x_offset,
                                        positions[i].y_offset, infos[i].cluster};
    const std::lock_guard<std::mutex> lock(m_mutex);
    Shaped& kept = m_shaped[slot];
    kept.text = text;
    kept.size64 = size64;
    kept.run = run;
    return run;
}

// The tables a PDF's font program keeps: outlines, metrics and the header. The character map is
// left out of the subsetter's result, and out of the source it prepares for a run of documents:
// a PDF finds glyphs by index, and mapping every character of a face again for every document
// (65,536 in a CJK face) would cost more than the rest of a small document.
constexpr const char* kProgramTables[] = {"head", "hhea", "hmtx", "maxp", "OS/2", "post", "glyf", "loca", "CFF "};

std::pair<hb_face_t*, std::string*> PdfFontFace::subsetSource() {
    std::vector<std::pair<std::string, QByteArray>> tables;
    for (const char* tag : kProgramTables) {
        hb_blob_t* blob = hb_face_reference_table(m_face, hb_tag_from_string(tag, 4));
        unsigned length = 0;
        const char* data = hb_blob_get_data(blob, &length);
        if (length) tables.emplace_back(tag, QByteArray::fromRawData(data, static_cast<qsizetype>(length)));
        hb_blob_destroy(blob); // the face keeps its own reference: the bytes stay
    }
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto* file = new std::string(sfntOf(tables, m_cff));
    hb_blob_t* blob =
        hb_blob_create(file->data(), static_cast<unsigned>(file->size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    return {face, file};
}

std::string PdfFontFace::subset(const std::vector<uint32_t>& glyphs, std::vector<uint32_t>& newGlyph) {
    hb_face_t* source = nullptr;
    {
        // From the second subset of a face on, the subsetter's own tables of it are made once and
        // kept: documents of a run share them. A single document subsets the face as it is,
        // reading only the pages of the file its glyphs are on.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_prepared && ++m_subsets >= 2) {
            auto [face, bytes] = subsetSource();
            m_preparedFile.reset(bytes);
            m_prepared = hb_subset_preprocess(face);
            hb_face_destroy(face);
        }
        if (m_prepared) source = hb_face_reference(m_prepared);
    }
    if (!source) source = hb_face_reference(m_face);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) return {};
    hb_set_t* keep = hb_subset_input_glyph_set(input);
    for (uint32_t g : glyphs) hb_set_add(keep, g);
    // A PDF draws glyphs by index: layout tables and glyph names are not needed, and leaving out
    // the layout tables spares the subsetter their closure.
    hb_set_t* drop = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "cmap", "name", "gasp"})
        hb_set_add(drop, hb_tag_from_string(tag, 4));
    // Without hinting instructions: readers draw PDF glyphs from their outlines at the output's
    // resolution, and the instructions are a good part of a small document's bytes.
    unsigned flags = HB_SUBSET_FLAGS_NO_HINTING;
    if (m_cff) flags |= HB_SUBSET_FLAGS_RETAIN_GIDS;
    hb_subset_input_set_flags(input, flags);
    hb_subset_plan_t* plan = hb_subset_plan_create_or_fail(source, input);
    hb_subset_input_destroy(input);
    hb_face_destroy(source); // the plan holds its own reference
    if (!plan) return {};
    const hb_map_t* map = hb_subset_plan_old_to_new_glyph_mapping(plan);
    newGlyph.resize(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const hb_codepoint_t mapped = hb_map_get(map, glyphs[i]);
        newGlyph[i] = mapped == HB_MAP_VALUE_INVALID ? 0 : mapped;
    }
    hb_face_t* result = hb_subset_plan_execute_or_fail(plan);
    hb_subset_plan_destroy(plan);
    if (!result) return {};
    hb_blob_t* blob = hb_face_reference_blob(result);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    std::string out(data ? data : "", data ? length : 0);
    hb_blob_destroy(blob);
    hb_face_destroy(result);
    return out;
}

} // namespace quillstone
