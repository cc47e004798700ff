/*
 * Lays the rows of a data field out over pages and fills cloned element copies with the rows of
 * the page being drawn. The constructor records each member's vertical offsets, which members
 * show, and (with a detail field) which members sit above or below it. The calls run in a fixed
 * order: setDetailFeed, then paginate (builds the Paginator with size callbacks, then narrows the
 * row window to one page), then makeCopies (needs the slot count and band instance counts from
 * paginate), then fillPage for each page drawn. fillPage fills row, tail, line and band slots in
 * the order of the page's blocks, hides the slots it leaves unused, and sets the page's tally and
 * page-number fields. fieldsFor then gives each band copy member its own band's values and gives
 * every other element the page's values.
 */
#include "render/FlowLayout.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_set>

#include "model/ElementCollection.h"
#include "model/ElementSnapshot.h"
#include "platform/CodePage.h"
#include "platform/KeyedList.h"
#include "platform/LibraryText.h"
#include "render/CellFill.h"
#include "render/DataItemCollection.h"
#include "render/DataMetric.h"
#include "render/RenderLimits.h"

namespace quillstone {

namespace {

// Prefixes of the keys of the copies, each followed by the slot number and the member number or
// key; for example, row slot 2, member 3 becomes "ITEM-2-3".
const char* const kRowPrefix = "ITEM-";
const char* const kBandPrefix = "_BAND";
const char* const kAlternatePrefix = "_ALTROW-";
const char* const kLinePrefix = "_LINE";
const char* const kLineAlternatePrefix = "_ALTLINE-";
const char* const kTailPrefix = "_TAIL";
// Rows asked of a row source at once while the pages are laid out.
constexpr int32_t kPaginationWindow = 1024;

// Clamps a 64-bit value into the int32 range, so 3000000000 becomes 2147483647 rather than
// wrapping.
int32_t saturated(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// "[NAME:KEY]" into NAME and KEY, "[NAME]" into NAME and an empty key.
bool splitField(std::string_view field, std::string_view& name, std::string_view& key) {
    // "[]" and anything not wrapped in brackets is rejected; "[:K]" passes with an empty name.
    if (field.size() < 3 || field.front() != '[' || field.back() != ']') return false;
    const std::string_view inner = field.substr(1, field.size() - 2);
    // Only the first colon splits, so "[A:B:C]" gives name "A" and key "B:C".
    const size_t colon = inner.find(':');
    name = inner.substr(0, colon);
    key = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
    return true;
}

// Position of key in the list, matched without regard to case (the first match wins); -1 when
// there is no list, the key is empty, or it is absent.
int32_t keyIndex(const std::vector<std::string>* keys, std::string_view key) {
    if (!keys || key.empty()) return -1;
    for (size_t i = 0; i < keys->size(); ++i)
        if (NoCaseEqual{}((*keys)[i], key)) return static_cast<int32_t>(i);
    return -1;
}

// Text and barcode copies both take a caption, so both are filled and cleared the same way.
bool isText(int32_t type) { return type == qsl_text || type == qsl_barcode; }

// A part of a text cut between two lines, without the blanks and line breaks at its end.
std::string textPart(const std::string& text, size_t from, size_t to) {
    // Clamps both ends so substr cannot throw; a to below from yields an empty part. For example
    // "ab \n" from 0 to 4 gives "ab".
    from = std::min(from, text.size());
    to = std::clamp(to, from, text.size());
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
    return text.substr(from, to - from);
}

} // namespace

// A field without a key is a page number. A field with a key is a report tally, or else a page sum
// or running sum. Any other field returns false.
bool FlowPageFields::lookup(std::string_view field, std::string& value) const {
    std::string_view name, key;
    if (!splitField(field, name, key)) return false;
    if (key.empty()) {
        int32_t number = 0;
        // PAGE and MAXPAGES are answered here only while pages reset with a group; otherwise they
        // are left to the caller.
        if (name == kGroupPageField)
            number = GroupPage;
        else if (name == kGroupPagesField)
            number = GroupPages;
        else if (ResetPages && name == "PAGE")
            number = Page;
        else if (ResetPages && name == "MAXPAGES")
            number = Pages;
        else
            return false;
        value = std::to_string(number);
        return true;
    }
    // When report totals are set and the name is a tally kind, the answer is decided here and
    // never falls through to the page or running sums.
    TallyKind kind;
    if (ReportTotals && tallyKindOf(name, kind)) {
        const int32_t k = keyIndex(ReportKeys, key);
        return k >= 0 && static_cast<size_t>(k) < ReportTotals->size() &&
               tallyText((*ReportTotals)[static_cast<size_t>(k)], kind, value);
    }
    // The only remaining fields are the page sum and the running sum, and both give the Sum of
    // their key.
    const bool page = name == kPageSumField;
    if (!page && name != kRunSumField) return false;
    const int32_t k = keyIndex(Keys, key);
    const auto& totals = page ? PageTotals : Running;
    if (k < 0 || static_cast<size_t>(k) >= totals.size()) return false;
    return tallyText(totals[static_cast<size_t>(k)], TallyKind::Sum, value);
}

// A band copy answers its own tallies first. It falls back to the page's fields when it has no
// totals, the field is not a tally, or the key is unknown.
bool FlowBandFields::lookup(std::string_view field, std::string& value) const {
    std::string_view name, key;
    TallyKind kind;
    if (Totals && splitField(field, name, key) && tallyKindOf(name, kind)) {
        const int32_t k = keyIndex(Keys, key);
        if (k >= 0 && tallyText(Totals[k], kind, value)) return true;
    }
    return Page && Page->lookup(field, value);
}

FlowLayout::FlowLayout(FlowPlan plan, std::vector<ElementPtr> members, std::vector<int32_t> columns, DataMetric& data,
                       std::unique_ptr<FlowRows> rows, iTextComponent* events)
    : m_plan(std::move(plan)), m_members(std::move(members)), m_columns(std::move(columns)), m_data(data),
      m_rows(std::move(rows)), m_measure(events) {
    // Members listed in columns are shown; indices outside the member list are ignored.
    m_shown.assign(m_members.size(), false);
    for (const int32_t n : m_columns)
        if (n >= 0 && static_cast<size_t>(n) < m_members.size()) m_shown[static_cast<size_t>(n)] = true;
    for (const auto& m : m_members) {
        qRect box; // a member without numeric geometry sits at the row's top
        if (!m->readBox(box)) box = qRect{};
        // Each offset pair is the member's top and bottom inside a row; their difference is the
        // box height that growth is measured against.
        m_offsets.emplace_back(box.Top, box.Bottom);
    }
    // The callbacks capture this, so the paginator that m_paginator owns calls back into this
    // layout during paginate.
    m_growth = [this](int64_t index, const DataItemCollection* row) { return growth(index, row); };
    m_split = [this](int64_t index, const DataItemCollection* row, const std::vector<int32_t>& from,
                     int32_t available) { return part(index, row, from, available); };
    // The page fields point at key lists inside m_plan, so they stay tied to this object's plan.
    m_pageFields.Keys = &m_plan.PageTallyKeys;
    m_pageFields.ReportKeys = &m_plan.ReportTallyKeys;
    if (m_plan.hasDetail()) {
        // Members whose top is under the detail field follow its lines; the others stand in the head.
        for (const auto& [top, bottom] : m_offsets) m_head.push_back(top < m_plan.Detail.Bottom);
        // A line member is bound only when it is text, barcode or image with a DATAKEY other than
        // empty or "0"; other members are labels or rules shown on every line.
        for (const auto& m : m_plan.Detail.Members) {
            qRect box;
            if (!m->readBox(box)) box = qRect{};
            m_lineOffsets.emplace_back(box.Top, box.Bottom);
            const int32_t type = m->Type();
            const std::string& key = m->propertyText("DATAKEY");
            m_lineShown.push_back((isText(type) || type == qsl_Image) && !key.empty() && key != "0");
        }
    }
}

FlowLayout::~FlowLayout() = default;

// Must come before paginate: paginate hands m_feed to the paginator, and passKeys reads
// wholeMasters.
void FlowLayout::setDetailFeed(std::unique_ptr<DetailFeed> feed, bool wholeMasters) {
    m_feed = std::move(feed);
    m_wholeMasters = wholeMasters;
}

void FlowLayout::paginate(int32_t rowSlots, int32_t summaryHeight) {
    // At least one row slot, even when no row fits.
    m_rowSlots = std::max(1, rowSlots);
    std::vector<int32_t> bandCopies;
    for (const auto& band : m_plan.Bands) bandCopies.push_back(static_cast<int32_t>(band.Members.size()));
    // Copies per row: one per member, plus one background box when rows alternate in color.
    const int32_t rowCopies = static_cast<int32_t>(m_members.size()) + (m_plan.AlternateColor.empty() ? 0 : 1);
    m_paginator = std::make_unique<Paginator>(m_plan, m_rowSlots, summaryHeight, rowCopies, std::move(bandCopies));
    if (m_plan.hasDetail()) {
        const DetailPlan& d = m_plan.Detail;
        const int64_t lineCopies = static_cast<int64_t>(d.Members.size()) + (d.AlternateColor.empty() ? 0 : 1);
        // Line slots are the lines of base height that fit in the area, between 1 and
        // kMaxRowsPerPage, then capped so that slots times copies stay within kMaxCopiesPerPage.
        // Example: area 1000, line height 20 gives 50; with 4 members and a background, 5 copies
        // per line, the cap allows kMaxCopiesPerPage/5 lines.
        int64_t lines = std::clamp<int64_t>(m_plan.areaHeight() / d.LineHeight, 1, kMaxRowsPerPage);
        lines = std::min(lines, std::max<int64_t>(1, kMaxCopiesPerPage / std::max<int64_t>(1, lineCopies)));
        m_lineSlots = static_cast<int32_t>(lines);
        m_paginator->setDetail(m_feed.get(), m_lineSlots, static_cast<int32_t>(lineCopies),
                               [this](const DataItemCollection& line) { return lineGrowth(line); });
    }
    // The pass over every row reads in windows of 1024 and pulls only the columns passKeys names;
    // an empty list pulls whole rows.
    m_rows->setWindow(kPaginationWindow);
    m_rows->setKeys(passKeys());
    m_paginator->paginate(*m_rows, m_growth, m_split);
    // From now on a page's whole rows, with the row before them whose footer may open the page.
    m_rows->release();
    m_rows->setKeys({});
    // After the pass, the window holds one page's rows plus two.
    m_rows->setWindow(m_rowSlots + 2);
}

// The columns the pagination pass must read. An empty list means whole rows, which are needed when
// a growing column is measured or when the detail feed needs its master rows whole.
std::vector<std::string> FlowLayout::passKeys() const {
    // A growing column is measured with its cell's display text: whole rows then.
    if (!m_plan.Growing.empty()) return {};
    if (m_plan.hasDetail() && m_wholeMasters) return {};
    std::vector<std::string> keys;
    // Adds a key once, ignoring case; the first spelling is kept.
    const auto add = [&](const std::string& key) {
        if (std::none_of(keys.begin(), keys.end(), [&](const std::string& k) { return NoCaseEqual{}(k, key); }))
            keys.push_back(key);
    };
    for (const GroupSpec& group : m_plan.Groups) add(group.Key);
    for (const std::string& key : m_plan.GroupTallyKeys) add(key);
    for (const std::string& key : m_plan.PageTallyKeys) add(key);
    // The master row's column that holds its lines, or that links them (which one feeds them
    // depends on the sets the report has).
    if (m_plan.hasDetail()) {
        add(m_plan.Detail.Set);
        if (!m_plan.Detail.MasterKey.empty()) add(m_plan.Detail.MasterKey);
    }
    return keys;
}

// The plan's notes plus one note for each kind of cut found while laying out: rows, masters with
// too many lines, stray lines, lines, and each cut band.
std::vector<LibraryNote> FlowLayout::notes(const std::string& dataField) const {
    std::vector<LibraryNote> notes = m_plan.Notes;
    const int64_t cut = m_paginator ? m_paginator->cutRows() : 0;
    // The paginator counts rows from 0 and the note counts from 1: a first cut row of 4 is
    // reported as "row 5".
    const std::string first = cut > 0 ? std::to_string(m_paginator->firstCutRow() + 1) : std::string();
    // One cut row gets the singular wording; more than one gets a count and names the first.
    if (cut == 1)
        notes.push_back(
            {qnote_RowsCut, dataField,
             libraryText("FlowLayout", "row %1 does not fit in the data area of %2 and is cut at its bottom edge")
                 .arg(first)
                 .arg(dataField)});
    else if (cut > 1)
        notes.push_back({qnote_RowsCut, dataField,
                         libraryText("FlowLayout", "%1 rows do not fit in the data area of %2 and are cut at its "
                                                   "bottom edge (the first is row %3)")
                             .arg(std::to_string(cut))
                             .arg(dataField)
                             .arg(first)});
    if (m_feed && m_feed->cutMasters() > 0) {
        const std::string detail = m_plan.Detail.Field->Key();
        notes.push_back({qnote_RowsCut, detail,
                         libraryText("FlowLayout", "master row %1 has more than %2 lines in %3; the rest are left out")
                             .arg(std::to_string(m_feed->firstCutMaster() + 1))
                             .arg(std::to_string(kMaxLinesPerMaster))
                             .arg(detail)});
    }
    // Stray lines come from a set read in step with the master rows. The note names the set and
    // the key both sides must be sorted by.
    if (m_feed && m_feed->strayLines() > 0) {
        const std::string detail = m_plan.Detail.Field->Key();
        notes.push_back({qnote_RowsCut, detail,
                         libraryText("FlowLayout", "%1 lines of %2 belong to no master row and are left out (the "
                                                   "master rows and the lines must both be sorted by %3)")
                             .arg(std::to_string(m_feed->strayLines()))
                             .arg(m_plan.Detail.Set)
                             .arg(m_plan.Detail.MasterKey)});
    }
    if (m_paginator && m_paginator->cutLines() > 0) {
        const std::string detail = m_plan.Detail.Field->Key();
        notes.push_back({qnote_RowsCut, detail,
                         libraryText("FlowLayout", "%1 lines of %2 do not fit in the data area of %3 and are cut at "
                                                   "its bottom edge")
                             .arg(std::to_string(m_paginator->cutLines()))
                             .arg(detail)
                             .arg(dataField)});
    }
    // Bounded by both lists, so a cut flag without a planned band adds no note.
    if (m_paginator)
        for (size_t b = 0; b < m_paginator->cutBands().size() && b < m_plan.Bands.size(); ++b)
            if (m_paginator->cutBands()[b]) {
                const std::string band = m_plan.Bands[b].Band->Key();
                notes.push_back({qnote_BandCut, band,
                                 libraryText("FlowLayout", "group band %1 does not fit in the data area of %2 and "
                                                           "is cut at its bottom edge")
                                     .arg(band)
                                     .arg(dataField)});
            }
    return notes;
}

// Needs paginate first: m_rowSlots sizes the row slots and the paginator gives the number of
// copies of each band.
void FlowLayout::makeCopies(ElementCollection& elements, const ElementClass& dataField) {
    // Bands and their members are templates: only their copies are drawn. A band that takes no part
    // (no GROUPKEY) is hidden with its members.
    std::unordered_set<std::string, NoCaseHash, NoCaseEqual> bands;
    // The first pass collects and hides every band; the second hides every element whose
    // DATASOURCE names a band (its members), matched without regard to case.
    for (const auto& e : elements)
        if (isBandType(e->Type())) {
            bands.insert(e->Key());
            e->SetProperty("VISIBLE", "0");
        }
    for (const auto& e : elements)
        if (bands.count(e->GetProperty("DATASOURCE"))) e->SetProperty("VISIBLE", "0");
    for (const auto& m : m_members) m->SetProperty("VISIBLE", "0");

    m_slots.assign(static_cast<size_t>(m_rowSlots), RowSlot{});
    // A background whose key is already taken comes back null, so that slot has no background.
    if (!m_plan.AlternateColor.empty()) {
        const std::vector<ElementPtr> boxes =
            backgrounds(elements, dataField, kAlternatePrefix, m_rowSlots, m_plan.RowHeight, m_plan.AlternateColor);
        for (size_t r = 0; r < boxes.size(); ++r) m_slots[r].Background = boxes[r];
    }
    // Slots are numbered from 1 in the keys: slot 1, member 0 is "ITEM-1-0". Every member gets a
    // copy, but only an added copy of a shown member is kept in the slot.
    for (int32_t r = 1; r <= m_rowSlots; ++r) {
        RowSlot& slot = m_slots[static_cast<size_t>(r - 1)];
        slot.Cells.assign(m_members.size(), nullptr);
        for (size_t n = 0; n < m_members.size(); ++n) {
            auto copy = cloneElement(*m_members[n], kRowPrefix + std::to_string(r) + "-" + std::to_string(n));
            copy->SetProperty("VISIBLE", "0");
            copy->SetProperty("DATAFIELD", "1");
            copy->SetProperty("LINE", std::to_string(r));
            copy->SetDesignMark2(-1);
            if (elements.AddElement(copy) && m_shown[n]) slot.Cells[n] = copy;
        }
    }
    m_bandCopies.clear();
    m_bandCopies.resize(m_plan.Bands.size());
    for (size_t b = 0; b < m_plan.Bands.size(); ++b) {
        const BandSpec& band = m_plan.Bands[b];
        // As many copies of a band as the paginator counted for it; none without a paginator.
        const int32_t instances = m_paginator ? m_paginator->bandInstances()[b] : 0;
        for (int32_t j = 1; j <= instances; ++j) {
            auto copy = std::make_unique<BandCopy>();
            // A band copy reads group tally keys for its own totals and falls back to the page's
            // fields.
            copy->Fields.Keys = &m_plan.GroupTallyKeys;
            copy->Fields.Page = &m_pageFields;
            for (const auto& m : band.Members) {
                auto member = cloneElement(*m, kBandPrefix + std::to_string(j) + "-" + m->Key());
                member->SetProperty("VISIBLE", "0");
                member->SetDesignMark2(-1);
                // A copy that cannot be added stays as a null entry, so Members[k] still lines up
                // with band.Members[k] in fillBand.
                if (!elements.AddElement(member))
                    member = nullptr;
                else
                    m_fields.emplace(member.get(), &copy->Fields);
                copy->Members.push_back(member);
            }
            m_bandCopies[b].push_back(std::move(copy));
        }
    }
    if (m_plan.hasDetail()) makeDetailCopies(elements);
}

void FlowLayout::makeDetailCopies(ElementCollection& elements) {
    const DetailPlan& d = m_plan.Detail;
    d.Field->SetProperty("VISIBLE", "0");
    for (const auto& m : d.Members) m->SetProperty("VISIBLE", "0");
    // Bands tied to the detail field total the lines, so their copies read the detail's tally keys
    // instead of the group's.
    for (size_t b = 0; b < m_plan.Bands.size(); ++b)
        if (m_plan.Bands[b].Detail)
            for (const auto& copy : m_bandCopies[b]) copy->Fields.Keys = &d.BandTallyKeys;
    // The members under the detail field, for the tails on a page: one more than its rows, for the
    // tail of a master row whose head was on the page before.
    bool tails = false;
    for (size_t n = 0; n < m_members.size(); ++n) tails = tails || !m_head[n];
    // Tails are made only when some member sits below the detail field. There is one more tail
    // than row slots, for a master row whose head was on the page before.
    m_tails.assign(tails ? static_cast<size_t>(m_rowSlots) + 1 : 0, RowSlot{});
    for (size_t r = 1; r <= m_tails.size(); ++r) {
        RowSlot& slot = m_tails[r - 1];
        slot.Cells.assign(m_members.size(), nullptr);
        for (size_t n = 0; n < m_members.size(); ++n) {
            // Head members have no tail copy; their cell stays null and is skipped when filled.
            if (m_head[n]) continue;
            auto copy = cloneElement(*m_members[n], kTailPrefix + std::to_string(r) + "-" + std::to_string(n));
            copy->SetProperty("VISIBLE", "0");
            copy->SetDesignMark2(-1);
            if (elements.AddElement(copy)) slot.Cells[n] = copy;
        }
    }
    m_lines.assign(static_cast<size_t>(m_lineSlots), LineSlot{});
    if (!d.AlternateColor.empty()) {
        const std::vector<ElementPtr> boxes =
            backgrounds(elements, *d.Field, kLineAlternatePrefix, m_lineSlots, d.LineHeight, d.AlternateColor);
        for (size_t r = 0; r < boxes.size(); ++r) m_lines[r].Background = boxes[r];
    }
    // Line copies are keyed from 1, for example "_LINE1-0"; a copy that cannot be added leaves a
    // null cell.
    for (size_t r = 1; r <= m_lines.size(); ++r) {
        LineSlot& slot = m_lines[r - 1];
        slot.Cells.assign(d.Members.size(), nullptr);
        for (size_t n = 0; n < d.Members.size(); ++n) {
            auto copy = cloneElement(*d.Members[n], kLinePrefix + std::to_string(r) + "-" + std::to_string(n));
            copy->SetProperty("VISIBLE", "0");
            copy->SetDesignMark2(-1);
            if (elements.AddElement(copy)) slot.Cells[n] = copy;
        }
    }
}

// Makes count hidden boxes in the field's width, each with the given height at the area's top; the
// fills move them to their block. Boxes are inserted in the paint order, but only boxes whose key
// was not already present are returned.
std::vector<ElementPtr> FlowLayout::backgrounds(ElementCollection& elements, const ElementClass& field,
                                                const char* prefix, int32_t count, int32_t height,
                                                const std::string& color) const {
    qRect box;
    if (!field.readBox(box)) box = qRect{};
    const std::string onPrinter = field.GetProperty("ONPRINTER", "0");
    std::vector<ElementPtr> boxes, kept;
    for (int32_t r = 1; r <= count; ++r) {
        auto back = std::make_shared<ElementClass>(prefix + std::to_string(r));
        back->SetProperty("TYPE", std::to_string(qsl_box));
        back->SetX1(box.Left);
        back->SetX2(box.Right);
        back->SetY1(m_plan.AreaTop);
        back->SetY2(m_plan.AreaTop + height);
        back->SetProperty("USEBACKCOLOR", "1");
        back->SetProperty("BACKCOLOR", color);
        back->SetProperty("ONPRINTER", onPrinter);
        back->SetProperty("VISIBLE", "0");
        back->SetDesignMark2(-1);
        kept.push_back(elements.Exist(back->Key()) ? nullptr : back);
        boxes.push_back(std::move(back));
    }
    // A row's background lies under everything on the page: the rows drawn over it, and the rules
    // and boxes of the layout, whatever their place in the paint order (the page element stays
    // first).
    elements.InsertElements(elements.Item(1) && equalsNoCase(elements.Item(1)->Key(), kMainLayout) ? 2 : 1, boxes);
    return kept;
}

// Moves a copy to a block's span, clipped at the area's bottom. Returns false, and hides the copy,
// when the span starts at or below the bottom; callers then skip filling it.
bool FlowLayout::place(ElementClass& copy, int64_t top, int64_t bottom, uint64_t generation) const {
    // What the data area's bottom edge leaves of a block is drawn, and nothing below it.
    if (top >= m_plan.AreaBottom) {
        copy.setCellText(CellKey::Visible, "0");
        return false;
    }
    const int32_t y1 = saturated(top);
    // Example: with the area bottom at 900, a span of 850 to 950 is placed at 850 to 900.
    const int32_t y2 = saturated(std::min<int64_t>(bottom, m_plan.AreaBottom));
    // A copy often stays where the page before put it: a coordinate it already has is not written
    // again (writing one finds and parses its text).
    const ElementSnapshot& at = copy.snapshot(generation);
    // A missing box counts as moved, so both edges are written.
    const bool moveTop = !at.BoxOk || at.Y1 != y1;
    const bool moveBottom = !at.BoxOk || at.Y2 != y2;
    if (moveTop) copy.SetY1(y1);
    if (moveBottom) copy.SetY2(y2);
    return true;
}

// Places a pulled row's cells by column position into out. Only cells that carry a DataItem are
// placed; the other positions stay null.
void FlowLayout::placeCells(const DataItemCollection* row, std::vector<DataItemPtr>& out) const {
    // As the data set places a held row: by the column position of each cell's key, a later cell
    // of the same column over an earlier one.
    out.assign(static_cast<size_t>(m_data.columnBound()) + 1, nullptr);
    if (!row) return;
    for (const auto& cell : *row) {
        if (!cell) continue;
        const int32_t col = m_data.columnPosition(cell->Key());
        if (col < 0 || static_cast<size_t>(col) >= out.size()) continue;
        if (cell->TagObject()) out[static_cast<size_t>(col)] = cell->TagObject();
    }
}

// Without pulled rows the data set holds the rows: it is asked by member number and 1-based row.
// With pulled rows the member number indexes the placed cells.
DataItemPtr FlowLayout::cellItem(int64_t index, const DataItemCollection* row, int32_t member) {
    if (!m_rows->pulled()) return m_data.GetProperty(member, saturated(index + 1));
    placeCells(row, m_cells);
    return static_cast<size_t>(member) < m_cells.size() ? m_cells[static_cast<size_t>(member)] : nullptr;
}

bool FlowLayout::grows(size_t member) const {
    return member < m_members.size() && m_shown[member] && m_members[member]->Type() == qsl_text;
}

// Extra height a row needs: the largest of (measured height minus box height) over the shown
// growing text columns. Example: a 40-high box needing 100 gives 60, a second needing 30 gives
// -10, so the row grows by 60. Starting from 0 means a row never shrinks.
int32_t FlowLayout::growth(int64_t index, const DataItemCollection* row) {
    int32_t extra = 0;
    for (const int32_t n : m_plan.Growing) {
        const size_t i = static_cast<size_t>(n);
        if (!grows(i)) continue;
        const DataItemPtr item = cellItem(index, row, n);
        if (!item || item->Caption().empty()) continue;
        try {
            const int32_t needed = m_measure.height(*m_members[i], item->Caption());
            extra = std::max(extra, needed - (m_offsets[i].second - m_offsets[i].first));
        } catch (const std::exception&) {
            // Text that cannot be measured (a host's formatting that fails) keeps the row's height.
        }
    }
    return extra;
}

// Display texts lined up with m_plan.Growing; an entry stays empty for a column that does not grow
// or has no caption.
std::vector<std::string> FlowLayout::grownTexts(int64_t index, const DataItemCollection* row) {
    std::vector<std::string> texts(m_plan.Growing.size());
    for (size_t k = 0; k < texts.size(); ++k) {
        const size_t i = static_cast<size_t>(m_plan.Growing[k]);
        if (!grows(i)) continue;
        const DataItemPtr item = cellItem(index, row, static_cast<int32_t>(i));
        if (item && !item->Caption().empty()) texts[k] = m_measure.shown(*m_members[i], item->Caption());
    }
    return texts;
}

// Fits as much of a row as possible into available height. from holds each growing column's text
// offset when continuing from an earlier page. An empty To means the rest of the row fits; an
// empty part with no height set means nothing could be placed.
RowPart FlowLayout::part(int64_t index, const DataItemCollection* row, const std::vector<int32_t>& from,
                         int32_t available) {
    RowPart out;
    const std::vector<std::string> texts = grownTexts(index, row);
    // A from that does not match the growing columns one for one (for example an empty one) marks
    // the first part.
    const bool first = from.size() != texts.size();
    const auto start = [&](size_t k) { return first ? size_t{0} : static_cast<size_t>(std::max(0, from[k])); };
    const auto boxHeight = [&](size_t k) {
        const auto& [top, bottom] = m_offsets[static_cast<size_t>(m_plan.Growing[k])];
        return bottom - top;
    };
    const auto member = [&](size_t k) -> const ElementClass& {
        return *m_members[static_cast<size_t>(m_plan.Growing[k])];
    };
    // The rest of the row whole: the row's height from its growing columns, as a row grows.
    int64_t extra = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
        const std::string rest = textPart(texts[k], start(k), texts[k].size());
        if (!rest.empty()) extra = std::max<int64_t>(extra, m_measure.shownHeight(member(k), rest) - boxHeight(k));
    }
    const int64_t whole = m_plan.RowHeight + extra;
    // The rest fits whole: only the height is set, and the row ends here.
    if (whole <= available) {
        out.Height = saturated(whole);
        return out;
    }
    // The members that do not grow show on the first part: it holds a whole row at least.
    if (first && available < m_plan.RowHeight) return out;
    // Each column keeps the lines that fit under the part's top, and continues with the next one.
    extra = 0;
    bool moved = false, left = false;
    std::vector<int32_t> to(texts.size());
    for (size_t k = 0; k < texts.size(); ++k) {
        const size_t begin = start(k);
        const std::string rest = texts[k].substr(std::min(begin, texts[k].size()));
        to[k] = saturated(static_cast<int64_t>(texts[k].size()));
        if (textPart(rest, 0, rest.size()).empty()) continue;
        // Room for this column's text is what remains below the fixed row, plus the column's own
        // box. Example: available 300, row height 100, box 40 gives room 240.
        const int64_t room = static_cast<int64_t>(available) - m_plan.RowHeight + boxHeight(k);
        const std::vector<Surface::TextLine> lines = m_measure.shownLines(member(k), rest);
        size_t n = 0;
        while (n < lines.size() && lines[n].Bottom <= room) ++n;
        int32_t height = 0;
        // Then drops lines until the engine's measure of the kept text also fits, since that can
        // differ from the line bottoms.
        for (; n > 0; --n) { // the lines as the text engine measures them must fit too
            const size_t end = n < lines.size() ? lines[n].Start : rest.size();
            height = m_measure.shownHeight(member(k), textPart(rest, 0, end));
            if (height <= room) break;
        }
        // The cut is at the start of line n, or at the end of the rest when every line fits.
        const size_t end = n == 0 ? 0 : n < lines.size() ? lines[n].Start : rest.size();
        if (n > 0) {
            moved = true;
            extra = std::max<int64_t>(extra, height - boxHeight(k));
        }
        if (!textPart(rest, end, rest.size()).empty()) left = true;
        // Stored as an offset into the full text, so the next part resumes there.
        to[k] = saturated(static_cast<int64_t>(begin + end));
    }
    // A part is given only when some column advanced and some text is still left; otherwise it is
    // empty.
    if (!moved || !left) return out;
    out.Height = saturated(m_plan.RowHeight + extra);
    out.To = std::move(to);
    return out;
}

void FlowLayout::fillRow(RowSlot& slot, const FlowBlock& block, uint64_t generation, bool tail) {
    // A tail shows the members under the detail field, moved up by the field's bottom.
    const int64_t top = static_cast<int64_t>(m_plan.AreaTop) + block.Top - (tail ? m_plan.Detail.Bottom : 0);
    const int32_t growth = tail ? 0 : block.Growth;
    const bool pulled = m_rows->pulled();
    const DataItemCollection* row = pulled ? m_rows->row(block.Row) : nullptr;
    if (pulled) placeCells(row, m_cells);
    // A row that continues over pages shows the lines of its growing columns that fall on this
    // page, and the members that do not grow on its first part only.
    const bool parted = !block.From.empty() || !block.To.empty();
    std::vector<std::string> texts;
    if (parted) texts = grownTexts(block.Row, row);
    for (size_t n = 0; n < m_members.size(); ++n) {
        const ElementPtr& cell = slot.Cells[n];
        if (!cell) continue;
        try {
            // With a detail field, head members are hidden in tails and tail members are hidden in
            // head rows; without one, m_head is empty and every member shows.
            if (!m_head.empty() && m_head[n] == tail) {
                cell->setCellText(CellKey::Visible, "0");
                continue;
            }
            const auto grown = std::find(m_plan.Growing.begin(), m_plan.Growing.end(), static_cast<int32_t>(n));
            const size_t k = static_cast<size_t>(grown - m_plan.Growing.begin());
            // A continuing part (From set) shows only the growing columns.
            if (parted && !block.From.empty() && (grown == m_plan.Growing.end() || !grows(n))) {
                cell->setCellText(CellKey::Visible, "0");
                continue;
            }
            // The bottom grows with the row; a copy starting below the area is hidden and not
            // filled.
            if (!place(*cell, top + m_offsets[n].first, top + m_offsets[n].second + growth, generation)) continue;
            const DataItemPtr item = pulled ? (n < m_cells.size() ? m_cells[n] : nullptr)
                                            : m_data.GetProperty(static_cast<int32_t>(n), saturated(block.Row + 1));
            fillCellCopy(*cell, item, m_members[n].get(), generation);
            // For a split row the caption becomes the slice of display text for this part: from
            // the start when From has no entry, to the end when To has none.
            if (parted && grown != m_plan.Growing.end() && grows(n)) {
                const size_t from = k < block.From.size() ? static_cast<size_t>(std::max(0, block.From[k])) : 0;
                const size_t to = k < block.To.size() ? static_cast<size_t>(std::max(0, block.To[k])) : texts[k].size();
                cell->setCaptionKind(CaptionKind::Shown);
                cell->setCellText(CellKey::Caption, textPart(texts[k], from, to));
            }
        } catch (const std::exception&) {
            // A cell that cannot be filled keeps what it showed.
        }
    }
    // The background shows only for a shaded block that it can be placed on; otherwise it is
    // hidden.
    if (slot.Background) {
        if (block.Shaded && place(*slot.Background, top, top + block.Height, generation))
            slot.Background->setCellText(CellKey::Visible, "1");
        else
            slot.Background->setCellText(CellKey::Visible, "0");
    }
}

namespace {
// The cell of a line a member shows, and its item: lines shown as a band shows a value, by the
// cell's caption, or by its text when it has no DataItem.
const PropertyClass* lineCell(const DataItemCollection* line, const ElementClass& member) {
    // Null when there is no line, the member has no DATAKEY, or the key is "0".
    const std::string& key = member.propertyText("DATAKEY");
    return line && !key.empty() && key != "0" ? line->Find(key) : nullptr;
}
std::string lineCaption(const PropertyClass* cell) {
    if (!cell) return {};
    // The DataItem's caption when the cell has one, else the cell's raw value.
    return cell->TagObject() ? cell->TagObject()->Caption() : cell->Value();
}
} // namespace

// Like growth, but for one line: only bound text members of the detail's growing list count,
// measured against their line box.
int32_t FlowLayout::lineGrowth(const DataItemCollection& line) {
    const DetailPlan& d = m_plan.Detail;
    int32_t extra = 0;
    for (const int32_t n : d.Growing) {
        const size_t i = static_cast<size_t>(n);
        if (i >= d.Members.size() || !m_lineShown[i] || d.Members[i]->Type() != qsl_text) continue;
        const std::string caption = lineCaption(lineCell(&line, *d.Members[i]));
        if (caption.empty()) continue;
        try {
            const int32_t needed = m_measure.height(*d.Members[i], caption);
            extra = std::max(extra, needed - (m_lineOffsets[i].second - m_lineOffsets[i].first));
        } catch (const std::exception&) {
            // Text that cannot be measured keeps the line's height.
        }
    }
    return extra;
}

// Places and fills one line slot; only members in the detail's growing list stretch by the line's
// growth.
void FlowLayout::fillLine(LineSlot& slot, const FlowBlock& block, uint64_t generation) {
    const DetailPlan& d = m_plan.Detail;
    const int64_t top = static_cast<int64_t>(m_plan.AreaTop) + block.Top;
    const DataItemCollection* line = block.LineRow.get();
    for (size_t n = 0; n < slot.Cells.size(); ++n) {
        const ElementPtr& cell = slot.Cells[n];
        if (!cell) continue;
        try {
            const bool grows =
                std::find(d.Growing.begin(), d.Growing.end(), static_cast<int32_t>(n)) != d.Growing.end();
            if (!place(*cell, top + m_lineOffsets[n].first, top + m_lineOffsets[n].second + (grows ? block.Growth : 0),
                       generation))
                continue;
            // An unbound member shows on every line once it is placed.
            if (!m_lineShown[n]) {
                cell->setCellText(CellKey::Visible, "1"); // a label or a rule of every line
                continue;
            }
            const PropertyClass* value = lineCell(line, *d.Members[n]);
            const DataItemPtr item = value ? value->TagObject() : nullptr;
            fillCellCopy(*cell, item, d.Members[n].get(), generation);
            // A bound cell without a DataItem shows its raw value in a text or barcode copy.
            if (!item && value && isText(cell->snapshot(generation).Type))
                cell->setCellText(CellKey::Caption, value->Value());
        } catch (const std::exception&) {
            // A cell that cannot be filled keeps what it showed.
        }
    }
    if (slot.Background) {
        if (block.Shaded && place(*slot.Background, top, top + block.Height, generation))
            slot.Background->setCellText(CellKey::Visible, "1");
        else
            slot.Background->setCellText(CellKey::Visible, "0");
    }
}

// Every line of master row index, read through the feed until it returns null. The result is empty
// without a feed or paginator, or for an index outside the rows.
std::vector<DataItemCollectionPtr> FlowLayout::masterLines(int64_t index) {
    std::vector<DataItemCollectionPtr> lines;
    if (!m_feed || !m_paginator || index < 0 || index >= m_rows->count()) return lines;
    // The paginator gives where this master's lines may begin in a set read in step; the other
    // feeds ignore it.
    m_feed->open(index, m_rows->single(index), m_paginator->linesFrom(index, *m_rows));
    for (int64_t i = 0;; ++i) {
        DataItemCollectionPtr line = m_feed->line(i);
        if (!line) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The master row whose lines a detail band copy last totaled, or -1 for any other element and for
// a copy the current page left unused.
int64_t FlowLayout::masterRowOf(const ElementClass& copy) const {
    for (size_t b = 0; b < m_bandCopies.size(); ++b)
        if (m_plan.Bands[b].Detail)
            for (const auto& band : m_bandCopies[b])
                for (const auto& member : band->Members)
                    if (member.get() == &copy) return band->MasterRow;
    return -1;
}

void FlowLayout::fillBand(const BandSpec& band, BandCopy& copy, const FlowBlock& block, uint64_t generation) {
    const int64_t top = static_cast<int64_t>(m_plan.AreaTop) + block.Top;
    const DataItemCollection* row = m_rows->single(block.Row);
    if (band.Detail) {
        // The totals of its master row's lines, as the page laid out found them.
        copy.MasterRow = block.Row;
        copy.Own = block.Totals;
        copy.Fields.Totals = copy.Own.empty() ? nullptr : copy.Own.data();
    } else {
        // A group band reads the paginator's totals for this group and its ordinal.
        copy.Fields.Totals = m_paginator->groupTotals(block.Group, block.Ordinal);
    }
    for (size_t k = 0; k < copy.Members.size(); ++k) {
        const ElementPtr& member = copy.Members[k];
        if (!member) continue;
        try {
            const ElementClass& templ = *band.Members[k];
            const ElementSnapshot& t = templ.snapshot();
            // A template without numeric geometry is skipped and keeps what it showed.
            if (!t.BoxOk) continue;
            // Keeps the member's place within the band: the block top plus the member's top minus
            // the band's top. Example: band top 500, member top 510 and block top 120 place it at
            // 130.
            if (!place(*member, top + t.Y1 - band.Top, top + t.Y2 - band.Top, generation)) continue;
            // A member bound to a column shows the value of the group's first row in a header and of
            // its last row in a footer.
            const std::string& dataKey = templ.propertyText("DATAKEY");
            if (!dataKey.empty() && dataKey != "0") {
                const PropertyClass* cell = row ? row->Find(dataKey) : nullptr;
                const DataItemPtr item = cell ? cell->TagObject() : nullptr;
                const int32_t type = member->snapshot(generation).Type;
                // An image takes the value as its key when the value is not empty, else the
                // template's IMAGEKEY.
                if (type == qsl_Image) {
                    member->SetProperty("IMAGEKEY", item && !item->Value().empty() ? item->Value()
                                                                                   : templ.propertyText("IMAGEKEY"));
                } else if (isText(type)) {
                    // A value shows as it stands, whatever it holds.
                    member->setCaptionKind(CaptionKind::Value);
                    member->setCellText(CellKey::Caption, item   ? item->Caption()
                                                          : cell ? cell->Value()
                                                                 : std::string());
                }
            }
            // Shown once placed, whether or not it is bound.
            member->setCellText(CellKey::Visible, "1");
        } catch (const std::exception&) {
            // A member that cannot be placed keeps what it showed.
        }
    }
}

void FlowLayout::fillPage(int32_t page, uint64_t generation) {
    if (!m_paginator) return;
    // A page outside the report (a negative page set by the host) shows no rows.
    const bool inside = page >= 0 && page < m_paginator->pageCount();
    // A page outside the report lays out no blocks, so the loops below hide every slot.
    const FlowPage laid = inside ? m_paginator->layPage(page, *m_rows) : FlowPage{};
    // Slots of each kind are used in block order; blocks beyond the slots made are not drawn.
    size_t slot = 0, tail = 0, line = 0;
    // Counts the copies of each band used on this page, so repeated blocks take the next copy.
    std::vector<size_t> used(m_plan.Bands.size(), 0);
    for (const FlowBlock& block : laid.Blocks) {
        if (block.What == FlowBlock::Data) {
            if (slot < m_slots.size()) fillRow(m_slots[slot++], block, generation);
        } else if (block.What == FlowBlock::Tail) {
            if (tail < m_tails.size()) fillRow(m_tails[tail++], block, generation, true);
        } else if (block.What == FlowBlock::Line) {
            if (line < m_lines.size()) fillLine(m_lines[line++], block, generation);
        } else if (block.What == FlowBlock::DetailHeader || block.What == FlowBlock::DetailFooter) {
            // The detail header or footer band index; -1 means none and the block is skipped.
            const int32_t b = block.What == FlowBlock::DetailHeader ? m_plan.Detail.Header : m_plan.Detail.Footer;
            if (b < 0) continue;
            auto& copies = m_bandCopies[static_cast<size_t>(b)];
            const size_t j = used[static_cast<size_t>(b)]++;
            if (j < copies.size()) fillBand(m_plan.Bands[static_cast<size_t>(b)], *copies[j], block, generation);
        } else if (block.What == FlowBlock::Header || block.What == FlowBlock::Footer) {
            const GroupSpec& group = m_plan.Groups[static_cast<size_t>(block.Group)];
            const int32_t b = block.What == FlowBlock::Header ? group.Header : group.Footer;
            if (b < 0) continue;
            auto& copies = m_bandCopies[static_cast<size_t>(b)];
            const size_t j = used[static_cast<size_t>(b)]++;
            if (j < copies.size()) fillBand(m_plan.Bands[static_cast<size_t>(b)], *copies[j], block, generation);
        }
    }
    // Slots and band copies this page does not use show nothing, and keep no caption of a page before.
    for (; slot < m_slots.size(); ++slot) {
        for (const auto& cell : m_slots[slot].Cells) {
            if (!cell) continue;
            cell->setCellText(CellKey::Visible, "0");
            if (isText(cell->snapshot(generation).Type)) cell->setCellText(CellKey::Caption, std::string());
        }
        if (m_slots[slot].Background) m_slots[slot].Background->setCellText(CellKey::Visible, "0");
    }
    // Tails only need hiding; they are not cleared.
    for (; tail < m_tails.size(); ++tail)
        for (const auto& cell : m_tails[tail].Cells)
            if (cell) cell->setCellText(CellKey::Visible, "0");
    for (; line < m_lines.size(); ++line) {
        for (const auto& cell : m_lines[line].Cells) {
            if (!cell) continue;
            cell->setCellText(CellKey::Visible, "0");
            if (isText(cell->snapshot(generation).Type)) cell->setCellText(CellKey::Caption, std::string());
        }
        if (m_lines[line].Background) m_lines[line].Background->setCellText(CellKey::Visible, "0");
    }
    for (size_t b = 0; b < m_bandCopies.size(); ++b)
        for (size_t j = used[b]; j < m_bandCopies[b].size(); ++j) {
            // Reset so masterRowOf gives -1 for a copy this page does not use.
            m_bandCopies[b][j]->MasterRow = -1;
            for (const auto& member : m_bandCopies[b][j]->Members)
                if (member) member->setCellText(CellKey::Visible, "0");
        }

    // Set after filling, for the page and band fields that are looked up when the page is drawn.
    m_pageFields.PageTotals = laid.PageTotals;
    m_pageFields.Running = laid.Running;
    m_pageFields.ReportTotals = &m_paginator->reportTotals();
    const Paginator::GroupPages pages = inside ? m_paginator->groupPages(page) : Paginator::GroupPages{};
    m_pageFields.GroupPage = pages.OuterPage;
    m_pageFields.GroupPages = pages.OuterPages;
    // With a reset level, PAGE and MAXPAGES count pages within that reset group.
    m_pageFields.ResetPages = m_plan.ResetLevel >= 0;
    m_pageFields.Page = pages.ResetPage;
    m_pageFields.Pages = pages.ResetPages;
}

// A band copy member answers from its band's fields; every other element answers from the page's
// fields.
const FieldValues* FlowLayout::fieldsFor(const ElementClass& e) const {
    if (!m_fields.empty()) {
        auto it = m_fields.find(&e);
        if (it != m_fields.end()) return it->second;
    }
    return &m_pageFields;
}

} // namespace quillstone
