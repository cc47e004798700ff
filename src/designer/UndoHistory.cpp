/*
 * Holds layout snapshots in a deque, with m_index at the one the layout is in. record appends a
 * step, undo and redo move the index, and reset or restart start over.
 */
#include "designer/UndoHistory.h"

namespace quillstone {

void UndoHistory::reset(const ElementCollection* elements) {
    m_states.clear();
    m_states.push_back(captureLayout(elements));
    m_index = 0;
    m_started = true;
}

void UndoHistory::restart() {
    m_states.clear();
    // An empty placeholder keeps index 0 valid until the first record replaces it through reset.
    m_states.emplace_back();
    m_index = 0;
    m_started = false;
}

void UndoHistory::absorb(const ElementCollection* elements) {
    if (m_started) m_states[m_index] = captureLayout(elements, &m_states[m_index]);
}

bool UndoHistory::differs(const ElementCollection* elements) const {
    return m_started && !sameLayout(captureLayout(elements, &m_states[m_index]), m_states[m_index]);
}

bool UndoHistory::record(const ElementCollection* elements) {
    if (!m_started) {
        reset(elements);
        return false;
    }
    const LayoutSnapshot& current = m_states[m_index];
    LayoutSnapshot now = captureLayout(elements, &current);
    if (sameLayout(now, current)) return false;
    // Snapshots past the current one are the redo steps; a new step discards them.
    m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(m_index) + 1, m_states.end());
    m_states.push_back(std::move(now));
    // With depth 100 the deque holds up to 101 snapshots, which is 100 undo steps; the next push
    // drops the oldest.
    if (m_states.size() > static_cast<size_t>(m_depth) + 1) m_states.pop_front();
    m_index = m_states.size() - 1;
    return true;
}

const LayoutSnapshot* UndoHistory::undo() {
    if (!canUndo()) return nullptr;
    return &m_states[--m_index];
}

const LayoutSnapshot* UndoHistory::redo() {
    if (!canRedo()) return nullptr;
    return &m_states[++m_index];
}

} // namespace quillstone
