#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/ElementClass.h"
#include "output/TableRows.h"
#include "render/ColumnTally.h"

namespace quillstone {

class ElementCollection;

// The values a band row of the table is filled from: the row whose columns it shows (a group's
// first row in a header, its last in a footer) and the totals its fields count.
struct BandValues {
    const DataItemCollection* Row = nullptr;
    const ColumnTally* Totals = nullptr;  // by key: "[SUM:KEY]" and its kin; null: none
    const ColumnTally* Running = nullptr; // by key: every row so far, "[RUNSUM:KEY]"
};

// What a group header or footer, or the summary, shows in each column of the table: its text
// members, each in the column under the point where its text sits (the left edge of text aligned
// left, the right edge of text aligned right, the middle of centred text). A member that is a
// single total ("[SUM:AMOUNT]") is a number; one bound to a data column shows that column's value
// typed as the data rows' are; the rest is text as the report shows it. Fields that belong to
// pages ("[PAGE]", "[PAGESUM:KEY]") have no value in a table and show nothing.
class BandCells {
public:
    // keys: the columns whose totals BandValues holds, in their order; decimals: by key, the most
    // decimals a value of the column was written with so far (a sum keeps them).
    BandCells(const std::vector<ElementPtr>& members, const std::vector<TableColumn>& columns,
              const std::vector<std::string>* keys, const std::vector<int32_t>* decimals, TableTextRule shown);
    void fill(const BandValues& values, std::vector<TableCell>& cells) const;
    // A footer's group column: where the group's value stands beside the words of its totals.
    void setGroupColumn(const std::vector<TableColumn>& columns, const std::string& key);

private:
    struct Member {
        std::string Caption;
        std::string DataKey;
        TableColumn Format; // the member's own format and case
        size_t Column = 0;
        int32_t Top = 0;
        double Left = 0;
        // A caption that is one total alone: which, of which key, and the format its number takes
        // (the member's own, else the format of the data column it totals).
        bool Total = false, Running = false;
        TallyKind Kind = TallyKind::Sum;
        int32_t Key = -1;
        TableColumn NumberFormat;
        std::string Label; // the words beside a total ("Subtotal"), in a cell of their own
    };
    TableCell cellOf(const Member& m, const BandValues& values) const;
    std::string expand(const std::string& caption, const BandValues& values) const;
    bool fieldValue(std::string_view field, const BandValues& values, std::string& value) const;
    int32_t keyIndex(std::string_view key) const;

    std::vector<Member> m_members; // by column, then top to bottom and left to right
    const std::vector<std::string>* m_keys;
    const std::vector<int32_t>* m_decimals;
    TableTextRule m_shown;
    size_t m_width = 0;
    int32_t m_groupColumn = -1;
    TableColumn m_groupFormat;
};

// The table copy of a grouped report in one pass over the rows: where a group starts, its header
// is a row of its own, where it ends its footer with the group's totals; the data rows follow, and
// the summary ends the table as its total row. Rows carry outline levels a spreadsheet folds by:
// the header and footer of the outermost group at level 0, of the group inside it at 1, and so
// on; data rows one level deeper than the innermost group; the total at 0. Only a header that
// shows its group's totals needs them before the group's rows: for it alone, the rows are read
// once ahead to count them (a few bytes a group).
class GroupedRowWalk : public TableRowWalk {
public:
    // Null when the layout groups nothing (no group band with a "GROUPKEY"): its table is the data
    // rows alone, as ever.
    static std::unique_ptr<GroupedRowWalk> make(const ElementCollection& elements, std::vector<TableColumn> columns,
                                                std::vector<std::shared_ptr<DataItemCollection>> rows,
                                                RowSourcePtr source, TableTextRule shown);
    ~GroupedRowWalk() override;

    bool Next(TableRow& row) override;
    int64_t Count() const override { return m_rows.count(); }
    int64_t Done() const override { return m_rows.position(); }
    std::string Error() const override { return m_rows.error(); }
    // No group has a footer: the rows that sum a group up are its header, above its rows.
    bool summaryAbove() const { return m_summaryAbove; }

private:
    struct Level {
        std::string Key;                   // "GROUPKEY"
        std::unique_ptr<BandCells> Header; // null when the level has none
        std::unique_ptr<BandCells> Footer;
        bool HeaderTotals = false;      // its header shows the group's totals
        std::vector<ColumnTally> Open;  // by key: the current group's rows
        std::vector<ColumnTally> Ahead; // HeaderTotals: every group's, counted ahead, key by key
        std::string Value;              // the current group's "GROUPKEY" value
        int64_t Ordinal = -1;           // the current group, counted from 0
    };

    GroupedRowWalk(std::vector<TableColumn> columns, std::vector<std::shared_ptr<DataItemCollection>> rows,
                   RowSourcePtr source, TableTextRule shown);
    // The outermost level whose group the row does not continue; levels count when it continues all.
    size_t breakLevel(const DataItemCollection* row) const;
    void countAhead();
    void tally(const DataItemCollection* row);
    void closeGroups(size_t from);
    void openGroups(size_t from, const DataItemCollection* row);
    void bandRow(const BandCells& cells, TableRowKind kind, int32_t level, const BandValues& values);

    std::vector<TableColumn> m_columns;
    TableRowStream m_rows;
    DataRowCells m_data;
    TableTextRule m_shown;
    std::vector<std::string> m_keys; // columns whose totals the bands and the summary show
    std::vector<int32_t> m_decimals; // by key
    std::vector<Level> m_levels;     // outermost first
    std::unique_ptr<BandCells> m_summary;
    std::vector<ColumnTally> m_running; // by key: every row so far
    bool m_summaryAbove = false;
    bool m_countedAhead = false;
    bool m_ended = false;
    std::shared_ptr<DataItemCollection> m_previous; // the last row read: a footer shows it
    std::deque<TableRow> m_pending;
};

} // namespace quillstone
