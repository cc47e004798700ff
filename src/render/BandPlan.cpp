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

bool isText(const ElementClass& e) {
    const int32_t type = e.Type();
    return type == qsl_text || type == qsl_barcode;
}

std::string alternateColor(const ElementClass& dataField) {
    const std::string color = dataField.GetProperty("ALTBACKCOLOR");
    return color == "-1" ? std::string() : color;
}

// The keys of the fields "[NAME:KEY]" in text whose NAME is one of names, added to keys once.
void fieldKeys(const std::string& text, std::initializer_list<const char*> names, std::vector<std::string>& keys) {
    for (const char* name : names) {
        const std::string open = std::string("[") + name + ":";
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
    return has(kPageSumField, ":") || has(kRunSumField, ":") || has(kGroupPageField, "]") || has(kGroupPagesField, "]");
}

std::vector<ElementPtr> membersOf(const ElementCollection& elements, const ElementClass& container) {
    std::vector<ElementPtr> members;
    const std::string key = container.Key();
    for (const auto& e : elements)
        if (e.get() != &container && equalsNoCase(e->GetProperty("DATASOURCE"), key)) members.push_back(e);
    return members;
}

} // namespace

bool layoutFlows(const ElementCollection& elements, const ElementClass& dataField,
                 const std::vector<ElementPtr>& members) {
    if (!alternateColor(dataField).empty()) return true;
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
    plan.SplitRows = dataField.GetInt("CANSPLIT", 1) != 0;
    for (size_t n = 0; n < members.size(); ++n)
        if (members[n]->GetInt("CANGROW", 0) == 1) plan.Growing.push_back(static_cast<int32_t>(n));

    // Bands by level, in paint order; the first header and the first footer of a level count.
    std::map<int32_t, GroupSpec> levels;
    for (const auto& e : elements) {
        const int32_t type = e->Type();
        if (!isBandType(type)) continue;
        const bool header = type == qsl_GroupHeader;
        const std::string key = e->GetProperty("GROUPKEY");
        if (key.empty()) {
            plan.Notes.push_back(
                {qnote_GroupBandLeftOut, e->Key(),
                 libraryText("BandPlan", "group band %1 has no GROUPKEY and is not printed").arg(e->Key())});
            continue;
        }
        const int32_t level = e->GetInt("GROUPLEVEL", 1);
        auto it = levels.find(level);
        if (it == levels.end()) {
            if (levels.size() >= kMaxGroupLevels) {
                plan.Notes.push_back(
                    {qnote_GroupBandLeftOut, e->Key(),
                     libraryText("BandPlan", "group band %1 is not printed: a report groups at most %2 levels deep")
                         .arg(e->Key())
                         .arg(std::to_string(kMaxGroupLevels))});
                continue;
            }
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
        band.KeepTogether = header && e->GetInt("KEEPTOGETHER", 1) == 1;
        band.ResetPage = header && e->GetInt("RESETPAGE", 0) == 1;
        band.KeepLastRow = !header && e->GetInt("KEEPLASTROW", 0) == 1;
        plan.KeepLastRow = plan.KeepLastRow || band.KeepLastRow;
        slot = static_cast<int32_t>(plan.Bands.size());
        plan.Bands.push_back(std::move(band));
        if (header) it->second.Key = key; // the header's column names the group when both give one
    }
    for (auto& [level, group] : levels) {
        if (group.Header >= 0 && plan.Bands[static_cast<size_t>(group.Header)].ResetPage)
            plan.ResetLevel = static_cast<int32_t>(plan.Groups.size());
        plan.Groups.push_back(group);
    }

    for (const auto& band : plan.Bands)
        for (const auto& m : band.Members)
            if (isText(*m))
                fieldKeys(m->propertyText("CAPTION"), {"SUM", "COUNT", "MIN", "MAX", "AVG"}, plan.GroupTallyKeys);
    for (const auto& e : elements)
        if (isText(*e)) fieldKeys(e->propertyText("CAPTION"), {kPageSumField, kRunSumField}, plan.PageTallyKeys);
    return plan;
}

} // namespace quillstone
