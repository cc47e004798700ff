/*
 * Serves report rows by number, either from a held list or from a row source that is read in
 * windows of consecutive rows. row, single and shared all go through fetch. fetch reuses one of
 * three windows when one covers the row, and otherwise refills the least recently used window. A
 * pointer it returns stays valid only until its window is refilled; shared returns the row as its
 * own pointer object.
 */
#include "render/FlowRows.h"

#include <algorithm>

namespace quillstone {

FlowRows::FlowRows(std::vector<DataItemCollectionPtr> held)
    : m_held(std::move(held)), m_count(static_cast<int64_t>(m_held.size())) {}

FlowRows::FlowRows(RowSourcePtr source, int64_t count)
    : m_source(std::move(source)), m_count(std::max<int64_t>(0, count)) {}

const DataItemCollection* FlowRows::row(int64_t i) {
    const DataItemCollectionPtr* r = fetch(i, m_window);
    return r ? r->get() : nullptr;
}

const DataItemCollection* FlowRows::single(int64_t i) {
    const DataItemCollectionPtr* r = fetch(i, 1);
    return r ? r->get() : nullptr;
}

DataItemCollectionPtr FlowRows::shared(int64_t i, bool single) {
    const DataItemCollectionPtr* r = fetch(i, single ? 1 : m_window);
    return r ? *r : nullptr;
}

void FlowRows::release() {
    for (Window& w : m_windows) w = Window{};
}

const DataItemCollectionPtr* FlowRows::fetch(int64_t i, int32_t count) {
    if (i < 0 || i >= m_count) return nullptr;
    // Held rows need no window: the pointer goes straight into the kept list.
    if (!m_source) return &m_held[static_cast<size_t>(i)];
    for (Window& w : m_windows)
        if (w.First >= 0 && i >= w.First && i < w.First + static_cast<int64_t>(w.Rows.size())) {
            w.Used = ++m_clock;
            return &w.Rows[static_cast<size_t>(i - w.First)];
        }
    // No window covers i, so the one with the oldest Used stamp is refilled; windows never filled
    // have Used 0 and are taken first.
    Window& w = *std::min_element(std::begin(m_windows), std::end(m_windows),
                                  [](const Window& a, const Window& b) { return a.Used < b.Used; });
    w.Rows.clear();
    w.First = i;
    w.Used = ++m_clock;
    // n is at least 1 because i < m_count, and it shrinks at the end of the rows: with 10 rows, i
    // = 8 and count 256, n is 2.
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(count, m_count - i));
    try {
        w.Rows = m_keys.empty() ? m_source->Rows(i, n) : m_source->PartialRows(i, n, m_keys);
    } catch (const std::exception&) {
        // A source that cannot hand its rows over leaves them empty.
    }
    // A window always covers what was asked, so that a short answer is not asked again row by row.
    w.Rows.resize(static_cast<size_t>(n));
    return &w.Rows.front();
}

} // namespace quillstone
