#pragma once
#include <cstdint>
#include <deque>

#include "designer/LayoutSnapshot.h"

namespace quillstone {

// The designer's undo history: a list of layout snapshots and the position of the one the layout
// is in. A step is whatever changed between two records, so gestures, commands and the host's
// own edits of elements between two user actions each become one step.
class UndoHistory {
public:
    static constexpr int32_t kDefaultDepth = 100;
    explicit UndoHistory(int32_t depth = kDefaultDepth) : m_depth(depth < 1 ? 1 : depth) {}

    // Forgets every step; the layout as it stands becomes the starting point.
    void reset(const ElementCollection* elements);
    // Forgets every step and waits: the first record after it takes the layout of that moment
    // as the starting point, so what a host builds before the first action is not a step.
    void restart();
    // Takes the layout as it stands for the snapshot the history is at, without a step: changes
    // that are not the user's (the marks a preview leaves on the elements) are no step to undo.
    void absorb(const ElementCollection* elements);
    // Records the layout as a new step when it differs from the current snapshot. A new step
    // drops the steps that could have been redone and, past the depth, the oldest one. True
    // when a step was added.
    bool record(const ElementCollection* elements);
    // The snapshot to restore one step back (or forward); null when there is none. The history
    // moves to it.
    const LayoutSnapshot* undo();
    const LayoutSnapshot* redo();
    bool canUndo() const { return m_index > 0; }
    bool canRedo() const { return m_index + 1 < m_states.size(); }
    // Steps that can be undone.
    int32_t undoCount() const { return static_cast<int32_t>(m_index); }
    // Whether the layout differs from the snapshot the history is at (a step not yet recorded).
    bool differs(const ElementCollection* elements) const;
    // Whether a step has been recorded or the start set since the last reset.
    bool started() const { return m_started; }

private:
    int32_t m_depth;
    std::deque<LayoutSnapshot> m_states{LayoutSnapshot()};
    size_t m_index = 0;
    bool m_started = false;
};

} // namespace quillstone
