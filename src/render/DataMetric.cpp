/*
 * Holds one preview's data set as two flat row-major arrays, texts and cell overrides, with
 * (columns+1)×(rows+1) slots. addRow creates a column for each key it has not seen, at the
 * position dataMemberPosition finds, or skips the key. InitialiseDataSetCols must size the arrays
 * first, because a cell outside them makes its row fail. getMaxPages turns the rows and rows per
 * page into the last page index.
 */
#include "render/DataMetric.h"

#include <algorithm>

#include "model/ElementCollection.h"
#include "platform/Error.h"
#include "platform/MessageHook.h"
#include "render/DataItemCollection.h"

namespace quillstone {

namespace {

[[noreturn]] void subscriptError() { throw Error(qerr_SubscriptOutOfRange, "Subscript out of range"); }
} // namespace

int32_t dataMemberPosition(const std::string& key, const ElementCollection& elements) {
    int32_t position = -1, counted = 0;
    for (const auto& e : elements) {
        const std::string source = e->GetProperty("DATASOURCE");
        // Data-field containers, elements without a source and elements whose source is not a data
        // field are skipped uncounted, so the position is an index among data-field members only.
        if (source.empty() || isDataFieldContainer(e->Type())) continue;
        auto container = elements.Item(source);
        if (!container || container->Type() != qsl_DataField) continue;
        // A later match overwrites an earlier one, so the last member with the key wins.
        if (e->GetProperty("DATAKEY") == key) position = counted;
        ++counted;
    }
    return position;
}

DataMetric::DataMetric() : m_texts(1), m_objects(1) {}

void DataMetric::fileSelf(const std::string& key) {
    // An aliasing pointer with no owner: the registry lives inside this object.
    m_registry.Add(key, std::shared_ptr<DataMetric>(std::shared_ptr<void>(), this));
}

const ValueCollectionPtr& DataMetric::SummaryFields() {
    if (!m_summaryFields) m_summaryFields = std::make_shared<ValueCollection>();
    return m_summaryFields;
}

const ValueCollectionPtr& DataMetric::getColumns() {
    if (!m_columns) m_columns = std::make_shared<ValueCollection>();
    return m_columns;
}

void DataMetric::InitialiseDataSetCols(int32_t Cols, int32_t Rows) {
    Cols = std::max(Cols, 0);
    Rows = std::max(Rows, 0);
    if (Cols != m_cols || Rows != m_rows) {
        // Indices 0..Cols and 0..Rows are both valid, hence +1 on each: Cols 3 and Rows 10 give 44
        // slots.
        std::vector<std::string> texts(static_cast<size_t>(Cols + 1) * static_cast<size_t>(Rows + 1));
        std::vector<DataItemPtr> objects(texts.size());
        const int32_t keepCols = std::min(Cols, m_cols), keepRows = std::min(Rows, m_rows);
        for (int32_t r = 0; r <= keepRows; ++r)
            for (int32_t c = 0; c <= keepCols; ++c) {
                const size_t from = cellIndex(c, r);
                // Uses the new width, because cellIndex still reads m_cols, the old one.
                const size_t to = static_cast<size_t>(r) * static_cast<size_t>(Cols + 1) + static_cast<size_t>(c);
                texts[to] = std::move(m_texts[from]);
                objects[to] = std::move(m_objects[from]);
            }
        m_texts = std::move(texts);
        m_objects = std::move(objects);
        m_cols = Cols;
        m_rows = Rows;
    }
    m_maxFields = Rows;
}

void DataMetric::AddColumn(const std::string& Key, const ElementCollection& Elements) {
    const int32_t position = dataMemberPosition(Key, Elements);
    if (position == -1) return;
    if (getColumns()->Exist(Key)) return;
    m_columns->Add(Key, std::to_string(position));
    m_positions.emplace(Key, position);
}

bool DataMetric::ColumnExist(const std::string& Key) const { return m_columns && m_columns->Exist(Key); }

int32_t DataMetric::columnPosition(const std::string& key) const {
    auto it = m_positions.find(key);
    return it == m_positions.end() ? -1 : it->second;
}

void DataMetric::addRow(const DataItemCollection* Row, const ElementCollection& Elements) {
    // The counter advances even for a failing row, so row numbers stay in step with host rows;
    // addRow never fills row 0.
    const int32_t row = ++m_rowCounter;
    try {
        if (!Row) throw Error(qerr_InvalidCall, "no row");
        for (const auto& cell : *Row) {
            if (!cell) throw Error(qerr_InvalidCall, "no cell");
            const std::string& key = cell->Key();
            if (!ColumnExist(key)) AddColumn(key, Elements);
            const int32_t col = columnPosition(key);
            // A key that no data-field member shows gets no column, and its cell is ignored.
            if (col == -1) continue;
            if (!inBounds(col, row)) subscriptError();
            m_texts[cellIndex(col, row)] = cell->Value();
            // The override is stored only when present, so a slot keeps any override it already
            // held.
            if (cell->TagObject()) m_objects[cellIndex(col, row)] = cell->TagObject();
        }
    } catch (const std::exception&) {
        showMessage(std::to_string(row));
        showMessage("err");
    }
}

std::string DataMetric::getCell(int32_t Col, int32_t Row) const {
    if (!inBounds(Col, Row)) subscriptError();
    return m_texts[cellIndex(Col, Row)];
}

std::string DataMetric::getRow(int32_t Row, const std::string& ColName) const {
    return getCell(columnPosition(ColName), Row);
}

DataItemPtr DataMetric::GetProperty(int32_t Col, int32_t Row) const {
    if (!inBounds(Col, Row)) return nullptr;
    return m_objects[cellIndex(Col, Row)];
}

int32_t DataMetric::getMaxPages() const {
    if (m_paginatedPages > 0) return m_paginatedPages - 1;
    // Rows per page never counts below one: an empty data set made for printing has none set.
    const int32_t perPage = std::max(m_maxFieldsPerPage, 1);
    const int32_t rows = std::max(m_maxFields, 0);
    // 20 rows at 10 per page give 2, lowered to 1 without a summary (pages 0 and 1); 25 rows give
    // 2, which is three pages.
    int32_t last = rows / perPage;
    // When the rows fill their last page exactly, the page after it holds no rows: it exists only
    // for a summary. Without one it would print as a blank trailing sheet.
    if (rows > 0 && m_maxFieldsPerPage > 0 && rows % perPage == 0 && m_summaryName.empty()) --last;
    last += m_summaryOnNewPage ? 1 : 0;
    return last;
}

void DataMetric::Clear() {
    if (m_columns) m_columns->Clear();
    m_columns.reset();
    m_positions.clear();
    // Removes by 1-based position from the end, so the positions not yet removed stay valid.
    for (int32_t i = m_registry.Count(); i >= 1; --i) m_registry.Remove(i);
    if (m_summaryFields) m_summaryFields->Clear();
    m_summaryFields.reset();
}

} // namespace quillstone
