#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/ValueCollection.h"
#include "platform/KeyedList.h"
#include "render/DataItem.h"

namespace quillstone {

class DataItemCollection;
class ElementCollection;
class Surface;

// The data set of one preview: cell texts and cell overrides by (column position, row number),
// the columns by key, and the page bookkeeping (rows per page, current page, summary page).
class DataMetric {
public:
    DataMetric();

    // Registry in which the render engine files the data set under its data field's key.
    KeyedList<DataMetric>& DataSetMatrics() { return m_registry; }
    // Files this data set in its own registry without owning itself (no reference cycle).
    void fileSelf(const std::string& key);

    int32_t MaxFieldsPerPage() const { return m_maxFieldsPerPage; }
    void SetMaxFieldsPerPage(int32_t v) { m_maxFieldsPerPage = v; }
    int32_t MaxFields() const { return m_maxFields; }
    void SetMaxFields(int32_t v) { m_maxFields = v; }
    const std::string& DataSet() const { return m_dataSet; }
    void SetDataSet(const std::string& v) { m_dataSet = v; }
    const std::string& DataMetricTable() const { return m_table; }
    void SetDataMetricTable(const std::string& v) { m_table = v; }
    int32_t CurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int32_t v) { m_currentPage = v; }
    const std::string& SummaryFieldName() const { return m_summaryName; }
    void SetSummaryFieldName(const std::string& v) { m_summaryName = v; }
    int32_t SummaryFieldHeight() const { return m_summaryHeight; }
    void SetSummaryFieldHeight(int32_t v) { m_summaryHeight = v; }
    int32_t SummaryOnPage() const { return m_summaryOnPage; }
    void SetSummaryOnPage(int32_t v) { m_summaryOnPage = v; }
    bool SummaryOnNewPage() const { return m_summaryOnNewPage; }
    void SetSummaryOnNewPage(bool v) { m_summaryOnNewPage = v; }
    // Stored and returned only (printing keeps its target here).
    Surface* Canvas() const { return m_canvas; }
    void SetCanvas(Surface* v) { m_canvas = v; }
    // One entry per member of the summary field; created on first use.
    const ValueCollectionPtr& SummaryFields();

    // Resizes both cell arrays to (0..Cols, 0..Rows), keeping their contents; MaxFields = Rows.
    void InitialiseDataSetCols(int32_t Cols, int32_t Rows);
    // Adds a column for Key at the position of the element that shows it; nothing when no
    // data-field member has that "DATAKEY".
    void AddColumn(const std::string& Key, const ElementCollection& Elements);
    bool ColumnExist(const std::string& Key) const;
    // Adds one host row. A failing row reports its number and "err"; its later cells are
    // dropped, later rows are added normally.
    void addRow(const DataItemCollection* Row, const ElementCollection& Elements);
    const ValueCollectionPtr& getColumns();
    // Cell text; indices outside the array throw quillstone::Error (9).
    std::string getCell(int32_t Col, int32_t Row) const;
    std::string getRow(int32_t Row, const std::string& ColName) const;
    // Cell override, or null (also for indices outside the array).
    DataItemPtr GetProperty(int32_t Col, int32_t Row) const;
    // Index of the last page (0-based): whole pages of rows, plus one for a summary page; or the
    // last page the pagination laid out, when the report's rows flow (bands, rows that grow).
    int32_t getMaxPages() const;
    // The page count of a report whose page breaks were laid out ahead (0: pages of row slots).
    void SetPaginatedPages(int32_t pages) { m_paginatedPages = pages; }
    int32_t PaginatedPages() const { return m_paginatedPages; }
    // The number of pages, getMaxPages() + 1: what "[MAXPAGES]" shows for this data set.
    int32_t PageCount() const { return getMaxPages() + 1; }
    void Clear();

    // Column position of a key, -1 when there is no column.
    int32_t columnPosition(const std::string& key) const;
    // Rows added so far.
    int32_t RowCounter() const { return m_rowCounter; }
    // The highest column position the cell arrays hold.
    int32_t columnBound() const { return m_cols; }

private:
    size_t cellIndex(int32_t col, int32_t row) const {
        return static_cast<size_t>(row) * static_cast<size_t>(m_cols + 1) + static_cast<size_t>(col);
    }
    bool inBounds(int32_t col, int32_t row) const { return col >= 0 && col <= m_cols && row >= 0 && row <= m_rows; }

    KeyedList<DataMetric> m_registry;
    int32_t m_maxFieldsPerPage = 0;
    int32_t m_maxFields = 0;
    std::string m_dataSet;
    std::string m_table;
    int32_t m_currentPage = 0;
    std::string m_summaryName;
    int32_t m_summaryHeight = 0;
    int32_t m_summaryOnPage = 0;
    bool m_summaryOnNewPage = false;
    Surface* m_canvas = nullptr;
    ValueCollectionPtr m_summaryFields;
    ValueCollectionPtr m_columns;
    std::unordered_map<std::string, int32_t, NoCaseHash, NoCaseEqual> m_positions;
    int32_t m_cols = 0, m_rows = 0;
    std::vector<std::string> m_texts;
    std::vector<DataItemPtr> m_objects;
    int32_t m_rowCounter = 0;
    int32_t m_paginatedPages = 0;
};

using DataMetricPtr = std::shared_ptr<DataMetric>;

// Column position of a data-field member key: the position, among the elements that belong to
// a data field, of the last one whose "DATAKEY" equals key exactly; -1 when none does.
int32_t dataMemberPosition(const std::string& key, const ElementCollection& elements);

} // namespace quillstone
