#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/BandPlan.h"
#include "render/ColumnTally.h"

namespace quillstone {

class DataItemCollection;
class DetailFeed;
class FlowRows;

// One thing laid out on a page of a flowing data field: a data row, a group header or footer, or
// the summary; with a detail field, a master row is its head (a Data block: its row down to the
// detail field), its lines between the detail field's header and footer, and its tail (its row
// under the detail field).
struct FlowBlock {
    enum Kind : uint8_t { Data, Header, Footer, Summary, Line, DetailHeader, DetailFooter, Tail };
    Kind What = Data;
    bool Repeated = false; // a header printed again at the top of a page its group continues on
    bool Shaded = false;   // a row: every second row of its group takes the alternate colour
    int32_t Group = -1;    // a band: its group level (index into FlowPlan::Groups)
    int64_t Row = -1;      // a row: the row (0-based); a band: the row whose values it shows
    int64_t Ordinal = -1;  // a band: its group, counted from 0 at its level
    int32_t Top = 0;       // from the top of the data area
    int32_t Height = 0;    // as laid out; what the area's bottom edge leaves of it is drawn
    int32_t Growth = 0;    // a row: height beyond the row height, for the text of growing columns
    // A part of a row that continues over pages: where the text of each growing column (by
    // FlowPlan::Growing) starts and ends on this page, in bytes of the text shown. From empty: the
    // row's first part; To empty: its last. Both empty: the row is whole on the page.
    std::vector<int32_t> From, To;
    // A master row's line, a detail band or a tail: where the master row's lines begin in a set read
    // in step; a line: its place among them and its cells.
    int64_t LineFrom = 0;
    int64_t LineIndex = -1;
    std::shared_ptr<DataItemCollection> LineRow;
    // A detail band: the totals of its master row's lines, by DetailPlan::BandTallyKeys.
    std::vector<ColumnTally> Totals;
};

// The part of a row from where it resumes that a height holds: its height and where the next part
// begins (To empty: the rest of the row fits). Height 0: not one line fits.
struct RowPart {
    int32_t Height = 0;
    std::vector<int32_t> To;
};

// What one page holds, laid out again from the page index when the page is drawn.
struct FlowPage {
    std::vector<FlowBlock> Blocks;
    std::vector<ColumnTally> PageTotals; // by FlowPlan::PageTallyKeys: the rows on this page
    std::vector<ColumnTally> Running;    // and all rows up to the last one on this page
};

// Lays the rows, group bands and summary of a flowing data field out into pages in one pass, and
// keeps only where each page starts (its row, the open groups and the running totals: bytes per
// page, not per row) and the height of each row that grows, so that any page is laid out again on
// its own when it is drawn. A growing row taller than what the page leaves splits between two
// lines of its text and continues at the top of the next page's data area; a row that cannot
// split (its layout asks it not to, or no line fits) goes whole to the next page, and only a row
// taller than what an empty page leaves it is cut at the area's bottom edge.
class Paginator {
public:
    // The height a row needs beyond the row height (its growing columns' text); row may be null.
    using Growth = std::function<int32_t(int64_t index, const DataItemCollection* row)>;
    // The part of a row from from (by growing column; empty: the row's start) that available
    // holds; available INT32_MAX: the whole rest.
    using Split = std::function<RowPart(int64_t index, const DataItemCollection* row, const std::vector<int32_t>& from,
                                        int32_t available)>;
    // The height a master row's line needs beyond the line height (its growing columns' text).
    using LineGrowth = std::function<int32_t(const DataItemCollection& line)>;

    // summaryHeight < 0: the report has no summary. rowSlots bounds the rows of a page;
    // rowCopies and bandCopies (by band) are the copies a row and a band take, bounded per page.
    Paginator(const FlowPlan& plan, int32_t rowSlots, int32_t summaryHeight, int32_t rowCopies,
              std::vector<int32_t> bandCopies);
    // With a detail field: where the master rows' lines come from, how many lines a page holds,
    // the copies a line takes, and how much a line grows (null: lines keep their height).
    void setDetail(DetailFeed* feed, int32_t lineSlots, int32_t lineCopies, LineGrowth growth);

    // The one pass over every row; the row heights come from growth, the parts of rows that
    // continue on the next page from split (null: rows never split).
    void paginate(FlowRows& rows, const Growth& growth, const Split& split = nullptr);

    int32_t pageCount() const { return static_cast<int32_t>(m_index.size()); }
    // Page (0-based) laid out again from its start, with the row heights the pass measured.
    FlowPage layPage(int32_t page, FlowRows& rows) const;

    // The most copies of each band any page holds.
    const std::vector<int32_t>& bandInstances() const { return m_bandInstances; }
    // Where the summary is: its page (-1 when there is none) and its top in the data area.
    int32_t summaryPage() const { return m_summaryPage; }
    int32_t summaryTop() const { return m_summaryTop; }
    // The totals of a group by FlowPlan::GroupTallyKeys; null when there are none.
    const ColumnTally* groupTotals(int32_t level, int64_t ordinal) const;
    // Page of the page's group and the group's page count: for the outermost group, and for the
    // group whose header restarts the page numbers.
    struct GroupPages {
        int32_t OuterPage = 1, OuterPages = 1;
        int32_t ResetPage = 1, ResetPages = 1;
    };
    const GroupPages& groupPages(int32_t page) const { return m_groupPages[static_cast<size_t>(page)]; }
    // Rows cut at the area's bottom edge: how many, and the first (0-based).
    int64_t cutRows() const { return m_cutRows; }
    int64_t firstCutRow() const { return m_firstCutRow; }
    // Bands (by index into FlowPlan::Bands) cut at the area's bottom edge somewhere.
    const std::vector<bool>& cutBands() const { return m_cutBands; }
    // The totals of every line of the report, by FlowPlan::ReportTallyKeys.
    const std::vector<ColumnTally>& reportTotals() const { return m_reportTotals; }
    // Lines cut at the area's bottom edge: how many.
    int64_t cutLines() const { return m_cutLines; }
    // Where the lines of master row index begin in a set read in step, as the pass found it.
    int64_t linesFrom(int64_t index, FlowRows& rows) const;

private:
    // Where the layout is in the stream of blocks: at a row (with the footers and headers that come
    // before it), or in the footers and summary after the last row.
    struct State {
        int64_t Row = 0;
        int32_t Step = 0;    // in the row's lead-in: its footers, then its headers, then the row
        int32_t Break = 0;   // the outermost level whose group the row starts (levels: none)
        bool Opened = false; // the row's new groups are open
        bool Ending = false; // after the last row: the footers, then the summary
        bool Done = false;
        int64_t InGroup = 0;           // rows since the innermost group began (the alternate colour)
        std::vector<int64_t> Ordinal;  // by level: the current group, -1 before the first
        std::vector<int64_t> FirstRow; // by level: the current group's first row
        std::vector<std::string> Keys; // by level: the current group's value
        std::vector<ColumnTally> Running;
        // Not empty: the row continues from a page before, its growing columns' text from here.
        std::vector<int32_t> Resume;
        // A master row with a detail field: the part it is at (its head, the detail header, its
        // lines, the detail footer, its tail), its next line, where its lines begin in a set read
        // in step, and whether it has any.
        int32_t Part = 0;
        int64_t Line = 0;
        int64_t LineFrom = 0;
        bool HasLines = false;
    };
    enum MasterPart : int32_t { HeadPart, HeaderPart, LinesPart, FooterPart, TailPart };
    enum class Step { Footer, Header, Row, Summary, Done };
    struct Pass; // one page being laid

    Step stepOf(const State& s, int32_t& level) const;
    void enterRow(State& s, int64_t row, FlowRows& rows) const;
    void openGroups(State& s, FlowRows& rows, Pass& pass) const;
    void closeGroups(State& s, int32_t from, Pass& pass) const;
    int32_t rowHeight(int64_t row, FlowRows& rows, const Growth* growth, Pass& pass) const;
    // The level of the outermost group that row starts after the rows of s.
    int32_t breakLevel(const State& s, int64_t row, FlowRows& rows) const;
    // The height of the row's footers that ask for its company when it is its group's last row.
    int64_t keptFooters(const State& s, FlowRows& rows) const;
    // Whether the row (or its rest) splits on this page: its part's height and where the next
    // part starts. The pass asks split; a page laid again reads the index.
    bool splitHere(const State& s, FlowRows& rows, const Split* split, Pass& pass, RowPart& part) const;
    int32_t restHeight(const State& s, FlowRows& rows, const Split* split, Pass& pass) const;
    // Lays one page from s; true when another page follows.
    bool lay(State& s, bool firstPage, FlowRows& rows, const Growth* growth, const Split* split, Pass& pass) const;
    void repeatHeaders(const State& s, FlowRows& rows, Pass& pass) const;
    void placeRow(State& s, int32_t height, int32_t full, std::vector<int32_t> to, FlowRows& rows, Pass& pass) const;
    void placeBand(FlowBlock& b, int32_t band, Pass& pass) const;
    // Counts a row's cells into the page's and the open groups' totals.
    void countRow(const DataItemCollection* r, bool line, State& s, Pass& pass) const;
    // Lays the master row at s (with a detail field) from the part it is at; true when the page is
    // full, false when the master row is done and the next row entered.
    bool layMaster(State& s, FlowRows& rows, const Growth* growth, Pass& pass) const;
    int32_t lineHeight(const DataItemCollection& line) const;
    // The totals a detail band shows, over the lines of the master row the feed has open.
    std::vector<ColumnTally> lineTotals() const;
    bool detailBand(int32_t band, bool hasLines) const;

    const FlowPlan& m_plan;
    int32_t m_levels = 0;
    int32_t m_rowSlots = 1;
    int32_t m_summaryHeight = -1;
    int32_t m_rowCopies = 0;
    std::vector<int32_t> m_bandCopies;
    int64_t m_rowCount = 0;

    std::vector<State> m_index;
    std::vector<GroupPages> m_groupPages;
    std::vector<std::vector<ColumnTally>> m_totals; // by level: every group's totals, key by key
    std::vector<int32_t> m_bandInstances;
    int32_t m_summaryPage = -1, m_summaryTop = 0;
    int64_t m_cutRows = 0, m_firstCutRow = -1;
    // The rows that grow, with their growth, in row order: measured once, in the pass, and found
    // again when a page is drawn (8 bytes a row that grows; rows that keep their height cost none).
    std::vector<std::pair<int32_t, int32_t>> m_grown;
    // Rows that continue over pages: the height of the part that ends each page (0: none, by
    // page) and the height of each such row's last part (in row order).
    std::vector<int32_t> m_partHeights;
    std::vector<std::pair<int64_t, int32_t>> m_tails;
    std::vector<bool> m_cutBands;

    DetailFeed* m_feed = nullptr;
    int32_t m_lineSlots = 1;
    int32_t m_lineCopies = 0;
    LineGrowth m_lineGrowth;
    std::vector<ColumnTally> m_reportTotals;
    int64_t m_cutLines = 0;
};

} // namespace quillstone
