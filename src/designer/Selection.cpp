/*
 * Keeps an ordered list of selected elements with their page boxes, plus a key-to-position index.
 * Add extends the index directly. Remove and the mutable Entries accessor only flag the index as
 * stale, so the next find rebuilds it in one pass.
 */
#include "designer/Selection.h"

#include <array>
#include <unordered_set>

#include "model/ElementClass.h"
#include "model/PagePlacement.h"
#include "platform/CodePage.h"
#include "platform/Error.h"

namespace quillstone {

namespace {
// Width and Height come from the box, so an element without a box gets zeros throughout; SkipMarks
// starts false.
Selection::Entry entryOf(const ElementCollection& layout, const ElementClass& e) {
    Selection::Entry s;
    s.Key = e.Key();
    // An element with non-numeric geometry is selected with an empty box.
    if (const auto r = PageBox(layout, e)) s.X1 = r->Left, s.Y1 = r->Top, s.X2 = r->Right, s.Y2 = r->Bottom;
    s.Width = s.X2 - s.X1;
    s.Height = s.Y2 - s.Y1;
    return s;
}
} // namespace

int64_t Selection::find(const std::string& key) const {
    if (m_indexStale) {
        m_index.clear();
        // The first of two entries a caller made equal wins, as a walk from the front would find.
        for (size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].Key, i);
        m_indexStale = false;
    }
    const auto it = m_index.find(key);
    return it == m_index.end() ? -1 : static_cast<int64_t>(it->second);
}

bool Selection::Add(const ElementCollection& layout, const ElementClass& element) {
    const std::string key = element.Key();
    if (find(key) >= 0) return false;
    m_entries.push_back(entryOf(layout, element));
    // The index is current here, because find just rebuilt it if it was stale, so appending the
    // new position keeps it in step.
    m_index.emplace(key, m_entries.size() - 1);
    return true;
}

bool Selection::Remove(const std::string& key) {
    const int64_t at = find(key);
    if (at < 0) return false;
    m_entries.erase(m_entries.begin() + at);
    m_indexStale = true; // the entries after it moved up
    return true;
}

bool Selection::Contains(const std::string& key) const { return find(key) >= 0; }

void Selection::Update(const ElementCollection& layout, const ElementClass& element) {
    const int64_t at = find(element.Key());
    if (at < 0) return;
    Entry& e = m_entries[static_cast<size_t>(at)];
    // entryOf returns SkipMarks as false, so the flag is carried across the re-read rather than
    // lost.
    const bool skip = e.SkipMarks;
    e = entryOf(layout, element);
    e.SkipMarks = skip;
}

void Selection::MarkDuplicates() {
    struct BoxHash {
        size_t operator()(const std::array<int32_t, 4>& b) const noexcept {
            size_t h = 1469598103934665603ull;
            for (int32_t v : b) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
            return h;
        }
    };
    std::unordered_set<std::array<int32_t, 4>, BoxHash> seen;
    seen.reserve(m_entries.size());
    // insert reports false for a box already in the set, so the first entry with a given box keeps
    // SkipMarks false and every later one is flagged; boxes A, B, A give false, false, true.
    for (auto& e : m_entries) e.SkipMarks = !seen.insert({e.X1, e.Y1, e.X2, e.Y2}).second;
}

} // namespace quillstone
