/*
 * Builds the table copy of a grouped report: a walk over the data rows that adds group header and
 * footer rows and a closing summary row, each filled by a BandCells from its band's text members.
 * GroupedRowWalk::make reads the layout's flow plan and gathers every key a band caption totals.
 * It then builds one BandCells per header, footer and summary, all reading the walk's key and
 * decimals vectors through pointers. On its first call, Next may read the whole stream once to
 * total each group ahead for headers, then rewind. After that, each row closes and opens groups
 * from its break level, adds to the tallies and queues a data row. Rows leave one at a time from a
 * pending queue, since one input row can yield several table rows.
 */
#include "output/GroupedRows.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "model/ElementCollection.h"
#include "model/Vocabulary.h"
#include "platform/CodePage.h"
#include "platform/KeyedList.h"
#include "platform/Numbers.h"
#include "render/BandPlan.h"
#include "render/DataItemCollection.h"
#include "text/ExpressionParser.h"
#include "text/clsText.h"

namespace quillstone {

namespace {

const char* const kTotalNames[] = {"SUM", "COUNT", "MIN", "MAX", "AVG"};

// Only text and barcode members carry a caption that can become a cell; callers skip every other
// member.
bool isText(const ElementClass& e) { return e.Type() == qsl_text || e.Type() == qsl_barcode; }

// "[NAME:KEY]" into NAME and KEY; false for a field without a key.
bool splitKeyed(std::string_view field, std::string_view& name, std::string_view& key) {
    // For example, "[SUM:AMOUNT]" gives the name "SUM" and the key "AMOUNT".
    if (field.size() < 4 || field.front() != '[' || field.back() != ']') return false;
    const std::string_view inner = field.substr(1, field.size() - 2);
    const size_t colon = inner.find(':');
    // Only the first colon splits, so "[SUM:]" is no keyed field, while a key may itself hold
    // colons.
    if (colon == std::string_view::npos || colon + 1 == inner.size()) return false;
    name = inner.substr(0, colon);
    key = inner.substr(colon + 1);
    return true;
}

bool isTotalName(std::string_view name) {
    TallyKind kind;
    return tallyKindOf(name, kind);
}

// Calls found for every bracket field of the text, in order.
template <typename Found> void eachField(const std::string& text, Found found) {
    // The search resumes just after each '[' rather than after its ']', so "[A[B]" reports "[A[B]"
    // and then "[B]".
    for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
        const size_t close = text.find(']', at + 1);
        // No ']' remains after this '[', so no later '[' can be closed either.
        if (close == std::string::npos) return;
        found(std::string_view(text).substr(at, close - at + 1));
    }
}

// The keys the totals of the captions count ("[SUM:KEY]", "[RUNSUM:KEY]"), each once.
void totalKeys(const std::string& caption, std::vector<std::string>& keys) {
    eachField(caption, [&](std::string_view field) {
        std::string_view name, key;
        // Only group totals and running sums name a key to tally; page fields and plain fields are
        // passed over.
        if (!splitKeyed(field, name, key) || (!isTotalName(name) && name != "RUNSUM")) return;
        const bool known =
            std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return NoCaseEqual{}(k, key); });
        if (!known) keys.emplace_back(key);
    });
}

// RUNSUM is left out: a running sum is known as the rows go, so only group totals make a header
// need its rows counted ahead.
bool showsGroupTotals(const std::string& caption) {
    bool found = false;
    eachField(caption, [&](std::string_view field) {
        std::string_view name, key;
        if (splitKeyed(field, name, key) && isTotalName(name)) found = true;
    });
    return found;
}

// The decimals a number was written with ("72.80": 2); 0 for a whole number or no number.
int32_t writtenDecimals(const std::string& text) {
    // Only the first dot counts, so "1,234.5" gives 1 and "72." gives 0; tally calls this only for
    // text that parsed as a number.
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return 0;
    size_t end = dot + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return static_cast<int32_t>(end - dot - 1);
}

// A missing row or column gives the shared empty string, which callers compare against and which
// forms a group of its own.
const std::string& cellValue(const DataItemCollection* row, const std::string& key) {
    static const std::string kEmpty;
    const PropertyClass* cell = row ? row->Find(key) : nullptr;
    return cell ? cell->Value() : kEmpty;
}

std::string trimmed(const std::string& text) {
    size_t from = 0, to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
    return text.substr(from, to - from);
}

// The members are the elements whose DATASOURCE names the container's key, compared without case;
// elements with a nonzero DesignMark2 are left out, the same test firstOfType uses.
std::vector<ElementPtr> membersOf(const ElementCollection& elements, const ElementClass& container) {
    std::vector<ElementPtr> members;
    for (const auto& e : elements)
        if (e.get() != &container && e->DesignMark2() == 0 &&
            equalsNoCase(e->GetProperty("DATASOURCE"), container.Key()))
            members.push_back(e);
    return members;
}

ElementPtr firstOfType(const ElementCollection& elements, int32_t type) {
    for (const auto& e : elements)
        if (e->Type() == type && e->DesignMark2() == 0) return e;
    return nullptr;
}

// The column under the point x: the one whose box holds it, else the nearest. Boxes that touch
// share an edge: the end of text aligned right there is in the box it ends, the start of other
// text in the box it starts.
size_t columnAt(const std::vector<TableColumn>& columns, double x, bool atEnd) {
    // Ties keep the earlier column, because only a strictly smaller distance replaces the best.
    size_t best = 0;
    double distance = -1;
    for (size_t c = 0; c < columns.size(); ++c) {
        const double left = columns[c].Left, right = left + columns[c].Width;
        const bool inside = atEnd ? left < x && x <= right : left <= x && x < right;
        // A point exactly on an edge that the inside test rejected scores 1, so the box that does
        // hold it wins: with boxes [0,100] and [100,200], text ending at 100 scores 0 in the first
        // box and 1 in the second.
        const double d = inside ? 0 : std::min(std::abs(x - left), std::abs(x - right)) + (x == left || x == right);
        if (distance < 0 || d < distance) {
            best = c;
            distance = d;
        }
    }
    return best;
}

} // namespace

// ---------------------------------------------------------------- BandCells

BandCells::BandCells(const std::vector<ElementPtr>& members, const std::vector<TableColumn>& columns,
                     const std::vector<std::string>* keys, const std::vector<int32_t>* decimals, TableTextRule shown)
    : m_keys(keys), m_decimals(decimals), m_shown(std::move(shown)), m_width(columns.size()) {
    // With no columns, no member is kept and fill yields an empty row.
    if (columns.empty()) return;
    for (const auto& e : members) {
        if (!isText(*e)) continue;
        Member m;
        m.Caption = e->GetProperty("CAPTION");
        m.DataKey = e->GetProperty("DATAKEY");
        // A DATAKEY of "0" is treated as no binding.
        if (m.DataKey == "0") m.DataKey.clear();
        m.Format.Member = e->Key();
        m.Format.FormatType = e->GetInt("FORMATTYPE", 0);
        m.Format.CustomFormat = e->GetProperty("CUSTOMFORMAT");
        m.Format.Code = e->Type() == qsl_barcode;
        m.Format.Formatter = columns.front().Formatter; // the layout's locale, the same for every column
        // Case 1 is upper and 2 is lower; upper wins when both flags are set.
        m.Format.Case = e->GetInt("UPPERCASE", 0) == 1 ? 1 : e->GetInt("LOWERCASE", 0) == 1 ? 2 : 0;
        const double left = e->GetDouble("X1", 0), right = e->GetDouble("X2", 0);
        const int32_t alignment = e->GetInt("ALIGNMENT", 0);
        // Alignment 2 anchors at the right edge and 1 at the middle; anything else anchors at the
        // left. A centred box from 10 to 50 anchors at 30.
        const double anchor = alignment == 2 ? right : alignment == 1 ? (left + right) / 2 : left;
        m.Column = columnAt(columns, anchor, alignment == 2);
        // Top and Left serve only to order members that share a column.
        m.Top = e->GetInt("Y1", 0);
        m.Left = left;

        std::string_view name, key;
        // A total with words beside it ("Subtotal [SUM:AMOUNT]") is the number in its column and
        // the words in a cell of their own, so that the sheet sums and filters it.
        std::string field = m.Caption;
        const size_t open = m.Caption.find('['), close = m.Caption.find(']', open == std::string::npos ? 0 : open);
        // The split applies only to an unbound caption with exactly one field and no '{' template.
        // "Subtotal [SUM:AMOUNT]" gives the field "[SUM:AMOUNT]" and the label "Subtotal". The
        // open check comes first, so the later find never starts from npos.
        if (m.DataKey.empty() && open != std::string::npos && close != std::string::npos &&
            m.Caption.find('[', open + 1) == std::string::npos && m.Caption.find('{') == std::string::npos) {
            field = m.Caption.substr(open, close - open + 1);
            // The words before and after the field are joined by a space, so "Total [SUM:X] EUR"
            // labels "Total EUR".
            m.Label = trimmed(expandControlMarks(m.Caption.substr(0, open) + " " + m.Caption.substr(close + 1)));
        }
        // The assignment inside the test stores the key's index; a key that the walk does not
        // tally leaves the member as plain text.
        if (m.DataKey.empty() && splitKeyed(field, name, key) && (isTotalName(name) || name == "RUNSUM") &&
            (m.Key = keyIndex(key)) >= 0) {
            m.Total = true;
            m.Running = name == "RUNSUM";
            // A running sum keeps the default Sum kind; tallyKindOf fills the kind for the rest.
            if (!m.Running) tallyKindOf(name, m.Kind);
            m.NumberFormat = m.Format;
            // A total with no format of its own takes that of the column it totals: a sum of
            // amounts in currency is currency.
            if (m.Format.FormatType == 0 &&
                (m.Running || m.Kind == TallyKind::Sum || m.Kind == TallyKind::Min || m.Kind == TallyKind::Max))
                for (const TableColumn& c : columns)
                    if (NoCaseEqual{}(c.Key, key) && !c.Code) {
                        // Code columns are skipped, so a barcode column's format never reaches a
                        // number.
                        m.NumberFormat.FormatType = c.FormatType;
                        m.NumberFormat.CustomFormat = c.CustomFormat;
                        break;
                    }
        }
        // Words beside a field that turned out not to be a total stay in the caption, which cellOf
        // then expands whole.
        if (!m.Total) m.Label.clear();
        m_members.push_back(std::move(m));
    }
    // fill relies on members of one column lying next to each other. The stable sort keeps layout
    // order for members at the same spot.
    std::stable_sort(m_members.begin(), m_members.end(), [](const Member& a, const Member& b) {
        if (a.Column != b.Column) return a.Column < b.Column;
        if (a.Top != b.Top) return a.Top < b.Top;
        return a.Left < b.Left;
    });
}

// The index addresses the Totals, Running and decimals arrays, which are all laid out in the
// walk's key order.
int32_t BandCells::keyIndex(std::string_view key) const {
    if (!m_keys) return -1;
    for (size_t i = 0; i < m_keys->size(); ++i)
        if (NoCaseEqual{}((*m_keys)[i], key)) return static_cast<int32_t>(i);
    return -1;
}

// Returns false, leaving value untouched, when the field has no key, the key is not tallied, the
// name is neither a total nor RUNSUM, or the needed array is null.
bool BandCells::fieldValue(std::string_view field, const BandValues& values, std::string& value) const {
    std::string_view name, key;
    if (!splitKeyed(field, name, key)) return false;
    const int32_t k = keyIndex(key);
    if (k < 0) return false;
    TallyKind kind;
    if (tallyKindOf(name, kind)) return values.Totals && tallyText(values.Totals[k], kind, value);
    if (name == "RUNSUM") return values.Running && tallyText(values.Running[k], TallyKind::Sum, value);
    return false;
}

std::string BandCells::expand(const std::string& caption, const BandValues& values) const {
    std::string text = expandControlMarks(caption);
    if (text.find('[') != std::string::npos) {
        // The scan runs over a copy because text is rewritten while fields are found.
        const std::string source = text;
        eachField(source, [&](std::string_view field) {
            std::string value; // a page's field, or one the table cannot know, shows nothing
            fieldValue(field, values, value);
            // replaceAll swaps every copy of the field at once, so a field met again finds nothing
            // left to replace.
            text = replaceAll(text, std::string(field), value);
        });
    }
    // Fields are replaced first, so a whole-caption "{...}" template is evaluated with their
    // numbers in place.
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
        text = ExpressionParser::EvaluateTemplate(text.substr(1, text.size() - 2));
    return text;
}

TableCell BandCells::cellOf(const Member& m, const BandValues& values) const {
    if (!m.DataKey.empty()) return typedCell(m.Format, DataRowCells::shownValue(values.Row, m.DataKey), m_shown);
    if (m.Total) {
        const ColumnTally* tallies = m.Running ? values.Running : values.Totals;
        TableCell cell;
        // Missing tallies, a failed or empty tally text all give an empty cell rather than a zero.
        if (!tallies || !tallyText(tallies[m.Key], m.Running ? TallyKind::Sum : m.Kind, cell.Text) || cell.Text.empty())
            return TableCell();
        // A tally that does not parse as a number is typed as ordinary member text.
        if (!parseNumber(cell.Text, cell.Number)) return typedCell(m.Format, cell.Text, m_shown);
        cell.Kind = tc_Number;
        // A count is whole; an average as it comes; a sum keeps the decimals its column was written with.
        const bool plain = !m.Running && (m.Kind == TallyKind::Count || m.Kind == TallyKind::Average);
        // If a column's values were "72.80" and "5.5", its key holds 2 decimals, so its sum shows
        // 2; a count or an average gets 0 and a format only when the member has one of its own.
        const int32_t decimals = plain || !m_decimals ? 0 : (*m_decimals)[static_cast<size_t>(m.Key)];
        if (!plain || m.NumberFormat.FormatType != 0) cell.NumberFormat = tableNumberFormat(m.NumberFormat, decimals);
        return cell;
    }
    return typedCell(m.Format, expand(m.Caption, values), m_shown);
}

void BandCells::fill(const BandValues& values, std::vector<TableCell>& cells) const {
    // Every cell is reset, so a column with no member stays empty text.
    cells.assign(m_width, TableCell());
    for (size_t i = 0; i < m_members.size();) {
        // Members in one column: one of them is its cell; more make one text, top to bottom.
        size_t end = i + 1;
        while (end < m_members.size() && m_members[end].Column == m_members[i].Column) ++end;
        TableCell& cell = cells[m_members[i].Column];
        // A lone member keeps its typed cell, while joined members always make text, which also
        // keeps them out of the label step below.
        if (end == i + 1) {
            cell = cellOf(m_members[i], values);
        } else {
            std::string joined;
            for (size_t k = i; k < end; ++k) {
                const TableCell part = cellOf(m_members[k], values);
                if (part.Text.empty()) continue;
                if (!joined.empty()) joined += ' ';
                joined += part.Text;
            }
            cell.Text = joined;
        }
        i = end;
    }
    // The words of a total go into the nearest free cell to its left, else to its right, and the
    // group's value into its own column beside them. Without a free cell the total stays text.
    for (const Member& m : m_members) {
        // Only a labelled total whose cell really became a number moves its words.
        if (m.Label.empty() || cells[m.Column].Kind != tc_Number) continue;
        const auto freeCell = [&](size_t c) {
            return static_cast<int32_t>(c) != m_groupColumn && cells[c].Kind == tc_Text && cells[c].Text.empty();
        };
        std::optional<size_t> at;
        // Cells to the left are tried nearest first (the c-- > 0 form stops after column 0), then
        // cells to the right.
        for (size_t c = m.Column; c-- > 0 && !at;)
            if (freeCell(c)) at = c;
        for (size_t c = m.Column + 1; c < cells.size() && !at; ++c)
            if (freeCell(c)) at = c;
        if (!at) {
            // The whole caption, words included, falls back to text in the total's own column.
            cells[m.Column] = typedCell(m.Format, expand(m.Caption, values), m_shown);
            continue;
        }
        cells[*at].Text = m.Label;
        // Without a group column this names the label's own cell, and the test below is false, so
        // nothing more is written.
        TableCell& group = m_groupColumn >= 0 ? cells[static_cast<size_t>(m_groupColumn)] : cells[*at];
        // The group value goes in only if that cell is still empty text, so a member already
        // placed there keeps it, and only the first labelled total fills it.
        if (m_groupColumn >= 0 && group.Kind == tc_Text && group.Text.empty())
            group = typedCell(m_groupFormat, DataRowCells::shownValue(values.Row, m_groupFormat.Key), m_shown);
    }
}

// An unknown key leaves the column at -1, so the footer shows no group value.
void BandCells::setGroupColumn(const std::vector<TableColumn>& columns, const std::string& key) {
    for (size_t c = 0; c < columns.size(); ++c)
        if (NoCaseEqual{}(columns[c].Key, key)) {
            m_groupColumn = static_cast<int32_t>(c);
            m_groupFormat = columns[c];
            return;
        }
}

// ---------------------------------------------------------------- GroupedRowWalk

GroupedRowWalk::GroupedRowWalk(std::vector<TableColumn> columns, std::vector<std::shared_ptr<DataItemCollection>> rows,
                               RowSourcePtr source, TableTextRule shown)
    : m_columns(std::move(columns)), m_rows(std::move(rows), std::move(source)), m_data(m_columns, shown),
      m_shown(std::move(shown)) {}

GroupedRowWalk::~GroupedRowWalk() = default;

std::unique_ptr<GroupedRowWalk> GroupedRowWalk::make(const ElementCollection& elements,
                                                     std::vector<TableColumn> columns,
                                                     std::vector<std::shared_ptr<DataItemCollection>> rows,
                                                     RowSourcePtr source, TableTextRule shown) {
    const ElementPtr field = firstOfType(elements, qsl_DataField);
    // The walk needs a data field, and its flow plan must have at least one group; otherwise make
    // returns null.
    if (!field) return nullptr;
    const FlowPlan plan = readFlowPlan(elements, *field, membersOf(elements, *field));
    if (plan.Groups.empty()) return nullptr;

    std::unique_ptr<GroupedRowWalk> walk(
        new GroupedRowWalk(std::move(columns), std::move(rows), std::move(source), std::move(shown)));
    // The band templates' own members: a preview's copies of them are no part of the layout.
    auto bandMembers = [&](int32_t band) {
        return band < 0 ? std::vector<ElementPtr>{} : membersOf(elements, *plan.Bands[static_cast<size_t>(band)].Band);
    };
    const ElementPtr summary = firstOfType(elements, qsl_SummaryField);
    const std::vector<ElementPtr> summaryMembers = summary ? membersOf(elements, *summary) : std::vector<ElementPtr>{};
    // Keys come from every group's header and footer, then from the summary; this order fixes each
    // key's index.
    for (const GroupSpec& g : plan.Groups)
        for (int32_t band : {g.Header, g.Footer})
            for (const auto& m : bandMembers(band))
                if (isText(*m)) totalKeys(m->GetProperty("CAPTION"), walk->m_keys);
    for (const auto& m : summaryMembers)
        if (isText(*m)) totalKeys(m->GetProperty("CAPTION"), walk->m_keys);
    // The per-key arrays are sized once every key is known and never grow, so the data() pointers
    // handed to BandValues index every key.
    walk->m_decimals.assign(walk->m_keys.size(), 0);
    walk->m_running.assign(walk->m_keys.size(), ColumnTally());

    bool footers = false;
    for (const GroupSpec& g : plan.Groups) {
        Level level;
        level.Key = g.Key;
        if (g.Header >= 0) {
            const auto members = bandMembers(g.Header);
            level.Header =
                std::make_unique<BandCells>(members, walk->m_columns, &walk->m_keys, &walk->m_decimals, walk->m_shown);
            for (const auto& m : members)
                if (isText(*m) && showsGroupTotals(m->GetProperty("CAPTION"))) level.HeaderTotals = true;
        }
        if (g.Footer >= 0) {
            level.Footer = std::make_unique<BandCells>(bandMembers(g.Footer), walk->m_columns, &walk->m_keys,
                                                       &walk->m_decimals, walk->m_shown);
            level.Footer->setGroupColumn(walk->m_columns, g.Key);
            footers = true;
        }
        // Each level keeps its own tally per key for the group that is open.
        level.Open.assign(walk->m_keys.size(), ColumnTally());
        walk->m_levels.push_back(std::move(level));
    }
    // When no group has a footer, the rows that sum groups up are headers, so the summary belongs
    // above.
    walk->m_summaryAbove = !footers;
    if (summary)
        walk->m_summary = std::make_unique<BandCells>(summaryMembers, walk->m_columns, &walk->m_keys, &walk->m_decimals,
                                                      walk->m_shown);
    return walk;
}

// A level never opened (Ordinal -1) breaks on the first row. With levels REGION and CITY, after
// (North, Oslo) the row (North, Bergen) gives 1. Values compare exactly, so case matters.
size_t GroupedRowWalk::breakLevel(const DataItemCollection* row) const {
    for (size_t l = 0; l < m_levels.size(); ++l)
        // An empty value is a value of its own: rows without one make a group together.
        if (m_levels[l].Ordinal < 0 || cellValue(row, m_levels[l].Key) != m_levels[l].Value) return l;
    return m_levels.size();
}

void GroupedRowWalk::countAhead() {
    // The flag is set first, so the read-ahead happens at most once even when it finds nothing to
    // do.
    m_countedAhead = true;
    const bool any = std::any_of(m_levels.begin(), m_levels.end(), [](const Level& l) { return l.HeaderTotals; });
    if (!any || m_keys.empty()) return;
    std::shared_ptr<DataItemCollection> row;
    while (m_rows.next(row)) {
        const DataItemCollection* r = row.get();
        const size_t from = breakLevel(r);
        // This mirrors openGroups: each new group advances its level's ordinal and appends one
        // block of per-key tallies.
        for (size_t l = from; l < m_levels.size(); ++l) {
            Level& level = m_levels[l];
            ++level.Ordinal;
            level.Value = cellValue(r, level.Key);
            if (level.HeaderTotals) level.Ahead.resize(level.Ahead.size() + m_keys.size());
        }
        for (Level& level : m_levels) {
            if (!level.HeaderTotals) continue;
            // The last block belongs to the current group; openGroups later finds it at Ordinal
            // times the key count.
            ColumnTally* totals = &level.Ahead[level.Ahead.size() - m_keys.size()];
            for (size_t k = 0; k < m_keys.size(); ++k) totals[k].Add(cellValue(r, m_keys[k]));
        }
    }
    // Ordinals and values are reset so the real pass opens every group afresh.
    for (Level& level : m_levels) {
        level.Ordinal = -1;
        level.Value.clear();
    }
    // The stream is rewound for the real pass, which makes Count and Done start over.
    m_rows.rewind();
}

void GroupedRowWalk::tally(const DataItemCollection* row) {
    for (size_t k = 0; k < m_keys.size(); ++k) {
        const std::string& value = cellValue(row, m_keys[k]);
        // Empty values are skipped, and decimals grow only from values that parse as numbers.
        if (value.empty()) continue;
        for (Level& level : m_levels) level.Open[k].Add(value);
        m_running[k].Add(value);
        double number;
        if (parseNumber(value, number)) m_decimals[k] = std::max(m_decimals[k], writtenDecimals(value));
    }
}

void GroupedRowWalk::bandRow(const BandCells& cells, TableRowKind kind, int32_t level, const BandValues& values) {
    TableRow row;
    row.Kind = kind;
    row.Level = level;
    cells.fill(values, row.Cells);
    m_pending.push_back(std::move(row));
}

// closeGroups walks innermost first. A level with Ordinal -1 was never opened and gets no footer.
// Open is cleared even without a footer, so the next group starts at zero.
void GroupedRowWalk::closeGroups(size_t from) {
    // Innermost first; a footer shows its group's last row.
    for (size_t l = m_levels.size(); l-- > from;) {
        Level& level = m_levels[l];
        if (level.Ordinal < 0) continue;
        if (level.Footer)
            bandRow(*level.Footer, tr_GroupFooter, static_cast<int32_t>(l),
                    BandValues{m_previous.get(), level.Open.data(), m_running.data()});
        std::fill(level.Open.begin(), level.Open.end(), ColumnTally());
    }
}

void GroupedRowWalk::openGroups(size_t from, const DataItemCollection* row) {
    for (size_t l = from; l < m_levels.size(); ++l) {
        Level& level = m_levels[l];
        ++level.Ordinal;
        level.Value = cellValue(row, level.Key);
        if (!level.Header) continue;
        const ColumnTally* totals = nullptr;
        // Ahead holds one block of m_keys.size() tallies per group, so group 2 of 3 keys starts at
        // 6; a missing block leaves the header's totals empty.
        const size_t at = static_cast<size_t>(level.Ordinal) * m_keys.size();
        if (level.HeaderTotals && at + m_keys.size() <= level.Ahead.size()) totals = &level.Ahead[at];
        bandRow(*level.Header, tr_GroupHeader, static_cast<int32_t>(l), BandValues{row, totals, m_running.data()});
    }
}

bool GroupedRowWalk::Next(TableRow& row) {
    if (!m_countedAhead) countAhead();
    while (m_pending.empty() && !m_ended) {
        std::shared_ptr<DataItemCollection> data;
        if (!m_rows.next(data)) {
            // A read error ends the walk without footers or a summary; Error reports it.
            if (!m_rows.error().empty()) return false;
            m_ended = true;
            // At the end every open group is closed before the summary is queued.
            closeGroups(0);
            if (m_summary) {
                // The whole report's totals are the running ones after the last row.
                bandRow(*m_summary, tr_Total, 0, BandValues{m_previous.get(), m_running.data(), m_running.data()});
            }
            break;
        }
        const size_t from = breakLevel(data.get());
        // from equal to the level count means the row continues every group, so no band rows are
        // added.
        if (from < m_levels.size()) {
            closeGroups(from);
            openGroups(from, data.get());
        }
        // Tallying after close and open keeps this row out of the ending group's footer and out of
        // the running sums a new header shows.
        tally(data.get());
        TableRow line;
        line.Kind = tr_Data;
        // Data rows sit one outline level deeper than the innermost group.
        line.Level = static_cast<int32_t>(m_levels.size());
        m_data.fill(data.get(), line.Cells);
        m_pending.push_back(std::move(line));
        m_previous = std::move(data);
    }
    // Once the stream has ended and the queue is drained, every further call returns false.
    if (m_pending.empty()) return false;
    row = std::move(m_pending.front());
    m_pending.pop_front();
    return true;
}

} // namespace quillstone
