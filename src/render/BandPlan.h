#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/ElementClass.h"
#include "platform/LibraryNote.h"

namespace quillstone {

// The fields a page of a flowing data field fills beside its elements: "[PAGESUM:KEY]" (the page's
// rows), "[RUNSUM:KEY]" (every row so far), "[GROUPPAGE]" and "[GROUPPAGES]" (its place in its group).
inline constexpr const char* kPageSumField = "PAGESUM";
inline constexpr const char* kRunSumField = "RUNSUM";
inline constexpr const char* kGroupPageField = "GROUPPAGE";
inline constexpr const char* kGroupPagesField = "GROUPPAGES";

class ElementCollection;

// One group header or footer of the data field: its element, its members (the elements whose
// "DATASOURCE" names it) and what it asks of the page breaks.
struct BandSpec {
    ElementPtr Band;
    std::vector<ElementPtr> Members; // in paint order
    int32_t Top = 0;                 // the band's "Y1": members keep their offsets to it
    int32_t Height = 0;              // "Y2" - "Y1", never below 0
    bool Header = true;
    bool NewPage = false;     // "NEWPAGE": each group starts on a page of its own
    bool Repeat = false;      // "REPEATHEADER": printed again at the top of a page the group continues on
    bool KeepTogether = true; // "KEEPTOGETHER": never the last thing on a page without its first row
    bool ResetPage = false;   // "RESETPAGE": "[PAGE]" and "[MAXPAGES]" count the group's pages
    bool KeepLastRow = false; // footer "KEEPLASTROW": never the first thing on a page without its group's last row
    bool Detail = false;      // a header or footer of the detail field's lines, not of a group
    bool IfEmpty = false;     // a detail band "PRINTIFEMPTY": printed for a master row without lines too
};

// The detail field inside the data field's row: the lines of each master row, from a named set
// ("DETAILSET") read in step with the master rows ("DETAILLINK" MASTER=LINE), asked per master row,
// or from the master row's column holding a nested array.
struct DetailPlan {
    ElementPtr Field;
    std::string Set;                  // "DETAILSET"
    std::string MasterKey, LineKey;   // "DETAILLINK": both empty for lines not read in step
    int32_t Top = 0, Bottom = 0;      // the field's "Y1" and "Y2": offsets inside the master row
    int32_t LineHeight = 1;           // its "DATAFIELDHEIGHT", at least 1
    std::vector<ElementPtr> Members;  // the line templates (elements whose "DATASOURCE" names it)
    std::vector<int32_t> Growing;     // members with "CANGROW" 1
    std::string AlternateColor;       // "ALTBACKCOLOR" of the detail field; empty when none
    int32_t Header = -1, Footer = -1; // index into FlowPlan::Bands, -1 when it has none
    // Columns whose totals over a master row's lines its bands show ("[SUM:AMOUNT]" in its footer).
    std::vector<std::string> BandTallyKeys;
};

// One level of grouping: the rows break into groups where "GROUPKEY"'s value changes.
struct GroupSpec {
    int32_t Level = 1;   // "GROUPLEVEL": 1 is the outermost
    std::string Key;     // the data column
    int32_t Header = -1; // index into FlowPlan::Bands, -1 when the level has none
    int32_t Footer = -1;
};

// What a data field's rows need beyond the fixed row slots of a page: groups with their bands,
// rows that grow with their text, an alternate row colour, and page totals. Read from the layout
// once per preview.
struct FlowPlan {
    int32_t AreaTop = 0, AreaBottom = 0; // the data field's "Y1" and "Y2": where rows and bands flow
    int32_t RowHeight = 1;               // "DATAFIELDHEIGHT", at least 1
    std::vector<BandSpec> Bands;
    std::vector<GroupSpec> Groups;           // outermost first
    std::vector<int32_t> Growing;            // member indexes with "CANGROW" 1
    std::string AlternateColor;              // "ALTBACKCOLOR" of the data field; empty when none
    std::vector<std::string> GroupTallyKeys; // columns whose group totals the bands show
    std::vector<std::string> PageTallyKeys;  // columns of "[PAGESUM:KEY]" and "[RUNSUM:KEY]"
    int32_t ResetLevel = -1;                 // group index whose pages "[PAGE]" counts, -1: none
    bool KeepLastRow = false;                // a footer has "KEEPLASTROW"
    bool SplitRows = true; // "CANSPLIT" of the data field (1): a growing row continues on the next page
    // The detail field, when the data field's row has one (Detail.Field not null).
    DetailPlan Detail;
    // By GroupTallyKeys and PageTallyKeys: the column of the lines a key "SET.KEY" totals, empty for
    // a column of the master rows.
    std::vector<std::string> GroupTallyLines, PageTallyLines;
    // "[SUM:SET.KEY]" and its kin anywhere but in a group band: over every line of the report.
    std::vector<std::string> ReportTallyKeys, ReportTallyLines;
    // Bands the output leaves out, and why, one note each.
    std::vector<LibraryNote> Notes;

    int32_t areaHeight() const { return AreaBottom > AreaTop ? AreaBottom - AreaTop : 0; }
    bool hasDetail() const { return Detail.Field != nullptr; }
};

// True when the data field's rows flow instead of filling fixed row slots: the layout has a group
// band, a growing column, an alternate row colour, a page total or a detail field. A layout
// without them keeps its row slots exactly as before.
bool layoutFlows(const ElementCollection& elements, const ElementClass& dataField,
                 const std::vector<ElementPtr>& members);

// The detail field of the data field: the first element of that kind whose "DATASOURCE" names it.
ElementPtr detailFieldOf(const ElementCollection& elements, const ElementClass& dataField);

// Reads the plan of the data field; members are its row templates by member index.
FlowPlan readFlowPlan(const ElementCollection& elements, const ElementClass& dataField,
                      const std::vector<ElementPtr>& members);

} // namespace quillstone
