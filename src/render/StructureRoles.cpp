#include "render/StructureRoles.h"

#include <algorithm>
#include <cstdlib>

#include "model/ElementClass.h"
#include "model/Vocabulary.h"

namespace quillstone {

namespace {
const char* const kRowPrefix = "ITEM-";
const char* const kBandPrefix = "_BAND";
const char* const kSummaryPrefix = "_DYNCPY";
// A band's copy is a row of its own: its rows are numbered apart from the data rows.
constexpr int32_t kBandRows = 1000000;
// How far above the data field its header row may stand, and how far apart its texts' bottoms.
constexpr int32_t kHeaderReach = 60, kHeaderLine = 3;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A layout's own element, not a copy the engine made for a page.
bool isCopy(const std::string& key) {
    return startsWith(key, kRowPrefix) || startsWith(key, kBandPrefix) || startsWith(key, kSummaryPrefix);
}

bool sameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The caption shows the page's number or count: it is page furniture.
bool showsPageNumber(const std::string& caption) {
    std::string upper = caption;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const char* field : {"[PAGE]", "[MAXPAGES]", "[GROUPPAGE]", "[GROUPPAGES]"})
        if (upper.find(field) != std::string::npos) return true;
    return false;
}
} // namespace

void StructureRoles::prepare(const ElementCollection& elements, int32_t pageNumber) {
    m_page = pageNumber;
    m_field.clear();
    m_headers.clear();
    m_title.clear();
    const ElementClass* field = nullptr;
    for (const auto& e : elements)
        if (e->snapshot().Type == qsl_DataField) {
            field = e.get();
            m_field = e->Key();
            break;
        }
    // The columns of the data field, by their horizontal extent.
    std::vector<std::pair<int32_t, int32_t>> columns;
    if (field)
        for (const auto& e : elements) {
            const ElementSnapshot& s = e->snapshot();
            if (!isCopy(e->Key()) && sameKey(s.DataSource, m_field)) columns.emplace_back(s.X1, s.X2);
        }
    const int32_t fieldTop = field ? field->snapshot().Y1 : 0;

    // The layout's own texts: the header row right above the field, the title above it.
    struct Text {
        const ElementClass* e;
        const ElementSnapshot* s;
    };
    std::vector<Text> statics;
    for (const auto& e : elements) {
        const ElementSnapshot& s = e->snapshot();
        if (s.Type == qsl_text && s.DataSource.empty() && !isCopy(e->Key())) statics.push_back({e.get(), &s});
    }
    int32_t lowest = -1;
    for (const Text& t : statics)
        if (field && t.s->Y2 <= fieldTop + kHeaderLine && t.s->Y1 >= fieldTop - kHeaderReach)
            lowest = std::max(lowest, t.s->Y2);
    std::vector<std::string> headers;
    if (lowest >= 0)
        for (const Text& t : statics) {
            if (t.s->Y2 > lowest || t.s->Y2 < lowest - kHeaderLine || t.s->Y1 < fieldTop - kHeaderReach) continue;
            const bool overColumn = std::any_of(columns.begin(), columns.end(),
                                                [&](const auto& c) { return t.s->X1 < c.second && c.first < t.s->X2; });
            if (overColumn) headers.push_back(t.e->Key());
        }
    // One text over one column of several is not a header row.
    if (headers.size() >= 2 || (headers.size() == 1 && columns.size() == 1)) m_headers = std::move(headers);

    const Text* title = nullptr;
    for (const Text& t : statics) {
        if (std::find(m_headers.begin(), m_headers.end(), t.e->Key()) != m_headers.end()) continue;
        if (field && t.s->Y2 > fieldTop + kHeaderLine) continue;
        if (showsPageNumber(t.e->GetProperty("CAPTION"))) continue;
        if (!title || t.s->FontSize > title->s->FontSize ||
            (t.s->FontSize == title->s->FontSize && t.s->Y1 < title->s->Y1))
            title = &t;
    }
    if (title) m_title = title->e->Key();
}

bool StructureRoles::isHeading(const ElementClass& e) const { return !m_title.empty() && e.Key() == m_title; }

DrawnRole StructureRoles::roleOf(const ElementClass& e, const ElementSnapshot& s,
                                 const std::string& barcodeText) const {
    DrawnRole role;
    role.top = s.Y1;
    role.left = s.X1;
    role.column = s.X1;
    const std::string key = e.Key();
    switch (s.Type) {
    case qsl_text:
        if (startsWith(key, kRowPrefix)) {
            role.kind = DrawnRole::Cell;
            role.row = std::atoi(key.c_str() + std::char_traits<char>::length(kRowPrefix));
        } else if (startsWith(key, kBandPrefix)) {
            role.kind = DrawnRole::Cell;
            role.row = kBandRows + std::atoi(key.c_str() + std::char_traits<char>::length(kBandPrefix));
        } else if (startsWith(key, kSummaryPrefix)) {
            role.kind = DrawnRole::Paragraph;
        } else if (std::find(m_headers.begin(), m_headers.end(), key) != m_headers.end()) {
            role.kind = DrawnRole::HeaderCell;
            role.row = -1;
        } else if (showsPageNumber(e.GetProperty("CAPTION"))) {
            role.kind = DrawnRole::Artifact;
        } else if (isHeading(e)) {
            role.kind = m_page == 1 ? DrawnRole::Heading : DrawnRole::Artifact;
        } else {
            // A text on every page is said once, on the first.
            role.kind = s.PrintWhere == 0 && m_page > 1 ? DrawnRole::Artifact : DrawnRole::Paragraph;
        }
        break;
    case qsl_Image:
        role.alt = e.GetProperty("ALTTEXT");
        role.kind = role.alt.empty() ? DrawnRole::Artifact : DrawnRole::Figure;
        break;
    case qsl_barcode:
        role.alt = e.GetProperty("ALTTEXT", barcodeText);
        role.kind = role.alt.empty() ? DrawnRole::Artifact : DrawnRole::Figure;
        break;
    default:
        role.kind = DrawnRole::Artifact;
        break;
    }
    return role;
}

} // namespace quillstone
