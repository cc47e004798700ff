#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/ElementClass.h"
#include "page/FieldValues.h"
#include "render/BandPlan.h"
#include "render/DetailFeed.h"
#include "render/FlowRows.h"
#include "render/Paginator.h"
#include "render/RowMeasure.h"

namespace quillstone {

class DataMetric;
class ElementCollection;
class iTextComponent;

// The values a page shows beside its elements: its rows' totals ("[PAGESUM:KEY]"), the totals of
// every row up to its last ("[RUNSUM:KEY]"), its place in its group ("[GROUPPAGE]",
// "[GROUPPAGES]"), and "[PAGE]" and "[MAXPAGES]" counted in the group when a header restarts them.
class FlowPageFields : public FieldValues {
public:
    bool lookup(std::string_view field, std::string& value) const override;

    const std::vector<std::string>* Keys = nullptr; // of the totals, FlowPlan::PageTallyKeys
    std::vector<ColumnTally> PageTotals, Running;
    // "[SUM:SET.KEY]" and its kin: every line of the report, by FlowPlan::ReportTallyKeys.
    const std::vector<std::string>* ReportKeys = nullptr;
    const std::vector<ColumnTally>* ReportTotals = nullptr;
    int32_t GroupPage = 1, GroupPages = 1;
    bool ResetPages = false;
    int32_t Page = 1, Pages = 1; // when ResetPages
};

// The values of one group band on a page: its group's totals, then the page's values.
class FlowBandFields : public FieldValues {
public:
    bool lookup(std::string_view field, std::string& value) const override;

    const std::vector<std::string>* Keys = nullptr; // of the totals, FlowPlan::GroupTallyKeys (or the
                                                    // detail field's DetailPlan::BandTallyKeys)
    const ColumnTally* Totals = nullptr;            // one per key; null: none
    const FlowPageFields* Page = nullptr;
};

// The data field of a report whose rows flow: pages laid out ahead by the paginator, drawn
// through copies of the row members ("ITEM-r-n", the r-th row of the page), of the band members
// ("_BANDj-KEY", the j-th time the band is on the page) and of an alternate row background
// ("_ALTROW-r"), placed and filled afresh for each page. With a detail field, also of its members
// ("_LINEr-n", the r-th line of the page, with "_ALTLINE-r" under it) and of the members under it
// in the master row ("_TAILr-n").
class FlowLayout {
public:
    // members are the data field's row templates by member index; columns the member index each
    // data column shows; rows the report's rows (held or pulled).
    FlowLayout(FlowPlan plan, std::vector<ElementPtr> members, std::vector<int32_t> columns, DataMetric& data,
               std::unique_ptr<FlowRows> rows, iTextComponent* events);
    ~FlowLayout();
    FlowLayout(const FlowLayout&) = delete;
    FlowLayout& operator=(const FlowLayout&) = delete;

    const FlowPlan& plan() const { return m_plan; }
    // Where a detail field's lines come from; wholeMasters when the feed reads any column of the
    // master rows (a query bound to them), so the pagination pass reads whole rows.
    void setDetailFeed(std::unique_ptr<DetailFeed> feed, bool wholeMasters);

    // The one pass over the rows; a summary of that height (< 0: none) follows the last footer.
    // rowSlots bounds the rows of a page.
    void paginate(int32_t rowSlots, int32_t summaryHeight);
    int32_t pageCount() const { return m_paginator ? m_paginator->pageCount() : 1; }
    // Where the summary goes: its page (-1: none) and its top on the page.
    int32_t summaryPage() const { return m_paginator ? m_paginator->summaryPage() : -1; }
    int32_t summaryTop() const { return m_plan.AreaTop + (m_paginator ? m_paginator->summaryTop() : 0); }
    // What the run should be told: bands left out, rows cut.
    std::vector<LibraryNote> notes(const std::string& dataField) const;

    // Hides the templates and adds the copies the fullest page needs.
    void makeCopies(ElementCollection& elements, const ElementClass& dataField);
    // Places and fills the copies for the page (0-based).
    void fillPage(int32_t page, uint64_t generation);
    // The field values an element is drawn with.
    const FieldValues* fieldsFor(const ElementClass& e) const;
    // The lines of master row index (0-based), for an element of the detail field that shows them
    // all (a chart); and the master row whose detail band a copy on the current page belongs to
    // (-1: none).
    std::vector<DataItemCollectionPtr> masterLines(int64_t index);
    int64_t masterRowOf(const ElementClass& copy) const;

private:
    // The columns the pagination pass reads of each row; empty: whole rows.
    std::vector<std::string> passKeys() const;

    struct RowSlot {
        std::vector<ElementPtr> Cells; // by member index; null where the member shows no column
        ElementPtr Background;
    };
    struct BandCopy {
        std::vector<ElementPtr> Members; // by the band's member index
        FlowBandFields Fields;
        std::vector<ColumnTally> Own; // a detail band: the totals of its master row's lines
        int64_t MasterRow = -1;       // a detail band: its master row on this page
    };
    struct LineSlot {
        std::vector<ElementPtr> Cells; // by the detail field's member index
        ElementPtr Background;
    };
    int32_t growth(int64_t index, const DataItemCollection* row);
    // The part of a row from from that available holds (Paginator::Split).
    RowPart part(int64_t index, const DataItemCollection* row, const std::vector<int32_t>& from, int32_t available);
    // The text each growing column shows for the row, as drawn; empty where it shows none.
    std::vector<std::string> grownTexts(int64_t index, const DataItemCollection* row);
    bool grows(size_t member) const;
    DataItemPtr cellItem(int64_t index, const DataItemCollection* row, int32_t member);
    void placeCells(const DataItemCollection* row, std::vector<DataItemPtr>& out) const;
    // A master row's head (or with tail, its tail) with a detail field; a whole row without one.
    void fillRow(RowSlot& slot, const FlowBlock& block, uint64_t generation, bool tail = false);
    void fillLine(LineSlot& slot, const FlowBlock& block, uint64_t generation);
    int32_t lineGrowth(const DataItemCollection& line);
    void makeDetailCopies(ElementCollection& elements);
    // Boxes of an alternate colour for count rows of height under a field, put first in the paint
    // order; by slot, null where the key is taken.
    std::vector<ElementPtr> backgrounds(ElementCollection& elements, const ElementClass& field, const char* prefix,
                                        int32_t count, int32_t height, const std::string& color) const;
    void fillBand(const BandSpec& band, BandCopy& copy, const FlowBlock& block, uint64_t generation);
    // Moves a copy to its place on the page; false (and hidden) when it starts below the area.
    bool place(ElementClass& copy, int64_t top, int64_t bottom, uint64_t generation) const;

    FlowPlan m_plan;
    std::vector<ElementPtr> m_members;
    std::vector<std::pair<int32_t, int32_t>> m_offsets; // members' top and bottom inside a row
    std::vector<bool> m_shown;                          // by member: it shows a data column
    std::vector<int32_t> m_columns;
    DataMetric& m_data;
    std::unique_ptr<FlowRows> m_rows;
    RowMeasure m_measure;
    std::unique_ptr<Paginator> m_paginator;
    Paginator::Growth m_growth;
    Paginator::Split m_split;
    int32_t m_rowSlots = 1;

    std::vector<RowSlot> m_slots;
    std::vector<std::vector<std::unique_ptr<BandCopy>>> m_bandCopies; // by band

    // The detail field: its feed, which master members stand in the head (above and beside it),
    // its members' offsets inside a line, and the copies of tails and lines.
    std::unique_ptr<DetailFeed> m_feed;
    bool m_wholeMasters = false;
    std::vector<bool> m_head;
    std::vector<std::pair<int32_t, int32_t>> m_lineOffsets;
    std::vector<bool> m_lineShown;
    int32_t m_lineSlots = 1;
    std::vector<RowSlot> m_tails;
    std::vector<LineSlot> m_lines;
    FlowPageFields m_pageFields;
    std::unordered_map<const ElementClass*, const FieldValues*> m_fields;
    std::vector<DataItemPtr> m_cells; // the cells of one pulled row by column
};

} // namespace quillstone
