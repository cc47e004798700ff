/*
 * Reads a data field's layout elements into a FlowPlan: which bands print around its rows and at
 * which group level, what a detail field inside each row holds, and which columns the bands and
 * pages total. layoutFlows tells whether any of this is needed; readFlowPlan walks the element
 * collection in its order, so the first header and footer found per level or per detail field are
 * kept and later ones become notes. An element belongs to a band or detail field when its
 * DATASOURCE names that container's key, compared without case. Tally keys come from text captions
 * and are split into line columns last, once the detail set is known.
 */
#include "render/BandPlan.h"

#include <algorithm>
#include <map>

#include "model/ElementCollection.h"
#include "model/SummaryLayout.h"
#include "platform/CodePage.h"
#include "platform/KeyedList.h"
#include "platform/LibraryText.h"
#include "platform/Numbers.h"

namespace quillstone {

namespace {

// Levels beyond this many are not grouped; no real report nests deeper.
constexpr size_t kMaxGroupLevels = 16;

// Only text and barcode elements have their captions scanned for fields.
bool isText(const ElementClass& e) {
    const int32_t type = e.Type();
    return type == qsl_text || type == qsl_barcode;
}

// An ALTBACKCOLOR of "-1" counts as no alternate colour, the same as an empty value, which is what
// callers test for.
std::string alternateColor(const ElementClass& dataField) {
    const std::string color = dataField.GetProperty("ALTBACKCOLOR");
    return color == "-1" ? std::string() : color;
}

// The keys of the fields "[NAME:KEY]" in text whose NAME is one of names, added to keys once.
void fieldKeys(const std::string& text, std::initializer_list<const char*> names, std::vector<std::string>& keys) {
    for (const char* name : names) {
        const std::string open = std::string("[") + name + ":";
        // The search resumes one past each match, so "[SUM:A] [SUM:B]" yields A then B. A name
        // with no closing bracket after it ends the search for that name. Keys are compared
        // without case, so [SUM:amount] after [SUM:AMOUNT] adds nothing.
        for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            const size_t from = at + open.size();
            const size_t close = text.find(']', from);
            if (close == std::string::npos) break;
            const std::string key = text.substr(from, close - from);
            const bool known =
                std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return equalsNoCase(k, key); });
            if (!key.empty() && !known) keys.push_back(key);
        }
    }
}

bool hasPageField(const std::string& caption) {
    const auto has = [&](const char* name, const char* end) {
        return caption.find(std::string("[") + name + end) != std::string::npos;
    };
    // Searching for "[GROUPPAGE]" with its bracket keeps it from matching inside "[GROUPPAGES]",
    // which is tested on its own.
    return has(kPageSumField, ":") || has(kRunSumField, ":") || has(kGroupPageField, "]") || has(kGroupPagesField, "]");
}

std::vector<ElementPtr> membersOf(const ElementCollection& elements, const ElementClass& container) {
    std::vector<ElementPtr> members;
    const std::string key = container.Key();
    for (const auto& e : elements)
        if (e.get() != &container && equalsNoCase(e->GetProperty("DATASOURCE"), key)) members.push_back(e);
    return members;
}

// The column of the lines that a total's key "SET.KEY" names, empty for any other key.
std::string lineColumn(const std::string& key, const std::string& set) {
    // Example: set "LINES", key "lines.AMOUNT". The size 12 exceeds 6, key[5] is '.', and the
    // prefix matches without case, so the result is "AMOUNT". "LINES." alone fails the size test,
    // and an empty set always gives empty.
    if (set.empty() || key.size() <= set.size() + 1 || key[set.size()] != '.') return {};
    return equalsNoCase(key.substr(0, set.size()), set) ? key.substr(set.size() + 1) : std::string();
}

std::vector<std::string> lineColumns(const std::vector<std::string>& keys, const std::string& set) {
    std::vector<std::string> columns;
    // One entry per key, empty ones included, so the result lines up index by index with keys.
    for (const auto& key : keys) columns.push_back(lineColumn(key, set));
    return columns;
}

void readDetail(const ElementCollection& elements, const ElementPtr& field, DetailPlan& detail) {
    detail.Field = field;
    detail.Set = field->GetProperty("DETAILSET");
    const std::string link = field->GetProperty("DETAILLINK");
    if (!link.empty()) {
        const size_t eq = link.find('=');
        const auto trimmed = [](std::string text) {
            const size_t first = text.find_first_not_of(' ');
            const size_t last = text.find_last_not_of(' ');
            return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        };
        // "ORDER_ID" alone links columns of the same name.
        detail.MasterKey = trimmed(link.substr(0, eq));
        // Example: "ORDER_ID = ID" gives MasterKey "ORDER_ID" and LineKey "ID". Without '=',
        // substr(0, npos) takes the whole text, so both keys are equal.
        detail.LineKey = eq == std::string::npos ? detail.MasterKey : trimmed(link.substr(eq + 1));
    }
    qRect box;
    if (field->readBox(box)) {
        detail.Top = box.Top;
        // Bottom is raised to Top for an inverted box; without a box both keep their defaults.
        detail.Bottom = std::max(box.Top, box.Bottom);
    }
    // The rounded height is floored at 1, so a DATAFIELDHEIGHT of 0 or less becomes 1.
    detail.LineHeight = std::max(1, roundHalfEven(dataRowHeight(*field)));
    detail.AlternateColor = alternateColor(*field);
    for (const auto& m : membersOf(elements, *field)) {
        // Nested data field containers are not line templates. A growing member's index is taken
        // before its push, so it is its position in Members.
        if (isDataFieldContainer(m->Type())) continue;
        if (m->GetInt("CANGROW", 0) == 1) detail.Growing.push_back(static_cast<int32_t>(detail.Members.size()));
        detail.Members.push_back(m);
    }
}

} // namespace

ElementPtr detailFieldOf(const ElementCollection& elements, const ElementClass& dataField) {
    const std::string key = dataField.Key();
    for (const auto& e : elements)
        if (e->Type() == qsl_DetailField && equalsNoCase(e->GetProperty("DATASOURCE"), key)) return e;
    return nullptr;
}

bool layoutFlows(const ElementCollection& elements, const ElementClass& dataField,
                 const std::vector<ElementPtr>& members) {
    // Any one reason is enough. The element loop returns on the first band anywhere in the layout,
    // not only one of this data field, and on any text or barcode whose caption holds a page
    // field.
    if (!alternateColor(dataField).empty()) return true;
    if (detailFieldOf(elements, dataField)) return true;
    for (const auto& m : members)
        if (m->GetInt("CANGROW", 0) == 1) return true;
    for (const auto& e : elements) {
        if (isBandType(e->Type())) return true;
        if (isText(*e) && hasPageField(e->propertyText("CAPTION"))) return true;
    }
    return false;
}

FlowPlan readFlowPlan(const ElementCollection& elements, const ElementClass& dataField,
                      const std::vector<ElementPtr>& members) {
    FlowPlan plan;
    qRect area;
    if (dataField.readBox(area)) {
        plan.AreaTop = area.Top;
        plan.AreaBottom = std::max(area.Top, area.Bottom);
    }
    plan.RowHeight = std::max(1, roundHalfEven(dataRowHeight(dataField)));
    plan.AlternateColor = alternateColor(dataField);
    // CANSPLIT defaults to 1, so only an explicit 0 turns splitting off.
    plan.SplitRows = dataField.GetInt("CANSPLIT", 1) != 0;
    for (size_t n = 0; n < members.size(); ++n)
        if (members[n]->GetInt("CANGROW", 0) == 1) plan.Growing.push_back(static_cast<int32_t>(n));
    // Only the first detail field found is planned; every other detail field of this data field
    // gets a note instead.
    if (const ElementPtr detail = detailFieldOf(elements, dataField)) {
        readDetail(elements, detail, plan.Detail);
        for (const auto& e : elements)
            if (e->Type() == qsl_DetailField && e != detail &&
                equalsNoCase(e->GetProperty("DATASOURCE"), dataField.Key()))
                plan.Notes.push_back(
                    {qnote_GroupBandLeftOut, e->Key(),
                     libraryText("BandPlan", "detail field %1 is not printed: a row holds one detail field")
                         .arg(e->Key())});
    }
    const std::string detailKey = plan.hasDetail() ? plan.Detail.Field->Key() : std::string();

    // Bands by level, in paint order; the first header and the first footer of a level count.
    std::map<int32_t, GroupSpec> levels;
    for (const auto& e : elements) {
        const int32_t type = e->Type();
        if (!isBandType(type)) continue;
        const bool header = type == qsl_GroupHeader;
        // A band whose DATASOURCE names the detail field belongs to its lines; any other band
        // needs a GROUPKEY.
        if (!detailKey.empty() && equalsNoCase(e->GetProperty("DATASOURCE"), detailKey)) {
            // A band of the detail field: printed around each master row's lines.
            int32_t& slot = header ? plan.Detail.Header : plan.Detail.Footer;
            // The slot starts at -1, so the first header or footer claims it and each later one
            // becomes a note.
            if (slot >= 0) {
                plan.Notes.push_back(
                    {qnote_GroupBandLeftOut, e->Key(),
                     (header ? libraryText("BandPlan", "band %1 is not printed: detail field %2 already has a header")
                             : libraryText("BandPlan", "band %1 is not printed: detail field %2 already has a footer"))
                         .arg(e->Key())
                         .arg(detailKey)});
                continue;
            }
            BandSpec band;
            band.Band = e;
            band.Header = header;
            band.Detail = true;
            qRect box;
            if (e->readBox(box)) {
                band.Top = box.Top;
                band.Height = std::max(0, box.Bottom - box.Top);
            }
            band.Members = membersOf(elements, *e);
            band.Repeat = header && e->GetInt("REPEATHEADER", 0) == 1;
            // BandSpec defaults KeepTogether to true, so detail bands clear it; NewPage, ResetPage
            // and KeepLastRow keep their false defaults.
            band.KeepTogether = false;
            band.IfEmpty = e->GetInt("PRINTIFEMPTY", 0) == 1;
            // The index is taken before the push, so it points at the band just added.
            slot = static_cast<int32_t>(plan.Bands.size());
            plan.Bands.push_back(std::move(band));
            continue;
        }
        const std::string key = e->GetProperty("GROUPKEY");
        if (key.empty()) {
            plan.Notes.push_back(
                {qnote_GroupBandLeftOut, e->Key(),
                 libraryText("BandPlan", "group band %1 has no GROUPKEY and is not printed").arg(e->Key())});
            continue;
        }
        // GROUPLEVEL defaults to 1. The map orders levels by number, so Groups comes out lowest
        // level first whatever the element order.
        const int32_t level = e->GetInt("GROUPLEVEL", 1);
        auto it = levels.find(level);
        if (it == levels.end()) {
            // The cap counts distinct levels: a band of a level already present passes, and only a
            // seventeenth new level is refused.
            if (levels.size() >= kMaxGroupLevels) {
                plan.Notes.push_back(
                    {qnote_GroupBandLeftOut, e->Key(),
                     libraryText("BandPlan", "group band %1 is not printed: a report groups at most %2 levels deep")
                         .arg(e->Key())
                         .arg(std::to_string(kMaxGroupLevels))});
                continue;
            }
            // The first band of a level sets its key. A header found later overwrites it, so a
            // footer's key stands only when the level has no header.
            it = levels.emplace(level, GroupSpec{level, key, -1, -1}).first;
        }
        int32_t& slot = header ? it->second.Header : it->second.Footer;
        if (slot >= 0) {
            plan.Notes.push_back(
                {qnote_GroupBandLeftOut, e->Key(),
                 (header ? libraryText("BandPlan", "group band %1 is not printed: level %2 already has a header")
                         : libraryText("BandPlan", "group band %1 is not printed: level %2 already has a footer"))
                     .arg(e->Key())
                     .arg(std::to_string(level))});
            continue;
        }
        BandSpec band;
        band.Band = e;
        band.Header = header;
        qRect box;
        if (e->readBox(box)) {
            band.Top = box.Top;
            band.Height = std::max(0, box.Bottom - box.Top);
        }
        band.Members = membersOf(elements, *e);
        band.NewPage = header && e->GetInt("NEWPAGE", 0) == 1;
        band.Repeat = header && e->GetInt("REPEATHEADER", 0) == 1;
        // KEEPTOGETHER defaults to 1 for headers. Footers always get false for NewPage, Repeat,
        // KeepTogether and ResetPage.
        band.KeepTogether = header && e->GetInt("KEEPTOGETHER", 1) == 1;
        band.ResetPage = header && e->GetInt("RESETPAGE", 0) == 1;
        band.KeepLastRow = !header && e->GetInt("KEEPLASTROW", 0) == 1;
        plan.KeepLastRow = plan.KeepLastRow || band.KeepLastRow;
        slot = static_cast<int32_t>(plan.Bands.size());
        plan.Bands.push_back(std::move(band));
        if (header) it->second.Key = key; // the header's column names the group when both give one
    }
    for (auto& [level, group] : levels) {
        // ResetLevel is an index into Groups, not a GROUPLEVEL number; the last resetting level in
        // map order wins. Example: levels 1 and 3, with level 3 resetting, give ResetLevel 1.
        if (group.Header >= 0 && plan.Bands[static_cast<size_t>(group.Header)].ResetPage)
            plan.ResetLevel = static_cast<int32_t>(plan.Groups.size());
        plan.Groups.push_back(group);
    }

    // Totals in a detail band's members go to BandTallyKeys and those in other bands to
    // GroupTallyKeys. Page fields are read from every text element.
    for (const auto& band : plan.Bands)
        for (const auto& m : band.Members)
            if (isText(*m))
                fieldKeys(m->propertyText("CAPTION"), {"SUM", "COUNT", "MIN", "MAX", "AVG"},
                          band.Detail ? plan.Detail.BandTallyKeys : plan.GroupTallyKeys);
    for (const auto& e : elements)
        if (isText(*e)) fieldKeys(e->propertyText("CAPTION"), {kPageSumField, kRunSumField}, plan.PageTallyKeys);
    const std::string& set = plan.Detail.Set;
    // Report totals are gathered only with a detail field, and only keys that name its set before
    // a '.' are kept. This scan covers band members too.
    if (plan.hasDetail()) {
        std::vector<std::string> totals;
        for (const auto& e : elements)
            if (isText(*e)) fieldKeys(e->propertyText("CAPTION"), {"SUM", "COUNT", "MIN", "MAX", "AVG"}, totals);
        for (const auto& key : totals)
            if (!lineColumn(key, set).empty()) plan.ReportTallyKeys.push_back(key);
    }
    // Without a detail field the set passed is empty, so every group and page tally line is empty,
    // meaning a master row column.
    plan.GroupTallyLines = lineColumns(plan.GroupTallyKeys, plan.hasDetail() ? set : std::string());
    plan.PageTallyLines = lineColumns(plan.PageTallyKeys, plan.hasDetail() ? set : std::string());
    plan.ReportTallyLines = lineColumns(plan.ReportTallyKeys, set);
    return plan;
}

} // namespace quillstone
