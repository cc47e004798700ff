#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/DataItemCollection.h"
#include "render/RowSource.h"

namespace quillstone {

// The rows of a report by number, whether the host handed them over whole or a row source hands
// them out: a source is asked for windows of consecutive rows, and only the last few windows are
// kept, so that memory stays flat however many rows there are.
class FlowRows {
public:
    // Rows held whole; the list is kept, so that rows the host hands over while a preview runs
    // take effect at the next preview.
    explicit FlowRows(std::vector<DataItemCollectionPtr> held);
    // Rows pulled from source, count of them.
    FlowRows(RowSourcePtr source, int64_t count);

    int64_t count() const { return m_count; }
    bool pulled() const { return m_source != nullptr; }
    // How many rows one request to the source asks for.
    void setWindow(int32_t rows) { m_window = rows > 0 ? rows : 1; }
    // Only the cells of keys are read from rows pulled from now on (RowSource::PartialRows); none:
    // whole rows. Rows already read stay as they are: release() them first.
    void setKeys(std::vector<std::string> keys) { m_keys = std::move(keys); }
    // Row i (0-based); null when it is out of range or the source could not hand it over.
    const DataItemCollection* row(int64_t i);
    // Row i alone: a single row out of the way of the current window costs one row, not a window.
    const DataItemCollection* single(int64_t i);
    // Row i as row() reads it, shared: for a caller that keeps it beyond the next read.
    DataItemCollectionPtr shared(int64_t i, bool single = false);
    // Lets the rows read so far go.
    void release();

private:
    struct Window {
        int64_t First = -1;
        std::vector<DataItemCollectionPtr> Rows;
        uint64_t Used = 0;
    };
    const DataItemCollectionPtr* fetch(int64_t i, int32_t count);

    std::vector<DataItemCollectionPtr> m_held;
    RowSourcePtr m_source;
    int64_t m_count = 0;
    int32_t m_window = 256;
    std::vector<std::string> m_keys; // empty: whole rows
    Window m_windows[3];
    uint64_t m_clock = 0;
};

} // namespace quillstone
