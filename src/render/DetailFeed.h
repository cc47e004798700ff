#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "render/DataItemCollection.h"
#include "render/DetailSource.h"
#include "render/FlowRows.h"
#include "render/RowSource.h"

namespace quillstone {

// A named set of rows beside the report's rows: rows by number, or lines handed over per master
// row. A report's detail field names one by its "DETAILSET".
struct DataSetEntry {
    std::string Name;
    RowSourcePtr Rows;     // rows by number; read in step with the master rows ("DETAILLINK")
    DetailSourcePtr Lines; // or the lines of each master row (a query bound to its columns)
};

// The named sets of a report, found by name without regard to case.
class DataSets {
public:
    // A set under a name that is taken replaces it.
    void add(DataSetEntry entry);
    const DataSetEntry* find(const std::string& name) const;
    const std::vector<DataSetEntry>& all() const { return m_sets; }
    bool empty() const { return m_sets.empty(); }
    void clear() { m_sets.clear(); }

private:
    std::vector<DataSetEntry> m_sets;
};

// Rows held whole, handed out by number: a table given as a named set.
class HeldRowSource final : public RowSource {
public:
    explicit HeldRowSource(std::vector<DataItemCollectionPtr> rows) : m_rows(std::move(rows)) {}
    int64_t RowCount() override { return static_cast<int64_t>(m_rows.size()); }
    std::vector<DataItemCollectionPtr> Rows(int64_t First, int32_t Count) override;

private:
    std::vector<DataItemCollectionPtr> m_rows;
};

// Turns the text of a nested array of rows (a cell holding "[{...}, {...}]") into rows; set by the
// document, which reads JSON.
using NestedRowsParser = std::function<std::vector<DataItemCollectionPtr>(const std::string& text)>;

// The lines of the master rows of a detail field, one master row at a time, however they are fed:
// a nested array in the master row, a source asked per master row, or a second set of rows sorted
// like the master rows and read in step with them.
class DetailFeed {
public:
    virtual ~DetailFeed() = default;

    // Makes the lines of master row index current. from is where they may begin in a set read in
    // step (the index keeps it per page); the other feeds ignore it. The master row asked last
    // stays current without being read again.
    virtual void open(int64_t index, const DataItemCollection* master, int64_t from) = 0;
    // Line i (0-based) of the current master row; null past its last.
    virtual DataItemCollectionPtr line(int64_t i) = 0;
    // Where the current master row's lines begin in a set read in step, and where those of the
    // next one may begin; 0 for the other feeds.
    virtual int64_t start() const { return 0; }
    virtual int64_t end() { return 0; }
    // The feed is asked by the pass over every row (notes are counted) or for a page drawn.
    void setCounting(bool counting) { m_counting = counting; }
    // Masters whose lines were too many to hold (the first one, 0-based), and lines of a set read
    // in step that belong to no master row.
    int64_t cutMasters() const { return m_cutMasters; }
    int64_t firstCutMaster() const { return m_firstCut; }
    int64_t strayLines() const { return m_stray; }

protected:
    bool m_counting = false;
    int64_t m_cutMasters = 0, m_firstCut = -1, m_stray = 0;
};

// Lines held for the master row at hand: parsed from its nested array or asked of a source.
class HeldLinesFeed : public DetailFeed {
public:
    using Fetch = std::function<std::vector<DataItemCollectionPtr>(const DataItemCollection& master)>;
    explicit HeldLinesFeed(Fetch fetch) : m_fetch(std::move(fetch)) {}
    void open(int64_t index, const DataItemCollection* master, int64_t from) override;
    DataItemCollectionPtr line(int64_t i) override;

private:
    Fetch m_fetch;
    int64_t m_index = -1;
    std::vector<DataItemCollectionPtr> m_lines;
};

// The lines of a master row from its cell holding a nested array of rows ("lines": [...]).
std::unique_ptr<DetailFeed> nestedLinesFeed(std::string column, NestedRowsParser parse);
// The lines of a master row asked of a source (a query bound to the master row's columns).
std::unique_ptr<DetailFeed> sourceLinesFeed(DetailSourcePtr source);

// Lines from a set of rows sorted by a key column like the master rows, read in step with them:
// a master row's lines are the consecutive rows whose line key equals its master key. Rows are
// read in windows and never held, so memory does not grow with the set.
class MergeLinesFeed : public DetailFeed {
public:
    MergeLinesFeed(RowSourcePtr lines, std::string masterKey, std::string lineKey);
    void open(int64_t index, const DataItemCollection* master, int64_t from) override;
    DataItemCollectionPtr line(int64_t i) override;
    int64_t start() const override { return m_start; }
    int64_t end() override;
    // How many lines one read of the set asks for.
    void setWindow(int32_t rows) { m_rows.setWindow(rows); }

private:
    const std::string& keyOf(int64_t row, bool single = false);
    // Whether the line at row sorts before the master key.
    bool before(int64_t row, bool single = false);

    RowSourcePtr m_source;
    FlowRows m_rows;
    std::string m_masterKey, m_lineKey;
    int64_t m_index = -1;
    int64_t m_from = -1;
    std::string m_key;
    int64_t m_start = 0;
    int64_t m_end = -1; // -1: not counted yet
    // Where the last master row's lines ended: a document of a batch (a run of master rows) starts
    // its search there, so that each document does not read the set from its start.
    int64_t m_hint = 0;
};

// The order of two key texts: as numbers when both are numbers, else by their bytes.
int compareKeys(const std::string& a, const std::string& b);

} // namespace quillstone
