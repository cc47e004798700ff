/*
 * Lays a report's flowing rows, group headers and footers, detail lines and summary onto pages of
 * a fixed data area height. paginate makes the one pass that decides where pages break. It saves
 * in m_index the State each page starts from, and it records what replay cannot recompute: grown
 * row heights, split parts, tails, group and report totals, band counts and group page numbers.
 * layPage later replays lay from a saved State with no growth or split callbacks, so it must reach
 * the same decisions from those records. Pass carries one page's progress and, only while
 * paginating, pointers to where the results are stored.
 */
#include "render/Paginator.h"

#include <algorithm>
#include <climits>

#include "render/DataItemCollection.h"
#include "render/DetailFeed.h"
#include "render/FlowRows.h"
#include "render/RenderLimits.h"

namespace quillstone {

namespace {

// A missing row or cell reads as the empty string; the static one outlives every call, so the
// returned reference is valid either way.
const std::string& cellText(const DataItemCollection* row, const std::string& key) {
    static const std::string kEmpty;
    const PropertyClass* cell = row ? row->Find(key) : nullptr;
    return cell ? cell->Value() : kEmpty; // the row keeps the cell alive
}

// The row's cells of keys, each read once however many tallies take it. lines gives, by key, the
// column of a master row's lines a key totals ("lines.AMOUNT"), empty for a column of the rows: a
// line counts into the first, a row into the others.
void readCells(std::vector<ColumnTally::Cell>& cells, const std::vector<std::string>& keys,
               const std::vector<std::string>& lines, bool line, const DataItemCollection* row) {
    // Each key's cell comes either from the lines or from the rows, never both: with lines = {"",
    // "AMOUNT"}, a master row fills key 0 from its own column and leaves key 1 empty, while a line
    // fills only key 1, from its AMOUNT.
    cells.resize(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
        const std::string* column = k < lines.size() && !lines[k].empty() ? &lines[k] : nullptr;
        if (line)
            cells[k] = column ? ColumnTally::Cell::of(cellText(row, *column)) : ColumnTally::Cell();
        else
            cells[k] = column ? ColumnTally::Cell() : ColumnTally::Cell::of(cellText(row, keys[k]));
    }
}

// tallies must have at least as many entries as cells; every caller sizes both by the same key
// list.
void tallyRow(std::vector<ColumnTally>& tallies, const std::vector<ColumnTally::Cell>& cells) {
    for (size_t k = 0; k < cells.size(); ++k) tallies[k].Add(cells[k]);
}

} // namespace

// One page being laid: what is on it so far, and where the pass puts what it learns.
struct Paginator::Pass {
    // True only in paginate's pass; replay by layPage leaves it false and the pointer fields below
    // null, so every write through them is guarded by it.
    bool Paginating = false;
    FlowPage* Out = nullptr; // the blocks of the page drawn; null while paginating
    int32_t Used = 0;        // height taken from the top of the data area
    bool Placed = false;     // a block of the stream is on the page (repeated headers do not count)
    bool Content = false;    // a row, a footer or the summary is on the page
    int32_t Rows = 0;
    int32_t Lines = 0;     // master rows' lines
    int32_t TailCount = 0; // master rows' tails
    // Element copies that the page's blocks need so far, held under kMaxCopiesPerPage once the
    // page has a block.
    int64_t Copies = 0;
    // How many times each band is placed on the page; paginate keeps the maximum per band.
    std::vector<int32_t> BandCount;
    std::vector<int64_t> FirstOrdinal; // the groups of the page's first block
    // While paginating: the totals of the open groups, by level and key.
    std::vector<std::vector<ColumnTally>>* Open = nullptr;
    std::vector<std::vector<ColumnTally>>* Totals = nullptr;
    int64_t* CutRows = nullptr;
    int64_t* FirstCut = nullptr;
    // (row, extra height) for each row taller than RowHeight, pushed in row order, which the
    // binary search in rowHeight relies on during replay.
    std::vector<std::pair<int32_t, int32_t>>* Grown = nullptr;
    // By page: the height of the split part that ends the page, or 0.
    std::vector<int32_t>* PartHeights = nullptr;
    // (row, height) of the last part of each split row, in row order.
    std::vector<std::pair<int64_t, int32_t>>* Tails = nullptr;
    std::vector<bool>* CutBands = nullptr;
    std::vector<ColumnTally>* ReportTotals = nullptr;
    int64_t* CutLines = nullptr;
    int32_t Page = 0; // the page being laid (0-based)
    // The last row measured, so that keeping a header with its first row measures the row once.
    int64_t MeasuredRow = -1;
    int32_t MeasuredHeight = 0;
    std::vector<ColumnTally::Cell> Cells; // the row being placed, read for its tallies
};

// A rowSlots value below 1 becomes 1, so the slot check never stops a page before its first row.
Paginator::Paginator(const FlowPlan& plan, int32_t rowSlots, int32_t summaryHeight, int32_t rowCopies,
                     std::vector<int32_t> bandCopies)
    : m_plan(plan), m_levels(static_cast<int32_t>(plan.Groups.size())), m_rowSlots(std::max(1, rowSlots)),
      m_summaryHeight(summaryHeight), m_rowCopies(rowCopies), m_bandCopies(std::move(bandCopies)) {}

void Paginator::setDetail(DetailFeed* feed, int32_t lineSlots, int32_t lineCopies, LineGrowth growth) {
    m_feed = feed;
    m_lineSlots = std::max(1, lineSlots);
    m_lineCopies = lineCopies;
    m_lineGrowth = std::move(growth);
}

// m_totals[level] holds the closed groups of that level one after another, with one entry per key
// for each group: with 3 keys, ordinal 2 is entries 6 to 8. A group not yet closed, or a plan with
// no group tally keys, gives null.
const ColumnTally* Paginator::groupTotals(int32_t level, int64_t ordinal) const {
    const size_t keys = m_plan.GroupTallyKeys.size();
    if (keys == 0 || level < 0 || static_cast<size_t>(level) >= m_totals.size() || ordinal < 0) return nullptr;
    const auto& totals = m_totals[static_cast<size_t>(level)];
    const size_t at = static_cast<size_t>(ordinal) * keys;
    return at + keys <= totals.size() ? &totals[at] : nullptr;
}

// s.Step counts through the blocks around the current row. With 3 levels and Break 1 on row 5,
// steps 0 and 1 are the footers of levels 2 and 1, steps 2 and 3 are the headers of levels 1 and
// 2, and step 4 is the row. Row 0 has no footers, and a Break equal to the level count means
// neither footers nor headers.
Paginator::Step Paginator::stepOf(const State& s, int32_t& level) const {
    if (s.Done) return Step::Done;
    // After the last row come the footers of every level, innermost first, and then the summary.
    if (s.Ending) {
        if (s.Step < m_levels) {
            level = m_levels - 1 - s.Step;
            return Step::Footer;
        }
        return Step::Summary;
    }
    // The groups a row starts close first, innermost first, and open again, outermost first.
    const int32_t footers = s.Row > 0 && s.Break < m_levels ? m_levels - s.Break : 0;
    const int32_t headers = m_levels - s.Break;
    if (s.Step < footers) {
        level = m_levels - 1 - s.Step;
        return Step::Footer;
    }
    if (s.Step < footers + headers) {
        level = s.Break + (s.Step - footers);
        return Step::Header;
    }
    return Step::Row;
}

// Returns the outermost level whose key changes at row, or which has not opened yet (ordinal -1),
// or the level count when the row stays in all its groups. Without groups the row is not read.
int32_t Paginator::breakLevel(const State& s, int64_t row, FlowRows& rows) const {
    const DataItemCollection* r = m_levels ? rows.row(row) : nullptr;
    for (int32_t l = 0; l < m_levels; ++l) {
        const size_t i = static_cast<size_t>(l);
        // An empty value is a value of its own: rows without one make a group together.
        if (s.Ordinal[i] < 0 || cellText(r, m_plan.Groups[i].Key) != s.Keys[i]) return l;
    }
    return m_levels;
}

// Moves the cursor to the start of row: step 0, no split part, the head part of a master row, and
// the break level that decides its footers and headers. LineFrom is left for the caller to set.
void Paginator::enterRow(State& s, int64_t row, FlowRows& rows) const {
    s.Row = row;
    s.Step = 0;
    s.Opened = false;
    s.Resume.clear();
    s.Part = HeadPart;
    s.Line = 0;
    s.HasLines = false;
    s.Break = breakLevel(s, row, rows);
}

// Returns the height that must fit below the current row for the footers that keep their group's
// last row. Footers run innermost first, so keeping an outer footer also takes the inner ones
// before it. With an inner footer of 20 and a kept outer one of 30, the result is 50; if only the
// inner one keeps, it is 20.
int64_t Paginator::keptFooters(const State& s, FlowRows& rows) const {
    if (!m_plan.KeepLastRow) return 0;
    // The groups this row ends: all of them after the last row, else those the next row leaves.
    const int32_t from = s.Row + 1 < m_rowCount ? breakLevel(s, s.Row + 1, rows) : 0;
    int64_t height = 0, kept = 0;
    for (int32_t l = m_levels - 1; l >= from; --l) {
        const int32_t f = m_plan.Groups[static_cast<size_t>(l)].Footer;
        if (f < 0) continue;
        const BandSpec& band = m_plan.Bands[static_cast<size_t>(f)];
        height += band.Height;
        if (band.KeepLastRow) kept = height; // with the footers inside it, which come first
    }
    return kept;
}

// Appends each opened level's running totals, from level from inward, to m_totals and clears them.
// Groups close once each and in ordinal order, so the appended blocks line up with ordinal * keys
// in groupTotals. Replay skips this.
void Paginator::closeGroups(State& s, int32_t from, Pass& pass) const {
    if (!pass.Paginating || m_plan.GroupTallyKeys.empty()) return;
    for (int32_t l = from; l < m_levels; ++l) {
        const size_t i = static_cast<size_t>(l);
        if (s.Ordinal[i] < 0) continue;
        auto& open = (*pass.Open)[i];
        auto& totals = (*pass.Totals)[i];
        totals.insert(totals.end(), open.begin(), open.end());
        std::fill(open.begin(), open.end(), ColumnTally());
    }
}

// s.Opened makes this run once per row, although both the header step and the row step call it.
// After the old groups close, the groups from Break inward get the next ordinal, their first row
// and their key. InGroup restarts so that shading begins anew.
void Paginator::openGroups(State& s, FlowRows& rows, Pass& pass) const {
    if (s.Opened) return;
    s.Opened = true;
    if (s.Break >= m_levels) return;
    closeGroups(s, s.Break, pass);
    const DataItemCollection* r = rows.row(s.Row);
    for (int32_t l = s.Break; l < m_levels; ++l) {
        const size_t i = static_cast<size_t>(l);
        ++s.Ordinal[i];
        s.FirstRow[i] = s.Row;
        s.Keys[i] = cellText(r, m_plan.Groups[i].Key);
    }
    s.InGroup = 0;
}

// While paginating, the growth callback measures the row. In replay growth is null and the extra
// height comes from m_grown, which lists only rows that grew, so a row missing from it adds 0. The
// sum is capped at INT32_MAX / 2, so adding it to a page's used height cannot overflow.
int32_t Paginator::rowHeight(int64_t row, FlowRows& rows, const Growth* growth, Pass& pass) const {
    // A row measured for a kept-together header is not measured again at its own step.
    if (pass.MeasuredRow != row) {
        int64_t extra = 0;
        if (m_plan.Growing.empty()) {
            extra = 0;
        } else if (growth) {
            extra = std::max(0, (*growth)(row, rows.row(row)));
        } else {
            const auto it =
                std::lower_bound(m_grown.begin(), m_grown.end(), std::make_pair(static_cast<int32_t>(row), 0));
            if (it != m_grown.end() && it->first == row) extra = it->second;
        }
        pass.MeasuredHeight = static_cast<int32_t>(std::min<int64_t>(INT32_MAX / 2, m_plan.RowHeight + extra));
        pass.MeasuredRow = row;
    }
    return pass.MeasuredHeight;
}

// Gives the height of what is left of a split row. While paginating, the split callback with
// unlimited room gives the whole rest, at least 1. In replay, the last part's height comes from
// m_tails; other parts fall back to RowHeight, and splitHere supplies their real height instead.
int32_t Paginator::restHeight(const State& s, FlowRows& rows, const Split* split, Pass& pass) const {
    if (pass.Paginating && split && *split)
        return std::max(1, (*split)(s.Row, rows.row(s.Row), s.Resume, INT32_MAX).Height);
    const auto it = std::lower_bound(m_tails.begin(), m_tails.end(), std::make_pair(s.Row, INT32_MIN));
    return it != m_tails.end() && it->first == s.Row ? it->second : m_plan.RowHeight;
}

bool Paginator::splitHere(const State& s, FlowRows& rows, const Split* split, Pass& pass, RowPart& part) const {
    if (!pass.Paginating) {
        // As the pass left it: the next page resumes this row.
        const size_t next = static_cast<size_t>(pass.Page) + 1;
        if (next >= m_index.size() || m_index[next].Row != s.Row || m_index[next].Resume.empty() ||
            m_index[next].Ending)
            return false;
        part.Height = m_partHeights[static_cast<size_t>(pass.Page)];
        part.To = m_index[next].Resume;
        return true;
    }
    // While paginating, a row may split only when the plan allows it, the row has growing columns
    // and a split callback is given.
    if (!m_plan.SplitRows || m_plan.Growing.empty() || !split || !*split) return false;
    const int64_t available = m_plan.areaHeight() - static_cast<int64_t>(pass.Used);
    // With no room left, the whole row moves on rather than placing an empty part.
    if (available <= 0) return false;
    part = (*split)(s.Row, rows.row(s.Row), s.Resume, static_cast<int32_t>(available));
    // A part must move the row on, and leave the rest to a page after.
    if (part.Height <= 0 || part.Height > available || part.To.empty()) return false;
    (*pass.PartHeights)[static_cast<size_t>(pass.Page)] = part.Height;
    return true;
}

// On each page after the first, repeats the Repeat headers of the groups that continue onto it:
// those whose header is placed and whose footer is not. At the footer step of level 1 that is
// levels 0 and 1; at the header step of level 1, level 0 only; at a row, every level; at the
// summary, none. These blocks skip firstBlock, so pass.Placed stays false and the page still takes
// its first real block.
void Paginator::repeatHeaders(const State& s, FlowRows& rows, Pass& pass) const {
    int32_t level = 0;
    int32_t continuing = 0; // the groups open at this point that already printed their header
    switch (stepOf(s, level)) {
    case Step::Footer:
        continuing = level + 1;
        break;
    case Step::Header:
        continuing = level;
        break;
    case Step::Row:
        continuing = m_levels;
        break;
    default:
        break;
    }
    int64_t height = 0;
    for (int32_t l = 0; l < continuing; ++l) {
        const int32_t h = m_plan.Groups[static_cast<size_t>(l)].Header;
        if (h >= 0 && m_plan.Bands[static_cast<size_t>(h)].Repeat)
            height += m_plan.Bands[static_cast<size_t>(h)].Height;
    }
    // A master row whose lines go on here repeats its detail header under them.
    int32_t detail = -1;
    if (m_plan.hasDetail() && continuing == m_levels && stepOf(s, level) == Step::Row && s.HasLines &&
        (s.Part == LinesPart || s.Part == FooterPart)) {
        detail = m_plan.Detail.Header;
        if (detail >= 0 && m_plan.Bands[static_cast<size_t>(detail)].Repeat)
            height += m_plan.Bands[static_cast<size_t>(detail)].Height;
        else
            detail = -1;
    }
    // Headers that would fill the page alone are not repeated: the page would hold nothing else.
    if (height == 0 || height >= m_plan.areaHeight()) return;
    for (int32_t l = 0; l < continuing; ++l) {
        const size_t i = static_cast<size_t>(l);
        const int32_t h = m_plan.Groups[i].Header;
        if (h < 0 || !m_plan.Bands[static_cast<size_t>(h)].Repeat) continue;
        FlowBlock b;
        b.What = FlowBlock::Header;
        b.Repeated = true;
        b.Group = l;
        // A repeated header carries the first row and ordinal of its group, as the header had
        // where the group began.
        b.Row = s.FirstRow[i];
        b.Ordinal = s.Ordinal[i];
        placeBand(b, h, pass);
    }
    if (detail >= 0) {
        FlowBlock b;
        b.What = FlowBlock::DetailHeader;
        b.Repeated = true;
        b.Row = s.Row;
        b.LineFrom = s.LineFrom;
        // Only the drawn page needs the detail header's totals; the feed is opened on the master
        // row at its LineFrom to sum the lines.
        if (pass.Out && m_feed) {
            m_feed->open(s.Row, rows.row(s.Row), s.LineFrom);
            b.Totals = lineTotals();
        }
        placeBand(b, detail, pass);
    }
}

// Places a whole row or one part of it at the current height. height is what goes on this page,
// full is the whole row's measured height, and to is where the next part begins (empty when the
// row ends here).
void Paginator::placeRow(State& s, int32_t height, int32_t full, std::vector<int32_t> to, FlowRows& rows,
                         Pass& pass) const {
    const bool resumed = !s.Resume.empty();
    FlowBlock b;
    b.What = FlowBlock::Data;
    b.Row = s.Row;
    b.Top = pass.Used;
    b.Height = height;
    b.Growth = height - m_plan.RowHeight;
    // A part that continues a row keeps its colour.
    b.Shaded = (resumed ? s.InGroup - 1 : s.InGroup) % 2 == 1;
    if (pass.Paginating) {
        // A row reaching past the bottom can only be the page's first block, because lay moves
        // such a row to the next page otherwise; it is counted as cut.
        if (pass.Used + static_cast<int64_t>(height) > m_plan.areaHeight()) {
            if (*pass.CutRows == 0) *pass.FirstCut = s.Row;
            ++*pass.CutRows;
        }
        // Only a row's first part records its growth, for rowHeight in replay; the last part of a
        // split row records its height, for restHeight.
        if (!resumed && full > m_plan.RowHeight)
            pass.Grown->emplace_back(static_cast<int32_t>(s.Row), full - m_plan.RowHeight);
        if (resumed && to.empty()) pass.Tails->emplace_back(s.Row, height);
    }
    pass.Used = static_cast<int32_t>(std::min<int64_t>(INT32_MAX / 2, static_cast<int64_t>(pass.Used) + height));
    ++pass.Rows;
    pass.Copies += m_rowCopies;
    if (pass.Out) {
        if (resumed || !to.empty()) {
            b.From = s.Resume;
            b.To = to;
        }
        pass.Out->Blocks.push_back(std::move(b));
    }
    s.Resume = std::move(to);
    // Totals count a row once, on the page where it starts.
    if (resumed) return;
    ++s.InGroup;
    countRow(rows.row(s.Row), false, s, pass);
}

// Adds a row or a line to the tallies. Page tallies go into s.Running, which the State saved at
// each page start carries, and, when drawing, into the page's own totals. Group tallies go into
// every open level and report tallies take lines only, both while paginating alone, so replay does
// not count them twice.
void Paginator::countRow(const DataItemCollection* r, bool line, State& s, Pass& pass) const {
    if (!m_plan.PageTallyKeys.empty()) {
        readCells(pass.Cells, m_plan.PageTallyKeys, m_plan.PageTallyLines, line, r);
        tallyRow(s.Running, pass.Cells);
        if (pass.Out) tallyRow(pass.Out->PageTotals, pass.Cells);
    }
    if (pass.Paginating && !m_plan.GroupTallyKeys.empty()) {
        readCells(pass.Cells, m_plan.GroupTallyKeys, m_plan.GroupTallyLines, line, r);
        for (auto& open : *pass.Open) tallyRow(open, pass.Cells);
    }
    if (pass.Paginating && line && !m_plan.ReportTallyKeys.empty()) {
        readCells(pass.Cells, m_plan.ReportTallyKeys, m_plan.ReportTallyLines, true, r);
        tallyRow(*pass.ReportTotals, pass.Cells);
    }
}

// A detail line's height is LineHeight plus the growth callback's extra, with a negative extra
// read as 0 and the sum capped as in rowHeight.
int32_t Paginator::lineHeight(const DataItemCollection& line) const {
    int64_t extra = 0;
    if (m_lineGrowth && !m_plan.Detail.Growing.empty()) extra = std::max(0, m_lineGrowth(line));
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX / 2, m_plan.Detail.LineHeight + extra));
}

// Sums the band tally keys over the lines the feed gives, reading line(0), line(1) and so on up to
// the first null; the feed must already be opened on the master row. Without a feed or keys, the
// result is one empty tally per key.
std::vector<ColumnTally> Paginator::lineTotals() const {
    const std::vector<std::string>& keys = m_plan.Detail.BandTallyKeys;
    std::vector<ColumnTally> totals(keys.size());
    if (!m_feed || keys.empty()) return totals;
    for (int64_t i = 0;; ++i) {
        const DataItemCollectionPtr line = m_feed->line(i);
        if (!line) break;
        for (size_t k = 0; k < keys.size(); ++k) totals[k].Add(cellText(line.get(), keys[k]));
    }
    return totals;
}

// A detail header or footer is placed when it exists and either the master row has lines or the
// band is marked IfEmpty.
bool Paginator::detailBand(int32_t band, bool hasLines) const {
    return band >= 0 && (hasLines || m_plan.Bands[static_cast<size_t>(band)].IfEmpty);
}

bool Paginator::layMaster(State& s, FlowRows& rows, const Growth* growth, Pass& pass) const {
    const DetailPlan& d = m_plan.Detail;
    const int64_t area = m_plan.areaHeight();
    const auto fits = [&](int64_t h) { return pass.Used + h <= area; };
    const auto firstBlock = [&] {
        if (!pass.Placed) pass.FirstOrdinal = s.Ordinal;
        pass.Placed = true;
    };
    const auto band = [&](int32_t b) -> const BandSpec& { return m_plan.Bands[static_cast<size_t>(b)]; };
    const DataItemCollection* master = rows.row(s.Row);
    if (m_feed) {
        m_feed->open(s.Row, master, s.LineFrom);
        if (s.Part == HeadPart) {
            s.LineFrom = m_feed->start();
            s.HasLines = m_feed->line(0) != nullptr;
        }
    }
    const auto line = [&](int64_t i) { return m_feed ? m_feed->line(i) : nullptr; };
    const auto block = [&](FlowBlock::Kind kind) {
        FlowBlock b;
        b.What = kind;
        b.Row = s.Row;
        b.LineFrom = s.LineFrom;
        return b;
    };
    for (;;) {
        switch (s.Part) {
        case HeadPart: {
            if (pass.Rows >= m_rowSlots) return true;
            if (pass.Placed && pass.Copies + m_rowCopies > kMaxCopiesPerPage) return true;
            const int32_t full = rowHeight(s.Row, rows, growth, pass);
            // The head is grown by the whole row's growth: with RowHeight 40, Top 10 and a
            // measured height of 55, the head is 25.
            const int32_t head = std::max(0, d.Top + (full - m_plan.RowHeight));
            // The head goes with the detail header and the first line, or with the footer of no lines.
            int64_t needed = head;
            if (detailBand(d.Header, s.HasLines)) needed += band(d.Header).Height;
            if (s.HasLines)
                needed += lineHeight(*line(0));
            else if (detailBand(d.Footer, false))
                needed += band(d.Footer).Height;
            // On a page that already has a block, the head waits for a page that can also hold
            // what follows it; on an empty page it goes regardless and may count as cut.
            if (pass.Placed && !fits(needed)) return true;
            firstBlock();
            FlowBlock b = block(FlowBlock::Data);
            b.Top = pass.Used;
            b.Height = head;
            b.Growth = full - m_plan.RowHeight;
            // Master rows shade by their place in their group, as plain rows do.
            b.Shaded = s.InGroup % 2 == 1;
            if (pass.Paginating) {
                if (!fits(head)) {
                    if (*pass.CutRows == 0) *pass.FirstCut = s.Row;
                    ++*pass.CutRows;
                }
                if (full > m_plan.RowHeight)
                    pass.Grown->emplace_back(static_cast<int32_t>(s.Row), full - m_plan.RowHeight);
            }
            pass.Used = static_cast<int32_t>(std::min<int64_t>(INT32_MAX / 2, static_cast<int64_t>(pass.Used) + head));
            ++pass.Rows;
            pass.Copies += m_rowCopies;
            if (pass.Out) pass.Out->Blocks.push_back(std::move(b));
            ++s.InGroup;
            countRow(master, false, s, pass);
            pass.Content = true;
            s.Part = HeaderPart;
            break;
        }
        case HeaderPart: {
            if (detailBand(d.Header, s.HasLines)) {
                // The detail header likewise needs room for the first line below it.
                const int64_t needed = band(d.Header).Height + (s.HasLines ? lineHeight(*line(0)) : 0);
                if (pass.Placed &&
                    (!fits(needed) || pass.Copies + m_bandCopies[static_cast<size_t>(d.Header)] > kMaxCopiesPerPage))
                    return true;
                firstBlock();
                FlowBlock b = block(FlowBlock::DetailHeader);
                if (pass.Out) b.Totals = lineTotals();
                placeBand(b, d.Header, pass);
            }
            s.Part = LinesPart;
            s.Line = 0;
            break;
        }
        case LinesPart: {
            // Lines are read one by one from s.Line, which survives the page break, so the next
            // page continues with the first line not yet placed.
            for (DataItemCollectionPtr l = line(s.Line); l; l = line(s.Line)) {
                if (pass.Lines >= m_lineSlots) return true;
                if (pass.Placed && pass.Copies + m_lineCopies > kMaxCopiesPerPage) return true;
                const int32_t h = lineHeight(*l);
                if (pass.Placed && !fits(h)) return true;
                firstBlock();
                FlowBlock b = block(FlowBlock::Line);
                b.LineIndex = s.Line;
                b.Top = pass.Used;
                b.Height = h;
                b.Growth = h - d.LineHeight;
                // Lines shade by their index within the master row, whatever page they fall on.
                b.Shaded = s.Line % 2 == 1;
                // A line that does not fit is placed only as the page's first block, and is then
                // counted as cut.
                if (pass.Paginating && !fits(h)) ++*pass.CutLines;
                pass.Used = static_cast<int32_t>(std::min<int64_t>(INT32_MAX / 2, static_cast<int64_t>(pass.Used) + h));
                ++pass.Lines;
                pass.Copies += m_lineCopies;
                countRow(l.get(), true, s, pass);
                if (pass.Out) {
                    b.LineRow = std::move(l);
                    pass.Out->Blocks.push_back(std::move(b));
                }
                pass.Content = true;
                ++s.Line;
            }
            s.Part = FooterPart;
            break;
        }
        case FooterPart: {
            if (detailBand(d.Footer, s.HasLines)) {
                if (pass.Placed && (!fits(band(d.Footer).Height) ||
                                    pass.Copies + m_bandCopies[static_cast<size_t>(d.Footer)] > kMaxCopiesPerPage))
                    return true;
                firstBlock();
                FlowBlock b = block(FlowBlock::DetailFooter);
                if (pass.Out) b.Totals = lineTotals();
                placeBand(b, d.Footer, pass);
                pass.Content = true;
            }
            s.Part = TailPart;
            break;
        }
        default: {
            // The tail is what the row has below the detail field: with RowHeight 40 and Bottom 30
            // it is 10, and a field reaching the row's bottom leaves no tail block.
            const int32_t tail = std::max(0, m_plan.RowHeight - d.Bottom);
            if (tail > 0) {
                if (pass.TailCount > m_rowSlots) return true;
                if (pass.Placed && (!fits(tail) || pass.Copies + m_rowCopies > kMaxCopiesPerPage)) return true;
                firstBlock();
                FlowBlock b = block(FlowBlock::Tail);
                b.Top = pass.Used;
                b.Height = tail;
                pass.Used += tail;
                ++pass.TailCount;
                pass.Copies += m_rowCopies;
                if (pass.Out) pass.Out->Blocks.push_back(std::move(b));
                pass.Content = true;
            }
            // Read before enterRow while the feed is still opened on this row; it becomes the next
            // master row's LineFrom.
            const int64_t next = m_feed ? m_feed->end() : 0;
            if (s.Row + 1 < m_rowCount) {
                enterRow(s, s.Row + 1, rows);
                s.LineFrom = next;
            } else {
                s.Ending = true;
                s.Step = 0;
            }
            return false;
        }
        }
    }
}

// Puts a band of its plan height at the current height and counts it toward Copies and BandCount.
// While paginating, it marks the band cut when the band reaches past the area.
void Paginator::placeBand(FlowBlock& b, int32_t band, Pass& pass) const {
    const BandSpec& shape = m_plan.Bands[static_cast<size_t>(band)];
    b.Top = pass.Used;
    b.Height = shape.Height;
    if (pass.Paginating && pass.Used + static_cast<int64_t>(shape.Height) > m_plan.areaHeight())
        (*pass.CutBands)[static_cast<size_t>(band)] = true;
    pass.Used += shape.Height;
    pass.Copies += m_bandCopies[static_cast<size_t>(band)];
    ++pass.BandCount[static_cast<size_t>(band)];
    if (pass.Out) pass.Out->Blocks.push_back(b);
}

// Lays blocks onto one page from s until the page is full (true: more pages follow) or the report
// ends (false). Each step either places its block and moves s on, or returns and leaves s where
// the next page must start. The same code runs in paginate and in layPage, so every break
// condition must read only what replay can reproduce.
bool Paginator::lay(State& s, bool firstPage, FlowRows& rows, const Growth* growth, const Split* split,
                    Pass& pass) const {
    const int64_t area = m_plan.areaHeight();
    const auto fits = [&](int64_t h) { return pass.Used + h <= area; };
    const auto firstBlock = [&] {
        if (!pass.Placed) pass.FirstOrdinal = s.Ordinal;
        pass.Placed = true;
    };
    // Nothing on the first page continues from an earlier one.
    if (!firstPage) repeatHeaders(s, rows, pass);
    for (;;) {
        int32_t level = 0;
        switch (stepOf(s, level)) {
        case Step::Done:
            return false;
        case Step::Footer: {
            const int32_t f = m_plan.Groups[static_cast<size_t>(level)].Footer;
            if (f >= 0) {
                const BandSpec& band = m_plan.Bands[static_cast<size_t>(f)];
                const int32_t copies = m_bandCopies[static_cast<size_t>(f)];
                if (pass.Placed && (!fits(band.Height) || pass.Copies + copies > kMaxCopiesPerPage)) return true;
                FlowBlock b;
                b.What = FlowBlock::Footer;
                b.Group = level;
                // s has already entered the row after the group, so the group's last row is the
                // one before it, or the last row of all once the report is ending.
                b.Row = s.Ending ? m_rowCount - 1 : s.Row - 1; // the group's last row
                b.Ordinal = s.Ordinal[static_cast<size_t>(level)];
                firstBlock();
                placeBand(b, f, pass);
                pass.Content = true;
            }
            ++s.Step;
            break;
        }
        case Step::Header: {
            openGroups(s, rows, pass);
            const int32_t h = m_plan.Groups[static_cast<size_t>(level)].Header;
            if (h >= 0) {
                const BandSpec& band = m_plan.Bands[static_cast<size_t>(h)];
                const int32_t copies = m_bandCopies[static_cast<size_t>(h)];
                int64_t needed = band.Height;
                bool newPage = band.NewPage;
                if (band.KeepTogether) {
                    // The header goes with the headers inside it and the group's first row; a header
                    // inside it that starts a new page takes it along.
                    for (int32_t l = level + 1; l < m_levels; ++l) {
                        const int32_t inner = m_plan.Groups[static_cast<size_t>(l)].Header;
                        if (inner < 0) continue;
                        needed += m_plan.Bands[static_cast<size_t>(inner)].Height;
                        newPage = newPage || m_plan.Bands[static_cast<size_t>(inner)].NewPage;
                    }
                    // A row taller than a page under these headers continues on the next page
                    // anyway: the header needs room for its first lines only.
                    const int32_t row = rowHeight(s.Row, rows, growth, pass);
                    if (m_plan.hasDetail()) {
                        // A master row keeps its head, its detail header and its first line together.
                        const DetailPlan& d = m_plan.Detail;
                        needed += std::max(0, d.Top + (row - m_plan.RowHeight));
                        if (m_feed) {
                            m_feed->open(s.Row, rows.row(s.Row), s.LineFrom);
                            if (const DataItemCollectionPtr first = m_feed->line(0)) {
                                if (d.Header >= 0) needed += m_plan.Bands[static_cast<size_t>(d.Header)].Height;
                                needed += lineHeight(*first);
                            }
                        }
                    } else {
                        // Without a detail field the row is kept whole with the header, unless it
                        // could split and would not fit anyway; then only its first RowHeight
                        // counts. With an area of 500, headers of 60 and a splittable row of 700,
                        // needed is 60 plus the smaller of 700 and RowHeight.
                        const bool continues = m_plan.SplitRows && !m_plan.Growing.empty() && row > area - needed;
                        needed += continues ? std::min(row, m_plan.RowHeight) : row;
                    }
                }
                // A new-page header breaks only when the page already holds content (rows, lines,
                // footers or the summary), so the page it moves to cannot break again on it.
                if (newPage && pass.Content) return true;
                if (pass.Placed && (!fits(needed) || pass.Copies + copies > kMaxCopiesPerPage)) return true;
                FlowBlock b;
                b.What = FlowBlock::Header;
                b.Group = level;
                b.Row = s.Row;
                b.Ordinal = s.Ordinal[static_cast<size_t>(level)];
                firstBlock();
                placeBand(b, h, pass);
            }
            ++s.Step;
            break;
        }
        case Step::Row: {
            openGroups(s, rows, pass);
            if (m_plan.hasDetail()) {
                if (layMaster(s, rows, growth, pass)) return true;
                break;
            }
            // The row slot and copy limits end the page before the row; a page without a block
            // skips the copy limit.
            if (pass.Rows >= m_rowSlots) return true;
            if (pass.Placed && pass.Copies + m_rowCopies > kMaxCopiesPerPage) return true;
            const bool resumed = !s.Resume.empty();
            // A resumed row measures only what is left of it.
            const int32_t full = resumed ? restHeight(s, rows, split, pass) : rowHeight(s.Row, rows, growth, pass);
            RowPart part;
            // A part of the row stays when the row does not fit; the rest continues on the next page.
            const bool splits = (!pass.Paginating || !fits(full)) && splitHere(s, rows, split, pass, part);
            if (!splits && pass.Placed) {
                if (!fits(full)) return true;
                // A footer that keeps its group's last row moves to the next page with it.
                if (!resumed && !fits(full + keptFooters(s, rows))) return true;
            }
            firstBlock();
            placeRow(s, splits ? part.Height : full, full, std::move(part.To), rows, pass);
            pass.Content = true;
            // A split part fills the page; the row resumes on the next page from s.Resume.
            if (splits) return true;
            if (s.Row + 1 < m_rowCount) {
                enterRow(s, s.Row + 1, rows);
            } else {
                s.Ending = true;
                s.Step = 0;
            }
            break;
        }
        case Step::Summary: {
            if (s.Step == m_levels) { // every group has ended: their last totals are complete
                closeGroups(s, 0, pass);
                ++s.Step;
            }
            if (m_summaryHeight < 0) {
                s.Done = true;
                return false;
            }
            // An empty page takes the summary even when the summary is taller than the area.
            if (pass.Placed && !fits(m_summaryHeight)) return true;
            FlowBlock b;
            b.What = FlowBlock::Summary;
            b.Top = pass.Used;
            b.Height = m_summaryHeight;
            // A page that opens with the summary belongs to no group: it counts its pages alone.
            if (!pass.Placed) pass.FirstOrdinal.assign(static_cast<size_t>(m_levels), -2);
            pass.Placed = true;
            pass.Used += m_summaryHeight;
            pass.Content = true;
            if (pass.Out) pass.Out->Blocks.push_back(b);
            s.Done = true;
            return false;
        }
        }
    }
}

// Runs lay page by page from the first row. Every result is reset first, so a second call does not
// add to the first.
void Paginator::paginate(FlowRows& rows, const Growth& growth, const Split& split) {
    m_rowCount = rows.count();
    m_index.clear();
    m_groupPages.clear();
    m_totals.assign(static_cast<size_t>(m_levels), {});
    m_bandInstances.assign(m_plan.Bands.size(), 0);
    m_summaryPage = -1;
    m_cutRows = 0;
    m_firstCutRow = -1;
    m_grown.clear();
    m_partHeights.clear();
    m_tails.clear();
    m_cutBands.assign(m_plan.Bands.size(), false);
    m_reportTotals.assign(m_plan.ReportTallyKeys.size(), ColumnTally());
    m_cutLines = 0;
    if (m_feed) m_feed->setCounting(true);
    std::vector<std::vector<ColumnTally>> open(static_cast<size_t>(m_levels),
                                               std::vector<ColumnTally>(m_plan.GroupTallyKeys.size()));

    // The State is sized by level; ordinals of -1 mean no group is open yet, so the first row
    // breaks at level 0 and opens every group.
    State s;
    s.Ordinal.assign(static_cast<size_t>(m_levels), -1);
    s.FirstRow.assign(static_cast<size_t>(m_levels), 0);
    s.Keys.assign(static_cast<size_t>(m_levels), std::string());
    s.Running.assign(m_plan.PageTallyKeys.size(), ColumnTally());
    if (m_rowCount > 0) {
        enterRow(s, 0, rows);
    } else {
        s.Ending = true;
        s.Step = m_levels; // no rows, no groups: only the summary
    }

    std::vector<int64_t> outer, reset; // by page: the group of its first block
    int64_t measuredRow = -1;          // a row measured at the end of a page is not measured again
    int32_t measuredHeight = 0;
    for (;;) {
        // m_index[p] is the state that page p starts from, pushed before lay moves s; layPage and
        // linesFrom replay from it.
        m_index.push_back(s);
        Pass pass;
        // The measurement cache passes from page to page, so a row that did not fit at the end of
        // one page is not measured again at the start of the next.
        pass.MeasuredRow = measuredRow;
        pass.MeasuredHeight = measuredHeight;
        pass.Paginating = true;
        pass.BandCount.assign(m_plan.Bands.size(), 0);
        pass.Open = &open;
        pass.Totals = &m_totals;
        pass.CutRows = &m_cutRows;
        pass.FirstCut = &m_firstCutRow;
        pass.Grown = &m_grown;
        pass.PartHeights = &m_partHeights;
        pass.Tails = &m_tails;
        pass.CutBands = &m_cutBands;
        pass.ReportTotals = &m_reportTotals;
        pass.CutLines = &m_cutLines;
        pass.Page = static_cast<int32_t>(m_index.size()) - 1;
        // Each page gets a part height slot, which stays 0 unless splitHere fills it.
        m_partHeights.push_back(0);
        const bool firstPage = m_index.size() == 1;
        const State before = s;
        const bool more = lay(s, firstPage, rows, &growth, &split, pass);
        measuredRow = pass.MeasuredRow;
        measuredHeight = pass.MeasuredHeight;
        // A page takes the groups of its first counted block; a page holding only repeated
        // headers, or nothing, takes the groups the cursor is in.
        const std::vector<int64_t>& groups = pass.Placed ? pass.FirstOrdinal : s.Ordinal;
        // outer follows the outermost level and reset follows the level that restarts page
        // numbers; without groups or without a reset level, every page gets 0, so all pages form
        // one run.
        outer.push_back(m_levels ? groups[0] : 0);
        reset.push_back(m_plan.ResetLevel >= 0 ? groups[static_cast<size_t>(m_plan.ResetLevel)] : 0);
        // The most times a band appears on any single page is the number of copies of it that are
        // needed.
        for (size_t b = 0; b < pass.BandCount.size(); ++b)
            m_bandInstances[b] = std::max(m_bandInstances[b], pass.BandCount[b]);
        // The summary's page is the one whose lay finished the report with the summary. The
        // summary is its last block, so its top is the used height minus the summary's own height.
        if (s.Done && m_summaryPage < 0 && m_summaryHeight >= 0 && !before.Done) {
            m_summaryPage = static_cast<int32_t>(m_index.size()) - 1;
            m_summaryTop = pass.Used - m_summaryHeight;
        }
        // Every page takes at least one block, so the pass ends; the page count stays countable.
        if (!more || m_index.size() >= static_cast<size_t>(INT32_MAX - 1)) break;
    }

    if (m_feed) m_feed->setCounting(false);
    // A page belongs to the group of its first block; a group's pages are numbered among themselves.
    m_groupPages.resize(m_index.size());
    // Consecutive pages with the same group value form one run and are numbered 1 to n within it:
    // outer values 0, 0, 1, 1, 1 give pages 1 of 2, 2 of 2, 1 of 3, 2 of 3 and 3 of 3.
    const auto number = [&](const std::vector<int64_t>& groups, bool outerLevel) {
        size_t start = 0;
        // p runs up to groups.size() so that the last run is numbered too.
        for (size_t p = 1; p <= groups.size(); ++p) {
            if (p < groups.size() && groups[p] == groups[start]) continue;
            const int32_t pages = static_cast<int32_t>(p - start);
            for (size_t q = start; q < p; ++q) {
                GroupPages& g = m_groupPages[q];
                (outerLevel ? g.OuterPage : g.ResetPage) = static_cast<int32_t>(q - start) + 1;
                (outerLevel ? g.OuterPages : g.ResetPages) = pages;
            }
            start = p;
        }
    };
    number(outer, true);
    number(reset, false);
}

// Finds the LineFrom that master row index was laid with. Page start rows never decrease in
// m_index, so a binary search finds the last page starting at or before the row. If that page
// starts on the row, its saved state holds the value; otherwise the page is laid again to find the
// row's head block. A row before every page, or one not found, gives 0.
int64_t Paginator::linesFrom(int64_t index, FlowRows& rows) const {
    // The last page that starts at or before the master row holds its head or goes on with it.
    const auto after = std::upper_bound(m_index.begin(), m_index.end(), index,
                                        [](int64_t row, const State& s) { return row < s.Row; });
    if (after == m_index.begin()) return 0;
    const State& start = *(after - 1);
    if (start.Row == index) return start.LineFrom;
    const FlowPage page = layPage(static_cast<int32_t>(after - m_index.begin()) - 1, rows);
    for (const FlowBlock& b : page.Blocks)
        if (b.Row == index && b.What == FlowBlock::Data) return b.LineFrom;
    return 0;
}

// Lays a page again from its saved state to get its blocks for drawing. Growth and split are null,
// so heights come from what paginate recorded and every break falls where it fell then. A page out
// of range gives an empty page. Running is taken after the page is laid, so it includes the page's
// own rows.
FlowPage Paginator::layPage(int32_t page, FlowRows& rows) const {
    FlowPage out;
    if (page < 0 || page >= pageCount()) return out;
    State s = m_index[static_cast<size_t>(page)];
    out.PageTotals.assign(m_plan.PageTallyKeys.size(), ColumnTally());
    Pass pass;
    pass.Out = &out;
    pass.Page = page;
    // placeBand counts into BandCount, so the vector must be sized here even though the counts are
    // not used.
    pass.BandCount.assign(m_plan.Bands.size(), 0);
    lay(s, page == 0, rows, nullptr, nullptr, pass);
    out.Running = s.Running;
    return out;
}

} // namespace quillstone
